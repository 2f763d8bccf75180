#include "tools/campaign/CampaignReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using campaign::CampaignRun;
using campaign::FightLine;

std::string line(int n, int town, int level, bool won, int money = 100, int gas = 5, int hp = 40, int max = 50) {
    return "fight " + std::to_string(n) + ": town " + std::to_string(town) + " level " + std::to_string(level) +
           (won ? " won" : " lost") + " money " + std::to_string(money) + " tickets 3 gas " + std::to_string(gas) +
           " barricade " + std::to_string(hp) + "/" + std::to_string(max);
}

// A made-up run: the first fight, then every level of each town in `towns` won at the first
// try, except that `losses` defeats come before each town's level 40.
CampaignRun madeUp(const std::string& name, int towns, int losses, bool finished) {
    std::ostringstream text;
    int n = 0;
    text << line(++n, 0, 0, true) << "\n";
    for (int t = 0; t < towns; ++t)
        for (int level = 1; level <= campaign::kLevels; ++level) {
            if (level == campaign::kLevels)
                for (int k = 0; k < losses; ++k) text << line(++n, t, level, false) << "\n";
            ++n;
            text << line(n, t, level, true, 100 * n, n) << "\n";
        }
    if (finished) text << "campaign won after " << n << " fights\n";
    std::istringstream in(text.str());
    return campaign::readRun(name, in);
}

TEST(CampaignReport, ReadsFightLinesAndSkipsTheRest) {
    struct Case {
        std::string text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"fight 12: town 3 level 7 won money 1450 tickets 4 gas 30 barricade 45/100", true},
        {"fight 1: town 0 level 0 lost money 0 tickets 0 gas 0 barricade 0/50", true},
        {"fight 12: town 6 level 7 won money 1 tickets 4 gas 30 barricade 45/100", false},   // no such town
        {"fight 12: town 3 level 41 won money 1 tickets 4 gas 30 barricade 45/100", false},  // no such level
        {"fight 12: town 3 level 7 drew money 1 tickets 4 gas 30 barricade 45/100", false},
        {"fight 12: town 3 level 7 won money 1 tickets 4 gas 30 barricade 45", false},
        {"fight 12: town 3 level 7 won money 1 tickets 4 gas 30 barricade 45/100 more", false},
        {"[info] Rewarded ready", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(campaign::parseFightLine(c.text).has_value(), c.ok) << c.text;

    const FightLine f = *campaign::parseFightLine(cases[0].text);
    EXPECT_EQ(f.number, 12);
    EXPECT_EQ(f.town, 3);
    EXPECT_EQ(f.level, 7);
    EXPECT_TRUE(f.won);
    EXPECT_EQ(f.money, 1450);
    EXPECT_EQ(f.tickets, 4);
    EXPECT_EQ(f.gas, 30);
    EXPECT_EQ(f.hp, 45);
    EXPECT_EQ(f.maxHp, 100);

    std::istringstream in(cases[0].text + "\nscript noise\r\n" + cases[1].text +
                          "\r\nFAIL line 1: campaign: no way on from scene 4\n");
    const CampaignRun run = campaign::readRun("7", in);
    EXPECT_EQ(run.fights.size(), 2u);
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.stop, "FAIL line 1: campaign: no way on from scene 4");
}

TEST(CampaignReport, CountsTheFightsToReachAndToWinEachTown) {
    // Two runs: one through three towns with no defeat, one through two with two defeats
    // before each town's last level.
    const std::vector<CampaignRun> runs = {madeUp("1", 3, 0, false), madeUp("2", 2, 2, false)};
    const auto towns = campaign::townFigures(runs);
    ASSERT_EQ(towns.size(), 6u);

    EXPECT_EQ(towns[0].reached, 2);
    EXPECT_EQ(towns[0].fightsToReach, (std::vector<int>{0, 0}));
    // The new game's first fight is played in town 0 and counts there.
    EXPECT_EQ(towns[0].fightsToWin, (std::vector<int>{41, 43}));
    EXPECT_EQ(towns[1].fightsToReach, (std::vector<int>{41, 43}));
    EXPECT_EQ(towns[1].fightsToWin, (std::vector<int>{40, 42}));
    EXPECT_EQ(towns[2].reached, 1);
    EXPECT_EQ(towns[2].fightsToReach, (std::vector<int>{81}));
    EXPECT_EQ(towns[3].reached, 0);
    EXPECT_TRUE(towns[3].fightsToWin.empty());

    // Town 1 of run 2: 40 wins and 2 defeats, the defeats at level 40 (the last group).
    EXPECT_EQ(towns[1].fights, 40 + 42);
    EXPECT_EQ(towns[1].wins, 80);
    EXPECT_EQ(towns[1].firstFights, 20);
    EXPECT_EQ(towns[1].firstWins, 20);
    EXPECT_EQ(towns[1].lastFights, 20 + 2);
    EXPECT_EQ(towns[1].lastWins, 20);
}

