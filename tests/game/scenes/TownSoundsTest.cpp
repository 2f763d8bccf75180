// The town's sounds: every one is registered, audible, unclipped, quiet at both ends (no
// clicks), short enough to follow a tap, and unlike the others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/SoundLibrary.h"
#include "scenes/audio/TownSounds.h"

using scenes::TownSounds;

TEST(TownSoundsTest, EveryClipIsAudibleShortAndClean) {
    TownSounds::registerAll();
    std::set<std::pair<int, int>> signatures;  // length in 10 ms, peak in percent
    for (const char* name : TownSounds::kNames) {
        SCOPED_TRACE(name);
        const engine::SoundClip* clip = engine::SoundLibrary::get(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->empty());
        float peak = 0;
        int fullScale = 0;
        for (int16_t s : clip->samples) {
            peak = std::max(peak, std::fabs(static_cast<float>(s) / 32767.f));
            fullScale += std::abs(s) >= 32767;
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_EQ(fullScale, 0);
        EXPECT_LT(std::fabs(static_cast<float>(clip->samples.front()) / 32767.f), 0.05f);
        EXPECT_LT(std::fabs(static_cast<float>(clip->samples.back()) / 32767.f), 0.05f);
        EXPECT_GT(clip->duration(), 0.05f);
        EXPECT_LT(clip->duration(), 1.5f);
        signatures.insert({static_cast<int>(clip->duration() * 100), static_cast<int>(peak * 100)});
    }
    EXPECT_EQ(signatures.size(), TownSounds::kNames.size());
}
