/*
 * Turns the printed lines of campaign runs into a Markdown page and an SVG plot. readRun hands
 * each line to parseFightLine and gathers a run's fights in the order they were printed.
 * townFigures then folds all runs into one set of figures per town, and writeMarkdown and writeSvg
 * each call it for themselves and format the result. No mutable state is shared, so the two
 * writers can be called in either order. Town numbers become array indices later on, which is why
 * the range checks made while parsing matter to every later step.
 */
#include "tools/campaign/CampaignReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <istream>
#include <sstream>

namespace campaign {
namespace {

// Reads the words of a line one at a time.
class Words {
public:
    explicit Words(std::string_view s) : s_(s) {}

    // Skips leading spaces, then takes everything up to the next space. At the end of the text it
    // returns an empty view, which callers use both as a failed match and as the sign that nothing
    // is left. Tabs and carriage returns count as part of a word.
    std::string_view next() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
        const size_t start = at_;
        while (at_ < s_.size() && s_[at_] != ' ') ++at_;
        return s_.substr(start, at_ - start);
    }
    // Uses up the word even when it doesn't match, so a caller can't try a second word at the same
    // place.
    bool expect(std::string_view word) { return next() == word; }
    // Drops one trailing end character if it is there, so "12:" with ':' gives 12. The character
    // isn't demanded: "12" gives 12 as well.
    std::optional<int> number(char end = 0) {
        std::string_view w = next();
        if (end && !w.empty() && w.back() == end) w.remove_suffix(1);
        return toInt(w);
    }
    // Accepts a word only if the whole of it is a number that fits an int. from_chars stops at the
    // first character it can't use, so "45/100" leaves p short of the end and fails; an empty or
    // overflowing word fails too. A leading minus is accepted, so callers that need a range must
    // check it.
    static std::optional<int> toInt(std::string_view w) {
        int v = 0;
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (w.empty() || ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
        return v;
    }

private:
    // A view, not a copy: the text must outlive this object and the words it has handed out.
    std::string_view s_;
    size_t at_ = 0;
};

// Takes its own copy, because sorting would otherwise reorder the caller's figures. With an even
// count it picks the upper of the two middle values and doesn't average them: {41, 43} gives 43.
int median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Adding half of the whole before dividing rounds to the nearest percent: 2 of 3 gives (200 + 1) /
// 3 = 67. A whole of zero gives a dash, which keeps "no fights" apart from "0 %".
std::string percent(int part, int whole) {
    if (whole == 0) return "-";
    return std::to_string((part * 100 + whole / 2) / whole) + " %";
}

// Median with the range in brackets: {41, 43} becomes "43 (41-43)". The empty check must come
// first, since the iterators for lowest and highest are dereferenced below.
std::string spread(const std::vector<int>& v) {
    if (v.empty()) return "-";
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return std::to_string(median(v)) + " (" + std::to_string(*lo) + "-" + std::to_string(*hi) + ")";
}

std::string fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

// Each call on w moves on by one word, so the order of the checks is the grammar of the line. Any
// mismatch rejects the whole line, and f is filled in only after every word has passed.
std::optional<FightLine> parseFightLine(std::string_view line) {
    Words w(line);
    FightLine f;
    if (!w.expect("fight")) return std::nullopt;
    const auto number = w.number(':');
    if (!number || !w.expect("town")) return std::nullopt;
    const auto town = w.number();
    // The upper bound is exclusive for towns, which count from 0, but inclusive for levels below,
    // where 0 is the first fight and kLevels the last level.
    if (!town || *town < 0 || *town >= kTowns || !w.expect("level")) return std::nullopt;
    const auto level = w.number();
    if (!level || *level < 0 || *level > kLevels) return std::nullopt;
    const std::string_view result = w.next();
    if (result != "won" && result != "lost") return std::nullopt;
    std::optional<int> money, tickets, gas;
    // The || chain stops at the first failure, and its left-to-right order keeps each number
    // paired with the label before it.
    if (!w.expect("money") || !(money = w.number()) || !w.expect("tickets") || !(tickets = w.number()) ||
        !w.expect("gas") || !(gas = w.number()) || !w.expect("barricade"))
        return std::nullopt;
    const std::string_view hp = w.next();
    const size_t slash = hp.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // "45/100" is cut at the first slash into 45 and 100. A missing half, or a second slash in the
    // right half, fails in toInt.
    const auto now = Words::toInt(hp.substr(0, slash));
    const auto max = Words::toInt(hp.substr(slash + 1));
    // The last test asks for one more word and wants none, so a line with trailing text is
    // rejected.
    if (!now || !max || !w.next().empty()) return std::nullopt;
    f.number = *number;
    f.town = *town;
    f.level = *level;
    f.won = result == "won";
    f.money = *money;
    f.tickets = *tickets;
    f.gas = *gas;
    f.hp = *now;
    f.maxHp = *max;
    return f;
}

CampaignRun readRun(const std::string& name, std::istream& in) {
    CampaignRun run;
    run.name = name;
    std::string line;
    while (std::getline(in, line)) {
        // getline removes the newline but leaves the '\r' of a Windows line ending. It would stick
        // to the barricade maximum, and the fight line would then fail to parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto f = parseFightLine(line)) {
            run.fights.push_back(*f);
        } else if (line.starts_with("campaign won after")) {
            run.finished = true;
        } else if (line.starts_with("FAIL")) {
            // Keeps the whole line as the reason. If several such lines occur, the last one
            // stands.
            run.stop = line;
        }
    }
    return run;
}

// Walks each run once, with per-run counters that start from zero, and adds to totals shared by
// all runs. The vectors in a town's figures get an entry only from runs that arrived or won there,
// so the same index in two of them need not mean the same run.
std::vector<TownFigures> townFigures(const std::vector<CampaignRun>& runs) {
    std::vector<TownFigures> towns(kTowns);
    for (const CampaignRun& run : runs) {
        std::array<int, kTowns> firstFight{}, fightsThere{};
        std::array<bool, kTowns> arrived{}, done{};
        int played = 0;
        for (const FightLine& f : run.fights) {
            TownFigures& t = towns[static_cast<size_t>(f.town)];
            const auto i = static_cast<size_t>(f.town);
            if (!arrived[i]) {
                arrived[i] = true;
                // Taken before played goes up, so it counts the fights before this one: 0 for the
                // starting town, and 41 for town 1 after a first fight and 40 straight wins.
                firstFight[i] = played;
            }
            ++played;
            ++fightsThere[i];
            // This must stay below the two counters above: the first fight counts towards reaching
            // and winning a town (1 + 40 = 41 for a faultless town 0) but not towards its win
            // rates.
            if (f.level == 0) continue;  // the new game's first fight is the same for everyone
            ++t.fights;
            t.wins += f.won;
            if (f.level <= 10) {
                ++t.firstFights;
                t.firstWins += f.won;
            } else if (f.level > kLevels - 10) {
                ++t.lastFights;
                t.lastWins += f.won;
            }
            // Only the first win of the last level is recorded. Without done, winning it again
            // would add a second, larger entry for the same run.
            if (f.won && f.level == kLevels && !done[i]) {
                done[i] = true;
                t.fightsToWin.push_back(fightsThere[i]);
            }
        }
        // Done after the run's fights, so a run adds one arrival per town however often it comes
        // back.
        for (size_t i = 0; i < towns.size(); ++i)
            if (arrived[i]) {
                ++towns[i].reached;
                towns[i].fightsToReach.push_back(firstFight[i]);
            }
    }
    return towns;
}

std::string writeMarkdown(const std::vector<CampaignRun>& runs, const ReportSettings& settings) {
    const std::vector<TownFigures> towns = townFigures(runs);
    std::ostringstream md;
    md << "# The campaign, played through\n\n";
    md << "The built-in campaign player (`autoplay campaign`) played " << runs.size()
       << " campaigns from an empty save, one per seed, each for at most " << settings.fightCap
       << " fights, through the real controls of the town, the level map, the fights (with the fight bot) and "
          "the world map.";
    if (!settings.command.empty()) md << " Made by `" << settings.command << "`.";
    md << "\n\n";
    // These totals include the first fight of each new game, so they can exceed the sum of the
    // per-town fights.
    size_t fights = 0, defeats = 0;
    for (const CampaignRun& run : runs)
        for (const FightLine& f : run.fights) {
            ++fights;
            defeats += !f.won;
        }
    md << "In all, " << defeats << " of " << fights << " fights were lost.\n\n";

    // The goals.
    int goalRuns = 0;
    for (const CampaignRun& run : runs) {
        for (const FightLine& f : run.fights)
            if (f.town == settings.goalTown && f.level == kLevels && f.won && f.number <= settings.fightCap) {
                ++goalRuns;
                break;
            }
    }
    // Scales the goal from ten runs to the actual number, rounding up: a goal of 8 with 3 runs
    // gives (24 + 9) / 10 = 3. With no runs it gives 0, which is why the verdict below also asks
    // for at least one run.
    const int needed = (settings.goalRuns * static_cast<int>(runs.size()) + 9) / 10;
    md << "## Goals\n\n";
    md << "| goal | measured | met |\n|---|---|---|\n";
    md << "| town " << settings.goalTown << " reached and its last level won within " << settings.fightCap
       << " fights, in at least " << settings.goalRuns << " runs of 10 | " << goalRuns << " of " << runs.size() << " | "
       << (goalRuns >= needed && !runs.empty() ? "yes" : "no") << " |\n";
    bool easierFirst = true;
    std::string firstLast;
    for (int t = 0; t < kTowns; ++t) {
        const TownFigures& f = towns[static_cast<size_t>(t)];
        // A town without fights in both groups can't be compared, so it is left out of the
        // verdict. If that leaves no town, the row shows dashes.
        if (f.firstFights == 0 || f.lastFights == 0) continue;
        // first win rate > last win rate, compared without rounding
        const bool easier =
            static_cast<long>(f.firstWins) * f.lastFights > static_cast<long>(f.lastWins) * f.firstFights;
        // The comparison is strict, so a town with equal rates in both groups, even 100 % in both,
        // turns the verdict to "no".
        easierFirst = easierFirst && easier;
        if (!firstLast.empty()) firstLast += ", ";
        firstLast +=
            std::to_string(t) + ": " + percent(f.firstWins, f.firstFights) + " / " + percent(f.lastWins, f.lastFights);
    }
    md << "| every town's levels 1-10 won more often than its levels 31-40 | " << (firstLast.empty() ? "-" : firstLast)
       << " | "
       << (firstLast.empty() ? "-"
           : easierFirst     ? "yes"
                             : "no")
       << " |\n";
    bool withinThreefold = true;
    std::string ratios;
    for (int t = 1; t < kTowns; ++t) {
        const auto& before = towns[static_cast<size_t>(t - 1)].fightsToWin;
        const auto& now = towns[static_cast<size_t>(t)].fightsToWin;
        if (before.empty() || now.empty()) continue;
        const double ratio = static_cast<double>(median(now)) / std::max(1, median(before));
        // Tests the exact ratio, not the printed one: medians of 76 after 25 give 3.04, which
        // prints as "3.0x" but misses the goal.
        withinThreefold = withinThreefold && ratio <= 3.0;
        if (!ratios.empty()) ratios += ", ";
        ratios += std::to_string(t) + ": " + fixed(ratio) + "x";
    }
    md << "| no town needs more than three times the fights of the one before (median fights to win its levels) | "
       << (ratios.empty() ? "-" : ratios) << " | "
       << (ratios.empty()    ? "-"
           : withinThreefold ? "yes"
                             : "no")
       << " |\n\n";

    md << "## Per town\n\n";
    md << "Fights are counted from the new game's first fight; the figures are the median over the runs "
          "with the smallest and largest in brackets. The win rates leave the first fight out.\n\n";
    md << "| town | runs there | fights to reach it | fights to win its 40 levels | runs that won them | win "
          "rate | levels 1-10 | levels 31-40 |"
       << (settings.gasNeeds.empty() ? "" : " gas to travel there |") << "\n";
    // The optional gas column is added in three places, the heading, this rule and each row. All
    // three depend on gasNeeds being non-empty and must change together, or the table's columns no
    // longer line up.
    md << "|---|---|---|---|---|---|---|---|" << (settings.gasNeeds.empty() ? "" : "---|") << "\n";
    for (int t = 0; t < kTowns; ++t) {
        const TownFigures& f = towns[static_cast<size_t>(t)];
        md << "| " << t << " | " << f.reached << " | " << spread(f.fightsToReach) << " | " << spread(f.fightsToWin)
           << " | " << f.fightsToWin.size() << " | " << percent(f.wins, f.fights) << " | "
           << percent(f.firstWins, f.firstFights) << " | " << percent(f.lastWins, f.lastFights) << " |";
        if (!settings.gasNeeds.empty())
            md << " "
               << (static_cast<size_t>(t) < settings.gasNeeds.size()
                       ? std::to_string(settings.gasNeeds[static_cast<size_t>(t)])
                       : "-")
               << " |";
        md << "\n";
    }
    md << "\n## Per run\n\n| seed | fights | won | lost | furthest | ended |\n|---|---|---|---|---|---|\n";
    for (const CampaignRun& run : runs) {
        int won = 0, town = 0, level = 0;
        for (const FightLine& f : run.fights) {
            won += f.won;
            // Furthest compares the town first and then the level, and counts wins only. A run
            // without a win therefore shows town 0 level 0.
            if (f.won && (f.town > town || (f.town == town && f.level > level))) {
                town = f.town;
                level = f.level;
            }
        }
        // A finished run is reported as won even if it also has a stop line. With neither, the run
        // is taken to have used up its fights.
        std::string ended = run.finished ? "campaign won" : run.stop.empty() ? "fights used up" : run.stop;
        // A '|' in the stop line would end the table cell early.
        for (char& c : ended)
            if (c == '|') c = '/';
        md << "| " << run.name << " | " << run.fights.size() << " | " << won << " | " << run.fights.size() - won
           << " | town " << town << " level " << level << " | " << ended << " |\n";
    }
    if (!settings.plotFile.empty()) {
        md << "\n## Money, gas and barricade over the fights\n\n";
        md << "Each line is one run, after each fight; the dashed lines mark where the median run arrived in each "
              "town.\n\n";
        md << "![money, gas and barricade per fight](" << settings.plotFile << ")\n";
    }
    return md.str();
}

// Works out the scales over all runs first, since every curve in a panel shares them, then draws
// the three panels from top to bottom, and last the common fight axis and the legend.
std::string writeSvg(const std::vector<CampaignRun>& runs, const std::vector<int>& gasNeeds) {
    constexpr int kWidth = 960, kPanel = 220, kLeft = 70, kRight = 20, kTop = 30, kGap = 46;
    // The final 70 units hold the text under the panels: tick numbers, axis title and legend,
    // placed 16, 32 and 56 below the last panel.
    constexpr int kHeight = kTop + 3 * kPanel + 2 * kGap + 70;
    static const std::array<const char*, 10> kColours = {"#d9534f", "#5b8def", "#3fa34d", "#e0a030", "#8e5bd0",
                                                         "#2bb0b0", "#c05890", "#7a7a30", "#4a6a8a", "#b06030"};
    // Starts at 1 because x divides by it, so input without any fights still gives finite
    // positions.
    size_t longest = 1;
    int maxMoney = 1000, maxGas = 100;
    for (const CampaignRun& run : runs) {
        longest = std::max(longest, run.fights.size());
        for (const FightLine& f : run.fights) {
            maxMoney = std::max(maxMoney, f.money);
            maxGas = std::max(maxGas, f.gas);
        }
    }
    // Needs count towards the scale too, so a trip no run could afford still has its mark inside
    // the panel.
    for (int need : gasNeeds) maxGas = std::max(maxGas, need);
    // Rounds up to a multiple of the largest power of ten below v: 1450 has step 1000 and becomes
    // 2000, while exactly 1000 has step 100 and stays 1000.
    const auto roundUp = [](int v) {
        int step = 1;
        while (step * 10 < v) step *= 10;
        return (v + step - 1) / step * step;
    };
    maxMoney = roundUp(maxMoney);
    maxGas = roundUp(maxGas);
    const double plotW = kWidth - kLeft - kRight;
    // Fight 0 lies on the left edge and the longest run ends on the right edge: with 80 fights,
    // fight 40 is at 70 + 870 * 40 / 80 = 505.
    const auto x = [&](double fight) { return kLeft + plotW * fight / static_cast<double>(longest); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    const std::vector<TownFigures> towns = townFigures(runs);
    struct Panel {
        const char* title;
        int max;
        // A plain function pointer, so the lambdas given for it can't capture anything.
        int (*value)(const FightLine&);
    };
    const std::array<Panel, 3> panels = {
        Panel{"money after the fight", maxMoney, [](const FightLine& f) { return f.money; }},
        Panel{"gas held", maxGas, [](const FightLine& f) { return f.gas; }},
        Panel{"barricade, % of its maximum", 100,
              [](const FightLine& f) { return f.maxHp > 0 ? std::min(100, f.hp * 100 / f.maxHp) : 0; }}};
    for (size_t p = 0; p < panels.size(); ++p) {
        const int top = kTop + static_cast<int>(p) * (kPanel + kGap);
        const int bottom = top + kPanel;
        // SVG's y grows downwards, so the value is subtracted from the bottom: 0 lies on the lower
        // edge and the panel's maximum on the upper one.
        const auto y = [&](double v) { return bottom - kPanel * v / panels[p].max; };
        svg << "<text x=\"" << kLeft << "\" y=\"" << top - 8 << "\" font-size=\"14\" font-weight=\"bold\">"
            << panels[p].title << "</text>\n";
        svg << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\"" << kPanel
            << "\" fill=\"#f7f7f7\" stroke=\"#999\"/>\n";
        for (int k = 0; k <= 4; ++k) {
            const double v = panels[p].max * k / 4.0;
            svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << y(v) << "\" y2=\"" << y(v)
                << "\" stroke=\"#e2e2e2\"/><text x=\"" << kLeft - 6 << "\" y=\"" << y(v) + 4
                << "\" text-anchor=\"end\">" << static_cast<long>(v) << "</text>\n";
        }
        // Town 0 is left out, as a new game starts there.
        for (int t = 1; t < kTowns; ++t) {
            const auto& reach = towns[static_cast<size_t>(t)].fightsToReach;
            if (reach.empty()) continue;
            // The median counts fights before arrival, so the dashed line stands at the last fight
            // played elsewhere: at 41 if town 1 opens after 41 fights.
            const double at = x(median(reach));
            svg << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << top << "\" y2=\"" << bottom
                << "\" stroke=\"#555\" stroke-dasharray=\"4 4\"/><text x=\"" << at + 3 << "\" y=\"" << top + 14
                << "\" fill=\"#555\">town " << t << "</text>\n";
        }
        // On the gas panel, the need of each town's trip: where a curve crosses it, the town opens.
        if (p == 1)
            for (size_t t = 1; t < gasNeeds.size(); ++t)
                svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << y(gasNeeds[t])
                    << "\" y2=\"" << y(gasNeeds[t]) << "\" stroke=\"#b03030\" stroke-dasharray=\"2 3\"/><text x=\""
                    << kLeft + 4 << "\" y=\"" << y(gasNeeds[t]) - 3 << "\" fill=\"#b03030\">town " << t << " needs "
                    << gasNeeds[t] << "</text>\n";
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].fights.empty()) continue;
            svg << "<polyline fill=\"none\" stroke-width=\"1.4\" stroke-opacity=\"0.8\" stroke=\""
                << kColours[r % kColours.size()] << "\" points=\"";
            // Points sit at i + 1 because values are those after the fight, which leaves position
            // 0 for the start of the game. The position in the run is used, not the printed fight
            // number.
            for (size_t i = 0; i < runs[r].fights.size(); ++i)
                svg << x(static_cast<double>(i + 1)) << "," << y(panels[p].value(runs[r].fights[i])) << " ";
            svg << "\"/>\n";
        }
    }
    const int axis = kTop + 3 * kPanel + 2 * kGap;
    // Widens the tick spacing with the longest run to keep the numbers apart: 81 fights give ticks
    // at 0, 20, 40, 60 and 80, and 400 give one every 50.
    const int step = longest > 200 ? 50 : longest > 50 ? 20 : 5;
    for (size_t f = 0; f <= longest; f += static_cast<size_t>(step))
        svg << "<text x=\"" << x(static_cast<double>(f)) << "\" y=\"" << axis + 16 << "\" text-anchor=\"middle\">" << f
            << "</text>\n";
    svg << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << axis + 32
        << "\" text-anchor=\"middle\">fights played</text>\n";
    // Picks colours by the same index as the curves, so each name matches its line in all three
    // panels. Runs without fights are named here too, though they have no curve.
    for (size_t r = 0; r < runs.size(); ++r)
        svg << "<text x=\"" << kLeft + 90 * static_cast<int>(r % 10) << "\" y=\"" << axis + 56 << "\" fill=\""
            << kColours[r % kColours.size()] << "\">seed " << runs[r].name << "</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace campaign
