// AdsMediation: the client keeps a rewarded video loaded, shows it, pays through the open
// victory panel only, restores the game after every finished or failed ad, reloads every 60
// seconds of game time and forwards impressions with revenue to analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/publish/PublishHandler.h"
#include "game/services/WinView.h"
#include "services/AdsFixture.h"

using game::AnalyticsSdk;
using game::mediation::ImpressionData;
using game::mediation::MediationSdk;
using testsupport::AdsFixture;
using LoadState = game::mediation::MediationRuntime::LoadState;

namespace {

// Tests pass this binding to visible() and press(), so closing an ad goes through the UI's hit
// testing instead of a direct call on the runtime.
constexpr const char* kClose = game::mediation::AdScreen::kCloseBinding;

// The smallest victory panel: a WinView on a panel and its hidden reward view. The view sits
// outside the panel when asked, so that it outlives a destroyed panel.
struct Panel {
    // These are plain pointers into the world. Once the panel is destroyed, panel and win must not
    // be used, and view stays usable only if it was created outside the panel.
    engine::GameObject* panel = nullptr;
    engine::GameObject* view = nullptr;
    WinView* win = nullptr;
};

// Builds the panel and its view in a single build step. The view starts inactive, so a later
// activeSelf() of true means that a reward opened it.
Panel addPanel(engine::World& world, bool shown, bool viewOutside = false) {
    Panel p;
    world.build([&] {
        p.panel = &world.createObject("panel_win");
        // With viewOutside the view gets no parent, so destroying the panel leaves it alive and a
        // test can still check that nothing opened it.
        p.view = &world.createObject("multiRewardView", viewOutside ? nullptr : p.panel);
        p.view->setActive(false);
        p.win = &p.panel->addComponent<WinView>();
        p.win->multiRewardView = p.view;
        p.panel->setActive(shown);
    });
    return p;
}

// Counts the rewards announced while it lives.
class RewardCounter {
public:
    // The handler captures this and sits in a static event, so the id is kept and the destructor
    // removes it. Otherwise a later reward would write to a counter that no longer exists.
    RewardCounter() : id_(AdsMediation::OnRewarded.add([this] { ++count; })) {}
    ~RewardCounter() { AdsMediation::OnRewarded.remove(id_); }
    int count = 0;

private:
    engine::Event<>::Id id_;
};

}  // namespace

class AdsMediationTest : public ::testing::Test {
protected:
    // GoogleTest builds a new test object per test, so each test gets a new world, and the
    // fixture's constructor resets the static services first.
    AdsFixture ads;
};

TEST_F(AdsMediationTest, StartsTheServiceAndLoadsBothAdsThenSurvivesSceneLoads) {
    AdsMediation& a = ads.addAds();
    EXPECT_EQ(AdsMediation::Single.get(), &a);
    // One frame is enough to start the client and create the runtime, but 1/60 s is far below the
    // 0.25 s initialization time, so it is not initialized yet.
    ads.frames(1);
    ASSERT_NE(ads.runtime(), nullptr);
    EXPECT_FALSE(a.IsInitialized());

    // 0.3 s is past the 0.25 s initialization but well short of the 1 s load, so both ads must be
    // found while still loading.
    ads.runReal(0.3f);
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "AdsMediation initialized"));
    EXPECT_EQ(ads.runtime()->interstitialState(), LoadState::Loading);
    EXPECT_EQ(ads.runtime()->rewardedState(), LoadState::Loading);
    EXPECT_FALSE(a.IsRewardReady());

    // About 1.3 s have now passed, and the loads that began at about 0.25 s finish at about 1.25
    // s.
    ads.runReal(1.0f);
    EXPECT_TRUE(a.IsRewardReady());
    EXPECT_TRUE(a.IsRewardedReady());
    EXPECT_EQ(ads.runtime()->interstitialState(), LoadState::Ready);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Rewarded ready"));

    // Scene 4 is one of the empty scenes the fixture registers. The frames after it let the change
    // take effect before the client and runtime are checked for survival.
    ads.world().loadScene(4);
    ads.frames(2);
    EXPECT_EQ(AdsMediation::Single.get(), &a);
    ASSERT_NE(ads.runtime(), nullptr);
    EXPECT_TRUE(a.IsRewardReady());
}

