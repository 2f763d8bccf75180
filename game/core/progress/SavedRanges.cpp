/*
 * Corrects a loaded ProgressData in place, so that the code after it can index and count with the
 * saved values directly. readIntoRange drives a Reader through the fields; each correction is
 * logged, counted and written back into the record. Plain numbers are clamped or reset, while text
 * lists are parsed, repaired and rewritten only if something in them had to change. Order matters
 * where one field bounds another: the barricade level comes before its hit points, the squad cells
 * before People, and weapon ownership before the chosen weapons.
 */
#include "game/core/progress/SavedRanges.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/core/progress/SlashList.h"

namespace Corvane::Core::Progress {
namespace {

using L = SavedLimits;

// A whole decimal number of a saved list item ("+" or "-" allowed), or nothing.
std::optional<int64_t> number(std::string_view text) {
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The pointer test rejects trailing characters, so "12a" is not read as 12. A value too large
    // for int64 also gives nothing and is treated as unreadable, not as a large number.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// Carries the count of corrections through one pass over a record; the checks below change their
// argument only after a report.
class Reader {
public:
    void report(const std::string& key, const std::string& found, const std::string& range, const std::string& readAs) {
        ++changed;
        engine::Log::error("saved \"" + key + "\" = \"" + found + "\" is out of range (" + range + "); read as \"" +
                           readAs + "\"");
    }

    // Takes the nearest bound, and needs lo <= hi because std::clamp does.
    void clamp(const char* key, int32_t& v, int32_t lo, int32_t hi) {
        const int32_t sound = std::clamp(v, lo, hi);
        if (sound == v) return;
        report(key, std::to_string(v), std::to_string(lo) + " to " + std::to_string(hi), std::to_string(sound));
        v = sound;
    }

    // For values that are choices and not amounts: the nearest bound would pick an unrelated
    // entry, so 7 in a range of 0 to 5 becomes 0, not 5.
    void orZero(const char* key, int32_t& v, int32_t lo, int32_t hi) {
        if (v >= lo && v <= hi) return;
        report(key, std::to_string(v), std::to_string(lo) + " to " + std::to_string(hi), "0");
        v = 0;
    }

    // A slash list of `count` numbers, each brought into [lo, hi] (a missing or unreadable
    // item reads as `fallback[i]`). Items beyond `count` are kept as they are.
    std::vector<int32_t> numbers(const char* key, std::string& text, const std::vector<int32_t>& fallback, int32_t lo,
                                 int32_t hi) {
        // The length of `fallback` sets how many items are required. With fallback {1,0,0} and
        // range 0 to 1, "1/7//" gives 1, then 7 clamped to 1, then the fallback 0 for the empty
        // item, and the text becomes "1/1/0/".
        const std::vector<std::string> items = Helpers::readSlashItems(text);
        std::vector<int32_t> out;
        bool fixed = false;
        for (size_t i = 0; i < fallback.size(); ++i) {
            const std::optional<int64_t> n = i < items.size() ? number(items[i]) : std::nullopt;
            if (!n) {
                out.push_back(fallback[i]);
                fixed = true;
                continue;
            }
            // Clamping in 64 bits before the cast keeps a value such as 5000000000 from wrapping
            // when narrowed to int32.
            const int64_t sound = std::clamp<int64_t>(*n, lo, hi);
            fixed = fixed || sound != *n;
            out.push_back(static_cast<int32_t>(sound));
        }
        if (!fixed) return out;
        std::vector<std::string> written;
        for (int32_t v : out) written.push_back(std::to_string(v));
        // Extra items are copied back as text, so a repair among the first ones does not drop
        // them.
        for (size_t i = fallback.size(); i < items.size(); ++i) written.push_back(items[i]);
        const std::string sound = Helpers::writeSlashList(written);
        report(key, text,
               std::to_string(fallback.size()) + " numbers from " + std::to_string(lo) + " to " + std::to_string(hi),
               sound);
        text = sound;
        return out;
    }

    // A fixed-length string of characters from `allowed`; others read as `blank`.
    void cells(const char* key, std::string& text, size_t length, std::string_view allowed, char blank,
               const std::string& fallback) {
        // Short text is completed from the same positions of `fallback`, which must hold at least
        // `length` characters. With length 4, fallback "0000" and allowed "01", "1x" becomes
        // "1x00" and then "1000".
        std::string sound = text.size() < length ? text + fallback.substr(text.size()) : text.substr(0, length);
        for (char& c : sound)
            if (allowed.find(c) == std::string_view::npos) c = blank;
        if (sound == text) return;
        report(key, text, std::to_string(length) + " of " + std::string(allowed), sound);
        text = sound;
    }

    // Goes up by one per report, so two bad location entries count as two.
    int changed = 0;
};

// Rebuilds each town's roster from the pieces that are valid kinds, so "0,12,3" becomes "0,3". If
// no piece survives, the new game's roster for that town is used. Items past the new game's town
// count stay as they are.
void readRosters(Reader& in, ProgressData& r) {
    const ProgressData fresh;
    const std::vector<std::string> freshItems = Helpers::readSlashItems(fresh.EnemyTown0);
    std::vector<std::string> items = Helpers::readSlashItems(r.EnemyTown0);
    bool fixed = items.size() < freshItems.size();
    // Added items are empty, so the loop below fills them with the new game's rosters.
    if (items.size() < freshItems.size()) items.resize(freshItems.size());
    for (size_t t = 0; t < freshItems.size(); ++t) {
        std::string sound;
        size_t start = 0;
        const std::string& item = items[t];
        // Using <= lets the piece after the last comma be handled even when it is empty; start
        // then moves past the end and the loop stops.
        while (start <= item.size()) {
            size_t comma = item.find(',', start);
            if (comma == std::string::npos) comma = item.size();
            const std::optional<int64_t> kind = number(std::string_view(item).substr(start, comma - start));
            if (kind && *kind >= 0 && *kind < L::kEnemyKinds) {
                if (!sound.empty()) sound += ',';
                sound += std::to_string(*kind);
            }
            start = comma + 1;
        }
        if (sound.empty()) sound = freshItems[t];
        // The comparison is on text, so a roster spelled "03" or "0,1," also counts as changed,
        // although its kinds are the same.
        if (sound != item) fixed = true;
        items[t] = sound;
    }
    if (!fixed) return;
    const std::string sound = Helpers::writeSlashList(items);
    in.report("EnemyTown0", r.EnemyTown0, "six lists of enemy kinds 0 to 8", sound);
    r.EnemyTown0 = sound;
}

// Settles which weapons are owned before looking at the chosen slots, because a slot may only name
// an owned weapon.
void readWeapons(Reader& in, ProgressData& r) {
    std::vector<int32_t> noneOwned(L::kWeapons, 0);
    noneOwned[0] = 1;
    std::vector<int32_t> owned = in.numbers("Weapon", r.Weapon, noneOwned, 0, 1);
    if (owned[0] != 1) {
        // numbers() has left at least eleven items in the text, so items[0] exists. Reading the
        // text again, instead of writing `owned`, keeps any extra items.
        std::vector<std::string> items = Helpers::readSlashItems(r.Weapon);
        items[0].assign(1, '1');
        const std::string sound = Helpers::writeSlashList(items);
        in.report("Weapon", r.Weapon, "the basic weapon 0 always owned", sound);
        r.Weapon = sound;
        owned[0] = 1;
    }
    in.numbers("UpgradeWeapon", r.UpgradeWeapon, std::vector<int32_t>(L::kWeapons, 0), 0, L::kMaxWeaponLevel);

    std::vector<int32_t> slots = in.numbers("ChoseWeapon", r.ChoseWeapon, {0, 0}, 0, L::kWeapons - 1);
    bool fixed = false;
    for (int32_t& w : slots) {
        // The slots were clamped to 0 to 10, so they index `owned` within bounds. Weapon 0 is
        // owned by now, which makes it a valid replacement: with only 0 and 3 owned, "3/5/"
        // becomes "3/0/".
        if (owned[static_cast<size_t>(w)] == 1) continue;
        w = 0;
        fixed = true;
    }
    if (!fixed) return;
    std::vector<std::string> items = Helpers::readSlashItems(r.ChoseWeapon);
    for (size_t i = 0; i < slots.size(); ++i) items[i] = std::to_string(slots[i]);
    const std::string sound = Helpers::writeSlashList(items);
    in.report("ChoseWeapon", r.ChoseWeapon, "weapons owned (a weapon not owned is the basic weapon 0)", sound);
    r.ChoseWeapon = sound;
}

void readLevelProgress(Reader& in, ProgressData& r, const SavedLimits& limits) {
    if (!r.locations) return;  // filled with the new game's entries by the loader
    std::vector<ProgressLocationData> sound;
    std::set<int32_t> seen;
    for (const ProgressLocationData& entry : *r.locations) {
        const std::string where = "locationsProgress entry " + std::to_string(entry.Id);
        // The range test runs first, so a bad Id never enters `seen`. Of two entries with the same
        // Id the first one wins.
        if (entry.Id < 0 || entry.Id >= L::kTowns || !seen.insert(entry.Id).second) {
            in.report(where, std::to_string(entry.UnlockLevelId), "one entry for each location 0 to 5", "left out");
            continue;
        }
        ProgressLocationData e = entry;
        const size_t id = static_cast<size_t>(e.Id);
        const int32_t most = id < limits.levelsPerLocation.size() ? limits.levelsPerLocation[id] : INT32_MAX - 1;
        // A negative level count is raised to 0, since the clamp needs an upper bound no lower
        // than 0.
        in.clamp(where.c_str(), e.UnlockLevelId, 0, std::max(most, 0));
        sound.push_back(e);
    }
    for (int32_t id = 0; id < L::kTowns; ++id) {
        if (seen.count(id)) continue;
        in.report("locationsProgress", "no entry for location " + std::to_string(id), "one entry for each location",
                  "level 0");
        sound.push_back({id, 0});
    }
    // Puts entry i at index i, as the checks above leave exactly one entry per location.
    std::sort(sound.begin(), sound.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    *r.locations = std::move(sound);
}

}  // namespace

int readIntoRange(ProgressData& r, const SavedLimits& limits) {
    Reader in;
    in.orZero("Location", r.Location, 0, L::kTowns - 1);
    in.orZero("Country", r.Country, 0, 0);
    if (r.Ferst_launch != 1 && r.Ferst_launch != 2) {
        in.report("Ferst_launch", std::to_string(r.Ferst_launch), "1 or 2", "2");
        r.Ferst_launch = 2;
    }
    in.clamp("Money", r.Money, 0, L::kMaxCount);
    in.clamp("Tickets", r.Tickets, 0, L::kMaxCount);
    in.clamp("Gas", r.Gas, 0, L::kMaxCount);
    in.clamp("upgrade_barricade", r.upgrade_barricade, 1, L::kMaxBarricadeLevel);
    // Uses the level already corrected above: at level 3 the cap is 150. Clamping in the other
    // order could leave hit points above the cap.
    in.clamp("BarricadHp", r.BarricadHp, 0, L::kHitPointsPerLevel * r.upgrade_barricade);
    const char* cartridgeKeys[] = {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10"};
    // Weapon 0 has no cartridge entry, so weapon w uses key w - 1. The key array must grow along
    // with kWeapons.
    for (int32_t w = 1; w < L::kWeapons; ++w) in.clamp(cartridgeKeys[w - 1], *r.cartridges(w), 0, L::kMaxCount);
    in.numbers("Traps", r.Traps, {0, 0, 0, 0}, 0, L::kMaxCount);

    const ProgressData fresh;
    in.cells("Traps_position", r.Traps_position, fresh.Traps_position.size(), "012345", '0', fresh.Traps_position);
    in.cells("People_position", r.People_position, fresh.People_position.size(), "01", '0', fresh.People_position);
    // Counted after the cells were repaired. With "0110" the squad is 2, so People may be at most
    // 2.
    const int32_t squad = static_cast<int32_t>(std::count(r.People_position.begin(), r.People_position.end(), '1'));
    in.clamp("People", r.People, 0, L::kSquadSize - squad);

    readRosters(in, r);
    in.numbers("TownPeople0", r.TownPeople0, Helpers::readSlashInts(fresh.TownPeople0), -L::kMaxCount, L::kMaxCount);
    readWeapons(in, r);
    readLevelProgress(in, r, limits);
    return in.changed;
}

}  // namespace Corvane::Core::Progress
