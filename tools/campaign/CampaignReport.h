// CampaignReport: reads what `autoplay campaign` printed for a number of seeds and writes the
// designer's page about it: per town the fights it took to get there and to win its forty
// levels, how often its fights were won (its first levels beside its last ones), the checks
// of the balance goals, and a plot of money, gas and barricade over the fights (SVG).
//
// A fight line reads
//   fight N: town T level L won|lost money M tickets K gas G barricade H/MAX
// (level 0 is the first fight of a new game); "campaign won after N fights" ends a campaign
// that reached its end, and "FAIL line ..." one that stopped. Other lines are skipped.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campaign {

inline constexpr int kTowns = 6;
inline constexpr int kLevels = 40;

struct FightLine {
    int number = 0;
    int town = 0;
    int level = 0;  // 1-40 as the level map shows it; 0 the first fight
    bool won = false;
    int money = 0, tickets = 0, gas = 0, hp = 0, maxHp = 0;
};

// One seed's campaign.
struct CampaignRun {
    std::string name;  // the seed, as the page shows it
    std::vector<FightLine> fights;
    bool finished = false;  // the last level of the last town was won
    std::string stop;       // why it stopped early, when it did
};

std::optional<FightLine> parseFightLine(std::string_view line);
CampaignRun readRun(const std::string& name, std::istream& in);

struct TownFigures {
    int reached = 0;                     // runs that arrived in the town
    std::vector<int> fightsToReach;      // per run that arrived: fights played before its first fight there
    std::vector<int> fightsToWin;        // per run that won its last level: fights there until then
    int fights = 0, wins = 0;            // every fight there (the first fight of a new game left out)
    int firstFights = 0, firstWins = 0;  // levels 1-10
    int lastFights = 0, lastWins = 0;    // levels 31-40
};

// Figures per town over all runs.
std::vector<TownFigures> townFigures(const std::vector<CampaignRun>& runs);

struct ReportSettings {
    int fightCap = 400;         // the fights each run was given
    std::string command;        // how the runs were made, for the page
    std::string plotFile;       // the plot's file name, as the page links it
    int goalTown = kTowns - 1;  // the town whose last level the goal asks for
    int goalRuns = 8;           // runs of ten that must get there within the cap
    std::vector<int> gasNeeds;  // the gas that travel to each town needs; empty: not shown
};

// The page (Markdown) and the plot (SVG).
std::string writeMarkdown(const std::vector<CampaignRun>& runs, const ReportSettings& settings);
std::string writeSvg(const std::vector<CampaignRun>& runs, const std::vector<int>& gasNeeds = {});

}  // namespace campaign
