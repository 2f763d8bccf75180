// The script text form: what each line turns into, which lines are refused and where.
#include "engine/automation/Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using K = ScriptCommand::Kind;

// Parses a one-line script and returns its single command by value, since the Script dies with the
// call. The checks are non-fatal because gtest's ASSERT macros need a void function; on a wrong
// count the caller gets a default ScriptCommand and goes on with its own checks.
ScriptCommand only(const std::string& line) {
    const Script s = Script::parse(line);
    EXPECT_TRUE(s.ok()) << line << ": " << s.error();
    // Keeps the index below in range: a refused line leaves the command list empty.
    if (s.commands().size() != 1) {
        ADD_FAILURE() << line << ": " << s.commands().size() << " commands";
        return {};
    }
    return s.commands()[0];
}

TEST(ScriptParse, CommandsAndTheirArguments) {
    struct Case {
        std::string line;
        K kind;
        std::string name;
        int count;
    };
    // Seconds become frames at 60 a second, rounded up: 0.5 gives 30, while 0.001 is 0.06 of a
    // frame and gives 1. For press, count is the K of #K, or 1 when left out, and the suffix is
    // cut from the name. The kinds here that take no number leave count at 0. Paths run to the end
    // of the line, so they may hold spaces; key names are lower-cased, and esc becomes escape.
    const std::vector<Case> cases = {
        {"wait 1", K::Wait, "", 60},
        {"wait 0.5", K::Wait, "", 30},
        {"wait 0", K::Wait, "", 0},
        {"wait 0.001", K::Wait, "", 1},  // never less than asked
        {"frames 7", K::Frames, "", 7},
        {"press Townscript.StartFight", K::Press, "Townscript.StartFight", 1},
        {"press NewGame.SetLocale(ru) #3", K::Press, "NewGame.SetLocale(ru)", 3},
        {"press-name Canvas/Menu/Start Button", K::PressName, "Canvas/Menu/Start Button", 0},
        {"key SPACE", K::Key, "space", 0},
        {"key esc", K::Key, "escape", 0},
        {"key 1", K::Key, "1", 0},
        {"screenshot shots/town 1.png", K::Screenshot, "shots/town 1.png", 0},
        {"up", K::Up, "", 0},
        {"quit", K::Quit, "", 0},
    };
    for (const Case& c : cases) {
        const ScriptCommand cmd = only(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.name, c.name) << c.line;
        EXPECT_EQ(cmd.count, c.count) << c.line;
    }
}

TEST(ScriptParse, PointsSticksAndAutoplay) {
    // Coordinates may be fractional, and a number may carry a leading plus sign, as +0.25 does
    // below.
    const ScriptCommand tap = only("tap 640 360.5");
    EXPECT_EQ(tap.kind, K::Tap);
    EXPECT_FLOAT_EQ(tap.x, 640);
    EXPECT_FLOAT_EQ(tap.y, 360.5f);
    const ScriptCommand stick = only("stick -1 +0.25");
    EXPECT_EQ(stick.kind, K::Stick);
    EXPECT_FLOAT_EQ(stick.x, -1);
    EXPECT_FLOAT_EQ(stick.y, 0.25f);
    EXPECT_EQ(only("autoplay on").autoplay, engine::AutoplayMode::On);
    EXPECT_EQ(only("autoplay novice").autoplay, engine::AutoplayMode::Novice);
    EXPECT_EQ(only("autoplay off").autoplay, engine::AutoplayMode::Off);

    // The campaign: fights (none: to the end) and who plays them (the novice unless told).
    struct Campaign {
        const char* line;
        int fights;
        const char* fighter;
    };
    // Both words after campaign are optional, and either can be given without the other: a lone
    // expert leaves count at 0, a lone 400 leaves the fighter at novice. Each element names its
    // type because a range-for over a braced list has to deduce it.
    for (const Campaign& c :
         {Campaign{"autoplay campaign", 0, "novice"}, Campaign{"autoplay campaign 400", 400, "novice"},
          Campaign{"autoplay campaign 12 expert", 12, "expert"}, Campaign{"autoplay campaign expert", 0, "expert"}}) {
        const ScriptCommand cmd = only(c.line);
        EXPECT_EQ(cmd.autoplay, engine::AutoplayMode::Campaign) << c.line;
        EXPECT_EQ(cmd.count, c.fights) << c.line;
        EXPECT_EQ(cmd.name, c.fighter) << c.line;
    }
}

TEST(ScriptParse, QueriesAloneAndInsideChecks) {
    const ScriptCommand get = only("get Money");
    EXPECT_EQ(get.kind, K::Query);
    EXPECT_EQ(get.query.kind, QueryKind::Get);
    EXPECT_EQ(get.query.arg, "Money");

    // The value is the rest of the line, inner spaces kept.
    const ScriptCommand expect = only("expect text Panel/Money Label == Coins:  120 ");
    EXPECT_EQ(expect.kind, K::Expect);
    EXPECT_EQ(expect.query.kind, QueryKind::Text);
    // The argument is only what follows the query word, while query.text keeps the whole query as
    // it was written.
    EXPECT_EQ(expect.query.arg, "Panel/Money Label");
    EXPECT_EQ(expect.query.text, "text Panel/Money Label");
    EXPECT_EQ(expect.compare, Compare::Equals);
    // The space at the end of the line is trimmed; the double space inside the value stays.
    EXPECT_EQ(expect.expected, "Coins:  120");

    // The last word of an until is its time limit; the value may hold spaces and "==".
    const ScriptCommand until = only("until scene ~ scene == 4 2.5");
    EXPECT_EQ(until.kind, K::Until);
    EXPECT_EQ(until.query.kind, QueryKind::Scene);
    // The split is made at the first operator, here ~, so the later == stays in the value once 2.5
    // has been taken off the end.
    EXPECT_EQ(until.compare, Compare::Contains);
    EXPECT_EQ(until.expected, "scene == 4");
    // 2.5 s at 60 frames a second is 150 frames; seconds keeps the number as given.
    EXPECT_EQ(until.count, 150);
    EXPECT_DOUBLE_EQ(until.seconds, 2.5);

    // An empty value is a legal `==` (a label that shows nothing).
    EXPECT_EQ(only("expect text Hint ==").expected, "");
    // With a single word after ==, that word is the time limit and nothing is left for the value,
    // so 3 does not become the expected text.
    EXPECT_EQ(only("until store == 3").expected, "");
}

