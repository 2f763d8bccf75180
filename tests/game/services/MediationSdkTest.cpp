// The local ad mediation service: what it needs to start, how its panel plays and blocks the
// game, how it answers loads without fill, interstitials and banners, and the application's
// pause.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/StringTableService.h"
#include "services/AdsFixture.h"

using game::mediation::AdScreen;
using game::mediation::MediationSdk;
using testsupport::AdsFixture;
using LoadState = game::mediation::MediationRuntime::LoadState;

namespace {
constexpr const char* kClose = AdScreen::kCloseBinding;
}

// gtest builds a new fixture object for each test, so every test starts with its own AdsFixture
// and its own settings.
class MediationSdkTest : public ::testing::Test {
protected:
    AdsFixture ads;
};

TEST_F(MediationSdkTest, WithoutAnAppKeyAdsStayOffQuietlyAndShowsFailBackToTheGame) {
    ads.set("ads_app_key", "");
    AdsMediation& a = ads.addAds();
    ads.runReal(5);
    // logged() hands over the lines gathered since the last call. The result is kept because it is
    // needed again below, and the later check for an empty log relies on earlier lines having been
    // taken out.
    const std::vector<std::string> log = ads.logged();
    EXPECT_FALSE(a.IsInitialized());
    EXPECT_FALSE(a.IsRewardReady());
    bool reported = false;
    // The level matters here, so this reads the engine's own log lines; logged() returns bare
    // text.
    for (const engine::LogLine& l : engine::Log::lines())
        reported |= l.level == engine::LogLevel::Error && l.text.find("ads_app_key") != std::string::npos;
    EXPECT_TRUE(reported) << "the missing key is reported at error level";
    EXPECT_EQ(AdsFixture::count(log, "Rewarded is unavaible"), 0);

    // The game stops time and sound before it shows an ad. A show that fails must put both back to
    // 1, or the game would stay frozen and silent with no ad to close.
    ads.pauseAndMute();
    a.Show_RewardVideo();
    ads.frames(1);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Failed to show reward video"));
    EXPECT_EQ(ads.world().time().timeScale, 1);
    EXPECT_EQ(ads.world().audio().volume(), 1);
    // Three seconds leave room for a retry to show itself: elsewhere in these tests 1.1 s is
    // enough for a load to end.
    ads.runReal(3);
    EXPECT_TRUE(ads.logged().empty()) << "no load loop without a key";
}

TEST_F(MediationSdkTest, TheAppKeyIsNeverWrittenToTheLog) {
    ads.set("ads_app_key", "k-93f1-private");
    ads.bootAds();
    // The whole engine log since the start is searched, at every level, because the key could slip
    // into an error or a debug line alike.
    for (const engine::LogLine& l : engine::Log::lines())
        EXPECT_EQ(l.text.find("k-93f1-private"), std::string::npos) << l.text;
}

TEST_F(MediationSdkTest, SceneDataKeyWinsOverTheSetting) {
    ads.set("ads_app_key", "");
    AdsMediation& a = ads.addAds();
    // The field is filled after the component is added but before any frame runs, so start-up
    // finds it. With the setting empty, nothing but this field can bring the service up.
    a.appKey = "from-the-scene";
    ads.runReal(0.5f);
    EXPECT_TRUE(a.IsInitialized());
}

TEST_F(MediationSdkTest, UnfilledLoadsReportUnavailableOnceUntilAVideoCameAgain) {
    ads.set("ads_fill_rate", "0");
    AdsMediation& a = ads.addAds();
    // Six seconds leave room for several unfilled loads, yet the line may appear only once.
    ads.runReal(6);
    EXPECT_EQ(AdsFixture::count(ads.logged(), "Rewarded is unavaible"), 1);

    ads.set("ads_fill_rate", "1");
    // A filled load re-arms the report. The count of 1 at the end is a new line, since the earlier
    // one was already taken out by logged(); without this load in between it would be 0.
    a.LoadRewardVideo();
    ads.runReal(1.1f);
    EXPECT_TRUE(a.IsRewardReady());
    ads.set("ads_fill_rate", "0");
    a.LoadRewardVideo();
    ads.runReal(1.1f);
    EXPECT_EQ(AdsFixture::count(ads.logged(), "Rewarded is unavaible"), 1);
    EXPECT_FALSE(a.IsRewardedReady());
}

