// The victory panel's reward parts in a small fight: the offer asks for the video through the
// avatar, the watched video reveals the doubled collect (never while the ad is still in
// front), and that collect pays twice the level's coins and tickets.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/localization/LocalizedLabel.h"
#include "game/localization/StringTable.h"
#include "game/localization/StringTableService.h"
#include "game/services/AdsMediation.h"
#include "game/services/RewardOffer.h"
#include "game/services/WinView.h"
#include "game/services/mediation/AdScreen.h"
#include "game/services/mediation/MediationRuntime.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/mediation/MediationSettings.h"
#include "scenes/battle/RewardPanel.h"

using game::mediation::MediationSettings;
using Project::Core::Localization::StringTable;
using Project::Core::Localization::StringTableService;
using Project::UI::Core::Localization::LocalizedLabel;
using testsupport::BattleFixture;

class RewardPanelTest : public ::testing::Test {
protected:
    RewardPanelTest() {
        // The ad service, the two event lists and the string table are static and outlive a test.
        // They are cleared here and again in the destructor, so neither an earlier test's handlers
        // nor its loaded ads reach this one.
        game::mediation::MediationSdk::resetForTests();
        AdsMediation::OnRewarded.clear();
        AdsMediation::OnRewardMissed.clear();
        MediationSettings::setDefaultsFile("");
        // Short times keep the tests quick, and the waits below are built on them: 2.2 s outlasts
        // the 2 s video, while 0.5 s ends inside it.
        for (const auto& [name, value] : std::map<std::string, std::string>{{"ads_app_key", "test-key"},
                                                                            {"ads_init_seconds", "0.1"},
                                                                            {"ads_load_seconds", "0.5"},
                                                                            {"ads_video_seconds", "2"}})
            f.world().setSetting(name, value);
        StringTableService::reset();
    }
    ~RewardPanelTest() override {
        MediationSettings::resetDefaultsFile();
        game::mediation::MediationSdk::resetForTests();
        AdsMediation::OnRewarded.clear();
        AdsMediation::OnRewardMissed.clear();
        StringTableService::reset();
    }

    // A won fight waiting to happen: a director with no enemies, the avatar, the ad client
    // and the publish bridge, and the reward parts on the director's victory panel.
    void setUpFight() {
        // The order matters: the reward parts come last because they are attached to the
        // director's victory panel and wired to both the player and the director.
        f.afterFirstFight(0, 0);
        f.addBarricade();
        player = f.addPlayer().getComponent<PlayerManager>();
        // With every enemy count at 0 there is nobody to beat, so the fight is won by just running
        // frames.
        d = f.addDirector([](spawner& s) { s.zombicount.fill(0); });
        f.world().build([&] {
            engine::GameObject& services = f.world().createObject("services");
            services.addComponent<Corvane::Core::Publish::PublishHandler>();
            ads = &services.addComponent<AdsMediation>();
            parts = scenes::addRewardPanel(*d.panelWin, *player, *d.director);
        });
    }

    // Taps the first visible control that carries the binding, through the input queue and at its
    // centre, so that whatever lies in front can take the tap as it would for a player. True means
    // that the control was found, not that it reacted. One part of a combined binding is enough to
    // match.
    bool press(const std::string& binding) {
        for (engine::UiControl* c : f.world().ui().visibleControls()) {
            if (!c->hasBinding(binding)) continue;
            const engine::Rect r = c->screenRect();
            const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
            // Down and up are queued together, so a single frame handles the complete tap.
            f.world().input().pushPointer({0, engine::PointerPhase::Down, at});
            f.world().input().pushPointer({0, engine::PointerPhase::Up, at});
            f.frames(1);
            return true;
        }
        return false;
    }
    bool visible(const std::string& binding) {
        for (engine::UiControl* c : f.world().ui().visibleControls())
            if (c->hasBinding(binding)) return true;
        return false;
    }
    // Counts real time, because an ad plays while the game's time is stopped; a loop on scaled
    // time would then never end. It runs whole frames and so may overshoot by part of one.
    void runReal(float seconds) {
        const double end = f.world().time().unscaledTime + seconds;
        while (f.world().time().unscaledTime < end) f.frames(1);
    }

    BattleFixture f;
    // The pointers below lead to objects in the world of f and stay null until setUpFight has run,
    // so each test calls that first.
    PlayerManager* player = nullptr;
    BattleFixture::Director d;
    AdsMediation* ads = nullptr;
    scenes::RewardPanel parts;
};