TEST_F(AdsMediationTest, WatchedVideoOpensTheLivePanelsRewardViewOnceAndRestoresThePausedMutedGame) {
    AdsMediation& a = ads.bootAds();
    const Panel panel = addPanel(ads.world(), true);
    ads.frames(1);  // the panel's WinView starts listening
    RewardCounter rewards;
    ads.pauseAndMute();
    // logged() hands out each line once, so calling it here drops the startup lines and later
    // checks see only what this show produced.
    ads.logged();

    a.Show_RewardVideo();
    // No frame has run since the call, so the event must be sent and the ad put on screen within
    // Show_RewardVideo itself.
    EXPECT_EQ(AdsFixture::sentNames().back(), "Reward_show");
    EXPECT_TRUE(ads.adOnScreen());
    EXPECT_TRUE(ads.visible(kClose));
    ads.frames(1);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Rewarded ad opened"));

    // The video plays in real time while the game stands still.
    ads.runReal(2.5f);
    // Roughly 2.52 s of the 3 s video have played. Neither the reward nor the restored time scale
    // and volume may arrive before the end.
    EXPECT_FALSE(panel.view->activeSelf());
    EXPECT_EQ(ads.world().time().timeScale, 0);
    EXPECT_EQ(ads.world().audio().volume(), 0);

    // This brings the total to about 3.12 s, just past the end of the video, so the reward is due
    // while the ad is still on screen.
    ads.runReal(0.6f);
    EXPECT_TRUE(panel.view->activeSelf());
    EXPECT_EQ(rewards.count, 1);
    EXPECT_EQ(ads.world().time().timeScale, 1);
    EXPECT_EQ(ads.world().audio().volume(), 1);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Received reward"));
    EXPECT_FALSE(a.IsRewardReady()) << "the next video is asked for at once";

    // The end card stays until the player closes it; closing pays nothing more.
    ASSERT_TRUE(ads.adOnScreen());
    ASSERT_TRUE(ads.press(kClose));
    ads.frames(1);
    EXPECT_FALSE(ads.adOnScreen());
    EXPECT_EQ(rewards.count, 1);
    EXPECT_TRUE(panel.view->activeSelf());
    // The next load began when the video finished, not when the card was closed, so 1.1 s covers
    // its 1 s with room to spare.
    ads.runReal(1.1f);
    EXPECT_TRUE(a.IsRewardReady());
}

TEST_F(AdsMediationTest, RewardOpensNothingOnAPanelThatIsNotOpenYetOrIsGone) {
    AdsMediation& a = ads.bootAds();
    // The victory panel is still hidden (a replay ad from the defeat panel): not listening.
    const Panel hidden = addPanel(ads.world(), false);
    // A panel that was open and has been destroyed with its scene.
    const Panel gone = addPanel(ads.world(), true, true);
    // This frame lets the open panel's WinView start listening, so that destroying the panel
    // really has a listener to take away. The frame after the destroy lets the removal finish.
    ads.frames(1);
    ads.world().destroy(gone.panel);
    ads.frames(1);
    // Empty means that the hidden panel never subscribed and the destroyed one has unsubscribed. A
    // RewardCounter in this test would add a handler of its own and break the check.
    EXPECT_TRUE(AdsMediation::OnRewarded.empty());

    a.Show_RewardVideo();
    ads.runReal(3.2f);
    // Taken once into a variable because a second logged() call would not return these lines
    // again.
    const std::vector<std::string> log = ads.logged();
    EXPECT_TRUE(AdsFixture::contains(log, "Received reward"));
    // activeSelf() is the view's own flag, so it would reveal a view that had been opened even
    // under an inactive panel.
    EXPECT_FALSE(hidden.view->activeSelf());
    EXPECT_FALSE(gone.view->activeSelf());
    EXPECT_FALSE(a.IsRewardReady()) << "an unpaid reward still loads the next video";
}

// How a rewarded video can end without a reward, and what the game does about it.
struct EndWithoutReward {
    // Also used as the GoogleTest parameter name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Applied over the fixture's fast settings before the client is added, so an entry here
    // replaces the default of the same name.
    std::map<std::string, std::string> settings;
    // Makes the video end this way; the game has been paused and muted just before.
    std::function<void(AdsFixture&, AdsMediation&)> provoke;
    const char* logLine;  // empty: none
    bool restoresGame;    // time scale 1 and volume 1 afterwards
};

