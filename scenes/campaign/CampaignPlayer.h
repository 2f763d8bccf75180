// CampaignPlayer: the built-in player of the whole campaign, behind `autoplay campaign
// [FIGHTS]`. It plays from wherever the save stands, with nothing but the script's hands
// (ScriptHands): it presses the controls a person would press and reads what a person could
// read (labels, which controls are on screen and enabled, the saved record through `get`).
//
// In the town it plays as a sensible player would:
//   - follows the town's tutorial steps while one is shown;
//   - repairs the barricade (paid when the money covers it, else the steps ride on the search);
//   - marks the free houses that fit the search hours, shortest first, and searches;
//   - trades tickets for traps when it has more than the next weapon needs, for gas when the
//     next town is out of reach, and watches a video for a ticket when it has nothing left;
//   - buys the next weapon of its list with tickets, keeps the best one stocked with
//     ammunition, and spends the rest of the money on the cheaper of a weapon upgrade of the
//     basic weapon and a barricade level;
//   - takes the best stocked weapon and the basic one into the fight;
//   - puts every person on a squad position and lays every trap held on the plan;
//   - fights the open level (after two defeats in a row there, the level before it once, for
//     its pay), with the fight bot (as a novice, or as the expert); collects the double reward
//     when a video comes;
//   - after three defeats in a row goes back to the town before (the trip costs no gas) and
//     earns there with a few won levels replayed, then comes back;
//   - travels to the next town once every level of its own is won and the gas holds out.
// Each fight prints one line:
//   fight N: town T level L won|lost money M tickets K gas G barricade H/MAX
// (T the town number 0-5, L the level as the map shows it, 1-40; the first fight of a new
// game is "town 0 level 0"). The play ends after FIGHTS fights (0: no limit), or when the last
// level of the last town has been won ("campaign won after N fights"); where it finds no way
// on, it says why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/automation/ScriptHands.h"
#include "scenes/campaign/CampaignRecord.h"

namespace scenes {

class CampaignPlayer {
public:
    static constexpr int kTowns = CampaignRecord::kTowns;
    static constexpr int kLevels = 40;

    // `fighter`: who plays the fights, the novice (AutoplayMode::Novice) or the expert (On).
    CampaignPlayer(engine::ScriptHands& hands, engine::AutoplayMode fighter) : hands_(hands), fighter_(fighter) {}

    // Plays `fights` fights (0: to the end of the campaign). Returns why it could not go on,
    // or an empty text.
    std::string play(int fights);

    using Record = CampaignRecord;

private:
    using Pressed = engine::ScriptHands::Pressed;

    // The screens.
    std::string startMenu();
    std::string fight();
    std::string town();
    std::string worldMap();

    // Parts of a town visit; each returns why it went wrong, or "".
    std::string followTutorial();
    std::string repair(bool& pending);
    std::string search();
    std::string exchange();
    std::string shop(bool earning);
    std::string upgradeBarricade();
    std::string loadout();
    std::string plan();
    std::string startLevel(int levelIndex);

    // Hands.
    bool press(const std::string& binding, int k = 1);
    bool pressName(const std::string& name);
    std::string must(const std::string& binding, int k = 1);
    std::string mustName(const std::string& name);
    bool active(const std::string& name);
    bool interactable(const std::string& name);
    bool on(const std::string& name);
    std::optional<std::string> text(const std::string& name);
    std::optional<int> number(const std::string& name);
    int scene();
    Record record();
    // Runs frames until `check` holds, at most `seconds`; false when it never did.
    template <class Check>
    bool waitFor(Check check, double seconds);
    void report(bool won);

    engine::ScriptHands& hands_;
    engine::AutoplayMode fighter_;
    int played_ = 0;
    int fightTown_ = 0, fightLevel_ = 0;  // what the fight on screen is (level 1-40, 0 first)
    bool fightIsOpenLevel_ = true;
    int lossStreak_ = 0;     // defeats in a row at the open level
    int defeatsInARow_ = 0;  // at any level
    bool lastWasLoss_ = false;
    int homeTown_ = -1;           // while earning in an easier town: the town to go back to
    int earnUntil_ = 0;           // and the fight count at which to go back
    int travelTo_ = -1;           // the town the world map should take the player to
    int nextTownGas_ = 0;         // seen on the map: the gas the trip to the next town needs
    int visitsWithoutFight_ = 0;  // town visits that led to no fight: a guard against loops
    int lastTownVisit_ = -1;      // the fight count at the last town visit
};

}  // namespace scenes
