// SoundControl and its HUD controls: muting is a global volume of exactly 0, turning sound
// on restores full volume only from there, and the end of an ad ends a mute.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/ImageLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/services/SoundControl.h"
#include "scenes/battle/SoundButtons.h"
#include "services/AdsFixture.h"

using testsupport::AdsFixture;

// One row of the table: a starting volume, the presses in order, and the volume they must end at.
// The name becomes part of the gtest test name, so it has to be unique and use only letters and
// digits.
struct SwitchCase {
    const char* name;
    float startVolume;
    std::vector<bool> presses;  // true: sound off, false: sound on
    float expected;
};

class SoundSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitchTest, EndsAtTheExpectedVolume) {
    const SwitchCase& c = GetParam();
    engine::World world;
    SoundControl& control = world.createObject("sound").addComponent<SoundControl>();
    world.audio().setVolume(c.startVolume);
    for (bool off : c.presses) off ? control.TurnOffSound() : control.TurnOnSound();
    EXPECT_FLOAT_EQ(world.audio().volume(), c.expected);
    // Muted means a volume of exactly 0, so the expected volume also gives the expected answer
    // here.
    EXPECT_EQ(control.IsMuted(), c.expected == 0);
}

// Turning sound on acts only from 0. A volume of 0.5 stays at 0.5, while a 0 that no press caused
// still goes to 1, so the switch goes by the volume itself and not by a remembered press. Off,
// off, on runs 1, 0, 0, 1: a second mute changes nothing, and a single press undoes both.
INSTANTIATE_TEST_SUITE_P(Presses, SoundSwitchTest,
                         ::testing::Values(SwitchCase{"OnWhileFull", 1, {false}, 1},
                                           SwitchCase{"OnLeavesAPartVolume", 0.5f, {false}, 0.5f},
                                           SwitchCase{"OffFromPartVolume", 0.5f, {true}, 0},
                                           SwitchCase{"OffTwiceThenOn", 1, {true, true, false}, 1},
                                           SwitchCase{"OnThenOffEndsMuted", 1, {false, true}, 0},
                                           SwitchCase{"OnFromSilenceSetElsewhere", 0, {false}, 1}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The volume belongs to the world. The inner block destroys the muted world before the second one
// is made, and any mute kept in static state would show up there.
TEST(SoundSwitchRunTest, ANewRunStartsAtFullVolumeAfterAMute) {
    {
        engine::World first;
        first.createObject("sound").addComponent<SoundControl>().TurnOffSound();
        ASSERT_EQ(first.audio().volume(), 0);
    }
    engine::World second;
    EXPECT_EQ(second.audio().volume(), 1);
}

TEST(SoundSwitchAdTest, FinishingARewardedVideoEndsTheMute) {
    AdsFixture ads;
    AdsMediation& a = ads.bootAds();
    SoundControl& control = ads.world().createObject("sound").addComponent<SoundControl>();
    control.TurnOffSound();
    a.Show_RewardVideo();
    // The 3 s video has run out but its panel is still open, so the mute ends with the video and
    // does not wait for the close control.
    ads.runReal(3.2f);
    EXPECT_FALSE(control.IsMuted());
    EXPECT_EQ(ads.world().audio().volume(), 1);
}

TEST(SoundButtonsTest, HudControlsSwitchSoundThroughTheirBindingsAndShowTheState) {
    AdsFixture ui;  // a world with UI helpers; no ads needed
    engine::World& world = ui.world();
    scenes::SoundButtons parts;
    world.build([&] {
        // The parts are created inside build and copied out, so that the checks below can reach
        // them.
        engine::Canvas& hud = engine::UiFactory::canvas(world, "maincanvas");
        parts = scenes::addSoundButtons(hud.gameObject());
    });
    ui.frames(1);
    ASSERT_NE(parts.control, nullptr);
    EXPECT_EQ(parts.soundOff->binding, "SoundControl.TurnOffSound");
    EXPECT_EQ(parts.soundOn->binding, "SoundControl.TurnOnSound");
    EXPECT_EQ(parts.soundOff->gameObject().name(), "SoundOff");
    EXPECT_EQ(parts.soundOn->gameObject().name(), "SoundOn");
    const engine::Rect off = parts.soundOff->screenRect();
    const engine::Rect on = parts.soundOn->screenRect();
    // The screen is 1280 wide. With the next check this also fixes the order: the off control is
    // on the left and the on control on the right.
    EXPECT_LE(on.x + on.w, 1280);
    EXPECT_LE(off.x + off.w, on.x) << "side by side, not overlapping";
    EXPECT_EQ(parts.soundOn->color, engine::UiTheme::kAccent) << "sound on is lit at the start";

    // Play counts are static and may hold clicks from earlier tests, so they are set back before
    // the first press.
    engine::Audio::resetRecord();
    ASSERT_TRUE(ui.press("SoundControl.TurnOffSound"));
    EXPECT_EQ(world.audio().volume(), 0);
    EXPECT_EQ(parts.soundOff->color, engine::UiTheme::kAccent);
    // Exactly one control is lit at a time, so both colours are checked after the sound goes off.
    EXPECT_NE(parts.soundOn->color, engine::UiTheme::kAccent);

    ASSERT_TRUE(ui.press("SoundControl.TurnOnSound"));
    EXPECT_EQ(world.audio().volume(), 1);
    // Two presses have been made since the reset, yet only one click is on record.
    EXPECT_EQ(engine::Audio::playCount("click"), 1);
    EXPECT_EQ(parts.soundOn->color, engine::UiTheme::kAccent);

    // The two icons are drawn and differ.
    const engine::Bitmap* a = engine::ImageLibrary::get(scenes::SoundButtons::kOnIcon);
    const engine::Bitmap* b = engine::ImageLibrary::get(scenes::SoundButtons::kOffIcon);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A pixel counts as drawn when it is more than half opaque, and as different when that holds
    // in just one of the icons. The loop takes its size from the first icon and reads the second
    // at the same places, so both need the same dimensions.
    int drawn = 0, different = 0;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) {
            drawn += a->get(x, y).toColor().a > 0.5f ? 1 : 0;
            different += (a->get(x, y).toColor().a > 0.5f) != (b->get(x, y).toColor().a > 0.5f) ? 1 : 0;
        }
    EXPECT_GT(drawn, 300);
    EXPECT_GT(different, 100);
}
