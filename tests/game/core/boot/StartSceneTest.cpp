// The save editor: opening reads only, a write is all or nothing, the fixed resets, the keys
// it never touches, and a live record that follows the edits.
#include "game/core/boot/StartScene.h"

#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "support/BootFixture.h"

using testsupport::BootFixture;

namespace {

// Boots the game with a known save and builds the editor's object tree by hand, one label and one
// input field for each key. The editor stays inactive until open(), so a test can still change the
// store before the editor reads it.
class EditorFixture {
public:
    EditorFixture() {
        // EXPECT and not ASSERT, because ASSERT returns from the function and gtest does not allow
        // that in a constructor.
        EXPECT_TRUE(boot.boot());
        boot.progress().Money() = 120;
        // Tickets and the weapon upgrades start non-zero so that the editor's fixed resets are
        // visible; values equal to the reset ones would hide a missing write.
        boot.progress().Tickets() = 9;
        boot.progress().Gas() = 30;
        boot.progress().Ferst_launch() = 2;
        boot.progress().Traps() = "1/2/3/4/";
        boot.progress().UpgradeWeapon() = "2/1/0/0/0/0/0/0/0/0/0/";
        boot.progress().Town_search_data_2() = "0,4,";
        boot.progress().b3() = 40;
        // Copies the live record into the store. Without it the editor would not find these
        // values, and the before and after comparisons would have nothing of interest to protect.
        boot.progress().SaveProgressData();
        engine::World& w = *boot.world;
        w.build([&] {
            editorObject = &w.createObject("StartScene");
            // Switched off before the component is added, so the editor cannot start while its
            // labels and fields are still unset.
            editorObject->setActive(false);
            editor = &editorObject->addComponent<StartScene>();
            for (const char* key : {"Gas",
                                    "Location",
                                    "BarricadHp",
                                    "Money",
                                    "People",
                                    "Traps",
                                    "Weapon",
                                    "Town_search_data_0",
                                    "Town_search_data_1",
                                    "Town_search_data_2",
                                    "Town_search_data_3",
                                    "Town_search_data_4",
                                    "Town_search_data_5",
                                    "Traps_position",
                                    "b1",
                                    "b2",
                                    "b3",
                                    "b4",
                                    "b5",
                                    "b6",
                                    "b7",
                                    "b8",
                                    "b9",
                                    "b10",
                                    "upgrade_weapon",
                                    "People_position",
                                    "upgrade_barricade"}) {
                engine::Label& label =
                    w.createObject(std::string(key) + "_", editorObject).addComponent<engine::Label>();
                // The object names matter: the field is named by the bare key and the label by the
                // key plus an underscore. field() and shown() look them up by these paths.
                engine::InputField& field = w.createObject(key, editorObject).addComponent<engine::InputField>();
                wire(key, &label, &field);
            }
            editor->status = &w.createObject("status", editorObject).addComponent<engine::Label>();
        });
    }

    // Connects a key's two objects to the editor's members through pointers to members. A key
    // without a row in the table is left unwired and no error is raised, so a new key needs an
    // entry both here and in the constructor's list.
    void wire(const std::string& key, engine::Label* label, engine::InputField* field) {
        struct Pair {
            const char* key;
            StartScene::LabelRef StartScene::*label;
            StartScene::FieldRef StartScene::*field;
        };
        static const Pair pairs[] = {
            {"Gas", &StartScene::Gas_, &StartScene::Gas},
            {"Location", &StartScene::Location_, &StartScene::Location},
            {"BarricadHp", &StartScene::BarricadHp_, &StartScene::BarricadHp},
            {"Money", &StartScene::Money_, &StartScene::Money},
            {"People", &StartScene::People_, &StartScene::People},
            {"Traps", &StartScene::Traps_, &StartScene::Traps},
            {"Weapon", &StartScene::Weapon_, &StartScene::Weapon},
            {"Town_search_data_0", &StartScene::Town_search_data_0_, &StartScene::Town_search_data_0},
            {"Town_search_data_1", &StartScene::Town_search_data_1_, &StartScene::Town_search_data_1},
            {"Town_search_data_2", &StartScene::Town_search_data_2_, &StartScene::Town_search_data_2},
            {"Town_search_data_3", &StartScene::Town_search_data_3_, &StartScene::Town_search_data_3},
            {"Town_search_data_4", &StartScene::Town_search_data_4_, &StartScene::Town_search_data_4},
            {"Town_search_data_5", &StartScene::Town_search_data_5_, &StartScene::Town_search_data_5},
            {"Traps_position", &StartScene::Traps_position_, &StartScene::Traps_position},
            {"b1", &StartScene::b1_, &StartScene::b1},
            {"b2", &StartScene::b2_, &StartScene::b2},
            {"b3", &StartScene::b3_, &StartScene::b3},
            {"b4", &StartScene::b4_, &StartScene::b4},
            {"b5", &StartScene::b5_, &StartScene::b5},
            {"b6", &StartScene::b6_, &StartScene::b6},
            {"b7", &StartScene::b7_, &StartScene::b7},
            {"b8", &StartScene::b8_, &StartScene::b8},
            {"b9", &StartScene::b9_, &StartScene::b9},
            {"b10", &StartScene::b10_, &StartScene::b10},
            {"upgrade_weapon", &StartScene::_upgrade_weapon, &StartScene::upgrade_weapon},
            {"People_position", &StartScene::People_position_, &StartScene::People_position},
            {"upgrade_barricade", &StartScene::upgrade_barricade_, &StartScene::upgrade_barricade},
        };
        for (const Pair& p : pairs) {
            // One side is a std::string, so this compares the text and not the addresses.
            if (key != p.key) continue;
            editor->*p.label = label;
            editor->*p.field = field;
        }
    }

