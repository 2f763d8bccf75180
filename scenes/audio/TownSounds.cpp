/*
 * Builds five short hub sounds from layered tones and hands the library one generator per name.
 * Registering computes no samples: a stored lambda later calls make(), which picks the recipe, and
 * the result becomes a clip under the same name. Each recipe ends with normalize, so the number
 * there sets its level against the others, from 0.5 for the eraser to 0.8 for the hammer. The
 * noise seeds are fixed constants, and the recipes share no state.
 */
#include "scenes/audio/TownSounds.h"

#include <functional>
#include <string>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace scenes {

using engine::Note;
using engine::Samples;
using engine::Synth;
using engine::Waveform;

namespace {

Samples mark() {
    // Two quick strokes of filtered noise rising in pitch: a pencil ticking a box.
    Samples s;
    for (int k = 0; k < 2; ++k) {
        // Cutoff is 5000 for the first stroke and 7500 for the second, which makes the rise. Seeds
        // 40 and 41 keep the two from being the same noise twice.
        Samples stroke = Synth::tone({.wave = Waveform::Noise,
                                      .duration = 0.07f,
                                      .volume = 0.6f,
                                      .cutoff = 5000.f + 2500.f * static_cast<float>(k),
                                      .envelope = {0.004f, 0.02f, 0.5f, 0.03f},
                                      .seed = 40u + static_cast<uint32_t>(k)});
        // Filtered before mixing, so each stroke keeps a band from about 1800 up to its own
        // cutoff.
        Synth::highPass(stroke, 1800);
        Synth::mix(s, stroke, 1, 0.09f * static_cast<float>(k));
    }
    Synth::normalize(s, 0.6f);
    return s;
}

Samples unmark() {
    // A soft, lower rub that wobbles: the eraser.
    Samples s = Synth::tone({.wave = Waveform::Noise,
                             .duration = 0.22f,
                             .volume = 0.5f,
                             .cutoff = 1800,
                             .cutoffEnd = 900,
                             .envelope = {0.03f, 0.05f, 0.7f, 0.08f},
                             .seed = 44});
    // The wobble comes from this quiet triangle's 18 Hz vibrato; the noise above only darkens,
    // from 1800 to 900. Both last 0.22 s.
    Synth::mix(s, Synth::tone({.wave = Waveform::Triangle,
                               .duration = 0.22f,
                               .frequency = 140,
                               .volume = 0.2f,
                               .vibratoHz = 18,
                               .vibratoDepth = 3}));
    Synth::normalize(s, 0.5f);
    return s;
}

Samples search() {
    // Boxes shoved and drawers pulled, then a bright two-note find.
    Samples s;
    for (int k = 0; k < 4; ++k) {
        // k % 2 alternates the cutoff between 1400 and 1800, so the four knocks don't sound like
        // one repeated.
        Samples knock = Synth::tone({.wave = Waveform::Noise,
                                     .duration = 0.1f,
                                     .volume = 0.7f,
                                     .cutoff = 1400.f + 400.f * static_cast<float>(k % 2),
                                     .cutoffEnd = 300,
                                     .envelope = {0.002f, 0.03f, 0.3f, 0.05f},
                                     .seed = 50u + static_cast<uint32_t>(k)});
        Synth::mix(s, knock, 1, 0.11f * static_cast<float>(k));
    }
    const Samples chime =
        Synth::melody({{79, 0, 0.12f}, {86, 0.1f, 0.3f}},
                      {.wave = Waveform::Sine, .volume = 0.5f, .envelope = {0.003f, 0.05f, 0.5f, 0.2f}});
    // The last knock starts at 0.33 s and lasts 0.1 s, so a chime at 0.5 s comes in just after the
    // rummaging.
    Synth::mix(s, chime, 0.9f, 0.5f);
    Synth::normalize(s, 0.75f);
    return s;
}

Samples purchase() {
    // Two hammer knocks on a plank.
    Samples s;
    for (int k = 0; k < 2; ++k) {
        Samples knock = Synth::tone({.wave = Waveform::Sine,
                                     .duration = 0.12f,
                                     .frequency = 220,
                                     .frequencyEnd = 90,
                                     .volume = 0.9f,
                                     .envelope = {0.001f, 0.03f, 0.2f, 0.07f}});
        // The noise click goes into the knock before the knock goes into s, so both layers share
        // one start time, 0 or 0.18 s.
        Synth::mix(knock, Synth::tone({.wave = Waveform::Noise,
                                       .duration = 0.05f,
                                       .volume = 0.5f,
                                       .cutoff = 3000,
                                       .envelope = {0.001f, 0.01f, 0.2f, 0.03f},
                                       .seed = 60u + static_cast<uint32_t>(k)}));
        Synth::mix(s, knock, 1, 0.18f * static_cast<float>(k));
    }
    Synth::normalize(s, 0.8f);
    return s;
}

Samples coins() {
    // A handful of coins: quick high bell notes, slightly detuned.
    const std::vector<Note> notes = {
        {88, 0, 0.12f}, {91, 0.06f, 0.12f, 0.8f}, {93, 0.13f, 0.14f, 0.7f}, {96, 0.2f, 0.25f, 0.6f}};
    // Each note starts before the one before it ends (the first lasts to 0.12 s, the second enters
    // at 0.06 s), which blends them into a handful.
    Samples s =
        Synth::melody(notes, {.wave = Waveform::Triangle, .volume = 0.45f, .envelope = {0.002f, 0.04f, 0.3f, 0.12f}});
    Synth::normalize(s, 0.6f);
    return s;
}

// A name that matches no branch gets the coins, so a new entry in kNames needs its own line here.
Samples make(const std::string& name) {
    if (name == TownSounds::kMark) return mark();
    if (name == TownSounds::kUnmark) return unmark();
    if (name == TownSounds::kSearch) return search();
    if (name == TownSounds::kPurchase) return purchase();
    return coins();
}

}  // namespace

void TownSounds::registerAll() {
    for (const char* name : kNames) {
        if (engine::SoundLibrary::has(name)) continue;
        const std::string n = name;
        // The lambda holds its own copy of the name, since it runs after this loop has ended.
        engine::SoundLibrary::addGenerator(n, [n] { return Synth::toClip(n, make(n)); });
    }
}

}  // namespace scenes
