// The novice player's limits: it notices an enemy only after it has been on screen for the
// reaction time (and afresh after it left the screen), its aim finger lands off the target
// and reaches it within the correction time, its trigger finger fires bursts with pauses,
// its thumb swings no faster than set and no further than its reach, and settings from the
// world replace the defaults only when they are sane numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "scenes/battle/NoviceHand.h"

namespace {

using engine::Vec2;
using scenes::NoviceHand;

constexpr float kFrame = 1.f / 60.f;

TEST(NoviceHand, NoticesAnEnemyOnlyAfterTheReactionTime) {
    engine::World world;
    engine::GameObject& a = world.createObject("a");
    engine::GameObject& b = world.createObject("b");
    NoviceHand hand(NoviceHand::Settings{}, 3);
    const double notice = hand.settings().noticeSeconds;

    hand.look({&a}, 10.0);
    EXPECT_FALSE(hand.noticed(&a, 10.0));
    EXPECT_FALSE(hand.noticed(&a, 10.0 + notice - 0.01));
    EXPECT_TRUE(hand.noticed(&a, 10.0 + notice));
    EXPECT_FALSE(hand.noticed(&b, 11.0)) << "never on screen, never seen";

    // Off the screen for a frame: seen anew when it comes back.
    hand.look({&b}, 11.0);
    hand.look({&a, &b}, 11.1);
    EXPECT_FALSE(hand.noticed(&a, 11.2));
    EXPECT_TRUE(hand.noticed(&a, 11.1 + notice));
    EXPECT_TRUE(hand.noticed(&b, 11.0 + notice));
}

TEST(NoviceHand, LullCountsOnlyWhileNothingIsNoticed) {
    NoviceHand hand(NoviceHand::Settings{}, 3);
    hand.passTime(0.5f, false);
    hand.passTime(0.5f, false);
    EXPECT_FLOAT_EQ(hand.lull(), 1.f);
    hand.passTime(0.1f, true);
    EXPECT_FLOAT_EQ(hand.lull(), 0.f);
}

TEST(NoviceHand, AimFingerLandsOffTheTargetAndSlidesOntoIt) {
    NoviceHand::Settings s;
    const float most = s.aimError * engine::CameraView::kScreenHeight;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        NoviceHand hand(s, seed);
        const Vec2 target{900, 300};
        hand.land();
        const float landed = Vec2::distance(hand.finger(target, 0), target);
        EXPECT_GE(landed, most * 0.5f - 0.01f) << "seed " << seed;
        EXPECT_LE(landed, most + 0.01f) << "seed " << seed;

        // Halfway through the correction the error is about halved; then it is gone, also
        // for a target that walked meanwhile.
        const float half = Vec2::distance(hand.finger(target, s.aimCorrectSeconds / 2), target);
        EXPECT_NEAR(half, landed / 2, 0.5f);
        const Vec2 walked{880, 300};
        EXPECT_LT(Vec2::distance(hand.finger(walked, s.aimCorrectSeconds / 2 + 0.01f), walked), 0.01f);
    }
}

TEST(NoviceHand, TriggerFiresBurstsWithPauses) {
    NoviceHand::Settings s;
    s.burstShots = 3;
    s.burstPauseSeconds = 0.5f;
    NoviceHand hand(s, 9);
    EXPECT_FALSE(hand.trigger(false, false, kFrame)) << "nothing to shoot at";
    // Three shots, each seen a frame after the weapon fired it.
    int shots = 0;
    for (int f = 0; f < 20 && shots < 3; ++f) {
        const bool shot = f % 5 == 4;
        shots += shot;
        const bool hold = hand.trigger(true, shot, kFrame);
        EXPECT_EQ(hold, shots < 3) << "frame " << f;
    }
    // Lifted for the pause (0.7 to 1.3 times the setting), then a new burst.
    float lifted = 0;
    while (!hand.trigger(true, false, kFrame) && lifted < 2) lifted += kFrame;
    EXPECT_GE(lifted, 0.7f * s.burstPauseSeconds - kFrame);
    EXPECT_LE(lifted, 1.3f * s.burstPauseSeconds + kFrame);
    // Letting go between targets starts the next burst afresh.
    EXPECT_TRUE(hand.trigger(true, true, kFrame));
    EXPECT_FALSE(hand.trigger(false, false, kFrame));
    EXPECT_TRUE(hand.trigger(true, true, kFrame));
    EXPECT_TRUE(hand.trigger(true, true, kFrame));
    EXPECT_FALSE(hand.trigger(true, true, kFrame)) << "the third shot of the new burst";
}

TEST(NoviceHand, ThumbSwingsNoFasterAndNoFurtherThanSet) {
    NoviceHand::Settings s;
    s.thumbSeconds = 0.3f;
    s.thumbReach = 0.9f;
    NoviceHand hand(s, 1);
    Vec2 at;
    int frames = 0;
    while (at.y < 0.9f - 1e-4f && frames < 100) {
        const Vec2 before = at;
        at = hand.thumb({0, 1}, kFrame);
        EXPECT_LE(Vec2::distance(before, at), kFrame / s.thumbSeconds + 1e-5f);
        ++frames;
    }
    EXPECT_NEAR(at.y, 0.9f, 1e-4f) << "held at its reach, not at full deflection";
    EXPECT_NEAR(frames * kFrame, 0.9f * s.thumbSeconds, 2 * kFrame);
    // Diagonal wishes are cut to the reach too.
    for (int f = 0; f < 60; ++f) at = hand.thumb({1, 1}, kFrame);
    EXPECT_NEAR(at.length(), 0.9f, 1e-4f);
}

TEST(NoviceHand, SettingsComeFromTheWorldWhenSane) {
    struct Case {
        const char* value;
        float expected;
    };
    const Case cases[] = {
        {"0.5", 0.5f},    // a sane value
        {"", 0.35f},      // unset: the default
        {"soon", 0.35f},  // not a number
        {"0.5s", 0.35f},  // trailing text
        {"-1", 0.35f},    // below the range
        {"90", 0.35f},    // above the range
        {"nan", 0.35f},
    };
    for (const Case& c : cases) {
        engine::World world;
        if (*c.value) world.setSetting(NoviceHand::kSettingNotice, c.value);
        world.setSetting(NoviceHand::kSettingBurstShots, "5");
        const NoviceHand::Settings s = NoviceHand::fromWorld(world);
        EXPECT_FLOAT_EQ(s.noticeSeconds, c.expected) << "'" << c.value << "'";
        EXPECT_EQ(s.burstShots, 5);
        EXPECT_FLOAT_EQ(s.aimCorrectSeconds, NoviceHand::Settings{}.aimCorrectSeconds);
    }
}

}  // namespace
