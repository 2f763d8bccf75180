/*
 * Steps through lists of image names and writes the current one to the sprite on the same object.
 * Update passes the frame's time to advance, which tries the transitions first and moves the clock
 * only when none fired. start resets the clock and both end marks, then showFrame updates the
 * sprite. Transitions hold pointers into the clip and flag maps, so resolve must run before
 * tryTransitions compares them.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Three frames at 10 fps last 0.3 seconds. The zero for an empty clip or a non-positive fps also
// keeps advance from dividing by it in fmod.
float AnimationClip::duration() const {
    if (frames.empty() || fps <= 0) return 0;
    return static_cast<float>(frames.size()) / fps;
}

void Animator::addClip(const std::string& name, AnimationClip clip) {
    // Tested before the insertion below, since afterwards the map is never empty.
    if (clips_.empty()) defaultClip_ = name;
    clips_[name] = std::move(clip);
    // A transition may be added before the clips it names, so each new clip gives the unresolved
    // ones another chance.
    for (Transition& t : transitions_) resolve(t);
    if (!current_.empty()) currentClip_ = clipNamed(current_);
}

void Animator::addTransition(const std::string& from, const std::string& to, AnimatorCondition condition) {
    Transition t{from, to, std::move(condition)};
    resolve(t);
    transitions_.push_back(std::move(t));
}

const AnimationClip* Animator::clipNamed(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void Animator::resolve(Transition& t) {
    t.fromAny = t.from == "*";
    t.fromClip = t.fromAny ? nullptr : clipNamed(t.from);
    t.toClip = clipNamed(t.to);
    // An absent flag reads false; its entry made now reads the same.
    if (t.condition.kind == AnimatorCondition::Kind::Flag)
        t.flag = &flags_.try_emplace(t.condition.name, false).first->second;
}

bool Animator::getBool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Animator::play(const std::string& clip, bool restart) {
    if (!hasClip(clip)) {
        // Shared by all animators: a missing name is logged once per process, even when play asks
        // for it every frame.
        static std::set<std::string> reported;
        if (reported.insert(clip).second) Log::error("animator: no clip '" + clip + "'");
        return;
    }
    if (clip == current_ && !restart && !finished_) return;
    start(clip);
}

void Animator::start(const std::string& clip) {
    current_ = clip;
    currentClip_ = clipNamed(clip);
    time_ = 0;
    frame_ = 0;
    finished_ = false;
    cycled_ = false;
    showFrame();
}

void Animator::showFrame() {
    if (!currentClip_ || currentClip_->frames.empty()) return;
    // Components leave only with their object, so the sprite found once stays valid.
    if (!sprite_) sprite_ = gameObject().getComponent<SpriteRenderer>();
    if (!sprite_) return;
    const std::string& image = currentClip_->frames[static_cast<size_t>(frame_)];
    if (sprite_->image != image) sprite_->image = image;
}

bool Animator::tryTransitions() {
    for (const Transition& t : transitions_) {
        if (!t.fromAny && t.fromClip != currentClip_) continue;
        if (!t.toClip) continue;
        const bool same = t.toClip == currentClip_;
        switch (t.condition.kind) {
            case AnimatorCondition::Kind::Flag:
                if (same || *t.flag != t.condition.value) continue;
                break;
            case AnimatorCondition::Kind::Trigger:
                // Consuming has a side effect, so it comes after the checks on both clips: a
                // trigger that no transition can use from here stays set.
                if (!consumeTrigger(t.condition.name)) continue;
                break;
            case AnimatorCondition::Kind::ClipEnd:
                // Without the check for the same clip, a "*" end transition would keep restarting
                // its own target.
                if (same || !(finished_ || cycled_)) continue;
                break;
        }
        start(t.to);
        return true;
    }
    return false;
}

void Animator::advance(float seconds) {
    if (current_.empty()) return;
    // A switch uses up this call: the new clip shows frame 0 and the seconds are not added to it.
    if (tryTransitions()) return;
    if (!currentClip_ || finished_) return;
    const AnimationClip& clip = *currentClip_;
    const float duration = clip.duration();
    if (duration <= 0) return;

    // A negative speed or step counts as zero, so a clip never runs backwards.
    time_ += std::max(0.f, seconds * speed);
    const int count = static_cast<int>(clip.frames.size());
    if (clip.loop) {
        if (time_ >= duration) {
            cycled_ = true;
            // Keeps the overshoot so that the rhythm holds: with 6 frames at 10 fps, a time of
            // 0.75 wraps to 0.15, which is frame 1.
            time_ = std::fmod(time_, duration);
        }
        frame_ = std::min(count - 1, static_cast<int>(std::floor(time_ * clip.fps)));
        showFrame();
        return;
    }
    if (time_ < duration) {
        frame_ = std::min(count - 1, static_cast<int>(std::floor(time_ * clip.fps)));
        showFrame();
        return;
    }
    frame_ = count - 1;
    finished_ = true;
    showFrame();
    // A copy, because the callback may call play, which overwrites current_.
    const std::string ended = current_;
    if (onClipEnd) onClipEnd(ended);
    // The callback may have switched clips itself; otherwise an end transition may now apply.
    if (current_ == ended && finished_) tryTransitions();
}

void Animator::Start() {
    if (current_.empty() && !defaultClip_.empty()) start(defaultClip_);
}

void Animator::Update() {
    const Time& t = world().time();
    advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace engine
