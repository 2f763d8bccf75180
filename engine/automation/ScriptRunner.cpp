/*
 * Plays a parsed script against the live game: it feeds in pointer, key, text and stick input and
 * runs frames so that the game reacts. Steps report through a string, empty for success and
 * otherwise the reason, and run() turns the first reason into a FAIL line and a result of 1.
 * Frames pass through frame(), which reapplies a held stick and remembers a closed window. The
 * overloads that serve ScriptHands share the same lookups and the same click(), so a built-in
 * player is bound by the rules a script is.
 */
#include "engine/automation/ScriptRunner.h"

#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr int kPointerId = 0;  // the script's pointer is the mouse

// In quotes, with line breaks (and backslashes, so that both read back unambiguously)
// escaped: a FAIL message stays on one line.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "\"";
}

bool matches(const QueryResult& r, Compare compare, const std::string& expected) {
    // A failed query matches nothing, not even an empty expected value, which its empty output
    // would otherwise equal.
    if (!r.ok) return false;
    const std::string all = r.joined();
    return compare == Compare::Equals ? all == expected : all.find(expected) != std::string::npos;
}

std::string mismatch(const ScriptCommand& cmd, const QueryResult& r) {
    if (!r.ok) return r.error;
    if (cmd.compare == Compare::Equals) return "expected " + quoted(cmd.expected) + ", got " + quoted(r.joined());
    return quoted(r.joined()) + " does not contain " + quoted(cmd.expected);
}

// Does the object `control` sits on answer to `nameOrPath` (a name, a path ending in it, or
// a full path when it starts with "/")?
bool answersTo(const GameObject& object, const std::string& nameOrPath) {
    // Without a slash only the object's own name counts. An empty string also ends here, so
    // front() below has a character to read.
    if (nameOrPath.find('/') == std::string::npos) return object.name() == nameOrPath;
    const std::string path = object.path();
    if (nameOrPath.front() == '/') return path == nameOrPath.substr(1);
    // The character before the matched ending must be a slash: "Panel/Close" fits
    // "Root/Panel/Close" but not "Root/BigPanel/Close". The size test comes first because the
    // index would wrap around for a shorter path.
    return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                  path[path.size() - nameOrPath.size() - 1] == '/');
}

std::string formatSeconds(double s) {
    std::string text = UiControl::formatValue(static_cast<float>(s));
    return text + " s";
}

}  // namespace

// Building queries_ here also sets the point from which analytics events count as new, so whatever
// is logged between construction and run() is still reported.
ScriptRunner::ScriptRunner(World& world, Platform& platform, FrameFunction frame, std::ostream& out)
    : world_(world), platform_(platform), frame_(std::move(frame)), out_(out), queries_(world) {}

int ScriptRunner::run(const Script& script) {
    if (!script.ok()) {
        print("FAIL line " + std::to_string(script.errorLine()) + ": " + script.error());
        return 1;
    }
    const std::vector<ScriptCommand>& commands = script.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& cmd = commands[i];
        bool stop = false;
        if (std::string why = execute(cmd, stop); !why.empty()) {
            print("FAIL line " + std::to_string(cmd.line) + ": " + why);
            return 1;
        }
        // Tested before the game's own quit request, so a script's `quit` ends well whether or not
        // the game has asked to close too.
        if (stop) break;
        // The game's own Quit control ends the run. Where the script meant it (nothing or
        // `quit` follows) that is a good end; anything else was never checked, and a run that
        // quits by accident (a press landing on Quit) must not pass as if it had been.
        if (world_.quitRequested()) {
            print("game quit");
            // With three commands, a quit during the last (i = 2) is meant because 2 + 1 == 3;
            // during the second it is meant only if the third is `quit`.
            const bool meant = i + 1 == commands.size() || commands[i + 1].kind == ScriptCommand::Kind::Quit;
            if (!meant) {
                print("FAIL line " + std::to_string(cmd.line) + ": the game quit before the script's end");
                return 1;
            }
            break;
        }
    }
    print("script ok");
    return 0;
}

