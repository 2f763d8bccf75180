/*
 * Lets a person view and overwrite the saved values through text fields. One table, kEntries, ties
 * each store key to its label, its field and the form its text must have, and the loops over it do
 * both the showing and the writing. Enabling the screen fills it from the key-value store.
 * ResetProps then checks every field, writes the store only if all pass, flushes it, copies the
 * result into the live record and fills the screen again.
 */
#include "game/core/boot/StartScene.h"

#include <charconv>
#include <cstdint>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTheme.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/ProgressStoreCodec.h"
#include "game/localization/LocalizationService.h"

using Corvane::Core::Progress::ProcessingProgress;
using Corvane::Core::Progress::ProgressData;

namespace {

// The shape a typed text must have before it is stored; hasForm picks the check. ResetProps also
// uses it to choose how to write: Integer goes in as an int, UpgradeList gets a fresh record's
// value, and the rest are stored as typed.
enum class Form {
    Integer,      // a decimal int32
    Counts4,      // slash list of four decimal counts (the trap stock)
    Flags11,      // slash list of eleven 0/1 items (owned weapons)
    Houses,       // comma-terminated house numbers, possibly none
    TrapPlan,     // twenty trap codes 0 to 4
    SquadPlan,    // four characters 0 or 1
    UpgradeList,  // shown only; ResetProps writes no upgrades
};

// The label and field are pointers to members, so the table can be a constant and still work on
// whichever StartScene is passed in.
struct EditorEntry {
    const char* key;
    StartScene::LabelRef StartScene::*label;
    StartScene::FieldRef StartScene::*field;
    Form form;
};

// The entries in the order ResetProps writes them.
const EditorEntry kEntries[] = {
    {"Gas", &StartScene::Gas_, &StartScene::Gas, Form::Integer},
    {"Location", &StartScene::Location_, &StartScene::Location, Form::Integer},
    {"BarricadHp", &StartScene::BarricadHp_, &StartScene::BarricadHp, Form::Integer},
    {"Money", &StartScene::Money_, &StartScene::Money, Form::Integer},
    {"People", &StartScene::People_, &StartScene::People, Form::Integer},
    {"Traps", &StartScene::Traps_, &StartScene::Traps, Form::Counts4},
    {"Weapon", &StartScene::Weapon_, &StartScene::Weapon, Form::Flags11},
    {"Town_search_data_0", &StartScene::Town_search_data_0_, &StartScene::Town_search_data_0, Form::Houses},
    {"Town_search_data_1", &StartScene::Town_search_data_1_, &StartScene::Town_search_data_1, Form::Houses},
    {"Town_search_data_2", &StartScene::Town_search_data_2_, &StartScene::Town_search_data_2, Form::Houses},
    {"Town_search_data_3", &StartScene::Town_search_data_3_, &StartScene::Town_search_data_3, Form::Houses},
    {"Town_search_data_4", &StartScene::Town_search_data_4_, &StartScene::Town_search_data_4, Form::Houses},
    {"Town_search_data_5", &StartScene::Town_search_data_5_, &StartScene::Town_search_data_5, Form::Houses},
    {"Traps_position", &StartScene::Traps_position_, &StartScene::Traps_position, Form::TrapPlan},
    {"b1", &StartScene::b1_, &StartScene::b1, Form::Integer},
    {"b2", &StartScene::b2_, &StartScene::b2, Form::Integer},
    {"b3", &StartScene::b3_, &StartScene::b3, Form::Integer},
    {"b4", &StartScene::b4_, &StartScene::b4, Form::Integer},
    {"b5", &StartScene::b5_, &StartScene::b5, Form::Integer},
    {"b6", &StartScene::b6_, &StartScene::b6, Form::Integer},
    {"b7", &StartScene::b7_, &StartScene::b7, Form::Integer},
    {"b8", &StartScene::b8_, &StartScene::b8, Form::Integer},
    {"b9", &StartScene::b9_, &StartScene::b9, Form::Integer},
    {"b10", &StartScene::b10_, &StartScene::b10, Form::Integer},
    {"UpgradeWeapon", &StartScene::_upgrade_weapon, &StartScene::upgrade_weapon, Form::UpgradeList},
    {"People_position", &StartScene::People_position_, &StartScene::People_position, Form::SquadPlan},
    {"upgrade_barricade", &StartScene::upgrade_barricade_, &StartScene::upgrade_barricade, Form::Integer},
};

// Gives null for a key the table lacks, which acceptsText turns into a refusal.
const EditorEntry* entryOf(const std::string& key) {
    for (const EditorEntry& e : kEntries)
        if (key == e.key) return &e;
    return nullptr;
}

// Plain comparison accepts any char value, whereas std::isdigit is undefined for negative ones.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Optional "-", then one or more digits, inside the int32 range; nothing else.
bool parseInt32(const std::string& text, int32_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last) return false;
    const char* digits = *first == '-' ? first + 1 : first;
    // A lone "-" stops here, since no digit follows it.
    if (digits == last) return false;
    for (const char* p = digits; p != last; ++p)
        if (!isDigit(*p)) return false;
    // The digits are known to be well formed by now, so this catches the range: "2147483648" is
    // one too large and gives an error code, leaving out unchanged.
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

// `count` items of digits (or of `flags` only: "0" or "1"), each followed by "/".
bool isSlashList(const std::string& text, size_t count, bool flags) {
    // With count 4, "3/0/12/1/" passes: each slash closes an item and resets its length.
    // "3/0/12/1" fails because the last item is still open at the end, and "3//" fails at the
    // slash that closes an empty item.
    size_t items = 0;
    size_t itemLength = 0;
    for (char c : text) {
        if (c == '/') {
            if (itemLength == 0) return false;
            ++items;
            itemLength = 0;
            continue;
        }
        if (!isDigit(c) || (flags && c > '1')) return false;
        ++itemLength;
    }
    return itemLength == 0 && items == count;
}

// Empty text passes, meaning no houses. "3,12," passes too, but "3,12" is refused for its missing
// last comma and "," for its empty item.
bool isHouseList(const std::string& text) {
    size_t itemLength = 0;
    for (char c : text) {
        if (c == ',') {
            if (itemLength == 0) return false;
            itemLength = 0;
            continue;
        }
        if (!isDigit(c)) return false;
        ++itemLength;
    }
    return itemLength == 0;
}

// The length must match exactly and highest is inclusive: a squad plan of length 4 and highest '1'
// takes "0110" but not "0120" or "011".
bool isCodeString(const std::string& text, size_t length, char highest) {
    if (text.size() != length) return false;
    for (char c : text)
        if (c < '0' || c > highest) return false;
    return true;
}

bool hasForm(Form form, const std::string& text) {
    int32_t unused = 0;
    switch (form) {
        case Form::Integer:
            return parseInt32(text, unused);
        case Form::Counts4:
            return isSlashList(text, 4, false);
        case Form::Flags11:
            return isSlashList(text, 11, true);
        case Form::Houses:
            return isHouseList(text);
        case Form::TrapPlan:
            return isCodeString(text, 20, '4');
        case Form::SquadPlan:
            return isCodeString(text, 4, '1');
        // Nothing to check, because the text of this field is never written.
        case Form::UpgradeList:
            return true;
    }
    // Reached only by a value outside the enumerators; a new form must get its own case above or
    // its fields are refused.
    return false;
}

// A missing field reads as empty text. Houses and UpgradeList accept that, while the other forms
// refuse it and so block the whole write.
std::string fieldText(const StartScene& scene, const EditorEntry& e) {
    engine::InputField* f = (scene.*e.field).get();
    return f ? f->text() : std::string();
}

// Sets the colour both ways, so a field that was refused before loses its mark once it passes or
// is refilled.
void markField(const StartScene& scene, const EditorEntry& e, bool refused) {
    engine::InputField* f = (scene.*e.field).get();
    if (!f) return;
    f->color = refused ? engine::Color::rgb(0xF2, 0xC4, 0xBE) : engine::UiTheme::kFieldFace;
}

}  // namespace

