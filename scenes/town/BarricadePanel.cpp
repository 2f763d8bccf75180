/*
 * Lays out the barricade upgrade screen on a sheet inside a town panel: the picture on the left,
 * and the level, price, upgrade button, money and closing control on the right. The
 * Upgrade_barricade component on the sheet receives pointers to the level label, the price label
 * and the upgrade button, and the buttons call its methods. The picture and the money instead read
 * ProcessingProgress themselves, through callbacks given to P::live. Those callbacks do nothing
 * until progress exists and is loaded.
 */
#include "scenes/town/BarricadePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/Barricada.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/town/Upgrade_barricade.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/town/TownPanelParts.h"

namespace scenes::town {

using engine::Rect;
using P = TownPanelParts;
using Corvane::Core::Progress::ProcessingProgress;

void buildBarricadePanel(const TownPanel& panel) {
    // Comes first so that the image names used by the picture callback are registered before it
    // can run.
    art::BarricadeArt::registerImages();
    const engine::Vec2 size{760, 430};
    engine::GameObject& sheet = P::sheet(panel, size);
    auto& screen = sheet.addComponent<Upgrade_barricade>();

    // The barricade as the fight shows it at the level held.
    const Rect view{0, 0, 240, size.y};
    engine::Image& back = kit::plate(sheet, "BarricadeView", view, P::kInset, 16);
    // Placed relative to the plate: a margin of 16 on each side of 240 by 430 leaves 208 by 398.
    // The image name is empty until the callback below sets it.
    engine::Image& picture = kit::picture(back.gameObject(), "barricade", {16, 16, view.w - 32, view.h - 32}, "");
    P::live(picture.gameObject(), [ref = engine::Ref<engine::Image>(&picture)] {
        ProcessingProgress* progress = ProcessingProgress::Single.get();
        engine::Image* image = ref.get();
        if (!image || !progress || !progress->isLoaded()) return;
        // Keeps the level within 1 to kMaxLevel before it picks a picture, so a stored level of 0
        // shows the picture of level 1.
        const int level = std::clamp(progress->upgrade_barricade(), 1, Upgrade_barricade::kMaxLevel);
        image->image = art::BarricadeArt::imageName(Barricada::PictureIndex(level));
    });

    // Level, price of the next one, the upgrade, the money held.
    const float x = view.w + 40;
    // With a view 240 wide and a gap of 40, the column starts at 280 and has 480 left of the
    // sheet's 760.
    const float w = size.x - x;
    kit::text(sheet, "LevelCaption", {x, 4, w, 24}, "barricade_level", P::left(TextRole::Caption, Look::kMuted));
    // Starts empty, and nothing in this function writes it; it is handed to the component by
    // pointer, as the price label is.
    screen.lvl = &kit::label(sheet, "lvl", {x, 28, w, 64}, "", P::left(TextRole::Title, Look::kTitle));
    kit::text(sheet, "PriceCaption", {x, 106, w, 24}, "barricade_next", P::left(TextRole::Caption, Look::kMuted));
    screen.price = &kit::label(sheet, "price", {x, 130, w, 44}, "", P::left(TextRole::Number, Look::kGold));
    engine::Button& knopka = kit::button(sheet, "knopka", {x, 190, 300, 70}, "barricade_upgrade", Look::kBonus, 28);
    engine::bind<&Upgrade_barricade::UpdateBarricada>(knopka, screen);
    screen.knopka = &knopka;
    kit::text(sheet, "Note", {x, 272, w, 60}, "barricade_note", P::left(TextRole::Note, Look::kMuted));

    kit::text(sheet, "MoneyCaption", {x, size.y - 74, 200, 24}, "shop_money", P::left(TextRole::Caption, Look::kMuted));
    engine::Label& money =
        kit::label(sheet, "MoneyHeld", {x, size.y - 50, 200, 44}, "", P::left(TextRole::Number, Look::kGold));
    // The label is held as a Ref and checked together with the progress, so the text is left alone
    // when either is missing.
    P::live(money.gameObject(), [ref = engine::Ref<engine::Label>(&money)] {
        ProcessingProgress* progress = ProcessingProgress::Single.get();
        if (engine::Label* l = ref.get(); l && progress && progress->isLoaded())
            l->setText(std::to_string(progress->Money()));
    });

    // Sits in the bottom right corner, from x 500 to 760. The money column ends at 480, which
    // leaves 20 between them.
    engine::Button& close =
        kit::button(sheet, "SaveData", {size.x - 260, size.y - 64, 260, 64}, "town_save_close", Look::kAction, 24);
    bindSaveAndClose<&Upgrade_barricade::SaveData>(close, panel, screen);
}

}  // namespace scenes::town
