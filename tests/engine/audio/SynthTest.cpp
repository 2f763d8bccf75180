// Synth: the sounds it makes are audible, clean at the ends, never clipped, and repeatable.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// The default end of SIZE_MAX is cut to the buffer's size, so it means "to the end". The sum is
// kept in double because many small squares would lose precision in a float. An empty range gives
// 0 instead of dividing by zero.
float rms(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.f;
}

// Zero counts as positive, so -0.1, 0, 0.1 is one crossing, not two. The loop starts one past
// `from` because it compares a sample with the one before it.
int zeroCrossings(const Samples& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(SynthTest, EveryWaveformIsAudibleAndStartsAndEndsQuietly) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle, Waveform::Noise}) {
        // The trace adds the waveform's number to a failure, which the loop would otherwise hide.
        SCOPED_TRACE(static_cast<int>(w));
        Tone t;
        t.wave = w;
        t.duration = 0.3f;
        const Samples s = Synth::tone(t);
        ASSERT_EQ(s.size(), static_cast<size_t>(0.3f * Synth::kSampleRate));
        EXPECT_GT(rms(s), 0.1f);
        EXPECT_LE(Synth::peak(s), 1.05f);
        EXPECT_LT(std::fabs(s.front()), 0.01f) << "no click at the start";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << "no click at the end";
    }
}

TEST(SynthTest, PitchSweepsFromStartToEnd) {
    Tone t;
    t.duration = 0.5f;
    t.frequency = 2000;
    t.frequencyEnd = 200;
    // Full level with ramps of just 0.01 s keeps the envelope out of the two stretches measured
    // below.
    t.envelope = {0.01f, 0, 1, 0.01f};
    const Samples s = Synth::tone(t);
    const size_t tenth = s.size() / 10;
    // The stretches are centred on 15% and 85% of the tone. A sweep by equal ratios is near 1416
    // Hz and 282 Hz there, about five to one. A straight-line sweep would give 1730 Hz and 470 Hz,
    // under the factor of four asked for.
    const int early = zeroCrossings(s, tenth, 2 * tenth);
    const int late = zeroCrossings(s, 8 * tenth, 9 * tenth);
    EXPECT_GT(early, late * 4);
}

TEST(SynthTest, LowPassTakesTheHissOut) {
    Tone t;
    t.wave = Waveform::Noise;
    t.duration = 0.3f;
    const Samples open = Synth::tone(t);
    // The seed is unchanged, so both tones start from the same noise and differ by the filter
    // alone.
    t.cutoff = 500;
    const Samples muffled = Synth::tone(t);
    const size_t n = open.size();
    EXPECT_LT(zeroCrossings(muffled, 0, n) * 4, zeroCrossings(open, 0, n));

    Samples copy = open;
    Synth::lowPass(copy, 300);
    EXPECT_LT(rms(copy), rms(open) * 0.6f);
    // This filters the already muffled copy, so little is left: the first filter took the highs
    // and this one takes the lows.
    Synth::highPass(copy, 5000);
    EXPECT_LT(rms(copy), rms(open) * 0.2f);
}

TEST(SynthTest, EnvelopeShapesTheLevel) {
    Tone t;
    t.duration = 1;
    t.volume = 1;
    t.envelope = {0.1f, 0.1f, 0.5f, 0.2f};
    const Samples s = Synth::tone(t);
    const size_t rate = Synth::kSampleRate;
    // The window from 0.4 s to 0.7 s lies after the first two stages (0.1 + 0.1 s) and before the
    // release at 0.8 s. A sine of peak 0.5 has an rms of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(rms(s, rate * 4 / 10, rate * 7 / 10), 0.5f / std::sqrt(2.f), 0.02f) << "the sustain level";
    EXPECT_LT(rms(s, 0, rate / 50), 0.1f) << "the attack rises from silence";
    EXPECT_LT(rms(s, rate * 97 / 100, rate), 0.05f) << "the release falls to silence";

    // Envelope times longer than the tone shrink to fit it.
    Tone shortTone = t;
    shortTone.duration = 0.1f;
    // The stages ask for 3 s in a 0.1 s tone. Unshrunk, a straight attack would get to just 0.1 of
    // full level, below the 0.3 checked here.
    shortTone.envelope = {1, 1, 0.5f, 1};
    const Samples brief = Synth::tone(shortTone);
    EXPECT_GT(Synth::peak(brief), 0.3f);
    EXPECT_LT(std::fabs(brief.back()), 0.01f);
}

TEST(SynthTest, LoudMixesBecomeClipsWithoutClipping) {
    Tone boom;
    boom.wave = Waveform::Noise;
    boom.volume = 1;
    boom.duration = 0.4f;
    boom.cutoff = 3000;
    boom.cutoffEnd = 80;
    boom.resonance = 4;
    Samples s = Synth::tone(boom);
    Synth::mix(s, Synth::tone({.wave = Waveform::Square, .duration = 0.3f, .frequency = 60, .volume = 1}), 1.5f);
    // The last argument is the start time: 0.1 s plus 0.2 s ends inside the 0.4 s boom, so the mix
    // doesn't grow.
    Synth::mix(s, Synth::tone({.wave = Waveform::Saw, .duration = 0.2f, .frequency = 110, .volume = 1}), 1, 0.1f);
    Synth::distort(s, 6);
    Synth::echo(s, 0.08f, 0.5f, 0.6f);
    ASSERT_GT(Synth::peak(s), 1.f) << "the mix is meant to be too loud";

    const SoundClip clip = Synth::toClip("boom", s, 2);
    EXPECT_EQ(clip.name, "boom");
    EXPECT_EQ(clip.channels, 1);
    ASSERT_EQ(clip.samples.size(), s.size());
    int loudest = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (int16_t v : clip.samples) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    EXPECT_GT(loudest, 20000) << "scaled down, not crushed";
    EXPECT_LT(loudest, 32767);
}

TEST(SynthTest, MelodiesMixAndNoiseRepeats) {
    Tone voice;
    voice.wave = Waveform::Triangle;
    // An entry is a note number, a start and a length in seconds; the last note ends at 0.4 + 0.4
    // = 0.8 s.
    const Samples tune = Synth::melody({{60, 0, 0.2f}, {64, 0.2f, 0.2f}, {67, 0.4f, 0.4f}}, voice);
    // Start and length are cut to whole samples separately and then added, so the expected size
    // does the same.
    EXPECT_EQ(tune.size(),
              static_cast<size_t>(0.4f * Synth::kSampleRate) + static_cast<size_t>(0.4f * Synth::kSampleRate));
    EXPECT_GT(rms(tune, tune.size() / 2, tune.size()), 0.05f);
    EXPECT_FLOAT_EQ(Synth::noteHz(69), 440);
    // Twelve notes up is an octave, which doubles the frequency.
    EXPECT_NEAR(Synth::noteHz(81), 880, 1e-2);

    Tone n;
    n.wave = Waveform::Noise;
    n.seed = 5;
    const Samples a = Synth::tone(n), b = Synth::tone(n);
    n.seed = 6;
    const Samples c = Synth::tone(n);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    Samples base = Synth::silence(0.1f);
    Synth::mix(base, a, 1, 0.5f);
    // Mixing past the end grows the base: 0.1 s of silence becomes 0.5 s plus the whole of the
    // added sound.
    EXPECT_EQ(base.size(), static_cast<size_t>(0.5f * Synth::kSampleRate) + a.size());
    EXPECT_TRUE(Synth::tone({.duration = -1}).empty());
}

}  // namespace
