// Synth: a small sound-effects synthesiser, so the game makes every sound in code. Sounds
// are built as mono float samples at 44100 Hz (nominally -1..1), shaped, mixed and finally
// turned into a SoundClip, which never clips (a too-loud mix is scaled down).
//
//   Tone shot;                       // a gunshot: a burst of filtered noise with a fast decay
//   shot.wave = Waveform::Noise;
//   shot.duration = 0.25f;
//   shot.cutoff = 6000; shot.cutoffEnd = 500;
//   shot.envelope = {0.001f, 0.06f, 0.2f, 0.15f};
//   Samples s = Synth::tone(shot);
//   Synth::mix(s, Synth::tone({.wave = Waveform::Sine, .duration = 0.12f, .frequency = 120, .frequencyEnd = 40}));
//   SoundLibrary::add("shot", Synth::toClip("shot", s));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine {

using Samples = std::vector<float>;

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is a level in [0, 1]. When the three times
// do not fit into a tone's duration they are shortened in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
};

struct Tone {
    Waveform wave = Waveform::Sine;
    float duration = 0.2f;     // seconds, release included
    float frequency = 440;     // Hz at the start (noise ignores it)
    float frequencyEnd = 0;    // Hz at the end, swept exponentially; 0 keeps the start pitch
    float volume = 0.8f;       // peak level in [0, 1]
    float duty = 0.5f;         // square waves: the high part of each cycle
    float cutoff = 0;          // low-pass cut-off in Hz at the start; 0 leaves the tone open
    float cutoffEnd = 0;       // at the end; 0 keeps the start cut-off
    float resonance = 0.707f;  // filter Q; higher rings at the cut-off
    float vibratoHz = 0;       // pitch wobble rate
    float vibratoDepth = 0;    // in semitones
    Envelope envelope{};       // (an initializer, so designated initializers may leave it out)
    uint32_t seed = 1;         // noise: the same seed gives the same sound
};

struct Note {
    int midi = 69;        // 69 is A4 (440 Hz), 60 middle C
    float start = 0;      // seconds from the start of the melody
    float length = 0.2f;  // seconds
    float volume = 1;     // scales the voice's volume
};

class Synth {
public:
    static constexpr int kSampleRate = SoundClip::kSampleRate;

    static Samples tone(const Tone& tone);
    static Samples silence(float seconds);
    static float noteHz(int midi);
    // Each note played with `voice` (its frequency and duration replaced by the note's).
    static Samples melody(const std::vector<Note>& notes, const Tone& voice);

    // Adds `sound` times `gain` into `into` from `atSeconds` on, growing it as needed.
    static void mix(Samples& into, const Samples& sound, float gain = 1, float atSeconds = 0);
    static void lowPass(Samples& s, float cutoffHz, float resonance = 0.707f);
    static void highPass(Samples& s, float cutoffHz, float resonance = 0.707f);
    // Multiplies by the envelope stretched over the whole sound.
    static void applyEnvelope(Samples& s, const Envelope& envelope);
    // Soft saturation: grit for shots and blasts; `drive` 1 is mild, 10 harsh. Keeps the peak.
    static void distort(Samples& s, float drive);
    // Repeats the sound after `delaySeconds`, each time `feedback` as loud, blended by `wet`;
    // the tail is added to the end.
    static void echo(Samples& s, float delaySeconds, float feedback, float wet);
    static void gain(Samples& s, float factor);
    // Scales so that the loudest sample is `peak`.
    static void normalize(Samples& s, float peak = 0.9f);
    static float peak(const Samples& s);

    // 16-bit mono clip; scaled down when the mix would clip.
    static SoundClip toClip(const std::string& name, const Samples& s, float gain = 1);
};

}  // namespace engine
