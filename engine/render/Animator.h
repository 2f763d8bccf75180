// Animator: flip-book animation of the SpriteRenderer on the same object. A clip is a list
// of ImageLibrary names shown at a frame rate, looping or once. Game code drives it with
// bool flags and triggers; transitions switch clips when their condition holds:
//
//   anim.addClip("walk", {"zombie.walk0", "zombie.walk1"}, 6);
//   anim.addClip("bite", {"zombie.bite0", "zombie.bite1", "zombie.bite2"}, 10, false);
//   anim.addTransition("walk", "bite", AnimatorCondition::flag("biting"));
//   anim.addTransition("bite", "walk", AnimatorCondition::clipEnd());
//   anim.addTransition("*", "die", AnimatorCondition::trigger("die"));
//
// Each Update: the first transition whose condition holds switches clips (a trigger it uses
// is consumed), then the clip advances by the frame's scaled time; when a one-shot clip
// reaches its end, onClipEnd is called once and end transitions are looked at again.
// The first clip added plays at Start unless another was played before.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class SpriteRenderer;

struct AnimationClip {
    std::vector<std::string> frames;  // image names
    float fps = 10;
    bool loop = true;

    // Seconds of one run through the frames (0 when it never advances).
    float duration() const;
};

struct AnimatorCondition {
    enum class Kind { Flag, Trigger, ClipEnd };
    Kind kind = Kind::Trigger;
    std::string name;
    bool value = true;

    // The flag `name` reads `value`.
    static AnimatorCondition flag(std::string name, bool value = true) { return {Kind::Flag, std::move(name), value}; }
    // The trigger `name` is set; taking the transition consumes it.
    static AnimatorCondition trigger(std::string name) { return {Kind::Trigger, std::move(name), true}; }
    // The clip being left has ended (a one-shot clip) or run through once (a looping one).
    static AnimatorCondition clipEnd() { return {Kind::ClipEnd, {}, true}; }
};

class Animator final : public Component {
public:
    float speed = 1;               // multiplies time; 0 holds the frame
    bool useUnscaledTime = false;  // for menus that move while the game is paused
    // Called once each time a one-shot clip reaches its last frame's end, with its name.
    std::function<void(const std::string& clip)> onClipEnd;

    void addClip(const std::string& name, AnimationClip clip);
    void addClip(const std::string& name, std::vector<std::string> frames, float fps, bool loop = true) {
        addClip(name, AnimationClip{std::move(frames), fps, loop});
    }
    bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }
    // `from` is a clip name or "*" for any clip. Transitions are tried in the order added.
    // A flag or end transition into the clip already playing does nothing; a trigger one
    // restarts it.
    void addTransition(const std::string& from, const std::string& to, AnimatorCondition condition);

    // Switches to `clip` from its first frame. Asking for the clip already running does not
    // restart it (so calling play every frame is harmless) unless `restart` is set or the
    // one-shot clip has ended. An unknown name is logged and ignored.
    void play(const std::string& clip, bool restart = false);
    const std::string& currentClip() const { return current_; }
    // Index into the current clip's frames.
    int currentFrame() const { return frame_; }
    // A one-shot clip has reached its end (it holds its last frame).
    bool isFinished() const { return finished_; }
    // Seconds into the current clip (a looping clip counts from its latest run-through).
    float clipTime() const { return time_; }

    void setBool(const std::string& name, bool value) { flags_[name] = value; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    // True when the trigger was set; it is cleared either way.
    bool consumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

    // Runs transitions and moves the clip on by `seconds` (Update does this each frame).
    void advance(float seconds);

    void Start() override;
    void Update() override;

private:
    // Clip and flag pointers are resolved when clips or transitions are added (map nodes
    // stay put), so that a frame compares pointers, not names.
    struct Transition {
        std::string from;
        std::string to;
        AnimatorCondition condition;
        bool fromAny = false;                     // "*"
        const AnimationClip* fromClip = nullptr;  // null: no such clip (never matches)
        const AnimationClip* toClip = nullptr;    // null: no such clip (skipped)
        const bool* flag = nullptr;               // a Flag condition's entry in flags_
    };
    bool tryTransitions();
    void start(const std::string& clip);
    void showFrame();
    void resolve(Transition& t);
    const AnimationClip* clipNamed(const std::string& name) const;

    std::map<std::string, AnimationClip> clips_;
    const AnimationClip* currentClip_ = nullptr;  // the clip named current_
    SpriteRenderer* sprite_ = nullptr;            // on this object, once found
    std::string defaultClip_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> flags_;
    std::set<std::string> triggers_;
    std::string current_;
    float time_ = 0;
    int frame_ = 0;
    bool finished_ = false;
    bool cycled_ = false;  // a looping clip has run through once
};

}  // namespace engine