bool StartScene::acceptsText(const std::string& key, const std::string& text) {
    const EditorEntry* e = entryOf(key);
    return e && hasForm(e->form, text);
}

void StartScene::OnEnable() {
    fillFromStore();
}

void StartScene::fillFromStore() {
    const engine::KeyValueStore& store = world().store();
    _refused.clear();
    for (const EditorEntry& e : kEntries) {
        // Integer entries are held as ints in the store and the others as strings, so each must be
        // read with the matching getter.
        const std::string shown =
            e.form == Form::Integer ? std::to_string(store.getInt(e.key)) : store.getString(e.key);
        if (engine::Label* l = (this->*e.label).get()) l->setText(shown);
        // Every field starts from the stored value, so that ResetProps with nothing typed
        // writes back what is shown.
        if (engine::InputField* f = (this->*e.field).get()) f->setTextWithoutNotify(shown);
        markField(*this, e, false);
    }
    if (engine::Label* s = status.get()) s->setText("");
}

// All or nothing: the first loop checks every field and marks the bad ones before the store is
// touched, so one refused field leaves the save as it was.
void StartScene::ResetProps() {
    _refused.clear();
    for (const EditorEntry& e : kEntries) {
        const bool refused = !hasForm(e.form, fieldText(*this, e));
        markField(*this, e, refused);
        if (refused) _refused.emplace_back(e.key);
    }
    if (!_refused.empty()) {
        std::string keys;
        for (const std::string& k : _refused) keys += (keys.empty() ? "" : ", ") + k;
        engine::Log::error("save editor: nothing written; check " + keys);
        showStatus("editor_refused");
        return;
    }

    engine::KeyValueStore& store = world().store();
    // A default-built record supplies the starting values for the town texts and the upgrades.
    const ProgressData fresh;
    // These keys have no field on the screen; each accepted write puts them back to fixed or
    // default values.
    store.setInt("Tickets", 0);
    store.setString("ChoseWeapon", "0/0/");
    store.setInt("Country", 0);
    store.setString("EnemyTown0", kEditorEnemyTowns);
    store.setString("descriptionTown0", fresh.descriptionTown0);
    store.setString("NameTown0", fresh.NameTown0);
    store.setString("TownPeople0", fresh.TownPeople0);
    for (const EditorEntry& e : kEntries) {
        const std::string text = fieldText(*this, e);
        switch (e.form) {
            case Form::Integer: {
                int32_t value = 0;
                // The result can be ignored, as the same text already passed this parser in the
                // check above.
                parseInt32(text, value);
                store.setInt(e.key, value);
                break;
            }
            case Form::UpgradeList:
                store.setString(e.key, fresh.UpgradeWeapon);
                break;
            default:
                store.setString(e.key, text);
                break;
        }
    }
    // The result is kept for the message only: the live record and the screen are renewed from the
    // store even when the flush fails.
    const bool flushed = store.flush();
    reloadLiveRecord();
    fillFromStore();
    // Must come after fillFromStore, which empties the status line.
    showStatus(flushed ? "editor_saved" : "editor_not_flushed");
}