std::string ScriptRunner::execute(const ScriptCommand& cmd, bool& stop) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
        case K::Wait:
        case K::Frames:
            return runFrames(cmd.count);
        case K::Press:
            return press(cmd);
        case K::PressName:
            return pressName(cmd);
        case K::Tap:
            // Down and up get a frame each, so the game sees the press before the release.
            if (std::string e = pointer(PointerPhase::Down, {cmd.x, cmd.y}); !e.empty()) return e;
            return pointer(PointerPhase::Up, {cmd.x, cmd.y});
        case K::Down:
            return pointer(PointerPhase::Down, {cmd.x, cmd.y});
        case K::Move:
            return pointer(PointerPhase::Move, {cmd.x, cmd.y});
        case K::Up:
            // `up` carries no coordinates; it releases where the pointer last was, which makes
            // sense only while one is down.
            if (!pointerDown_) return "up: no pointer is down (use down X Y first)";
            return pointer(PointerPhase::Up, pointerAt_);
        case K::Stick:
            return stick(cmd);
        case K::Key:
            return key(cmd);
        case K::Type:
            return type(cmd);
        case K::Autoplay: {
            if (cmd.autoplay == AutoplayMode::Campaign) {
                if (!campaign) {
                    // Prints and returns success, so the script goes on to its next line.
                    print("no campaign player is built in");
                    return {};
                }
                // The campaign player gets this runner as its hands. Only "expert" selects the
                // full-strength bot; any other name, an empty one included, means the novice. A
                // non-empty result fails the script line.
                return campaign(*this, cmd.count, cmd.name == "expert" ? AutoplayMode::On : AutoplayMode::Novice);
            }
            if (!autoplay) {
                print("no fight is on screen");
                return {};
            }
            // What the bot says is output only; it cannot fail the line.
            const std::string said = autoplay(world_, cmd.autoplay);
            if (!said.empty()) print(said);
            return {};
        }
        case K::Query: {
            const QueryResult r = queries_.run(cmd.query);
            if (!r.ok) return r.error;
            print(r);
            return {};
        }
        case K::Expect:
        case K::Until:
            return check(cmd);
        case K::Screenshot:
            return screenshot(cmd);
        case K::Quit:
            stop = true;
            return {};
    }
    return "unknown command";
}

bool ScriptRunner::frame() {
    // Once the window is closed no further frame runs, however many are asked for.
    if (windowClosed_) return false;
    // Done before the frame, so that a joystick which appeared in the previous one has the held
    // value when this one runs.
    applyStick();
    if (!frame_()) windowClosed_ = true;
    return !windowClosed_;
}

std::string ScriptRunner::runFrames(int count) {
    // A count of zero runs nothing and succeeds.
    for (int i = 0; i < count; ++i)
        if (!frame()) return "the window was closed";
    return {};
}

namespace {

// Messages built by appending: GCC 12 at -O3 takes "literal" + temporary for an overlapping
// copy and warns.
std::string countAsked(int count) {
    std::string out = "#";
    out += std::to_string(count);
    out += " asked, but only ";
    return out;
}

std::string quotedName(const std::string& name) {
    std::string out(1, '\'');
    out += name;
    out += '\'';
    return out;
}

}  // namespace

// Returns null with `why` filled in when no single control fits. `k` counts from 1 in the order of
// visibleControls().
UiControl* ScriptRunner::findBinding(const std::string& binding, int k, std::string& why) const {
    // A whole binding wins; a "+" part only stands for a control when no other control has it
    // too, so that a part shared by several chains ("ResetPanel.Close") never picks one of them.
    std::vector<UiControl*> exact, part;
    for (UiControl* c : world_.ui().visibleControls()) {
        if (c->binding == binding)
            exact.push_back(c);
        else if (c->hasBinding(binding))
            part.push_back(c);
    }
    // A negative `k` becomes a huge index and fails the upper bound below; 0 fails the lower one.
    // With three exact matches, 2 picks the second and 4 gives "#4 asked, but only 3 visible
    // control(s)...".
    const size_t index = static_cast<size_t>(k);
    if (!exact.empty()) {
        if (index >= 1 && index <= exact.size()) return exact[index - 1];
        why = countAsked(k) + std::to_string(exact.size()) + " visible control(s) with binding '" + binding + "'";
        return nullptr;
    }
    if (part.empty()) {
        why = "no visible control with binding '" + binding + "'";
        return nullptr;
    }
    if (part.size() > 1) {
        std::string list;
        for (const UiControl* c : part)
            list += (list.empty() ? "" : ", ") + c->gameObject().path() + " (" + c->binding + ")";
        why = quotedName(binding) + " is a part of several bindings: " + list +
              "; press the whole binding or use press-name";
        return nullptr;
    }
    // A part is accepted only when a single control has it, so there can be no second one to ask
    // for.
    if (k > 1) {
        why = countAsked(k) + "1 visible control with binding part '" + binding + "'";
        return nullptr;
    }
    return part.front();
}

