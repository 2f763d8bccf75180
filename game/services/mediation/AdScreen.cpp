/*
 * Builds the ad panel once and reuses it for each ad. After build(), show() resets the state for
 * one ad, Update counts a rewarded video down, and close() ends the showing; refresh() redraws
 * texts and progress from kind_, remaining_ and watched_. Outcomes leave through the callbacks
 * onWatched and onClose, both optional. Reaching the end of the countdown does not close the
 * panel; it stays until close() or hide().
 */
#include "game/services/mediation/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/StringTableService.h"

namespace game::mediation {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::UiFactory;

namespace {

TextStyle style(float size, Color color, engine::TextAlign align = engine::TextAlign::Center, bool bold = false) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.bold = bold;
    s.shadow = true;
    return s;
}

constexpr Color kBackdrop = Color::rgb(0x08, 0x0A, 0x10, 0xF8);
constexpr Color kCreative = Color::rgb(0x24, 0x3B, 0x5E);
constexpr Color kCreativeBand = Color::rgb(0x3D, 0x8E, 0xC9);
constexpr Color kQuiet = Color::rgb(0xB4, 0xBC, 0xC8);
constexpr Color kClose = Color::rgb(0x4A, 0x52, 0x60);

// The Ui table's text of `key` in the player's language; `fallback` (English) until the
// tables are ready or when the entry is missing.
std::string say(const char* key, const char* fallback) {
    const auto& tables = Project::Core::Localization::StringTableService::instance();
    std::string text = tables.ready() ? tables.text("Ui", key) : std::string();
    // A lookup that gives back the key itself counts as missing too.
    return text.empty() || text == key ? std::string(fallback) : text;
}

// `pattern` with "{0}" replaced by `value`.
std::string fill(std::string pattern, const std::string& value) {
    // Only the first {0} is replaced, 3 being its length: "Reward in {0} s" with 7 gives "Reward
    // in 7 s".
    if (const size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void AdScreen::build() {
    engine::GameObject& root = gameObject();
    if (!root.getComponent<engine::Canvas>()) root.addComponent<engine::Canvas>().sortingOrder = kSortingOrder;

    // The backdrop covers the whole screen, so pointers never reach the game behind the ad.
    engine::Image& backdrop = UiFactory::panel(root, "AdsVideoBackdrop", engine::Canvas::kScreen, kBackdrop, 0);
    engine::GameObject& b = backdrop.gameObject();

    title_ =
        &UiFactory::label(b, "AdsVideoTitle", {32, 24, 600, 40}, "", style(26, kQuiet, engine::TextAlign::Left, true));
    countdown_ = &UiFactory::label(b, "AdsVideoCountdown", {660, 24, 420, 40}, "",
                                   style(26, Color::white(), engine::TextAlign::Right, true));

    // The advert itself: a house ad for the game, so nothing outside the game is shown.
    engine::Image& creative = UiFactory::panel(b, "AdsVideoCreative", {240, 120, 800, 450}, kCreative, 24);
    // The advert's parts take no pointers themselves; the backdrop beneath them does.
    creative.raycastTarget = false;
    engine::Image& band = UiFactory::panel(creative.gameObject(), "AdsVideoBand", {0, 300, 800, 10}, kCreativeBand, 0);
    band.raycastTarget = false;
    headline_ = &UiFactory::label(creative.gameObject(), "AdsVideoHeadline", {40, 110, 720, 90}, "",
                                  style(84, Color::white(), engine::TextAlign::Center, true));
    TextStyle taglineStyle = style(28, kQuiet);
    taglineStyle.wrap = true;
    tagline_ = &UiFactory::label(creative.gameObject(), "AdsVideoTagline", {40, 206, 720, 80}, "", taglineStyle);
    note_ = &UiFactory::label(creative.gameObject(), "AdsVideoNote", {40, 340, 720, 40}, "", style(20, kQuiet));

    progress_ = &UiFactory::bar(b, "AdsVideoProgress", {240, 600, 800, 14}, 0, 1, 0);

    // The blank caption is filled in by refresh().
    engine::Button& close = UiFactory::button(b, "AdsVideoClose", {1100, 20, 156, 52}, " ", kClose, 24);
    engine::Ref<AdScreen> self(this);
    close.bind(kCloseBinding, [self] {
        if (AdScreen* s = self.get()) s->close();
    });
    close_ = &close;

    root.setActive(false);
}

void AdScreen::show(Kind kind, float seconds) {
    kind_ = kind;
    // refresh() divides by this length, so it must stay above zero.
    length_ = std::max(seconds, 0.01f);
    remaining_ = kind == Kind::RewardedVideo ? length_ : 0;
    // The panel is reused, so the last video's result must go before this one counts.
    watched_ = false;
    gameObject().setActive(true);
    refresh();
}

void AdScreen::hide() {
    gameObject().setActive(false);
}

bool AdScreen::isShown() const {
    return gameObject().activeInHierarchy();
}

void AdScreen::close() {
    // A second press on a hidden panel reports nothing.
    if (!isShown()) return;
    // Hidden first, so that onClose finds isShown() false and may show another ad at once.
    hide();
    if (onClose) onClose();
}

void AdScreen::Update() {
    // An interstitial never counts as watched: it starts with remaining_ at 0, and without this
    // test the first Update would call onWatched.
    if (paused_ || kind_ != Kind::RewardedVideo || watched_) return;
    // The clamp keeps a long last frame from taking remaining() below 0 and the progress above 1.
    remaining_ = std::max(0.f, remaining_ - world().time().unscaledDeltaTime);
    if (remaining_ <= 0) {
        // Set before the callback, so the next Update stops at the test above and onWatched runs
        // once per showing.
        watched_ = true;
        refresh();
        if (onWatched) onWatched();
        return;
    }
    refresh();
}

void AdScreen::refresh() {
    // Every text is read again at each refresh, so the panel speaks the language chosen last.
    const bool rewarded = kind_ == Kind::RewardedVideo;
    if (title_)
        title_->setText(rewarded ? say("ad_rewarded_title", "Rewarded video") : say("ad_title", "Advertisement"));
    if (headline_) headline_->setText(say("game_title", "LASTLINE"));
    if (tagline_) tagline_->setText(say("ad_tagline", "Four lanes. One barricade. Hold until dawn."));
    if (note_) note_->setText(say("ad_note", "Sample advert of the local ad service"));
    if (close_)
        if (engine::Label* caption = close_->label()) caption->setText(say("ad_close", "Close"));
    if (countdown_) {
        if (!rewarded) {
            countdown_->setText("");
        } else if (watched_) {
            countdown_->setText(say("ad_reward_earned", "Reward earned"));
        } else {
            // Rounded up, so 9.2 seconds read as 10 and 0.3 as 1; a count of 0 is not shown, since
            // watched_ is set by then.
            const int left = static_cast<int>(std::ceil(remaining_));
            countdown_->setText(fill(say("ad_reward_in", "Reward in {0} s"), std::to_string(left)));
        }
    }
    if (progress_) {
        progress_->gameObject().setActive(rewarded);
        // The elapsed share: with a length of 10 and 2.5 left, 1 - 0.25 gives 0.75.
        progress_->setValueWithoutNotify(rewarded ? 1 - remaining_ / length_ : 0);
    }
}

}  // namespace game::mediation