    void open() {
        editorObject->setActive(true);
        // The frame gives the editor time to start and fill its labels and fields; before it they
        // do not show the stored values yet.
        boot.frames(1);
    }
    engine::InputField& field(const std::string& key) {
        // Searches inactive objects too, since the editor's tree is off before open(). The result
        // is dereferenced unchecked, so the key must be one from the constructor's list.
        return *boot.world->findIncludingInactive("StartScene/" + key)->getComponent<engine::InputField>();
    }
    std::string shown(const std::string& label) {
        return boot.world->findIncludingInactive("StartScene/" + label)->getComponent<engine::Label>()->text();
    }

    BootFixture boot;
    engine::GameObject* editorObject = nullptr;
    StartScene* editor = nullptr;
};

TEST(StartScene, OpeningAndClosingLeavesEverySavedValueAsItWas) {
    EditorFixture f;
    // A copy of the whole store, so the final comparison also fails if opening adds a key, for
    // instance by writing a default for one that was absent.
    const auto before = f.boot.store().entries();
    f.open();
    EXPECT_EQ(f.shown("Money_"), "120");
    EXPECT_EQ(f.shown("Traps_"), "1/2/3/4/");
    EXPECT_EQ(f.shown("upgrade_weapon_"), "2/1/0/0/0/0/0/0/0/0/0/");
    EXPECT_EQ(f.field("Money").text(), "120") << "every field starts from the stored value";
    EXPECT_EQ(f.field("Town_search_data_2").text(), "0,4,");
    f.editorObject->setActive(false);
    f.boot.frames(1);
    EXPECT_EQ(f.boot.store().entries(), before);
}

TEST(StartScene, WritingAsShownKeepsTheValuesAndAppliesTheEditorsResets) {
    EditorFixture f;
    f.boot.store().setString("EnemyTown0", "9/9/9/9/9/9/");
    f.boot.store().setString("TownPeople0", "1/1/1/1/1/1/");
    // Taken after the two direct writes and before the editor opens. Only the entries changed
    // below may differ after the write, so a change to another key fails the comparison.
    auto expected = f.boot.store().entries();
    f.open();
    f.editor->ResetProps();
    EXPECT_TRUE(f.editor->refusedKeys().empty());
    expected["Tickets"] = 0;
    // Entries hold numbers as well as strings, so the text is made a std::string explicitly.
    expected["ChoseWeapon"] = std::string("0/0/");
    expected["Country"] = 0;
    expected["UpgradeWeapon"] = std::string("0/0/0/0/0/0/0/0/0/0/0/");
    expected["EnemyTown0"] = std::string(StartScene::kEditorEnemyTowns);
    expected["TownPeople0"] = std::string("5600/4300/1100/2700/1700/1300/");
    EXPECT_EQ(f.boot.store().entries(), expected) << "the language, first launch, stages and levels stay";

    // The relaunch reads the save anew, so values that were only held in memory would be lost
    // here.
    f.boot.relaunch();
    EXPECT_EQ(f.boot.store().getInt("Tickets"), 0) << "the write is flushed";
    EXPECT_EQ(f.boot.store().getString("EnemyTown0"), StartScene::kEditorEnemyTowns);
}

TEST(StartScene, EditsReachTheLiveRecordSoTheNextSaveKeepsThem) {
    EditorFixture f;
    f.open();
    f.field("Money").setText("777");
    f.field("Traps_position").setText("11111000002000020004");
    f.editor->ResetProps();
    // The live record must take the edit as well. If it kept 120, the SaveProgressData call below
    // would write the old amount over the 777.
    EXPECT_EQ(f.boot.progress().Money(), 777);
    EXPECT_EQ(f.boot.progress().Tickets(), 0);
    EXPECT_EQ(f.boot.progress().Ferst_launch(), 2);
    f.boot.progress().SaveProgressData();
    EXPECT_EQ(f.boot.store().getInt("Money"), 777);
    EXPECT_EQ(f.boot.store().getString("Traps_position"), "11111000002000020004");
    EXPECT_EQ(f.shown("Money_"), "777") << "the labels show what was written";
}

TEST(StartScene, AFieldWithoutItsStoredFormIsMarkedAndNothingIsWritten) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Each row breaks one rule. The two large numbers lie one step outside the 32-bit range.
    // Traps_position needs 20 digits from 0 to 4: the first row has 19, the second ends in 5.
    // Traps needs four numbers, Weapon takes only 0 or 1 in each place, town lists need a number
    // before every comma and a comma at the end, and People_position is four digits of 0 or 1.
    const Case refused[] = {
        {"Money", "12a"},
        {"Money", ""},
        {"Money", "2147483648"},
        {"Gas", "-2147483649"},
        {"b4", " 5"},
        {"upgrade_barricade", "1.5"},
        {"Location", "-"},
        {"Traps_position", "2000020000200002000"},
        {"Traps_position", "20000200002000020005"},
        {"Traps", "1/2/3/"},
        {"Traps", "1/2/x/4/"},
        {"Weapon", "1/0/2/0/0/0/0/0/0/0/0/"},
        {"Town_search_data_0", "3,4"},
        {"Town_search_data_5", ",4,"},
        {"People_position", "00000"},
        {"People_position", "0020"},
    };
    for (const Case& c : refused) {
        // A new fixture for each row, so no refused key, mark or edit carries over from the row
        // before.
        EditorFixture f;
        f.open();
        const auto before = f.boot.store().entries();
        // A valid edit made next to the bad one. It must be dropped too, which shows that one bad
        // field stops the whole write. In the Money rows the next line replaces it.
        f.field("Money").setText("500");
        f.field(c.key).setText(c.text);
        f.editor->ResetProps();
        EXPECT_EQ(f.editor->refusedKeys(), std::vector<std::string>{c.key}) << c.key << " = \"" << c.text << "\"";
        EXPECT_EQ(f.boot.store().entries(), before) << c.key << " = \"" << c.text << "\"";
        // The live record is left alone as well: it still holds the 120 from the fixture and not
        // the 500.
        EXPECT_EQ(f.boot.progress().Money(), 120);
        // Compared with a freshly made field, whose colour is the unmarked one. The mark shows as
        // a change in the green channel.
        EXPECT_NE(f.field(c.key).color.g, engine::InputField().color.g) << "the field is marked";
    }
}

// The counterpart of the refusals: both ends of the 32-bit range are allowed, negative amounts
// too, and trap counts may have several digits, such as 255. The check is a static function that
// needs only the key and the text, so no game is booted.
TEST(StartScene, AcceptsEveryStoredForm) {
    for (auto [key, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Money", "-5"},
                                                                    {"Money", "2147483647"},
                                                                    {"Gas", "-2147483648"},
                                                                    {"Town_search_data_1", ""},
                                                                    {"Town_search_data_1", "0,4,17,"},
                                                                    {"Traps", "0/10/0/255/"},
                                                                    {"Weapon", "1/1/0/0/0/0/0/0/0/0/1/"},
                                                                    {"Traps_position", "01234012340123401234"},
                                                                    {"People_position", "1010"}})
        EXPECT_TRUE(StartScene::acceptsText(key, text)) << key << " = \"" << text << "\"";
}

}  // namespace
