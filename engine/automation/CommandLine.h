// CommandLine: the options of the game's executable, read from its arguments without touching
// the disk, the display or the environment (the application checks files and folders).
//
//   --headless  --save-dir DIR  --seed N  --script FILE  --preset FILE  --scene N
//   --window WxH  --fullscreen  --set NAME=VALUE (repeatable)  --help
//
// "--option=value" is accepted as well as "--option value". A repeated option keeps its last
// value, except --set, whose entries add up (a later one wins for the same name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::string saveDir;           // empty: the default save folder
    std::optional<uint64_t> seed;  // none: seeded from the clock
    std::string scriptFile;        // empty: played by a person
    std::string presetFile;
    int scene = -1;  // -1: the start menu; else a build index of the game's scene list
    int windowWidth = 1280;
    int windowHeight = 720;
    // --window was given: it beats the size kept in the save folder's settings.
    bool windowGiven = false;
    bool fullscreen = false;
    std::vector<std::pair<std::string, std::string>> settings;  // from --set, in order
};

struct CommandLineResult {
    LaunchOptions options;
    std::string error;  // one line; empty when the arguments were fine
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    static constexpr int kMaxWindowSide = 16384;

    // `args` without the program name. `scenes` names the game's scenes by build index (the
    // game's own list): --scene takes 0 to its size - 1 and --help lists them.
    static CommandLineResult parse(const std::vector<std::string>& args, const std::vector<std::string>& scenes);
    static CommandLineResult parse(int argc, const char* const* argv, const std::vector<std::string>& scenes);
    static std::string usage(const std::string& program, const std::vector<std::string>& scenes);

    // One "name=value" setting (from --set or a line of settings.txt). Names are letters,
    // digits, "_", "-" and "."; the value may be empty. Nothing when malformed.
    static std::optional<std::pair<std::string, std::string>> parseSetting(std::string_view text);
};

}  // namespace engine
