// ScriptRunner: runs an automation script against a running game. The runner never steps the
// world itself: it calls the frame function the application gives it (which steps the world by
// exactly 1/60 s and, in a window, also polls events and presents), so a script drives the
// headless and the windowed game alike.
//
// Input reaches the game the way a player's does: press and tap push pointer events into the
// world's input and run frames, so the UI hit-tests and routes them; stick holds the first
// visible joystick; key pushes a key down for one frame and up the next.
//
// Output: every query prints its lines; expect and until print the query's lines once they
// match; a failure prints "FAIL line N: reason" and ends the run; a run that reaches the end
// (or quit) prints "script ok".
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptHands.h"
#include "engine/automation/ScriptQueries.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Platform;
class World;
class UiControl;
class Joystick;

class ScriptRunner : public ScriptHands {
public:
    // Runs one frame of Script::kFrameSeconds; false when the game can go on no more (the
    // player closed the window).
    using FrameFunction = std::function<bool()>;
    // Turns the built-in player on (as an expert or a novice) or off; returns a line to print
    // (empty: nothing).
    using AutoplayHook = std::function<std::string(World&, AutoplayMode mode)>;
    // Plays the campaign for `fights` fights (0: to its end) through the runner's hands, its
    // fights played by `fighter` (On or Novice); returns why it could not go on, or "".
    using CampaignHook = std::function<std::string(ScriptHands& hands, int fights, AutoplayMode fighter)>;

    // Construct before the boot scene loads, so `analytics` reports the boot's events too.
    // `platform` takes the screenshots; `out` gets everything the script prints.
    ScriptRunner(World& world, Platform& platform, FrameFunction frame, std::ostream& out);

    // Set by the game; unset, `autoplay` prints "no fight is on screen".
    AutoplayHook autoplay;
    // Set by the game; unset, `autoplay campaign` prints "no campaign player is built in".
    CampaignHook campaign;

    // Runs the script to its end or first failure. Returns the exit status: 0 ok, 1 failed
    // (a script that did not parse fails at its faulty line without running a frame).
    int run(const Script& script);

    // ScriptHands, for the players built into the game.
    Pressed press(const std::string& binding, int k = 1) override;
    Pressed pressName(const std::string& nameOrPath) override;
    void key(const std::string& name) override;
    QueryResult query(QueryKind kind, const std::string& arg = {}) override;
    bool frames(int count) override;
    std::string setAutoplay(AutoplayMode mode) override;
    void print(const std::string& line) override;

private:
    // Each returns the reason of a failure, or an empty text.
    std::string execute(const ScriptCommand& cmd, bool& stop);
    std::string runFrames(int count);
    bool frame();
    std::string press(const ScriptCommand& cmd);
    std::string pressName(const ScriptCommand& cmd);
    // The control a press means, or why there is none.
    UiControl* findBinding(const std::string& binding, int k, std::string& why) const;
    UiControl* findName(const std::string& nameOrPath, std::string& why) const;
    std::string click(UiControl& target, bool& blocked);
    std::string pointer(PointerPhase phase, Vec2 p);
    std::string stick(const ScriptCommand& cmd);
    std::string key(const ScriptCommand& cmd);
    std::string type(const ScriptCommand& cmd);
    std::string check(const ScriptCommand& cmd);
    std::string screenshot(const ScriptCommand& cmd);
    void applyStick();
    Joystick* firstVisibleJoystick() const;
    void print(const QueryResult& result);

    World& world_;
    Platform& platform_;
    FrameFunction frame_;
    std::ostream& out_;
    ScriptQueries queries_;
    bool windowClosed_ = false;
    // The raw pointer (id 0): where it is and whether a `down` holds it.
    Vec2 pointerAt_;
    bool pointerDown_ = false;
    // The stick the script holds, re-applied every frame so that a joystick which appears
    // later (a fight starting) is held too.
    bool stickHeld_ = false;
    Vec2 stickValue_;
    Ref<Joystick> heldJoystick_;
};

}  // namespace engine
