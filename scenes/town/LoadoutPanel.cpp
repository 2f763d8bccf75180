/*
 * Lays out the weapon loadout and connects it to a Chose_Weapon component, which is created first
 * so that the controls can be bound to it and stored in its fields. One sheet carries the slots
 * and, over them, a choice panel that starts hidden. A slot press calls ChangeWeapon with the slot
 * number, an entry press calls ChooseWeapon with the weapon number, and saving goes through the
 * shared save-and-close helper. The art is registered before its image names are used.
 */
#include "scenes/town/LoadoutPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/town/Chose_Weapon.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/town/TownPanelParts.h"
#include "scenes/town/TownScreenArt.h"

namespace scenes::town {

using engine::Color;
using engine::Rect;
using P = TownPanelParts;

// The choice covers the slots entirely while it is open.
constexpr Color kChoiceCard = Color::rgb(0x1A, 0x20, 0x2A);

void buildLoadoutPanel(const TownPanel& panel) {
    art::WeaponArt::registerImages();
    TownScreenArt::registerImages();
    const engine::Vec2 size{900, 430};
    Chose_Weapon* loadout = nullptr;
    // The loadout reads the record when it wakes: its scene data is all set inside one build.
    panel.world.build([&] {
        engine::GameObject& sheet = P::sheet(panel, size);
        loadout = &sheet.addComponent<Chose_Weapon>();
        // The weapon number w is the one index throughout: icon c1[w], entry w1[w], caption
        // weapon_name_w and the argument of ChooseWeapon must keep the same order.
        for (int w = 0; w < Chose_Weapon::kWeapons; ++w)
            loadout->c1[static_cast<std::size_t>(w)] = art::WeaponArt::iconName(w);
        loadout->cNone = TownScreenArt::kSlotEmpty;
        kit::text(sheet, "Hint", {0, 0, size.x, 56}, "loadout_hint", Look::style(TextRole::Note));

        // The two slots of the next fight.
        const std::vector<Rect> slots = engine::Layout::row({0, 70, size.x, 250}, {380, 240}, Chose_Weapon::kSlots, 60);
        // Two slots of 380 with a gap of 60 take 820 of the sheet's 900 units, so there is little
        // room to widen them.
        for (int s = 0; s < Chose_Weapon::kSlots; ++s) {
            const Rect r = slots[static_cast<std::size_t>(s)];
            engine::Button& slot = kit::button(sheet, "slot_" + std::to_string(s), r, "", P::kTile);
            kit::text(slot.gameObject(), "Caption", {0, 12, r.w, 30}, s == 0 ? "loadout_slot_1" : "loadout_slot_2",
                      Look::style(TextRole::Caption));
            // The picture starts without an image name; the loadout holds its pointer and the slot
            // number ties the two together.
            engine::Image& image =
                kit::picture(slot.gameObject(), "weaponsells_" + std::to_string(s), {30, 54, r.w - 60, r.h - 76}, "");
            loadout->weaponsells[static_cast<std::size_t>(s)] = &image;
            engine::bind<&Chose_Weapon::ChangeWeapon>(slot, *loadout, s);
        }

        engine::Button& undo =
            kit::button(sheet, "RestartData", {0, size.y - 64, 280, 64}, "town_undo", Look::kSteel, 24);
        engine::bind<&Chose_Weapon::RestartData>(undo, *loadout);
        engine::Button& close =
            kit::button(sheet, "SaveData", {size.x - 280, size.y - 64, 280, 64}, "town_save_close", Look::kAction, 24);
        bindSaveAndClose<&Chose_Weapon::SaveData>(close, panel, *loadout);

        // The choice panel over the sheet: an entry per owned weapon; hidden ones close up.
        engine::Image& cover = kit::plate(sheet, "panel", {-16, -16, size.x + 32, size.y + 32}, kChoiceCard, 18);
        loadout->panel = &cover.gameObject();
        // On the panel stack too: Esc / back close the choice before the loadout.
        auto& choice = cover.gameObject().addComponent<engine::Panel>();
        choice.bindingName = "LoadoutChoice";
        engine::Button& back =
            kit::button(cover.gameObject(), "Close", {size.x - 36, 12, 56, 56}, "town_close_mark", Look::kSteel, 26);
        // Half of the 56-unit side, which makes the button round.
        back.cornerRadius = 28;
        kit::bindClose(back, choice);
        kit::text(cover.gameObject(), "Title", {0, 14, size.x + 32, 44}, "loadout_choose",
                  Look::style(TextRole::Heading));
        engine::LayoutGroup& entries = kit::group(cover.gameObject(), "Entries", {24, 70, size.x - 16, size.y - 80},
                                                  engine::LayoutGroup::Axis::Grid, 12, false);
        // Four entries of 206 with three gaps of 12 take 860 of the group's 884 units; three rows
        // take 336 of its 350, so a thirteenth weapon would not fit.
        entries.columns = 4;
        for (int w = 0; w < Chose_Weapon::kWeapons; ++w) {
            engine::Button& entry =
                kit::button(entries.gameObject(), "w1_" + std::to_string(w), {0, 0, 206, 104}, "", P::kTile);
            kit::picture(entry.gameObject(), "Icon", {16, 6, 174, 64}, art::WeaponArt::iconName(w));
            kit::text(entry.gameObject(), "Name", {4, 72, 198, 28}, "weapon_name_" + std::to_string(w),
                      Look::style(TextRole::Caption, Look::kText));
            engine::bind<&Chose_Weapon::ChooseWeapon>(entry, *loadout, w);
            loadout->w1[static_cast<std::size_t>(w)] = &entry.gameObject();
        }
        // Hidden last, once its contents exist, and still inside the build, so the loadout wakes
        // with the choice closed.
        cover.gameObject().setActive(false);
    });
}

}  // namespace scenes::town
