// StartScene: the save editor, a screen for testers behind the setting editor=1. It shows
// the saved values straight from the store, lets them be typed over, and ResetProps writes
// them back (with the editor's fixed resets: no tickets, the basic loadout, region 0, no
// weapon upgrades, the editor's enemy lists and the new game's town texts) and flushes.
//
// Opening the screen only reads: every field is filled from the store and nothing is
// written until ResetProps. ResetProps is all or nothing: a number field that is not a
// decimal int32, or a list or plan field that does not have its stored form, is marked and
// nothing at all is written. After a write the live record takes the written values from
// the store, so the next save of the live record keeps the edits.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

class StartScene : public engine::Component {
public:
    using LabelRef = engine::Ref<engine::Label>;
    using FieldRef = engine::Ref<engine::InputField>;

    // What ResetProps writes into "EnemyTown0".
    static constexpr const char* kEditorEnemyTowns = "0,1,2,3/1,4,3/2,3/4/1/1,3,4/";

    int32_t Country = 0;
    LabelRef Gas_, Location_, BarricadHp_, Money_, People_;
    LabelRef Traps_, Weapon_;
    LabelRef Town_search_data_0_, Town_search_data_1_, Town_search_data_2_, Town_search_data_3_, Town_search_data_4_,
        Town_search_data_5_;
    LabelRef Traps_position_;
    LabelRef b1_, b2_, b3_, b4_, b5_, b6_, b7_, b8_, b9_, b10_;
    LabelRef _upgrade_weapon;
    LabelRef People_position_;
    LabelRef upgrade_barricade_;
    FieldRef Gas, Location, BarricadHp, Money, People;
    FieldRef Traps, Weapon;
    FieldRef Town_search_data_0, Town_search_data_1, Town_search_data_2, Town_search_data_3, Town_search_data_4,
        Town_search_data_5;
    FieldRef Traps_position;
    FieldRef b1, b2, b3, b4, b5, b6, b7, b8, b9, b10;
    // Shows the stored "UpgradeWeapon"; ResetProps resets the upgrades instead of reading it.
    FieldRef upgrade_weapon;
    FieldRef upgrade_barricade;
    FieldRef People_position;
    // Optional: tells the outcome of the last ResetProps ("Ui" keys editor_saved,
    // editor_refused, editor_not_flushed).
    LabelRef status;

    // Every time the screen opens: labels and fields from the store.
    void OnEnable() override;
    void ResetProps();

    // The store keys whose fields the last ResetProps refused (empty after a write).
    const std::vector<std::string>& refusedKeys() const { return _refused; }

    // Whether `text` has the stored form of the entry `key` (numbers: a decimal int32).
    static bool acceptsText(const std::string& key, const std::string& text);

private:
    void fillFromStore();
    void showStatus(const std::string& key);
    void reloadLiveRecord();

    std::vector<std::string> _refused;
};
