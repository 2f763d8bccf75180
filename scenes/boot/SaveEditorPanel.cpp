/*
 * Builds a panel for looking at and changing stored values from the start menu, when the setting
 * allows it. The table kRows drives it: for each row buildSaveEditor lays out a caption, an input
 * field and a label, and stores pointers to the last two in the matching members of one StartScene
 * object. That object does the work afterwards, through ResetProps on the write button, while the
 * panel has its own buttons for opening and closing.
 */
#include "scenes/boot/SaveEditorPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "game/core/boot/StartScene.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using engine::GameObject;
using engine::Rect;

namespace {

// Ties one stored value to its place in StartScene: the two member pointers say which label and
// field members receive the widgets built for this row.
struct EditorRow {
    const char* key;  // the stored entry, shown as the row's caption
    StartScene::LabelRef StartScene::*label;
    StartScene::FieldRef StartScene::*field;
    const char* fieldName;
    // Kept as a text of its own, since the underscore is not placed alike everywhere: Gas_ has it
    // at the end, _upgrade_weapon at the front.
    const char* labelName;
};

// The order here is the order on screen, left to right and then down. The 27 rows fill seven lines
// of four but for one cell; past 28 an eighth line would start at y 646 and run into the status
// text and the buttons.
const EditorRow kRows[] = {
    {"Gas", &StartScene::Gas_, &StartScene::Gas, "Gas", "Gas_"},
    {"Location", &StartScene::Location_, &StartScene::Location, "Location", "Location_"},
    {"BarricadHp", &StartScene::BarricadHp_, &StartScene::BarricadHp, "BarricadHp", "BarricadHp_"},
    {"Money", &StartScene::Money_, &StartScene::Money, "Money", "Money_"},
    {"People", &StartScene::People_, &StartScene::People, "People", "People_"},
    {"upgrade_barricade", &StartScene::upgrade_barricade_, &StartScene::upgrade_barricade, "upgrade_barricade",
     "upgrade_barricade_"},
    {"Traps", &StartScene::Traps_, &StartScene::Traps, "Traps", "Traps_"},
    {"Weapon", &StartScene::Weapon_, &StartScene::Weapon, "Weapon", "Weapon_"},
    {"UpgradeWeapon (reset)", &StartScene::_upgrade_weapon, &StartScene::upgrade_weapon, "upgrade_weapon",
     "_upgrade_weapon"},
    {"Traps_position", &StartScene::Traps_position_, &StartScene::Traps_position, "Traps_position", "Traps_position_"},
    {"People_position", &StartScene::People_position_, &StartScene::People_position, "People_position",
     "People_position_"},
    {"Town_search_data_0", &StartScene::Town_search_data_0_, &StartScene::Town_search_data_0, "Town_search_data_0",
     "Town_search_data_0_"},
    {"Town_search_data_1", &StartScene::Town_search_data_1_, &StartScene::Town_search_data_1, "Town_search_data_1",
     "Town_search_data_1_"},
    {"Town_search_data_2", &StartScene::Town_search_data_2_, &StartScene::Town_search_data_2, "Town_search_data_2",
     "Town_search_data_2_"},
    {"Town_search_data_3", &StartScene::Town_search_data_3_, &StartScene::Town_search_data_3, "Town_search_data_3",
     "Town_search_data_3_"},
    {"Town_search_data_4", &StartScene::Town_search_data_4_, &StartScene::Town_search_data_4, "Town_search_data_4",
     "Town_search_data_4_"},
    {"Town_search_data_5", &StartScene::Town_search_data_5_, &StartScene::Town_search_data_5, "Town_search_data_5",
     "Town_search_data_5_"},
    {"b1", &StartScene::b1_, &StartScene::b1, "b1", "b1_"},
    {"b2", &StartScene::b2_, &StartScene::b2, "b2", "b2_"},
    {"b3", &StartScene::b3_, &StartScene::b3, "b3", "b3_"},
    {"b4", &StartScene::b4_, &StartScene::b4, "b4", "b4_"},
    {"b5", &StartScene::b5_, &StartScene::b5, "b5", "b5_"},
    {"b6", &StartScene::b6_, &StartScene::b6, "b6", "b6_"},
    {"b7", &StartScene::b7_, &StartScene::b7, "b7", "b7_"},
    {"b8", &StartScene::b8_, &StartScene::b8, "b8", "b8_"},
    {"b9", &StartScene::b9_, &StartScene::b9, "b9", "b9_"},
    {"b10", &StartScene::b10_, &StartScene::b10, "b10", "b10_"},
};

constexpr int kColumns = 4;
// The height 70 is the sum of a cell's parts: caption 20, field 34 and stored value 16. kGap
// separates the columns; the lines are 8 apart.
constexpr float kCellW = 292, kCellH = 70, kGap = 12;

}  // namespace

