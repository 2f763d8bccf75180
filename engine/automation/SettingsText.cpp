/*
 * Cuts the text into lines and passes each setting to CommandLine::parseSetting, so a refused line
 * is noted with its number and the lines after it are still read.
 */
#include "engine/automation/SettingsText.h"

#include "engine/automation/CommandLine.h"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

SettingsText SettingsText::parse(std::string_view text) {
    SettingsText out;
    int number = 0;
    // The number == 0 test gives an empty text one pass, which ends as a skipped blank line. A
    // final newline adds no extra line: "a=1\n" takes one pass.
    while (!text.empty() || number == 0) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::string joined(line);
        // Only the first "=" splits, so "a = b=c" is joined as "a=b=c".
        if (const size_t eq = line.find('='); eq != std::string_view::npos)
            joined = std::string(trim(line.substr(0, eq))) + "=" + std::string(trim(line.substr(eq + 1)));
        auto setting = CommandLine::parseSetting(joined);
        if (!setting) {
            out.problems.push_back({number, "expected name=value"});
            continue;
        }
        out.entries.push_back(std::move(*setting));
    }
    return out;
}

}  // namespace engine