TEST(CampaignReport, ThePageChecksTheGoals) {
    // Ten runs: eight finish the campaign, two stop in town 2.
    std::vector<CampaignRun> runs;
    for (int s = 0; s < 8; ++s) runs.push_back(madeUp(std::to_string(s), 6, 1, true));
    runs.push_back(madeUp("8", 2, 0, false));
    runs.push_back(madeUp("9", 2, 0, false));
    campaign::ReportSettings settings;
    settings.fightCap = 400;
    settings.plotFile = "campaign.svg";
    settings.command = "scripts/campaign 10 400";
    const std::string md = campaign::writeMarkdown(runs, settings);

    EXPECT_NE(md.find("| 8 of 10 | yes |"), std::string::npos) << md;
    EXPECT_NE(md.find("In all, 48 of 2138 fights were lost."), std::string::npos) << md;
    // Every town loses only at its last level: the first levels are won more often.
    EXPECT_NE(md.find("| 0: 100 % / 93 %"), std::string::npos) << md;
    EXPECT_NE(md.find("1: 1.0x"), std::string::npos) << md;
    EXPECT_NE(md.find("scripts/campaign 10 400"), std::string::npos);
    EXPECT_NE(md.find("![money, gas and barricade per fight](campaign.svg)"), std::string::npos);
    EXPECT_NE(md.find("| 9 | 81 | 81 | 0 | town 1 level 40 | fights used up |"), std::string::npos) << md;

    // The same runs with a cap the finishers overran: the first goal is missed.
    settings.fightCap = 200;
    EXPECT_NE(campaign::writeMarkdown(runs, settings).find("| 0 of 10 | no |"), std::string::npos);

    // A town whose last levels are won more often than its first fails the second goal.
    std::istringstream upsideDown(line(1, 0, 1, false) + "\n" + line(2, 0, 1, true) + "\n" + line(3, 0, 35, true));
    const std::string md2 = campaign::writeMarkdown({campaign::readRun("x", upsideDown)}, settings);
    EXPECT_NE(md2.find("| 0: 50 % / 100 % | no |"), std::string::npos) << md2;
}

TEST(CampaignReport, ThePlotHasALinePerRunInEachPanel) {
    CampaignRun empty;
    empty.name = "3";
    const std::vector<CampaignRun> runs = {madeUp("1", 2, 0, false), madeUp("2", 1, 0, false), empty};
    const std::string svg = campaign::writeSvg(runs);
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    size_t lines = 0;
    for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
    EXPECT_EQ(lines, 3u * 2u);  // an empty run draws nothing
    EXPECT_NE(svg.find(">town 1</text>"), std::string::npos);
    EXPECT_NE(svg.find(">seed 3</text>"), std::string::npos);
    EXPECT_EQ(svg.find(" needs "), std::string::npos) << "no needs given, none drawn";
}

// With the trips' gas needs, the gas panel marks each (town 0 needs none) and the page's
// town table gives them, so a reader sees where each curve opens the next town.
TEST(CampaignReport, TheGasNeedsAreMarkedOnThePlotAndInTheTable) {
    const std::vector<CampaignRun> runs = {madeUp("1", 6, 0, true)};
    const std::vector<int> needs = {0, 250, 640, 1070, 1540, 2050};
    const std::string svg = campaign::writeSvg(runs, needs);
    EXPECT_NE(svg.find(">town 5 needs 2050</text>"), std::string::npos);
    EXPECT_NE(svg.find(">town 1 needs 250</text>"), std::string::npos);
    EXPECT_EQ(svg.find("town 0 needs"), std::string::npos);

    campaign::ReportSettings settings;
    settings.gasNeeds = needs;
    const std::string md = campaign::writeMarkdown(runs, settings);
    EXPECT_NE(md.find("| levels 31-40 | gas to travel there |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 2050 |\n"), std::string::npos) << md;
}

}  // namespace