TEST_F(RewardPanelTest, PartsAreBoundWiredToTheDirectorAndLabelledFromTheStringTable) {
    setUpFight();
    EXPECT_EQ(parts.offerButton->binding, "RewardOffer.Request+PlayerManager.ActivateRewardX3");
    EXPECT_EQ(parts.collectButton->binding, "spawner.Nextscenewithmoney");
    // The director and the win view hold their own references to these parts, and a missing one
    // would show only in play. Each is therefore compared with the very object that was built.
    EXPECT_EQ(d.director->button_offer.get(), &parts.offerButton->gameObject());
    EXPECT_EQ(d.director->offer.get(), parts.offerCountdown);
    EXPECT_EQ(parts.winView->multiRewardButton.get(), &parts.offerButton->gameObject());
    EXPECT_EQ(parts.winView->multiRewardView.get(), parts.rewardView);
    EXPECT_EQ(parts.rewardView->name(), "multiRewardView");
    EXPECT_FALSE(parts.rewardView->activeSelf());
    EXPECT_EQ(&parts.winView->gameObject(), d.panelWin);

    // Every text the parts show is in the Ui table in both languages.
    const StringTable table = StringTable::loadFile(std::string(LASTLINE_ASSET_DIR) + "/Localization/Ui.csv", "Ui");
    std::vector<LocalizedLabel*> labels;
    // The reward view is still hidden, so inactive children have to be included or its labels
    // would be missed.
    d.panelWin->getComponentsInChildren<LocalizedLabel>(labels, true);
    // The exact count keeps the loop below from passing on an empty list, and has to be raised
    // when a label is added to the panel.
    ASSERT_EQ(labels.size(), 5u);
    for (const LocalizedLabel* l : labels)
        for (std::size_t lang = 0; lang < table.languages().size(); ++lang) {
            const std::string* text = table.find(l->key, lang);
            ASSERT_NE(text, nullptr) << l->key;
            EXPECT_FALSE(text->empty()) << l->key;
        }

    StringTableService::instance().initialize();
    // Both the panel and the view inside it are switched on, as labels on inactive objects would
    // not take up their text. The frames that follow give the string table time to load.
    d.panelWin->setActive(true);
    parts.rewardView->setActive(true);
    f.frames(4);
    EXPECT_EQ(parts.offerButton->label()->text(), "Double reward: watch a video");
    EXPECT_EQ(parts.collectButton->label()->text(), "Collect x2");
    EXPECT_EQ(f.world().find("RewardNote")->getComponent<engine::Label>()->text(), "Twice the coins and tickets");
}

TEST_F(RewardPanelTest, WatchedOfferRevealsTheDoubledCollectWhichPaysTwiceTheCoinsAndTickets) {
    setUpFight();
    const engine::Ref<AdsMediation> a(ads);
    // The video has to be loaded before the victory, because the offer stays open for only a few
    // seconds after it.
    ASSERT_TRUE(f.runUntil([a] { return a->IsRewardReady(); }, 3));
    ASSERT_TRUE(f.runUntil([&] { return d.director->timer; }, 3)) << "the empty fight is won";
    f.frames(1);
    EXPECT_TRUE(d.panelWin->activeInHierarchy());
    EXPECT_EQ(parts.offerCountdown->text(), "3");
    // The doubled collect must be out of reach until the reward has been earned.
    EXPECT_FALSE(visible("spawner.Nextscenewithmoney"));

    const int moneyBefore = f.record().Money;
    const int ticketsBefore = f.record().Tickets;
    // The single payout is read before anything is paid. If it were 50 coins, the record would
    // have to grow by 100 at the end.
    const int coins = d.director->RewardCoins();
    const int tickets = d.director->RewardTickets();
    ASSERT_GT(coins, 0);
    // Events from the start and the fight are dropped, so the first name belongs to the press. The
    // avatar's own event has to come before the one for the show; further events may follow.
    game::AnalyticsSdk::reset();
    ASSERT_TRUE(press("PlayerManager.ActivateRewardX3"));
    std::vector<std::string> names;
    for (const auto& e : game::AnalyticsSdk::sent()) names.push_back(e.name);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "ads_reward_x3");
    EXPECT_EQ(names[1], "Reward_show");

    // The 2 s video has ended here but its panel has not been closed, so the reward is paid at the
    // end of the countdown and not on closing.
    runReal(2.2f);
    EXPECT_TRUE(parts.rewardView->activeSelf()) << "the reward opened the view";
    // With the 2.2 s above this makes 2.5 s since the press, just past the 2.4 s after which the
    // offer is taken away.
    runReal(0.3f);
    EXPECT_FALSE(parts.offerButton->gameObject().activeSelf()) << "the offer is gone 2.4 s after the victory";

    // The ad's end card is still in front: the collect cannot be reached through it.
    ASSERT_TRUE(press("spawner.Nextscenewithmoney"));
    // The press found the collect button, but the panel in front took the tap, so no scene change
    // was asked for.
    EXPECT_EQ(f.world().sceneIndex(), -1);
    ASSERT_TRUE(press(game::mediation::AdScreen::kCloseBinding));
    f.frames(1);

    // The same press as before now gets through, which shows that only the ad was blocking it.
    ASSERT_TRUE(press("spawner.Nextscenewithmoney"));
    EXPECT_EQ(f.world().sceneIndex(), 4);
    EXPECT_EQ(f.record().Money, moneyBefore + 2 * coins);
    EXPECT_EQ(f.record().Tickets, ticketsBefore + 2 * tickets);
}

TEST_F(RewardPanelTest, OfferClosedEarlySaysSoAndKeepsThePlainCollect) {
    setUpFight();
    const engine::Ref<AdsMediation> a(ads);
    ASSERT_TRUE(f.runUntil([a] { return a->IsRewardReady(); }, 3));
    ASSERT_TRUE(f.runUntil([&] { return d.director->timer; }, 3));
    f.frames(1);
    // The note starts hidden, so finding it active later can only be the outcome of the closed
    // video.
    EXPECT_FALSE(parts.offerNote->gameObject().activeSelf());
    ASSERT_TRUE(press("PlayerManager.ActivateRewardX3"));
    // Half a second is well inside the 2 s video, so the close comes before the reward is earned.
    runReal(0.5f);
    ASSERT_TRUE(press(game::mediation::AdScreen::kCloseBinding));
    f.frames(3);
    EXPECT_FALSE(parts.rewardView->activeSelf()) << "a video closed early pays nothing";
    EXPECT_TRUE(parts.offerNote->gameObject().activeSelf());
    EXPECT_EQ(parts.offerNote->gameObject().getComponent<LocalizedLabel>()->key, RewardOffer::kClosedEarlyKey);
}