void buildSaveEditor(GameObject& menuRoot) {
    engine::World& world = menuRoot.world();
    // Only the exact text 1 turns the editor on. The return comes before the first object is made,
    // so nothing is left behind.
    if (world.setting("editor") != "1") return;

    engine::Button& open =
        kit::button(menuRoot, "SaveEditorButton", {270, 656, 200, 44}, "menu_save_editor", Look::kSteel, 18);

    engine::Canvas& layer = engine::UiFactory::canvas(world, "SaveEditorCanvas", 120, &menuRoot);
    GameObject& panelObject = world.createObject("SaveEditor", &layer.gameObject());
    auto& dim = panelObject.addComponent<engine::Image>();
    dim.rect = {0, 0, 1280, 720};
    dim.color = Look::kDim;
    auto& panel = panelObject.addComponent<engine::Panel>();
    panel.bindingName = "SaveEditor";
    kit::plate(panelObject, "Card", {16, 12, 1248, 696}, Look::kCard, 18);
    kit::text(panelObject, "Title", {40, 20, 600, 44}, "menu_save_editor",
              Look::style(TextRole::Heading, Look::kTitle, engine::TextAlign::Left));
    kit::text(panelObject, "Note", {40, 62, 1000, 26}, "editor_note",
              Look::style(TextRole::Note, Look::kMuted, engine::TextAlign::Left));

    // The editor is built inactive so that it reads the store only when it is opened.
    GameObject& editorObject = world.createObject("StartScene", &panelObject);
    auto& editor = editorObject.addComponent<StartScene>();
    int i = 0;
    for (const EditorRow& row : kRows) {
        const float x = 40 + static_cast<float>(i % kColumns) * (kCellW + kGap);
        const float y = 100 + static_cast<float>(i / kColumns) * (kCellH + 8);
        ++i;
        kit::label(panelObject, std::string(row.fieldName) + "Caption", {x, y, kCellW, 20}, row.key,
                   Look::style(TextRole::Caption, Look::kMuted, engine::TextAlign::Left));
        engine::InputField& field = engine::UiFactory::inputField(panelObject, row.fieldName, {x, y + 20, kCellW, 34});
        field.textStyle.size = 18;
        // The upgrades are shown but never written back: ResetProps resets them all.
        if (row.field == &StartScene::upgrade_weapon) field.interactable = false;
        // The dot binds tighter than .*, so this reads row.field first and then sets that member
        // of editor.
        editor.*row.field = &field;
        engine::TextStyle stored = Look::style(TextRole::Small, Look::kFaint, engine::TextAlign::Left);
        editor.*row.label = &kit::label(panelObject, row.labelName, {x, y + 54, kCellW, 16}, "", stored);
    }
    editor.status = &kit::label(panelObject, "status", {40, 650, 760, 40}, "",
                                Look::style(TextRole::Body, Look::kGold, engine::TextAlign::Left));
    engine::Button& write =
        kit::button(panelObject, "ResetProps", {830, 642, 220, 54}, "editor_write", Look::kDanger, 22);
    engine::bind<&StartScene::ResetProps>(write, editor);
    engine::Button& close = kit::button(panelObject, "Close", {1066, 642, 180, 54}, "editor_close", Look::kQuiet, 22);
    kit::bindClose(close, panel);
    kit::bindOpen(open, panel);
    // Hides the card, the fields and the StartScene object together, since they all hang under
    // panelObject; the opening button is a child of the menu root and stays visible.
    panelObject.setActive(false);
}

}  // namespace scenes
