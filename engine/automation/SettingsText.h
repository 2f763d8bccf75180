// SettingsText: the "name=value" settings files of the save folder (settings.txt) and of the
// game's defaults (assets/settings/ads.txt). One setting a line; "#" starts a comment line;
// blank lines are skipped; spaces around the name, the "=" and the value are forgiven. Names
// are those CommandLine::parseSetting accepts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SettingsText {
    struct Problem {
        int line = 0;  // 1-based
        std::string what;
    };
    std::vector<std::pair<std::string, std::string>> entries;  // in file order
    std::vector<Problem> problems;                             // lines that were skipped

    static SettingsText parse(std::string_view text);
};

}  // namespace engine