// The first visible control that answers wins, even if a hidden object shares its name. The wider
// search after the loop never yields a target; it only finds out which message fits.
UiControl* ScriptRunner::findName(const std::string& nameOrPath, std::string& why) const {
    for (UiControl* c : world_.ui().visibleControls())
        if (answersTo(c->gameObject(), nameOrPath)) return c;
    if (const GameObject* obj = ScriptQueries::findObject(world_, nameOrPath)) {
        if (!obj->getComponent<UiControl>())
            why = quotedName(nameOrPath) + " is not a control";
        else
            why = "the control '" + nameOrPath + "' is not visible";
    } else {
        why = "no object named '" + nameOrPath + "'";
    }
    return nullptr;
}

std::string ScriptRunner::press(const ScriptCommand& cmd) {
    std::string why;
    UiControl* target = findBinding(cmd.name, cmd.count, why);
    if (!target) return why;
    bool blocked = false;
    std::string e = click(*target, blocked);
    // A blocked press is reported but is not a failure: `e` stays empty and the script goes on.
    // The overload for ScriptHands returns the outcome instead of printing it.
    if (blocked) print("blocked");
    return e;
}

std::string ScriptRunner::pressName(const ScriptCommand& cmd) {
    std::string why;
    UiControl* target = findName(cmd.name, why);
    if (!target) return why;
    bool blocked = false;
    std::string e = click(*target, blocked);
    if (blocked) print("blocked");
    return e;
}

// Sends a full tap to the middle of the control and tells through `blocked` whether something else
// was there to take it. The returned string is non-empty only when the window closed.
std::string ScriptRunner::click(UiControl& target, bool& blocked) {
    // An item of a scrolling list is scrolled into view first, as a player would.
    for (const GameObject* o = target.gameObject().parent(); o; o = o->parent()) {
        if (auto* list = o->getComponent<ScrollList>()) {
            // Only the nearest enclosing list is scrolled; the search stops there.
            list->reveal(target);
            break;
        }
    }
    // Read after the reveal, which may have moved the control.
    const Vec2 centre = target.screenRect().center();
    // A tap goes where a finger would: whatever is on top at the centre takes it.
    blocked = world_.ui().controlAt(centre) != &target;
    // `blocked` is settled before the press, since the tap's own frames may change what is on top.
    // The tap is sent even when blocked, so the cover receives it as it would from a finger.
    if (std::string e = pointer(PointerPhase::Down, centre); !e.empty()) return e;
    return pointer(PointerPhase::Up, centre);
}

ScriptHands::Pressed ScriptRunner::press(const std::string& binding, int k) {
    Pressed p;
    UiControl* target = findBinding(binding, k, p.why);
    bool blocked = false;
    if (target) p.why = click(*target, blocked);
    using O = Pressed::Outcome;
    // `why` is filled either by the lookup or by a tap cut short, so a window closed in mid-tap
    // also counts as Missing. Blocked is considered only after both.
    p.outcome = !target || !p.why.empty() ? O::Missing : blocked ? O::Blocked : O::Done;
    return p;
}

ScriptHands::Pressed ScriptRunner::pressName(const std::string& nameOrPath) {
    Pressed p;
    UiControl* target = findName(nameOrPath, p.why);
    bool blocked = false;
    if (target) p.why = click(*target, blocked);
    using O = Pressed::Outcome;
    p.outcome = !target || !p.why.empty() ? O::Missing : blocked ? O::Blocked : O::Done;
    return p;
}

// The result of the key press is dropped here; a caller learns of a closed window from frames()
// returning false.
void ScriptRunner::key(const std::string& name) {
    ScriptCommand cmd;
    cmd.kind = ScriptCommand::Kind::Key;
    cmd.name = name;
    key(cmd);
}

QueryResult ScriptRunner::query(QueryKind kind, const std::string& arg) {
    ScriptQuery q;
    q.kind = kind;
    q.arg = arg;
    // The text serves messages only, and run() does not read it, so the bare argument is enough.
    q.text = arg;
    return queries_.run(q);
}

bool ScriptRunner::frames(int count) {
    return runFrames(count).empty();
}

std::string ScriptRunner::setAutoplay(AutoplayMode mode) {
    // Campaign is turned away because it has a hook of its own, `campaign`, which execute() calls
    // with the fight count.
    if (!autoplay || mode == AutoplayMode::Campaign) return "no fight bot is built in";
    return autoplay(world_, mode);
}

// Runs the frame that routes the event, as the next frame after a finger moved would.
std::string ScriptRunner::pointer(PointerPhase phase, Vec2 p) {
    // Queued before the frame runs, so that this very frame handles it.
    world_.input().pushPointer(PointerEvent{kPointerId, phase, p});
    pointerAt_ = p;
    // A move leaves the state alone: moving without a press does not make a later `up` valid.
    if (phase != PointerPhase::Move) pointerDown_ = phase == PointerPhase::Down;
    return runFrames(1);
}

