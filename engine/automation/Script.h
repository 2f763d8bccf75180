// Script: an automation script parsed from its text. One command a line; blank lines and
// lines whose first non-blank character is "#" are skipped; words are separated by spaces or
// tabs; a trailing "\r" (a file edited on Windows) is ignored. The whole text is checked
// before anything runs, so a typo on the last line fails at once instead of after a long run.
//
//   wait S                 frames N                press BINDING [#K]      press-name NAME
//   tap X Y    down X Y    move X Y    up          stick H V               key NAME
//   autoplay on|novice|off autoplay campaign [FIGHTS] [novice|expert]
//   scene      store       get KEY  text NAME    state NAME
//   controls   analytics   log      screenshot FILE.png                   quit
//   expect QUERY == VALUE      expect QUERY ~ PART
//   until QUERY == VALUE S     until QUERY ~ PART S
//
// VALUE / PART is the rest of the line after the operator (its last word is S for until);
// the operator is the first word "==" or "~" after the query's name.
//
// `autoplay novice` plays with a person's limits, each a setting: tests/scenarios/README.md
// lists them with their defaults.
//
// `autoplay campaign [FIGHTS] [novice|expert]` plays the game on from wherever the save
// stands, through the controls a player has (start menu, town and its screens, level map,
// fight, victory panel, world map), and prints a line per fight; it ends after FIGHTS fights
// or at the end of the campaign, and fails when it finds no way on. Its fights are played by
// the novice (the default: the measure of balance) or by the expert fight bot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptCommand.h"

namespace engine {

class Script {
public:
    // Never throws; a script with a faulty line has error() set and no commands.
    static Script parse(std::string_view text);

    bool ok() const { return error_.empty(); }
    // The first faulty line (1-based) and why, when !ok().
    int errorLine() const { return errorLine_; }
    const std::string& error() const { return error_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

    // Longest wait / until a script may ask for, in seconds (a day of game time).
    static constexpr double kMaxSeconds = 86400;
    // Real time of one scripted frame, in seconds.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Frames that cover `seconds` of real time (rounded up: `wait 0.01` runs one frame).
    static int framesFor(double seconds);

private:
    std::vector<ScriptCommand> commands_;
    int errorLine_ = 0;
    std::string error_;
};

}  // namespace engine
