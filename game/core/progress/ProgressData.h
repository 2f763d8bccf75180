// ProgressData: the player's whole saved state in one record. The progress service owns
// the one live record; screens read and change its fields in place and then ask the
// service to save. The stored form (one store entry per field) is ProgressStoreCodec's.
//
// A default-constructed record holds the new-game value of every plain field, with
// `tutorialStages` and `locations` absent: that is what a loader fills in. Use
// newGameRecord() (ProgressStoreCodec.h) for a complete new game.
//
// Copying a record copies every field but shares the stage set (it is shared by design
// with the tutorial handler); give the copy its own set if it must not follow.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/progress/ProgressLocationData.h"
#include "game/core/progress/StageSet.h"

namespace Corvane::Core::Progress {

class ProgressData {
public:
    // Index of the chosen language among the string tables' available languages.
    int32_t LocaleId = 0;
    // Held in memory only; never stored.
    bool ads = false;
    // Ordering key of the comparisons below; never stored, so every record holds 0.
    int32_t TimeGame = 0;
    // Slash list, item t = town t's enemy kinds as comma items ("0,1,5").
    std::string EnemyTown0 = "0/0,1,5/0,1,5,6/0,1,2,5,6,7/0,1,2,3,4,5,6,7,8/3,4,7,8/";
    // Slash list of six free texts; stored and restored, shown by no screen.
    std::string descriptionTown0 =
        "asdasdas asdas dasdqwdq w dqwdqw qw/retg ertt ertyer5t35srt /wer wer ewr werewrwe "
        "fsdf we/werewr cdsfdsfgerwt ertwer r23rrds f/werewf sfewrttsrgtergh ergerwargtfwreg "
        "we/wergt r ewgggh ergtwhg twreeh wtrhsdfghdsf/";
    // Slash list of six town names; the names shown come from the string tables.
    std::string NameTown0 = "Gacet/Oca/Ocury/Atenaby/Hem/Refort/";
    // Slash list, item t = population of town t; may fall below zero.
    std::string TownPeople0 = "5600/4300/1100/2700/1700/1300/";
    // Region; only region 0 has town texts, and play never changes it.
    int32_t Country = 0;
    // Slash list of the two weapon numbers of the fight loadout.
    std::string ChoseWeapon = "0/0/";
    // 1 from a new game until the first fight ends, 2 afterwards.
    int32_t Ferst_launch = 1;
    int32_t Tickets = 0;
    int32_t Gas = 0;
    // Town number 0-5 the player is in.
    int32_t Location = 0;
    int32_t BarricadHp = 50;
    int32_t Money = 0;
    // People available for the squad.
    int32_t People = 0;
    // Slash list of the trap stock: gas balloons, mines, stars, bear traps.
    std::string Traps = "0/0/0/0/";
    // Slash list of eleven owned flags, item w = 1 when weapon w is owned.
    std::string Weapon = "1/0/0/0/0/0/0/0/0/0/0/";
    // Searched houses of towns 0-5: comma-terminated house numbers ("0,4,7,").
    std::string Town_search_data_0;
    std::string Town_search_data_1;
    std::string Town_search_data_2;
    std::string Town_search_data_3;
    std::string Town_search_data_4;
    std::string Town_search_data_5;
    // Trap plan: 20 trap-code characters, 4 rows of 5.
    std::string Traps_position = "20000200002000020000";
    // Squad plan: 4 characters, "1" marks a manned position.
    std::string People_position = "0000";
    // Slash list of eleven upgrade levels, item w for weapon w.
    std::string UpgradeWeapon = "0/0/0/0/0/0/0/0/0/0/0/";
    int32_t upgrade_barricade = 1;
    // Cartridges held for weapons 1 to 10 (weapon 0 has unlimited ones).
    int32_t b1 = 0;
    int32_t b2 = 0;
    int32_t b3 = 0;
    int32_t b4 = 0;
    int32_t b5 = 0;
    int32_t b6 = 0;
    int32_t b7 = 0;
    int32_t b8 = 0;
    int32_t b9 = 0;
    int32_t b10 = 0;
    // Finished tutorial stages; null when absent. Shared with the tutorial handler.
    std::shared_ptr<StageSet> tutorialStages;
    // Unlock progress per location; nullopt when absent.
    std::optional<std::vector<ProgressLocationData>> locations;

    // The record's comparison operators, over two records each of which may be absent
    // (null). They look at TimeGame alone.
    // equal: both present with equal TimeGame, or both absent.
    static bool equal(const ProgressData* a, const ProgressData* b);
    static bool notEqual(const ProgressData* a, const ProgressData* b);
    // less / lessOrEqual need both records present; an absent one makes them false.
    static bool less(const ProgressData* a, const ProgressData* b);
    static bool lessOrEqual(const ProgressData* a, const ProgressData* b);

    // Every field equal, the stage set and the location list by content (absent only equals
    // absent). Not one of the game's operators: for checking that a save came back whole.
    static bool sameContent(const ProgressData& a, const ProgressData& b);

    // Cartridges of weapon 1-10 (the fields b1 to b10); null for any other number.
    int32_t* cartridges(int32_t weapon);
    // Search list of town 0-5 (Town_search_data_0 to _5); null for any other number.
    std::string* townSearchData(int32_t town);
};

}  // namespace Corvane::Core::Progress