TEST_F(MediationSdkTest, PartialFillRateRepeatsWithTheSameSeed) {
    // Each call builds its own fixture, so the draws start again from the seed. The result has 16
    // characters, one for each load: 1 for filled, 0 for not filled.
    auto draws = [](const std::string& seed) {
        AdsFixture run;
        run.set("ads_fill_rate", "0.5");
        run.set("ads_seed", seed);
        AdsMediation& a = run.addAds();
        run.runReal(1.3f);
        std::string pattern;
        for (int i = 0; i < 16; ++i) {
            a.LoadRewardVideo();
            // Time has to pass after each request so that the load has ended before its outcome is
            // read.
            run.runReal(1.05f);
            pattern += a.IsRewardedReady() ? '1' : '0';
        }
        return pattern;
    };
    const std::string first = draws("7");
    EXPECT_EQ(first, draws("7"));
    // A pattern of all ones or all zeros would repeat with any seed and prove nothing. At a fill
    // rate of 0.5, sixteen equal fair draws have a chance of 2 in 65536, and the fixed seed keeps
    // the outcome the same from run to run.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(MediationSdkTest, VideoPanelCoversTheGameAndItsCloseControlIsPressable) {
    AdsMediation& a = ads.bootAds();
    int gamePresses = 0;
    ads.world().build([&] {
        engine::Canvas& hud = engine::UiFactory::canvas(ads.world(), "hud", 10);
        // The button's centre is at 540 + 100 and 310 + 50, which is 640, 360: the middle of the
        // 1280 by 720 screen, where the video panel has to cover it.
        engine::UiFactory::button(hud.gameObject(), "Fire", {540, 310, 200, 100}, "Fire").bind("Game.Fire", [&] {
            ++gamePresses;
        });
    });
    ads.frames(1);
    a.Show_RewardVideo();
    ads.frames(1);
    // press succeeds once it has found and tapped the control, even if something in front takes
    // the tap. Only the counter tells whether the game's button reacted.
    ASSERT_TRUE(ads.press("Game.Fire"));
    EXPECT_EQ(gamePresses, 0) << "the ad swallows the tap";
    EXPECT_EQ(ads.world().findIncludingInactive("AdsVideoClose")->getComponent<engine::Button>()->binding, kClose);
    ASSERT_TRUE(ads.press(kClose));
    ads.frames(1);
    ASSERT_TRUE(ads.press("Game.Fire"));
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(MediationSdkTest, CountdownShowsWholeSecondsAndStandsStillWhileTheApplicationIsPaused) {
    AdsMediation& a = ads.bootAds();
    int rewards = 0;
    const auto id = AdsMediation::OnRewarded.add([&] { ++rewards; });
    a.Show_RewardVideo();
    ads.frames(1);
    const engine::GameObject* countdown = ads.world().find("AdsVideoCountdown");
    ASSERT_NE(countdown, nullptr);
    // The label rounds up: one frame into the video a little less than 3 s is left and it still
    // reads 3. After one more second a little less than 2 s is left and it reads 2.
    EXPECT_EQ(countdown->getComponent<engine::Label>()->text(), "Reward in 3 s");

    ads.runReal(1);
    a.OnApplicationPause(true);
    // Ten seconds are longer than the whole video, so a countdown that ran on during the pause
    // would have paid the reward by now.
    ads.runReal(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(countdown->getComponent<engine::Label>()->text(), "Reward in 2 s");
    a.OnApplicationPause(false);
    // Just under 2 s were left at the pause, so 2.2 s carry the countdown past its end.
    ads.runReal(2.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(countdown->getComponent<engine::Label>()->text(), "Reward earned");
    // OnRewarded is static and outlives this test, while the handler refers to a local counter.
    // Left registered, it would write to a dead variable at the next reward.
    AdsMediation::OnRewarded.remove(id);
}

TEST(MediationSdkPanel, SpeaksThePlayersLanguage) {
    using Project::Core::Localization::StringTableService;
    struct Case {
        int locale;
        const char* title;
        const char* countdown;
        const char* close;
        const char* earned;
    };
    const Case cases[] = {
        {0, "Rewarded video", "Reward in 3 s", "Close", "Reward earned"},
        {1, "Видео с наградой", "Награда через 3 с", "Закрыть", "Награда получена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        AdsFixture f;
        // The string table service is one shared instance. It is reset before each case to drop
        // what an earlier test loaded, and again afterwards so that the chosen language does not
        // leak into the next one.
        StringTableService::reset();
        StringTableService::instance().initialize();
        AdsMediation& a = f.bootAds();
        // The table gets its time to load from the frames that bootAds runs, so initialize has to
        // come before it and the language is chosen only once the table is ready.
        ASSERT_TRUE(StringTableService::instance().ready());
        StringTableService::instance().selectLocale(c.locale);
        a.Show_RewardVideo();
        f.frames(1);
        auto text = [&](const char* name) { return f.world().find(name)->getComponent<engine::Label>()->text(); };
        EXPECT_EQ(text("AdsVideoTitle"), c.title);
        EXPECT_EQ(text("AdsVideoCountdown"), c.countdown);
        EXPECT_EQ(text("AdsVideoClose/Text"), c.close);
        EXPECT_NE(text("AdsVideoTagline"), "") << "the house ad has its line";
        f.runReal(3.2f);
        EXPECT_EQ(text("AdsVideoCountdown"), c.earned);
        StringTableService::reset();
    }
}

TEST_F(MediationSdkTest, InterstitialShowsClosesAndFailsBackToTheGame) {
    AdsMediation& a = ads.bootAds();
    ASSERT_EQ(ads.runtime()->interstitialState(), LoadState::Ready);
    ads.pauseAndMute();
    a.Show_InterstitialAd();
    ads.frames(1);
    EXPECT_TRUE(ads.adOnScreen());
    // Five seconds exceed the 3 s of a rewarded video, which shows that no timer takes an
    // interstitial away.
    ads.runReal(5);
    EXPECT_TRUE(ads.adOnScreen()) << "an interstitial stays until closed";
    // The lines so far are thrown away so that the closing line checked below can only come from
    // the press.
    ads.logged();
    ASSERT_TRUE(ads.press(kClose));
    ads.frames(1);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "interstitial closed"));
    EXPECT_EQ(ads.world().time().timeScale, 1);
    EXPECT_EQ(ads.world().audio().volume(), 1);

    ads.pauseAndMute();
    a.Show_InterstitialAd();  // used up: none loaded
    ads.frames(1);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "failed to show interstitial"));
    EXPECT_EQ(ads.world().time().timeScale, 1);
    EXPECT_EQ(ads.world().audio().volume(), 1);

    // The fill rate is changed while the service is running and applies to the next load, with no
    // restart needed.
    ads.set("ads_fill_rate", "0");
    a.LoadInterstitial();
    ads.runReal(1.1f);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "failed to load interstitial"));
}

