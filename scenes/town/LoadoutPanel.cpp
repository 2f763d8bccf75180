#include "scenes/town/LoadoutPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "game/town/Chose_Weapon.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/town/TownPanelParts.h"
#include "scenes/town/TownScreenArt.h"

namespace scenes::town {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using P = TownPanelParts;

namespace {

constexpr Color kSlot = Color::rgb(0x35, 0x3F, 0x50);
constexpr Color kEntry = Color::rgb(0x35, 0x3F, 0x50);

}  // namespace

Chose_Weapon& buildLoadoutPanel(engine::World& world, engine::GameObject& frame) {
    art::WeaponArt::registerImages();
    TownScreenArt::registerImages();
    const engine::Vec2 size = P::room(frame);
    // The component reads the record when it wakes: give it its scene data first.
    Chose_Weapon* loadout = nullptr;
    world.build([&] {
        loadout = &frame.addComponent<Chose_Weapon>();
        for (int w = 0; w < Chose_Weapon::kWeapons; ++w) loadout->c1[static_cast<std::size_t>(w)] = art::WeaponArt::iconName(w);
        loadout->cNone = TownScreenArt::kSlotEmpty;
        P::title(frame, "loadout_title");
        engine::Label& hint = P::text(frame, "Hint", {60, 70, size.x - 120, 56}, "loadout_hint", P::style(22, P::kQuiet));
        hint.style.wrap = true;

        // The two slots.
        const std::vector<Rect> slots = engine::Layout::row({0, 140, size.x, 260}, {380, 230}, Chose_Weapon::kSlots, 60);
        for (int s = 0; s < Chose_Weapon::kSlots; ++s) {
            const Rect r = slots[static_cast<std::size_t>(s)];
            engine::Button& slot = engine::UiFactory::button(frame, "slot_" + std::to_string(s), r, "", kSlot);
            P::text(slot.gameObject(), "Caption", {0, 10, r.w, 32}, s == 0 ? "loadout_slot_1" : "loadout_slot_2",
                    P::style(24, P::kQuiet, true));
            engine::Image& image =
                engine::UiFactory::panel(slot.gameObject(), "weaponsells_" + std::to_string(s), {30, 54, r.w - 60, r.h - 74},
                                         Color::white(), 0);
            image.preserveAspect = true;
            image.raycastTarget = false;
            loadout->weaponsells[static_cast<std::size_t>(s)] = &image;
            engine::bind<&Chose_Weapon::ChangeWeapon>(slot, *loadout, s);
        }

        // Undo and save-and-close.
        engine::Button& undo = P::button(frame, "RestartData", {24, size.y - 84, 300, 64}, "town_undo", P::kUndo, 24);
        engine::bind<&Chose_Weapon::RestartData>(undo, *loadout);
        engine::Button& close =
            P::button(frame, "SaveData", {size.x - 324, size.y - 84, 300, 64}, "town_save_close", engine::UiTheme::kAccent, 24);
        engine::bind<&Chose_Weapon::SaveData>(close, *loadout);
        P::bindClose(close, frame);

        // The choice panel over the screen: the owned weapons, hidden ones closing up.
        engine::Image& cover = engine::UiFactory::panel(frame, "panel", {0, 0, size.x, size.y}, Color::rgb(0x0C, 0x0F, 0x14, 0xE8), 16);
        loadout->panel = &cover.gameObject();
        P::text(cover.gameObject(), "Title", {24, 18, size.x - 48, 44}, "loadout_choose", P::style(32, Color::white(), true));
        engine::Image& grid = engine::UiFactory::panel(cover.gameObject(), "Entries", {40, 80, size.x - 80, size.y - 110},
                                                       Color::clear(), 0);
        auto& layout = grid.gameObject().addComponent<engine::LayoutGroup>();
        layout.axis = engine::LayoutGroup::Axis::Grid;
        layout.columns = 4;
        layout.gap = 14;
        for (int w = 0; w < Chose_Weapon::kWeapons; ++w) {
            engine::Button& entry =
                engine::UiFactory::button(grid.gameObject(), "w1_" + std::to_string(w), {0, 0, 250, 120}, "", kEntry);
            engine::Image& icon = engine::UiFactory::panel(entry.gameObject(), "Icon", {20, 8, 210, 76}, Color::white(), 0);
            icon.image = art::WeaponArt::iconName(w);
            icon.preserveAspect = true;
            icon.raycastTarget = false;
            P::text(entry.gameObject(), "Name", {6, 86, 238, 30}, "weapon_name_" + std::to_string(w), P::style(20));
            engine::bind<&Chose_Weapon::ChooseWeapon>(entry, *loadout, w);
            loadout->w1[static_cast<std::size_t>(w)] = &entry.gameObject();
        }
        cover.gameObject().setActive(false);
    });
    return *loadout;
}

}  // namespace scenes::town