// Has no AdsFixture member, unlike AdsMediationTest. The test body creates one and applies the
// case's settings before it adds the client.
class AdsEndWithoutRewardTest : public ::testing::TestWithParam<EndWithoutReward> {};

TEST_P(AdsEndWithoutRewardTest, PaysNothingAndAsksForTheNextVideo) {
    const EndWithoutReward& c = GetParam();
    AdsFixture ads;
    for (const auto& [name, value] : c.settings) ads.set(name, value);
    AdsMediation& a = ads.addAds();
    ads.frames(1);
    RewardCounter rewards;
    c.provoke(ads, a);
    // Read only after provoke has returned. A provoke function that called logged() itself would
    // use up the line expected below.
    const std::vector<std::string> log = ads.logged();

    EXPECT_EQ(rewards.count, 0);
    if (*c.logLine) {
        EXPECT_TRUE(AdsFixture::contains(log, c.logLine)) << c.logLine;
    }
    // Only a show request that ends or fails restores the game. In the Unavailable case no ad was
    // requested, so the scale and volume stay at 0.
    EXPECT_EQ(ads.world().time().timeScale, c.restoresGame ? 1 : 0);
    EXPECT_EQ(ads.world().audio().volume(), c.restoresGame ? 1 : 0);
    EXPECT_FALSE(a.IsRewardReady());
    EXPECT_EQ(ads.runtime()->rewardedState(), LoadState::Loading) << "the next video is asked for at once";
}

