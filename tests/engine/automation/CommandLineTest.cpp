// The executable's options: what each argument list means and which ones are refused.
#include "engine/automation/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The game's scene list as the application passes it.
const std::vector<std::string> kScenes = {"boot", "tutorial", "first battle", "world map", "town", "battle"};

// The vector is spelled out because parse also has an argc/argv form. Scene -1 stands for "none
// asked for"; it can't be typed, since --scene -1 is refused. The seed is optional for the same
// purpose, as every number from 0 up is a valid seed.
TEST(CommandLine, NoArgumentsOpenTheWindowWithDefaults) {
    const CommandLineResult r = CommandLine::parse(std::vector<std::string>{}, kScenes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.help);
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_EQ(r.options.scene, -1);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
    EXPECT_TRUE(r.options.saveDir.empty());
}

TEST(CommandLine, EveryOptionInBothSpellings) {
    // The first pass gives name and value as two arguments, the second as one argument joined by
    // '='; both must give the same options.
    for (const bool joined : {false, true}) {
        const auto opt = [&](const std::string& name, const std::string& value) {
            return joined ? std::vector<std::string>{name + "=" + value} : std::vector<std::string>{name, value};
        };
        std::vector<std::string> args = {"--headless", "--fullscreen"};
        // The values are edge cases: a path with a space, the largest 64-bit seed, the last scene
        // of the list, and a setting whose value itself holds '='. Joined, that one reads
        // --set=ads.appKey=k=v, so the option and then the setting must each split at their first
        // '='.
        for (const auto& [n, v] : std::vector<std::pair<std::string, std::string>>{{"--save-dir", "/tmp/save dir"},
                                                                                   {"--seed", "18446744073709551615"},
                                                                                   {"--script", "a.txt"},
                                                                                   {"--preset", "p.txt"},
                                                                                   {"--scene", "5"},
                                                                                   {"--window", "800x480"},
                                                                                   {"--set", "ads.fillRate=0"},
                                                                                   {"--set", "ads.appKey=k=v"}}) {
            const auto part = opt(n, v);
            args.insert(args.end(), part.begin(), part.end());
        }
        const CommandLineResult r = CommandLine::parse(args, kScenes);
        ASSERT_TRUE(r.ok()) << r.error;
        const LaunchOptions& o = r.options;
        EXPECT_TRUE(o.headless);
        EXPECT_TRUE(o.fullscreen);
        EXPECT_EQ(o.saveDir, "/tmp/save dir");
        EXPECT_EQ(o.seed, 18446744073709551615ull);
        EXPECT_EQ(o.scriptFile, "a.txt");
        EXPECT_EQ(o.presetFile, "p.txt");
        EXPECT_EQ(o.scene, 5);
        EXPECT_EQ(o.windowWidth, 800);
        EXPECT_EQ(o.windowHeight, 480);
        // A repeated --set adds to the list in the order given, where a repeated --seed replaces
        // the earlier value.
        ASSERT_EQ(o.settings.size(), 2u);
        EXPECT_EQ(o.settings[0], std::make_pair(std::string("ads.fillRate"), std::string("0")));
        EXPECT_EQ(o.settings[1], std::make_pair(std::string("ads.appKey"), std::string("k=v")));
    }
}

// Reading stops at --help: the unknown --bogus after it is not reported, and the options before it
// do no harm.
TEST(CommandLine, HelpWinsOverWhatFollows) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--seed", "3", "--help", "--bogus"}}) {
        const CommandLineResult r = CommandLine::parse(args, kScenes);
        EXPECT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.options.help);
    }
}