// Brings the running game in line with the store; without it the loaded record would keep the
// values from before the edit. With no loaded record there is nothing to update.
void StartScene::reloadLiveRecord() {
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) return;
    ProgressData stored = Corvane::Core::Progress::readRecord(world().store());
    ProgressData& live = progress->data();
    // Only what the editor writes; the language, the first-launch flag, the tutorial stages
    // and the level progress stay as the live record holds them.
    live.Tickets = stored.Tickets;
    live.ChoseWeapon = stored.ChoseWeapon;
    live.Country = stored.Country;
    live.EnemyTown0 = stored.EnemyTown0;
    live.descriptionTown0 = stored.descriptionTown0;
    live.NameTown0 = stored.NameTown0;
    live.TownPeople0 = stored.TownPeople0;
    live.Gas = stored.Gas;
    live.Location = stored.Location;
    live.BarricadHp = stored.BarricadHp;
    live.Money = stored.Money;
    live.People = stored.People;
    live.Traps = stored.Traps;
    live.Weapon = stored.Weapon;
    for (int t = 0; t < 6; ++t) *live.townSearchData(t) = *stored.townSearchData(t);
    live.Traps_position = stored.Traps_position;
    // Cartridge numbers start at 1 while towns start at 0. Both accessors return pointers that are
    // dereferenced unchecked, so the loop bounds must stay within the record's own.
    for (int w = 1; w <= 10; ++w) *live.cartridges(w) = *stored.cartridges(w);
    live.UpgradeWeapon = stored.UpgradeWeapon;
    live.People_position = stored.People_position;
    live.upgrade_barricade = stored.upgrade_barricade;
}

void StartScene::showStatus(const std::string& key) {
    engine::Ref<engine::Label> label = status;
    if (!label) return;
    // The callback holds its own copy of the label reference instead of this, and resolves it
    // again when the text arrives, so a label gone by then is simply skipped.
    Project::Core::Localization::LocalizationService::Single().LocaleUIAsync(key, [label](const std::string& text) {
        if (engine::Label* l = label.get()) l->setText(text);
    });
}
