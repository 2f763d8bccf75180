/*
 * Compares records and maps weapon and town numbers to their fields. Two kinds of comparison live
 * side by side: the ordering functions look at one key and accept null, while sameContent goes
 * through the whole record.
 */
#include "game/core/progress/ProgressData.h"

#include <tuple>

namespace Corvane::Core::Progress {
namespace {

// Every field except the shared set, in declaration order.
auto plainFields(const ProgressData& d) {
    // std::tie holds references, so nothing is copied and the result must not outlive the record.
    // A new field has to be added here too, or sameContent will miss differences in it.
    return std::tie(d.LocaleId, d.ads, d.TimeGame, d.EnemyTown0, d.descriptionTown0, d.NameTown0, d.TownPeople0,
                    d.Country, d.ChoseWeapon, d.Ferst_launch, d.Tickets, d.Gas, d.Location, d.BarricadHp, d.Money,
                    d.People, d.Traps, d.Weapon, d.Town_search_data_0, d.Town_search_data_1, d.Town_search_data_2,
                    d.Town_search_data_3, d.Town_search_data_4, d.Town_search_data_5, d.Traps_position,
                    d.People_position, d.UpgradeWeapon, d.upgrade_barricade, d.b1, d.b2, d.b3, d.b4, d.b5, d.b6, d.b7,
                    d.b8, d.b9, d.b10, d.locations);
}

}  // namespace

bool ProgressData::equal(const ProgressData* a, const ProgressData* b) {
    if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
    return a->TimeGame == b->TimeGame;
}

bool ProgressData::notEqual(const ProgressData* a, const ProgressData* b) {
    return !equal(a, b);
}

// Null is unordered here: less and lessOrEqual are both false for two nulls, although equal is
// true for them.
bool ProgressData::less(const ProgressData* a, const ProgressData* b) {
    return a != nullptr && b != nullptr && a->TimeGame < b->TimeGame;
}

bool ProgressData::lessOrEqual(const ProgressData* a, const ProgressData* b) {
    return a != nullptr && b != nullptr && a->TimeGame <= b->TimeGame;
}

bool ProgressData::sameContent(const ProgressData& a, const ProgressData& b) {
    if (plainFields(a) != plainFields(b)) return false;
    // The sets are compared by content because separately loaded records hold different pointers;
    // an absent set differs from an empty one.
    if (!a.tutorialStages || !b.tutorialStages) return !a.tutorialStages && !b.tutorialStages;
    return *a.tutorialStages == *b.tutorialStages;
}

int32_t* ProgressData::cartridges(int32_t weapon) {
    // Built on each call because the addresses belong to this record. Weapon 1 maps to index 0 and
    // weapon 10 to index 9, and writing through the result changes the record itself.
    int32_t* const fields[] = {&b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9, &b10};
    if (weapon < 1 || weapon > 10) return nullptr;
    return fields[weapon - 1];
}

std::string* ProgressData::townSearchData(int32_t town) {
    std::string* const fields[] = {&Town_search_data_0, &Town_search_data_1, &Town_search_data_2,
                                   &Town_search_data_3, &Town_search_data_4, &Town_search_data_5};
    if (town < 0 || town > 5) return nullptr;
    return fields[town];
}

}  // namespace Corvane::Core::Progress