TEST_F(MediationSdkTest, BannerAppearsAtTheBottomWithAnImpressionOrReportsItsFailure) {
    AdsMediation& a = ads.bootAds();
    ads.logged();
    a.ShowBanner();
    // This line is logged within the ShowBanner call, before any frame has run. Whether a banner
    // is really on screen is asked of the runtime below, after the load has had its time.
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "Banner loaded"));
    ads.runReal(1.1f);
    EXPECT_TRUE(ads.runtime()->bannerShown());
    const engine::GameObject* strip = ads.world().find("AdsBannerStrip");
    ASSERT_NE(strip, nullptr);
    const engine::Rect r = strip->getComponent<engine::UiElement>()->screenRect();
    // The screen is 720 high, so the strip's lower edge has to lie exactly on the bottom edge.
    EXPECT_FLOAT_EQ(r.y + r.h, 720);
    ASSERT_EQ(game::AnalyticsSdk::sent().size(), 2u);
    // The ad format is read by position, as the third parameter of the first event. Reordering the
    // event's parameters breaks this check, and std::get throws if the value there is not a
    // string.
    EXPECT_EQ(std::get<std::string>(game::AnalyticsSdk::sent()[0].params[2].value), "banner");

    // The banner goes at once, without a frame in between. That leaves the second ShowBanner
    // starting from a clean state, so a banner on screen later could not be the old one.
    MediationSdk::destroyBanner();
    EXPECT_FALSE(ads.runtime()->bannerShown());
    ads.set("ads_fill_rate", "0");
    a.ShowBanner();
    ads.runReal(1.1f);
    EXPECT_TRUE(AdsFixture::contains(ads.logged(), "failed to load banner: no fill for the banner"));
    EXPECT_FALSE(ads.runtime()->bannerShown());
}