Joystick* ScriptRunner::firstVisibleJoystick() const {
    for (UiControl* c : world_.ui().visibleControls())
        if (auto* j = dynamic_cast<Joystick*>(c)) return j;
    return nullptr;
}

std::string ScriptRunner::stick(const ScriptCommand& cmd) {
    // `stick 0 0` means letting go, not holding the stick in the middle.
    const bool release = cmd.x == 0 && cmd.y == 0;
    if (release) {
        stickHeld_ = false;
        // The joystick held last and the one visible now can differ after a screen change, so both
        // are cleared. Letting go succeeds even with no joystick on screen.
        if (Joystick* j = heldJoystick_.get()) j->clearOverride();
        if (Joystick* j = firstVisibleJoystick()) j->clearOverride();
        heldJoystick_.reset();
        return {};
    }
    if (!firstVisibleJoystick()) return "no joystick on screen";
    // Must be set before applyStick(), which does nothing while no stick is held. No frame runs
    // here; the value acts during the frames of later commands.
    stickHeld_ = true;
    stickValue_ = {cmd.x, cmd.y};
    applyStick();
    return {};
}

void ScriptRunner::applyStick() {
    if (!stickHeld_) return;
    Joystick* now = firstVisibleJoystick();
    Joystick* before = heldJoystick_.get();
    // When another joystick takes over, or none is visible any more, the old one is released so
    // that it does not stay pushed.
    if (before && before != now) before->clearOverride();
    if (now) now->setOverride(stickValue_.x, stickValue_.y);
    // With no joystick visible this holds null while stickHeld_ stays true, so the next one to
    // appear takes up the same value.
    heldJoystick_ = Ref<Joystick>(now);
}

std::string ScriptRunner::key(const ScriptCommand& cmd) {
    // As the window back end does: the key goes to the game's input, and the editing keys
    // also to the focused field.
    world_.input().pushKeyDown(cmd.name);
    if (cmd.name == "backspace" || cmd.name == "return") world_.ui().keyPressed(cmd.name);
    // The frame between down and up lets the game see the key held; without it both would arrive
    // in the same frame.
    if (std::string e = runFrames(1); !e.empty()) return e;
    world_.input().pushKeyUp(cmd.name);
    return runFrames(1);
}

std::string ScriptRunner::type(const ScriptCommand& cmd) {
    // As typing on the keyboard does: the text goes to the end of the focused field.
    if (!world_.ui().focusedField()) return "type: no input field has the focus (press-name the field first)";
    world_.ui().typeText(cmd.name);
    // One frame lets the game react to the new text before the next command looks at it.
    return runFrames(1);
}

// `expect` asks once; `until` asks again after each frame until it matches or its budget is spent.
// On success the matching output is printed, as the plain query would do.
std::string ScriptRunner::check(const ScriptCommand& cmd) {
    QueryResult r = queries_.run(cmd.query);
    if (cmd.kind == ScriptCommand::Kind::Until) {
        // A query that cannot answer yet (the panel is not built) counts as "not yet".
        for (int i = 0; i < cmd.count && !matches(r, cmd.compare, cmd.expected); ++i) {
            if (!frame()) return "the window was closed";
            r = queries_.run(cmd.query);
        }
        // Tests the latest answer again because the loop ends both on a match and on a spent
        // budget.
        if (!matches(r, cmd.compare, cmd.expected))
            return cmd.query.text + ": still not matching after " + formatSeconds(cmd.seconds) + ": " +
                   mismatch(cmd, r);
    } else if (!matches(r, cmd.compare, cmd.expected)) {
        return cmd.query.text + ": " + mismatch(cmd, r);
    }
    print(r);
    return {};
}

std::string ScriptRunner::screenshot(const ScriptCommand& cmd) {
    const std::filesystem::path file(cmd.name);
    // A bare file name has no folder to make. A folder that already exists is not an error for
    // create_directories.
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
    }
    std::string error;
    if (!platform_.screenshot(world_, cmd.name, error)) return "screenshot " + cmd.name + " failed: " + error;
    return {};
}

void ScriptRunner::print(const std::string& line) {
    // std::endl flushes, so whoever follows the output sees each line at once, and lines already
    // printed survive a crash.
    out_ << line << std::endl;
}

void ScriptRunner::print(const QueryResult& result) {
    for (const std::string& l : result.lines) print(l);
}

}  // namespace engine
