// ScriptCommand: one parsed line of an automation script (see Script for the text form and
// ScriptRunner for what each command does).
#pragma once

#include <string>

namespace engine {

// The commands that print something; each can also stand inside expect / until.
enum class QueryKind { Scene, Store, Get, Text, State, Controls, Analytics, AnalyticsAll, Log, TimeScale };

struct ScriptQuery {
    QueryKind kind = QueryKind::Scene;
    std::string arg;   // the key (get) or object name / path (text, state); else empty
    std::string text;  // the query as written, for messages ("get Money")
};

// What `autoplay` asks of the built-in player: off, playing as well as it can (on), playing
// with a person's limits (novice), or playing the campaign, town and travel included, for a
// number of fights (campaign; the count is the command's `count`, 0 for to the end).
enum class AutoplayMode { Off, On, Novice, Campaign };

// `==` compares the whole output (lines joined by "\n"); `~` looks for a part anywhere in it.
enum class Compare { Equals, Contains };

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Press,
        PressName,
        Tap,
        Down,
        Move,
        Up,
        Stick,
        Key,
        Autoplay,
        Query,
        Expect,
        Until,
        Screenshot,
        Quit,
        Type,
    };

    Kind kind = Kind::Quit;
    int line = 0;      // 1-based line number in the script file
    std::string name;  // binding, object name / path, key name or file, by kind; the fighter of
                       // autoplay campaign (novice or expert)
    int count = 0;     // frames (Wait, Frames, Until: the frame budget); K of press (1-based);
                       // the fights of autoplay campaign (0: to the end)
    float x = 0;       // pointer x in reference pixels, or the stick's horizontal axis
    float y = 0;       // pointer y, or the stick's vertical axis
    AutoplayMode autoplay = AutoplayMode::Off;
    double seconds = 0;  // Wait / Until as written, for messages
    ScriptQuery query;   // Query, Expect, Until
    Compare compare = Compare::Equals;
    std::string expected;  // Expect / Until: VALUE or PART
};

}  // namespace engine
