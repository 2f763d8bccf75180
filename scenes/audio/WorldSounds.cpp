/*
 * Registers the map, car and page sounds, together with the whole fight set, as generators that
 * synthesise on demand. Each recipe is a plain function returning samples, and a table ties it to
 * its name, so a new sound takes one function and one row. Effects that change the level, such as
 * echo, distortion and filtering, come before the final normalize, which then fixes the loudness.
 */
#include "scenes/audio/WorldSounds.h"

#include <functional>
#include <map>
#include <string>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "scenes/audio/FightSounds.h"

namespace scenes {

using engine::Envelope;
using engine::Samples;
using engine::Synth;
using engine::Waveform;

namespace {

Samples mapOpen() {
    // Wind over open land, then two falling horn notes: the road ahead.
    Samples s = Synth::tone({.wave = Waveform::Noise,
                             .duration = 1.1f,
                             .volume = 0.35f,
                             .cutoff = 500,
                             .cutoffEnd = 1400,
                             .envelope = {0.35f, 0.2f, 0.6f, 0.5f},
                             .seed = 5});
    // No pitch or length is set here: the notes given to melody carry them. Designated
    // initialisers must keep the order in which the fields are declared.
    const engine::Tone horn{.wave = Waveform::Saw,
                            .volume = 0.45f,
                            .cutoff = 1400,
                            .cutoffEnd = 700,
                            .vibratoHz = 5,
                            .vibratoDepth = 0.08f,
                            .envelope = {0.04f, 0.1f, 0.7f, 0.2f}};
    // The first note runs from 0.15 to 0.5 s and the second from 0.5 to 1.05 s, so both sit inside
    // the 1.1 s of wind.
    Synth::mix(s, Synth::melody({{62, 0.15f, 0.35f, 1}, {57, 0.5f, 0.55f, 0.9f}}, horn));
    Synth::echo(s, 0.18f, 0.3f, 0.3f);
    Synth::normalize(s, 0.7f);
    return s;
}

Samples carGo() {
    // The starter, then an engine whose pitch climbs as the car pulls away.
    Samples s = Synth::tone({.wave = Waveform::Square,
                             .duration = 0.35f,
                             .frequency = 28,
                             .frequencyEnd = 34,
                             .volume = 0.5f,
                             .duty = 0.3f,
                             .cutoff = 500,
                             .envelope = {0.01f, 0.05f, 0.8f, 0.05f}});
    Samples engineNote = Synth::tone({.wave = Waveform::Saw,
                                      .duration = 1.6f,
                                      .frequency = 45,
                                      .frequencyEnd = 95,
                                      .volume = 0.7f,
                                      .cutoff = 600,
                                      .cutoffEnd = 1100,
                                      .vibratoHz = 11,
                                      .vibratoDepth = 0.5f,
                                      .envelope = {0.08f, 0.2f, 0.8f, 0.6f}});
    // Starting at 0.3 s, the engine overlaps the last 0.05 s of the starter, which leaves no gap
    // between them.
    Synth::mix(s, engineNote, 1, 0.3f);
    // Road noise with the engine's start, length and release, so that the two fade out together.
    Synth::mix(s,
               Synth::tone({.wave = Waveform::Noise,
                            .duration = 1.6f,
                            .volume = 0.25f,
                            .cutoff = 300,
                            .cutoffEnd = 700,
                            .envelope = {0.1f, 0.2f, 0.7f, 0.6f},
                            .seed = 9}),
               1, 0.3f);
    // Applied to the finished mix, so starter, engine and road noise are roughened as one sound.
    Synth::distort(s, 2);
    Synth::normalize(s, 0.75f);
    return s;
}

// The falling cutoff and the fixed high-pass squeeze the noise from about 900-5000 down to
// 900-1800, which gives the flick. At 0.45 it is the quietest of the three.
Samples pageTurn() {
    Samples s = Synth::tone({.wave = Waveform::Noise,
                             .duration = 0.14f,
                             .volume = 0.5f,
                             .cutoff = 5000,
                             .cutoffEnd = 1800,
                             .envelope = {0.01f, 0.04f, 0.4f, 0.07f},
                             .seed = 17});
    Synth::highPass(s, 900);
    Synth::normalize(s, 0.45f);
    return s;
}

}  // namespace

void WorldSounds::registerAll() {
    // Callers that register only the world sounds still get the controls' click this way.
    FightSounds::registerAll();
    // Static, so the table is built on the first call only.
    static const std::map<std::string, std::function<Samples()>> recipes = {
        {"map_open", mapOpen}, {"car_go", carGo}, {"page_turn", pageTurn}};
    for (const auto& [name, recipe] : recipes) {
        if (engine::SoundLibrary::has(name)) continue;
        // The captures copy the name and the function out of the table entry, so the generator
        // holds no reference to the loop's bindings.
        engine::SoundLibrary::addGenerator(name,
                                           [name = name, recipe = recipe] { return Synth::toClip(name, recipe()); });
    }
}

}  // namespace scenes
