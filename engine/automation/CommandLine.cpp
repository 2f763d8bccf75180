/*
 * Turns program arguments into LaunchOptions in one pass from left to right. Each option takes its
 * value through a shared helper that may consume the next argument, checks it and stores it; the
 * first bad argument ends the pass with a message in the result's error, leaving the options
 * partly filled. The rule that ties --headless to --script is tested after the pass, so the two
 * may come in either order.
 */
#include "engine/automation/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// Accepts a string only when the number fills it completely: "12x", " 5", "+5" and the empty
// string are refused, and so is a value too large for T. An unsigned T also refuses "-1".
template <class T>
std::optional<T> wholeNumber(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

bool parseWindowSize(std::string_view text, int& w, int& h) {
    // Splits at the first "x", so "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3"
    // is not a number.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto width = wholeNumber<int>(text.substr(0, x));
    const auto height = wholeNumber<int>(text.substr(x + 1));
    if (!width || !height) return false;
    if (*width < 1 || *height < 1 || *width > CommandLine::kMaxWindowSide || *height > CommandLine::kMaxWindowSide)
        return false;
    // Written only once both sides have passed, so a refused size leaves the caller's values
    // alone.
    w = *width;
    h = *height;
    return true;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> CommandLine::parseSetting(std::string_view text) {
    const size_t eq = text.find('=');
    // Splits at the first "=": "a=b=c" is the name "a" with the value "b=c". A text without "=" or
    // with nothing before it is refused.
    if (eq == 0 || eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(0, eq);
    for (char c : name)
        if (!isNameChar(c)) return std::nullopt;
    return std::make_pair(std::string(name), std::string(text.substr(eq + 1)));
}

CommandLineResult CommandLine::parse(int argc, const char* const* argv, const std::vector<std::string>& scenes) {
    std::vector<std::string> args;
    // Skips the program name. A null entry becomes an empty string, because a std::string must not
    // be built from a null pointer.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, scenes);
}

CommandLineResult CommandLine::parse(const std::vector<std::string>& args, const std::vector<std::string>& scenes) {
    // With no scenes this is -1, so --scene refuses every number.
    const int lastScene = static_cast<int>(scenes.size()) - 1;
    CommandLineResult result;
    LaunchOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.starts_with("--")) {
            // Only the first "=" separates, so "--set=rate=5" becomes "--set" with the value
            // "rate=5". Options with a single dash are not split.
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        const auto flag = [&]() {
            // Even an empty value counts as given, so "--headless=" is refused.
            if (!inlineValue) return true;
            result.error = name + " takes no value";
            return false;
        };
        // The value of an option that needs one: "--x=v" or the next argument.
        const auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moving `i` on keeps the main loop from reading the value as an option. The next
                // argument is taken whatever it looks like: "--save-dir --headless" names a folder
                // "--headless".
                out = args[++i];
            } else {
                result.error = name + " needs a value";
                return false;
            }
            return true;
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            if (!flag()) return result;
            o.help = true;
            // Help wins at once: later arguments are not looked at and the check after the loop is
            // skipped. An error in an earlier argument has already returned.
            return result;
        } else if (name == "--headless") {
            if (!flag()) return result;
            o.headless = true;
        } else if (name == "--fullscreen") {
            if (!flag()) return result;
            o.fullscreen = true;
        } else if (name == "--save-dir") {
            if (!value(v)) return result;
            // An empty folder is refused because an empty saveDir already means the default one.
            if (v.empty()) {
                result.error = "--save-dir needs a folder";
                return result;
            }
            o.saveDir = v;
        } else if (name == "--seed") {
            if (!value(v)) return result;
            const auto seed = wholeNumber<uint64_t>(v);
            if (!seed) {
                result.error = "--seed needs a whole number from 0 to 18446744073709551615, got '" + v + "'";
                return result;
            }
            o.seed = *seed;
        } else if (name == "--script" || name == "--preset") {
            if (!value(v)) return result;
            // An empty file name would look the same as an option that was not given.
            if (v.empty()) {
                result.error = name + " needs a file";
                return result;
            }
            (name == "--script" ? o.scriptFile : o.presetFile) = v;
        } else if (name == "--scene") {
            if (!value(v)) return result;
            const auto scene = wholeNumber<int>(v);
            if (!scene || *scene < 0 || *scene > lastScene) {
                result.error =
                    "--scene needs a scene number from 0 to " + std::to_string(lastScene) + ", got '" + v + "'";
                return result;
            }
            o.scene = *scene;
        } else if (name == "--window") {
            if (!value(v)) return result;
            o.windowGiven = true;
            if (!parseWindowSize(v, o.windowWidth, o.windowHeight)) {
                result.error = "--window needs WIDTHxHEIGHT in pixels (like 1280x720), got '" + v + "'";
                return result;
            }
        } else if (name == "--set") {
            if (!value(v)) return result;
            auto setting = parseSetting(v);
            if (!setting) {
                result.error = "--set needs NAME=VALUE, got '" + v + "'";
                return result;
            }
            // Appended rather than replaced, so repeated --set options keep their order.
            o.settings.push_back(std::move(*setting));
        } else if (name.starts_with("-")) {
            // Tested after the known names, so whatever still starts with a dash is unknown. Other
            // leftovers, an empty argument included, are reported as unexpected.
            result.error = "unknown option " + name + " (see --help)";
            return result;
        } else {
            result.error = "unexpected argument '" + name + "' (see --help)";
            return result;
        }
    }
    // Nothing would drive a game without a window and without a script.
    if (o.headless && o.scriptFile.empty()) result.error = "--headless needs --script FILE (nothing else can play)";
    return result;
}

std::string CommandLine::usage(const std::string& program, const std::vector<std::string>& scenes) {
    std::string list;
    for (size_t i = 0; i < scenes.size(); ++i) list += (i ? ", " : "") + std::to_string(i) + " " + scenes[i];
    // The empty case is handled apart because size() - 1 is unsigned and would wrap to a huge
    // number. Three scenes give "0-2".
    const std::string range = scenes.empty() ? "none" : "0-" + std::to_string(scenes.size() - 1);
    return "Usage: " + program +
           " [options]\n"
           "Lastline: hold the barricade against the zombies walking down four lanes.\n"
           "Without options the game opens in a window.\n"
           "\n"
           "  --headless          no window and no sound; the game is driven by --script\n"
           "  --save-dir DIR      save folder (default $XDG_DATA_HOME/lastline,\n"
           "                      else ~/.local/share/lastline)\n"
           "  --seed N            seed of the game's random source (default: the clock)\n"
           "  --script FILE       run an automation script, then exit (0 ok, 1 failed)\n"
           "  --preset FILE       write save entries (lines 'KEY int N' / 'KEY text VALUE')\n"
           "                      into the store before the game starts\n"
           "  --scene N           boot as usual, then open scene N (" +
           range +
           ") at once:\n"
           "                      " +
           list +
           "\n"
           "  --window WxH        window size in pixels (default 1280x720)\n"
           "  --fullscreen        start in full screen (F11 switches)\n"
           "  --set NAME=VALUE    a setting of the service stand-ins (ad fill rate...);\n"
           "                      also read from <save folder>/settings.txt, one NAME=VALUE a line\n"
           "  --help              show this text\n"
           "\n"
           "Exit status: 0 fine, 1 the game or its script failed, 2 bad arguments.\n";
}

}  // namespace engine
