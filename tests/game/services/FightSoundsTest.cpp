// The fight's sounds: every name the scenes play is registered, and each clip is audible,
// unclipped, free of clicks at its ends, short enough for its use and unlike the others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/SoundLibrary.h"
#include "scenes/audio/FightSounds.h"

using scenes::FightSounds;

namespace {

struct Stats {
    float peak = 0;
    float rms = 0;
    int fullScale = 0;  // samples at the 16-bit limit
    float first = 0;    // the first sample
    float tail = 0;     // loudest of the last 2 ms
    float crossingsPerSecond = 0;
};

Stats measure(const engine::SoundClip& c) {
    Stats s;
    double sum = 0;
    int crossings = 0;
    const size_t n = c.samples.size();
    const size_t edge = std::min<size_t>(n / 4, engine::SoundClip::kSampleRate / 500);
    for (size_t i = 0; i < n; ++i) {
        const float v = static_cast<float>(c.samples[i]) / 32767.f;
        s.peak = std::max(s.peak, std::fabs(v));
        sum += static_cast<double>(v) * v;
        if (std::abs(c.samples[i]) >= 32767) ++s.fullScale;
        if (i >= n - edge) s.tail = std::max(s.tail, std::fabs(v));
        if (i > 0 && (c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++crossings;
    }
    s.first = n ? std::fabs(static_cast<float>(c.samples[0]) / 32767.f) : 0;
    s.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(n, 1))));
    s.crossingsPerSecond = static_cast<float>(crossings) / std::max(c.duration(), 1e-3f);
    return s;
}

}  // namespace

TEST(FightSoundsTest, EveryClipIsAudibleUnclippedAndStartsAndEndsQuietly) {
    FightSounds::registerAll();
    for (const char* name : FightSounds::kNames) {
        SCOPED_TRACE(name);
        const engine::SoundClip* clip = engine::SoundLibrary::get(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->empty());
        EXPECT_EQ(clip->channels, 1);
        const Stats s = measure(*clip);
        EXPECT_GT(s.peak, 0.4f);
        EXPECT_LT(s.peak, 0.99f);
        EXPECT_EQ(s.fullScale, 0);
        EXPECT_GT(s.rms, 0.02f);
        // A sound that starts or stops away from silence clicks.
        EXPECT_LT(s.first, 0.02f);
        EXPECT_LT(s.tail, 0.05f);
    }
}

TEST(FightSoundsTest, LengthsSuitWhereTheyPlay) {
    FightSounds::registerAll();
    struct Bound {
        const char* name;
        float min, max;
    };
    // Rapid-fire shots must stay short; jingles may ring out.
    const Bound bounds[] = {{"shot_smg", 0.05f, 0.2f},     {"shot_heavy", 0.1f, 0.35f}, {"click", 0.02f, 0.1f},
                            {"survivor_shot", 0.1f, 0.9f}, {"trap_blast", 0.8f, 2.5f},  {"victory", 1, 3},
                            {"defeat", 1, 3.5f},           {"reload", 0.4f, 1.2f}};
    for (const Bound& b : bounds) {
        const float d = engine::SoundLibrary::get(b.name)->duration();
        EXPECT_GE(d, b.min) << b.name;
        EXPECT_LE(d, b.max) << b.name;
    }
}

TEST(FightSoundsTest, WeaponFamiliesSoundDifferentAndShotNamesFollowTheFamily) {
    FightSounds::registerAll();
    std::set<std::pair<int, int>> signatures;  // length in 10 ms, crossings per 100 per second
    for (const char* family : FightSounds::kShotFamilies) {
        const std::string name = FightSounds::shotFor(family);
        EXPECT_EQ(name, std::string("shot_") + family);
        const engine::SoundClip* clip = engine::SoundLibrary::get(name);
        ASSERT_NE(clip, nullptr) << name;
        const Stats s = measure(*clip);
        signatures.insert({static_cast<int>(clip->duration() * 100), static_cast<int>(s.crossingsPerSecond / 100)});
    }
    EXPECT_EQ(signatures.size(), FightSounds::kShotFamilies.size());
    // The squad's shot is further away: quieter than the avatar's pistol.
    EXPECT_LT(measure(*engine::SoundLibrary::get("survivor_shot")).peak,
              measure(*engine::SoundLibrary::get("shot_pistol")).peak);
}

TEST(FightSoundsTest, RegisteringAgainKeepsTheClipsAlreadyMade) {
    FightSounds::registerAll();
    const uint64_t before = engine::SoundLibrary::serial("trap_blast");
    engine::SoundLibrary::get("trap_blast");
    FightSounds::registerAll();
    EXPECT_EQ(engine::SoundLibrary::serial("trap_blast"), before);
}
