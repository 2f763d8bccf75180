// AdScreen: the full-screen panel on which the local ad mediation service plays its ads. A
// rewarded video runs a countdown in real seconds (it plays on while the game's time scale is
// 0) and is watched once the countdown has run out; an interstitial has no countdown. The
// close control ends either at any time; closing a rewarded video early forfeits its reward.
// The panel's canvas is in front of every game canvas and swallows the pointers meant for
// the game behind it. Its texts come from the Ui string table, in the player's language.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game::mediation {

class AdScreen : public engine::Component {
public:
    enum class Kind { RewardedVideo, Interstitial };

    // In front of any canvas a scene makes.
    static constexpr int kSortingOrder = 1000;
    // The binding of the close control, for the automation's `press`.
    static constexpr const char* kCloseBinding = "AdsMediation.CloseVideo";

    // Called once when a rewarded video's countdown has run out.
    std::function<void()> onWatched;
    // Called when the player presses the close control.
    std::function<void()> onClose;

    // Makes the panel's controls under this object; the object is hidden until show().
    void build();
    // Shows the panel; `seconds` is the length of a rewarded video (at least a frame).
    void show(Kind kind, float seconds);
    void hide();
    bool isShown() const;
    Kind kind() const { return kind_; }
    // Real seconds left of a rewarded video's countdown (0 once watched).
    float remaining() const { return remaining_; }
    bool watched() const { return watched_; }
    // While the application is paused the video stands still.
    void setPaused(bool paused) { paused_ = paused; }
    // The close control's action (also what the button does).
    void close();

    void Update() override;

private:
    void refresh();

    Kind kind_ = Kind::RewardedVideo;
    float length_ = 0;
    float remaining_ = 0;
    bool watched_ = false;
    bool paused_ = false;
    engine::Ref<engine::Label> title_;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::Label> headline_;
    engine::Ref<engine::Label> tagline_;
    engine::Ref<engine::Label> note_;
    engine::Ref<engine::Slider> progress_;
    engine::Ref<engine::Button> close_;
};

}  // namespace game::mediation