namespace {

// ASSERT_TRUE needs a function returning void and leaves only that function, so after a failure
// here the calling provoke function still runs on.
void waitReadyThenPause(AdsFixture& ads, AdsMediation& a) {
    const engine::Ref<AdsMediation> ref(&a);
    ASSERT_TRUE(ads.runUntil([ref] { return ref->IsRewardReady(); }, 5));
    ads.pauseAndMute();
}

// Runs until the service has answered the first rewarded load (2 s is plenty).
void waitFirstLoad(AdsFixture& ads) {
    // Initialization takes 0.25 s and the load 1 s, so the first answer comes at about 1.25 s.
    ads.runReal(2);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsEndWithoutRewardTest,
    ::testing::Values(EndWithoutReward{"ClosedBeforeTheEnd",
                                       {},
                                       [](AdsFixture& ads, AdsMediation& a) {
                                           waitReadyThenPause(ads, a);
                                           a.Show_RewardVideo();
                                           // One second into a 3 s video, so the close comes
                                           // before the reward is earned.
                                           ads.runReal(1);
                                           ASSERT_TRUE(ads.press(kClose));
                                           ads.frames(1);
                                           EXPECT_FALSE(ads.adOnScreen());
                                       },
                                       "",
                                       true},
                      EndWithoutReward{"FailsToPlay",
                                       {{"ads_fail_show", "1"}},
                                       [](AdsFixture& ads, AdsMediation& a) {
                                           waitReadyThenPause(ads, a);
                                           a.Show_RewardVideo();
                                           // The failure and the reload that follows it must both
                                           // have happened after this single frame.
                                           ads.frames(1);
                                           EXPECT_FALSE(ads.adOnScreen());
                                       },
                                       "Failed to show reward video",
                                       true},
                      EndWithoutReward{"NothingLoaded",
                                       {{"ads_fill_rate", "0"}},
                                       [](AdsFixture& ads, AdsMediation& a) {
                                           waitFirstLoad(ads);
                                           ads.runReal(1.1f);  // the reload after "unavailable" finds nothing either
                                           ads.pauseAndMute();
                                           a.Show_RewardVideo();
                                           EXPECT_EQ(AdsFixture::sentNames().back(), "Reward_show");
                                           ads.frames(1);
                                       },
                                       "Failed to show reward video",
                                       true},
                      EndWithoutReward{"Unavailable",
                                       {{"ads_fill_rate", "0"}},
                                       [](AdsFixture& ads, AdsMediation&) {
                                           // Paused before the client has initialized, so this
                                           // case also needs initialization and loading to run on
                                           // real time. At a time scale of 0 the answer still
                                           // comes after about 1.25 s, inside the 3 s limit.
                                           ads.pauseAndMute();
                                           ASSERT_TRUE(ads.runUntil(
                                               [] {
                                                   // Looks through lines() instead of logged(), which
                                                   // would take the line away from the test body that
                                                   // checks for it afterwards.
                                                   for (const engine::LogLine& l : engine::Log::lines())
                                                       if (l.text == "Rewarded is unavaible") return true;
                                                   return false;
                                               },
                                               3));
                                       },
                                       "Rewarded is unavaible",
                                       false}),
    [](const ::testing::TestParamInfo<EndWithoutReward>& info) { return std::string(info.param.name); });

TEST_F(AdsMediationTest, AsksForAFreshVideoEverySixtySecondsOfGameTime) {
    // A coarser step than kFrame keeps the minutes of simulated time cheap: 70 s take 1400 steps
    // instead of 4200. The 0.06 s tolerances below allow for one such step.
    constexpr float kStep = 0.05f;
    AdsMediation& a = ads.addAds();
    const engine::Ref<AdsMediation> ref(&a);
    ASSERT_TRUE(ads.runUntil([ref] { return ref->IsInitialized(); }, 2, kStep));
    // This is scaled game time, which stands still at a time scale of 0, and both reload times are
    // measured from it.
    const double initializedAt = ads.world().time().time;
    ASSERT_TRUE(ads.runUntil([ref] { return ref->IsRewardReady(); }, 2, kStep));

    // Paused, the reload waits: a minute of real time changes nothing.
    ads.world().setTimeScale(0);
    ads.runReal(70, kStep);
    EXPECT_TRUE(a.IsRewardReady());
    ads.world().setTimeScale(1);

    // Stops just before the reload is due to show that the video is kept until then. At a time
    // scale of 1 the remaining game time fits within the 61 s real limit.
    ASSERT_TRUE(ads.runUntil([&] { return ads.world().time().time >= initializedAt + 59.9; }, 61, kStep));
    EXPECT_TRUE(a.IsRewardReady());
    ASSERT_TRUE(ads.runUntil([ref] { return !ref->IsRewardReady(); }, 0.5f, kStep))
        << "the periodic reload drops the ready video even though one was ready";
    EXPECT_NEAR(ads.world().time().time, initializedAt + 60, 0.06);
    EXPECT_EQ(ads.runtime()->rewardedState(), LoadState::Loading);
    // Drops the earlier "Rewarded ready" line, so the check below can only match the one from the
    // reloaded video.
    ads.logged();
    ASSERT_TRUE(ads.runUntil([ref] { return ref->IsRewardReady(); }, 1.2f, kStep));
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Rewarded ready"));

    // And again a minute after that.
    ASSERT_TRUE(ads.runUntil([ref] { return !ref->IsRewardReady(); }, 60.5f, kStep));
    EXPECT_NEAR(ads.world().time().time, initializedAt + 120, 0.06);
}

struct ImpressionCase {
    const char* name;
    // When false, the event is raised with a null pointer and the revenue of the case is never
    // delivered.
    bool present;
    // Empty means the service gave no revenue, which differs from 0.0: a zero still counts as
    // revenue and must send both events.
    std::optional<double> revenue;
};

class AdsImpressionTest : public ::testing::TestWithParam<ImpressionCase> {};

TEST_P(AdsImpressionTest, SendsBothEventsWithTheSameSixParametersOnlyForRevenue) {
    const ImpressionCase& c = GetParam();
    AdsFixture ads;
    // No frame is stepped before the event is raised, so the client must already listen once it
    // has been built, not only from its first frame.
    ads.addAds();
    const ImpressionData data{"rewarded_video", "net_a", "inst_7", c.revenue};
    MediationSdk::events().impressionData.invoke(c.present ? &data : nullptr);

    const auto& sent = AnalyticsSdk::sent();
    // Tests whether the optional holds a value, not whether that value is above zero, so
    // ZeroRevenue goes on to the full checks.
    if (!c.present || !c.revenue) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "ad_impression");
    EXPECT_EQ(sent[1].name, "ad_iron_source");
    const std::vector<AnalyticsSdk::Parameter>& p = sent[0].params;
    ASSERT_EQ(p.size(), 6u);
    // The order matters because parameters are compared by index. The revenue comes sixth and is
    // checked apart from these, as it is a double and not a string.
    const std::vector<std::pair<std::string, std::string>> texts = {{"ad_platform", "ironSource"},
                                                                    {"ad_source", "net_a"},
                                                                    {"ad_unit_name", "rewarded_video"},
                                                                    {"ad_format", "inst_7"},
                                                                    {"currency", "USD"}};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(p[i].name, texts[i].first);
        EXPECT_EQ(std::get<std::string>(p[i].value), texts[i].second) << p[i].name;
    }
    EXPECT_EQ(p[5].name, "value");
    EXPECT_DOUBLE_EQ(std::get<double>(p[5].value), *c.revenue);
    // Both lines get the same dummy leading value and name, so they can differ only in their
    // parameters. This avoids repeating the checks above for the second event.
    EXPECT_EQ(AnalyticsSdk::toJsonLine({0, "x", sent[1].params}), AnalyticsSdk::toJsonLine({0, "x", p}));
}

