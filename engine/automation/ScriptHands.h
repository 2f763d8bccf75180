// ScriptHands: what a player built into the game may do through the automation, and nothing
// more: the commands a script has. It presses controls where a finger would (through hit
// testing), presses keys, reads what the queries read (labels, control states, the save),
// runs frames and prints lines to the script's output. The campaign player plays through it,
// so that it can only do what a person at the screen could.
#pragma once

#include <string>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptQueries.h"

namespace engine {

class ScriptHands {
public:
    virtual ~ScriptHands() = default;

    // What a press came to: done, taken by something in front of the control (a cover, a
    // panel), or impossible (no such visible control; `why` says so).
    struct Pressed {
        enum class Outcome { Done, Blocked, Missing } outcome = Outcome::Done;
        std::string why;
        bool done() const { return outcome == Outcome::Done; }
    };

    // As `press BINDING #K` and `press-name NAME_OR_PATH`; each runs the frames of the tap.
    virtual Pressed press(const std::string& binding, int k = 1) = 0;
    virtual Pressed pressName(const std::string& nameOrPath) = 0;
    // As `key NAME`: down for one frame, up the next.
    virtual void key(const std::string& name) = 0;
    // As the query commands (`text NAME`, `state NAME`, `get KEY`, `scene`...).
    virtual QueryResult query(QueryKind kind, const std::string& arg = {}) = 0;
    // Runs `count` frames of 1/60 s; false once the window was closed.
    virtual bool frames(int count) = 0;
    // As `autoplay on / novice / off` (the campaign mode is not asked for here).
    virtual std::string setAutoplay(AutoplayMode mode) = 0;
    // A line of the script's output.
    virtual void print(const std::string& line) = 0;
};

}  // namespace engine