TEST(CommandLine, LastValueOfARepeatedOptionCounts) {
    const CommandLineResult r =
        CommandLine::parse(std::vector<std::string>{"--seed", "1", "--seed", "2", "--scene", "0"}, kScenes);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.options.seed, 2u);
    EXPECT_EQ(r.options.scene, 0);
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The reasons are parts of the messages, so the wording around them may change. The pairs
    // around a limit matter most: 18446744073709551616 is one more than a 64-bit seed can hold,
    // and scene 6 is one past a list of six. "--seed" lacks a value while "--seed=" has an empty
    // one, and they get different messages. Headless is refused without a script, even when a
    // scene is given.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"town"}, "unexpected argument 'town'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "abc"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed="}, "--seed needs a whole number"},
        {{"--scene", "6"}, "scene number from 0 to 5"},
        {{"--scene", "-1"}, "scene number from 0 to 5"},
        {{"--scene", "two"}, "scene number from 0 to 5"},
        {{"--scene", "1.0"}, "scene number from 0 to 5"},
        {{"--window", "800"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "0x600"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "800x-6"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "99999x600"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "x"}, "--window needs WIDTHxHEIGHT"},
        {{"--save-dir", ""}, "--save-dir needs a folder"},
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a file"},
        {{"--set", "novalue"}, "--set needs NAME=VALUE"},
        {{"--set", "=3"}, "--set needs NAME=VALUE"},
        {{"--set", "bad name=3"}, "--set needs NAME=VALUE"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless"}, "--headless needs --script"},
        {{"--headless", "--scene", "3"}, "--headless needs --script"},
    };
    for (const Case& c : cases) {
        const CommandLineResult r = CommandLine::parse(c.args, kScenes);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.args[0] << " -> " << r.error;
        // The error must fit on one line whatever the argument was.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(CommandLine, FromArgv) {
    // The count of 4 leaves out the closing nullptr, and the program's name is skipped; read as an
    // argument it would be refused as unexpected.
    const char* argv[] = {"lastline", "--headless", "--script", "s.txt", nullptr};
    const CommandLineResult r = CommandLine::parse(4, argv, kScenes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.scriptFile, "s.txt");
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string text = CommandLine::usage("lastline", kScenes);
    // Just the presence of the names is checked, so the order and layout of the help text are
    // free.
    for (const char* o : {"--headless", "--save-dir", "--seed", "--script", "--preset", "--scene", "--window",
                          "--fullscreen", "--set", "--help"})
        EXPECT_NE(text.find(o), std::string::npos) << o;
}

TEST(CommandLine, TheSceneRangeAndNamesComeFromTheGivenList) {
    const std::vector<std::string> two = {"menu", "fight"};
    // With two names the range is 0 to 1, so scene 2, valid for the six-scene list, is refused,
    // and the message repeats the value it got.
    EXPECT_EQ(CommandLine::parse(std::vector<std::string>{"--scene", "1"}, two).options.scene, 1);
    EXPECT_NE(CommandLine::parse(std::vector<std::string>{"--scene", "2"}, two).error.find("from 0 to 1, got '2'"),
              std::string::npos);
    // An empty list leaves no valid number, so even 0 is refused.
    EXPECT_FALSE(CommandLine::parse(std::vector<std::string>{"--scene", "0"}, {}).ok());
    const std::string text = CommandLine::usage("lastline", kScenes);
    EXPECT_NE(text.find("(0-5)"), std::string::npos) << text;
    EXPECT_NE(text.find("0 boot, 1 tutorial, 2 first battle, 3 world map, 4 town, 5 battle"), std::string::npos)
        << text;
}

// A name may hold letters, digits, dots, underscores and dashes, but not be empty or hold a space
// or a non-ASCII letter. The value may be empty: "key=" is a setting, while "name" without '=' is
// not.
TEST(CommandLine, Settings) {
    EXPECT_EQ(CommandLine::parseSetting("ads.fill_rate-2=0.5"),
              std::make_pair(std::string("ads.fill_rate-2"), std::string("0.5")));
    EXPECT_EQ(CommandLine::parseSetting("key="), std::make_pair(std::string("key"), std::string()));
    EXPECT_FALSE(CommandLine::parseSetting(""));
    EXPECT_FALSE(CommandLine::parseSetting("=1"));
    EXPECT_FALSE(CommandLine::parseSetting("name"));
    EXPECT_FALSE(CommandLine::parseSetting("na me=1"));
    EXPECT_FALSE(CommandLine::parseSetting("näme=1"));
}

}  // namespace
}  // namespace engine
