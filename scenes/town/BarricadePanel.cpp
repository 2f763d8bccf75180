#include "scenes/town/BarricadePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/Barricada.h"
#include "game/town/TownRecord.h"
#include "game/town/Upgrade_barricade.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/town/TownPanelParts.h"

namespace scenes::town {

using engine::Rect;
using P = TownPanelParts;

Upgrade_barricade& buildBarricadePanel(engine::World& /*world*/, engine::GameObject& frame) {
    art::BarricadeArt::registerImages();
    const engine::Vec2 size = P::room(frame);
    auto& screen = frame.addComponent<Upgrade_barricade>();
    P::title(frame, "barricade_title");

    // The barricade as the fight shows it, on a dark inset.
    const float pictureW = std::min(260.f, size.x * 0.32f);
    const Rect inset{32, 80, pictureW, size.y - 180};
    engine::Image& back = engine::UiFactory::panel(frame, "BarricadeView", inset, P::kInset, 16);
    engine::Image& picture = engine::UiFactory::panel(back.gameObject(), "barricade", {10, 10, inset.w - 20, inset.h - 20},
                                                      engine::Color::white(), 0);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    const engine::Ref<engine::Image> pictureRef(&picture);
    P::live(picture.gameObject(), [pictureRef] {
        auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
        engine::Image* image = pictureRef.get();
        if (!image || !progress || !progress->isLoaded()) return;
        const int level = std::clamp(progress->upgrade_barricade(), 1, Upgrade_barricade::kMaxLevel);
        image->image = art::BarricadeArt::imageName(Barricada::PictureIndex(level));
    });

    // Level, price, upgrade.
    const float x = inset.x + inset.w + 40;
    const float w = size.x - x - 32;
    P::text(frame, "LevelCaption", {x, 90, w, 30}, "barricade_level", P::style(24, P::kQuiet, false, engine::TextAlign::Left));
    screen.lvl = &P::value(frame, "lvl", {x, 122, w, 70}, P::style(64, engine::Color::white(), true, engine::TextAlign::Left));
    P::text(frame, "PriceCaption", {x, 210, w, 30}, "barricade_next", P::style(24, P::kQuiet, false, engine::TextAlign::Left));
    screen.price = &P::value(frame, "price", {x, 242, w, 52}, P::style(44, P::kGold, true, engine::TextAlign::Left));
    engine::Button& knopka = P::button(frame, "knopka", {x, 314, std::min(320.f, w), 72}, "barricade_upgrade", P::kGo, 28);
    engine::bind<&Upgrade_barricade::UpdateBarricada>(knopka, screen);
    screen.knopka = &knopka;
    engine::Label& note = P::text(frame, "Note", {x, 404, w, 64}, "barricade_note",
                                  P::style(20, P::kQuiet, false, engine::TextAlign::Left));
    note.style.wrap = true;

    // The money held, as the record has it now.
    P::text(frame, "MoneyCaption", {x, size.y - 150, w, 28}, "shop_money", P::style(22, P::kQuiet, false, engine::TextAlign::Left));
    engine::Label& money = P::value(frame, "MoneyHeld", {x, size.y - 122, w, 40}, P::style(32, P::kGold, true, engine::TextAlign::Left));
    const engine::Ref<engine::Label> moneyRef(&money);
    P::live(money.gameObject(), [moneyRef] {
        auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
        if (engine::Label* l = moneyRef.get(); l && progress && progress->isLoaded())
            l->setText(std::to_string(progress->Money()));
    });

    // Close: what was bought is stored, then the panel closes.
    engine::Button& close = P::button(frame, "SaveData", {size.x - 312, size.y - 84, 280, 64}, "town_save_close", engine::UiTheme::kAccent, 24);
    engine::bind<&Upgrade_barricade::SaveData>(close, screen);
    P::bindClose(close, frame);
    return screen;
}

}  // namespace scenes::town
