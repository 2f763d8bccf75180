// A fight panel's rewarded offer as the player meets it: only a video that was asked for
// from the offer and watched to the end opens what it pays for; a video closed early or one
// that could not be shown opens nothing and the note says which; a reward earned through
// another offer leaves this one alone.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"
#include "game/services/RewardOffer.h"
#include "services/AdsFixture.h"

using Project::UI::Core::Localization::LocalizedLabel;
using testsupport::AdsFixture;

namespace {

struct Panel {
    RewardOffer* offer = nullptr;
    engine::GameObject* granted = nullptr;
    engine::Label* note = nullptr;
    engine::Button* button = nullptr;
};

// A panel with an offer bound "RewardOffer.Request+AdsMediation.Show_RewardVideo" (or the
// given first part), a hidden view the reward opens, and the note.
Panel addPanel(AdsFixture& f, AdsMediation& ads, const std::string& name, float y) {
    Panel p;
    engine::World& w = f.world();
    w.build([&] {
        engine::GameObject& canvas = engine::UiFactory::canvas(w, name, 0).gameObject();
        p.offer = &canvas.addComponent<RewardOffer>();
        p.button = &engine::UiFactory::button(canvas, "offer", {100, y, 300, 60}, "Offer");
        const engine::Ref<RewardOffer> offer(p.offer);
        const engine::Ref<AdsMediation> client(&ads);
        p.button->bind(RewardOffer::kRequestBinding, [offer] { offer->Request(); });
        p.button->bind("AdsMediation.Show_RewardVideo", [client] { client->Show_RewardVideo(); });
        p.granted = &engine::UiFactory::button(canvas, "granted", {500, y, 200, 60}, "Go").gameObject();
        p.granted->setActive(false);
        p.note = &engine::UiFactory::label(canvas, "note", {100, y + 64, 600, 30}, "");
        p.note->gameObject().addComponent<LocalizedLabel>().key = RewardOffer::kClosedEarlyKey;
        p.offer->offer = &p.button->gameObject();
        p.offer->grantedView = p.granted;
        p.offer->note = p.note;
        p.offer->grantedKey = "battle_replay_ready";
    });
    f.frames(1);
    return p;
}

std::string noteKey(const Panel& p) {
    if (!p.note->gameObject().activeSelf()) return "(hidden)";
    return p.note->gameObject().getComponent<LocalizedLabel>()->key;
}

bool pressOffer(AdsFixture& f, const Panel& p) {
    const engine::Rect r = p.button->screenRect();
    const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    f.world().input().pushPointer({0, engine::PointerPhase::Down, at});
    f.world().input().pushPointer({0, engine::PointerPhase::Up, at});
    f.frames(1);
    return true;
}

}  // namespace

TEST(RewardOffer, OnlyAVideoWatchedToTheEndOpensWhatItPaysFor) {
    struct Case {
        const char* name;
        const char* fillRate;
        float closeAfter;  // real seconds of the 3 s video before the close control
        bool granted;
        const char* note;
    };
    const Case cases[] = {
        {"watched to the end", "1", 3.5f, true, "battle_replay_ready"},
        {"closed early", "1", 1.f, false, RewardOffer::kClosedEarlyKey},
        {"no video to show", "0", 0.f, false, RewardOffer::kNotShownKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture f;
        f.set("ads_fill_rate", c.fillRate);
        AdsMediation& ads = f.addAds();
        f.runReal(2);
        const Panel p = addPanel(f, ads, "panel", 100);
        EXPECT_EQ(noteKey(p), "(hidden)");

        ASSERT_TRUE(f.press("RewardOffer.Request"));
        f.runReal(c.closeAfter);
        if (f.adOnScreen()) {
            ASSERT_TRUE(f.press(game::mediation::AdScreen::kCloseBinding));
        }
        f.frames(3);
        EXPECT_EQ(p.granted->activeSelf(), c.granted);
        EXPECT_EQ(p.button->gameObject().activeSelf(), !c.granted) << "the offer goes once it has paid";
        EXPECT_EQ(noteKey(p), c.note);
        EXPECT_EQ(p.offer->requested(), false) << "the outcome used the request up";
    }
}

TEST(RewardOffer, AVideoAskedForElsewhereLeavesTheOfferAlone) {
    AdsFixture f;
    AdsMediation& ads = f.bootAds();
    const Panel first = addPanel(f, ads, "first", 100);
    const Panel second = addPanel(f, ads, "second", 300);
    ASSERT_TRUE(pressOffer(f, second));
    f.runReal(3.5f);
    ASSERT_TRUE(f.press(game::mediation::AdScreen::kCloseBinding));
    f.frames(3);
    EXPECT_TRUE(second.granted->activeSelf());
    EXPECT_FALSE(first.granted->activeSelf());
    EXPECT_EQ(noteKey(first), "(hidden)");

    // A second try after an early close: the note of the failed try goes while the video plays.
    f.runReal(1.5f);
    ASSERT_TRUE(pressOffer(f, first));
    f.runReal(0.5f);
    ASSERT_TRUE(f.press(game::mediation::AdScreen::kCloseBinding));
    f.frames(3);
    EXPECT_EQ(noteKey(first), RewardOffer::kClosedEarlyKey);
    f.runReal(1.5f);
    ASSERT_TRUE(pressOffer(f, first));
    EXPECT_EQ(noteKey(first), "(hidden)");
    f.runReal(3.5f);
    EXPECT_TRUE(first.granted->activeSelf());
}
