// campaign_report: writes the campaign page from the output of `autoplay campaign` runs.
//
//   campaign_report --out DIR [--fights N] [--command TEXT] NAME=FILE...
//
// Each NAME=FILE is one run (NAME is shown as its seed). Writes DIR/campaign.md and
// DIR/campaign.svg; exits 2 with a line on a bad argument or an unreadable file.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "scenes/world/TownsGas.h"
#include "tools/campaign/CampaignReport.h"

int main(int argc, char** argv) {
    std::string out;
    campaign::ReportSettings settings;
    settings.plotFile = "campaign.svg";
    settings.gasNeeds.assign(scenes::world::kTownsGas.begin(), scenes::world::kTownsGas.end());
    std::vector<campaign::CampaignRun> runs;
    const auto fail = [](const std::string& why) {
        std::cerr << "campaign_report: " << why << "\n";
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) {
            out = argv[++i];
        } else if (a == "--fights" && hasValue) {
            try {
                settings.fightCap = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return fail("--fights needs a number");
            }
        } else if (a == "--command" && hasValue) {
            settings.command = argv[++i];
        } else if (const size_t eq = a.find('='); eq != std::string::npos && eq > 0 && !a.starts_with("--")) {
            std::ifstream in(a.substr(eq + 1));
            if (!in) return fail("cannot read " + a.substr(eq + 1));
            runs.push_back(campaign::readRun(a.substr(0, eq), in));
        } else {
            return fail("unknown argument '" + a + "' (usage: --out DIR [--fights N] [--command TEXT] NAME=FILE...)");
        }
    }
    if (out.empty()) return fail("--out DIR is needed");
    std::ofstream md(out + "/campaign.md"), svg(out + "/campaign.svg");
    if (!md || !svg) return fail("cannot write into " + out);
    md << campaign::writeMarkdown(runs, settings);
    svg << campaign::writeSvg(runs, settings.gasNeeds);
    return md && svg ? 0 : fail("writing into " + out + " failed");
}