TEST(ScriptParse, CommentsBlankLinesAndLineEndings) {
    const Script s =
        Script::parse("# a scenario\r\n\r\n   wait 1\r\n\t# indented comment\nexpect scene == scene 0\r\n");
    ASSERT_TRUE(s.ok()) << s.error();
    ASSERT_EQ(s.commands().size(), 2u);
    EXPECT_EQ(s.commands()[0].line, 3);
    EXPECT_EQ(s.commands()[1].line, 5);
    EXPECT_EQ(s.commands()[1].expected, "scene 0");  // the "\r" is not part of the value
    // A script without commands is valid and not an error.
    EXPECT_TRUE(Script::parse("").ok());
}

TEST(ScriptParse, FaultyLinesNameTheLineAndTheReason) {
    struct Case {
        std::string line;
        std::string reason;  // a part of the message
    };
    // Several of these fail because of how a line is split. "expect get == Money absent" is cut at
    // ==, which leaves get without a key; "until scene == scene four" has its last word read as
    // the time limit; "autoplay campaign expert 4" is refused because the number must come before
    // the fighter. "press #2" has a suffix but no binding in front of it.
    const std::vector<Case> cases = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "wait needs one number"},
        {"wait soon", "expected a number of seconds, got 'soon'"},
        {"wait -1", "0 or more"},
        {"wait nan", "expected a number"},
        {"wait inf", "expected a number"},
        {"wait 1e9", "at most 86400"},
        {"frames 1.5", "whole number"},
        {"frames -2", "whole number"},
        {"press", "press needs a binding"},
        {"press #2", "press needs a binding"},
        {"press A.B #0", "#K must be a whole number from 1"},
        {"press A.B #x", "#K must be"},
        {"press-name", "press-name needs"},
        {"tap 10", "tap needs X Y"},
        {"move 1 two", "move needs two numbers"},
        {"up 3 4", "up takes no arguments"},
        {"stick 2 0", "each from -1 to 1"},
        {"stick 0", "stick needs H V"},
        {"key hyperspace", "unknown key 'hyperspace'"},
        {"key", "key needs one key name"},
        {"autoplay maybe", "autoplay needs on, novice, off or campaign"},
        {"autoplay campaign 0", "number of fights (1 or more)"},
        {"autoplay campaign -3", "number of fights (1 or more)"},
        {"autoplay campaign expert 4", "number of fights (1 or more)"},
        {"autoplay campaign 4 pro", "novice or expert"},
        {"autoplay on 4", "autoplay needs on, novice, off or campaign"},
        {"scene 3", "scene takes no arguments"},
        {"get", "get needs a store key"},
        {"text", "text needs a label"},
        {"state", "state needs an object"},
        {"screenshot out.jpg", "ending in .png"},
        {"screenshot", "ending in .png"},
        {"expect scene", "expect needs QUERY == VALUE"},
        {"expect == scene 0", "needs a query before =="},
        {"expect wait 1 == 2", "expect needs a query (scene, store"},
        {"expect get == Money absent", "get needs a store key"},
        {"expect log ~", "~ needs a part"},
        {"until scene == scene four", "until: expected a number of seconds, got 'four'"},
        {"until scene == scene 4 0", "above 0"},
        {"until scene ==", "time limit"},
        {"quit now", "quit takes no arguments"},
    };
    for (const Case& c : cases) {
        // The faulty line comes third, after a command and a comment, so a parser that counted
        // commands instead of lines would report the wrong number.
        const Script s = Script::parse("wait 1\n# comment\n" + c.line + "\nwait 1\n");
        EXPECT_FALSE(s.ok()) << c.line;
        EXPECT_EQ(s.errorLine(), 3) << c.line;
        EXPECT_NE(s.error().find(c.reason), std::string::npos) << c.line << " -> " << s.error();
        // One bad line empties the whole script, the valid waits around it included, so a faulty
        // script can't be run in part.
        EXPECT_TRUE(s.commands().empty()) << c.line;
    }
}

TEST(ScriptParse, FramesForSeconds) {
    EXPECT_EQ(Script::framesFor(0), 0);
    EXPECT_EQ(Script::framesFor(-1), 0);
    EXPECT_EQ(Script::framesFor(1), 60);
    EXPECT_EQ(Script::framesFor(0.1), 6);
    // Neither 0.1 nor 1/60 has an exact binary form, yet a time that means whole frames must not
    // be rounded up to one more, while 1.01 frames must become 2.
    EXPECT_EQ(Script::framesFor(1.0 / 60.0), 1);
    EXPECT_EQ(Script::framesFor(1.01 / 60.0), 2);
    // Longer times are clamped to the maximum, which bounds the frame count even for a caller that
    // did not go through parse.
    EXPECT_EQ(Script::framesFor(Script::kMaxSeconds * 10), Script::framesFor(Script::kMaxSeconds));
}

}  // namespace
}  // namespace engine