INSTANTIATE_TEST_SUITE_P(Impressions, AdsImpressionTest,
                         ::testing::Values(ImpressionCase{"NoData", false, 0.5}, ImpressionCase{"NoRevenue", true, {}},
                                           ImpressionCase{"ZeroRevenue", true, 0.0},
                                           ImpressionCase{"Revenue", true, 0.0042}),
                         [](const ::testing::TestParamInfo<ImpressionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AdsMediationTest, ShownVideoReportsItsImpressionAfterRewardShow) {
    AdsMediation& a = ads.bootAds();
    a.Show_RewardVideo();
    ads.frames(2);
    ASSERT_EQ(AdsFixture::sentNames(), (std::vector<std::string>{"Reward_show", "ad_impression", "ad_iron_source"}));
    // Index 1 is ad_impression, as the order check above has established.
    const auto& p = AnalyticsSdk::sent()[1].params;
    EXPECT_EQ(std::get<std::string>(p[1].value), "house");
    EXPECT_EQ(std::get<std::string>(p[2].value), "rewarded_video");
    EXPECT_EQ(std::get<std::string>(p[3].value), "house_rewarded_video");
    EXPECT_DOUBLE_EQ(std::get<double>(p[5].value), 0.02);

    // The same events reached the analytics file, one JSON line each.
    std::ifstream file(ads.dir.file("analytics.jsonl"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"name\":\"Reward_show\""), std::string::npos);
    EXPECT_NE(text.str().find("\"name\":\"ad_iron_source\""), std::string::npos);
}

TEST_F(AdsMediationTest, ImpressionWithoutRevenueFromTheServiceSendsOnlyRewardShow) {
    // Must be set before bootAds(), as the fixture's settings are meant to be changed before the
    // client starts.
    ads.set("ads_revenue", "none");
    AdsMediation& a = ads.bootAds();
    a.Show_RewardVideo();
    ads.frames(2);
    EXPECT_EQ(AdsFixture::sentNames(), std::vector<std::string>{"Reward_show"});
}

TEST_F(AdsMediationTest, EveryShowRequestSendsRewardShowWhateverTheServiceAnswers) {
    AdsMediation& a = ads.bootAds();
    a.Show_RewardVideo();  // plays
    ads.frames(1);
    a.Show_RewardVideo();  // another ad is on screen: fails
    ads.frames(1);
    // Closing early starts a new 1 s load. Only a few frames pass from here to the end of the
    // test, so the two requests that follow both find nothing ready.
    ASSERT_TRUE(ads.press(kClose));
    a.Show_RewardVideo();  // nothing loaded yet: fails
    ads.frames(1);

    // Through the publish bridge, as the fight's reward and replay requests go.
    Corvane::Core::Publish::PublishHandler* bridge = nullptr;
    ads.world().build(
        [&] { bridge = &ads.world().createObject("publish").addComponent<Corvane::Core::Publish::PublishHandler>(); });
    ads.world().setEditor(true);
    // The two failed requests above have logged the same failure line. Dropping it here makes the
    // last check prove that the bridge's own request reached the client.
    ads.logged();
    bridge->ShowRewardAds();
    ads.frames(1);

    int shows = 0;
    for (const std::string& n : AdsFixture::sentNames()) shows += n == "Reward_show" ? 1 : 0;
    // Three direct calls and one through the bridge, of which only the first played a video.
    EXPECT_EQ(shows, 4);
    const std::vector<std::string> log = ads.logged();
    EXPECT_TRUE(AdsFixture::contains(log, "Show reward ads"));
    EXPECT_TRUE(AdsFixture::contains(log, "Failed to show reward video"));
}
