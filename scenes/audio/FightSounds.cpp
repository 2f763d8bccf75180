/*
 * Synthesises the fight, menu and end-of-round sounds instead of loading recordings. Each recipe
 * builds a buffer of samples from layered tones and noise, may then distort or echo it, and ends
 * by scaling it to a chosen peak. A table ties the recipes to their names, and registerAll hands
 * each name to the sound library with a generator that runs the recipe when it is called. A new
 * sound therefore needs both a name in kNames and an entry in the table under the same spelling.
 */
#include "scenes/audio/FightSounds.h"

#include <functional>
#include <map>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace scenes {

using engine::Envelope;
using engine::Note;
using engine::Samples;
using engine::Synth;
using engine::Tone;
using engine::Waveform;

namespace {

// A burst of noise through a closing low-pass: the body of every shot and blast.
Samples burst(float seconds, float cutoff, float cutoffEnd, Envelope env, uint32_t seed, float volume = 0.9f) {
    // Designated initialisers must follow the order in which Tone declares its fields. The seeds
    // used here (11-31, and 41-46 for the crackles) are all different, so that layered bursts do
    // not repeat the same noise. The filter opens instead of closing if cutoffEnd is the higher
    // value, as in the slide of the reload.
    return Synth::tone({.wave = Waveform::Noise,
                        .duration = seconds,
                        .volume = volume,
                        .cutoff = cutoff,
                        .cutoffEnd = cutoffEnd,
                        .envelope = env,
                        .seed = seed});
}

// A falling sine: the low thump under a shot, a blow or a fall.
Samples thump(float seconds, float from, float to, float volume = 0.9f) {
    // The second and fourth envelope values grow with the length, so short and long thumps keep
    // much the same shape: 0.11 s gives 0.033 and 0.066.
    return Synth::tone({.wave = Waveform::Sine,
                        .duration = seconds,
                        .frequency = from,
                        .frequencyEnd = to,
                        .volume = volume,
                        .envelope = {0.002f, seconds * 0.3f, 0.3f, seconds * 0.6f}});
}

// Belongs at the very end of a recipe, since mixing, distortion and echo all change the peak. The
// peaks also set the sounds against each other, from 0.55 for the survivors' shot to 0.95 for the
// trap blast.
Samples finish(Samples s, float peak) {
    Synth::normalize(s, peak);
    return s;
}

Samples shotPistol() {
    Samples s = burst(0.2f, 7500, 700, {0.001f, 0.04f, 0.18f, 0.12f}, 11);
    // The thump goes in before the distortion, so both layers are driven together and fuse into
    // one bang.
    Synth::mix(s, thump(0.11f, 170, 55), 0.8f);
    Synth::distort(s, 2.5f);
    return finish(s, 0.85f);
}

// The shortest of the shots, and its filter closes only to 2200, so it stays brighter to the end
// than the pistol, which falls to 700.
Samples shotSmg() {
    Samples s = burst(0.11f, 9500, 2200, {0.001f, 0.025f, 0.2f, 0.06f}, 12);
    Synth::mix(s, thump(0.06f, 230, 95), 0.6f);
    Synth::distort(s, 2);
    return finish(s, 0.7f);
}

// Weight comes from a longer, lower thump (95 down to 34) and a harder drive than the pistol's
// 2.5. The echo follows the distortion, so the repeats are not driven again along with the bang.
Samples shotShotgun() {
    Samples s = burst(0.5f, 5200, 260, {0.001f, 0.09f, 0.3f, 0.35f}, 13);
    Synth::mix(s, thump(0.32f, 95, 34), 1.0f);
    Synth::distort(s, 4);
    Synth::echo(s, 0.07f, 0.3f, 0.22f);
    return finish(s, 0.92f);
}

Samples shotRifle() {
    Samples crack = burst(0.06f, 12000, 4000, {0.0005f, 0.015f, 0.2f, 0.04f}, 14);
    // The crack is filtered on its own before it is mixed in. Run on the whole mix, the 1500
    // high-pass would strip out the thump, which lies at 130 and below.
    Synth::highPass(crack, 1500);
    Samples s = burst(0.32f, 8000, 900, {0.001f, 0.05f, 0.22f, 0.22f}, 15);
    Synth::mix(s, crack, 1.2f);
    Synth::mix(s, thump(0.14f, 130, 45), 0.8f);
    Synth::distort(s, 3);
    Synth::echo(s, 0.11f, 0.32f, 0.28f);
    return finish(s, 0.9f);
}

Samples shotHeavy() {
    Samples s = burst(0.24f, 3600, 240, {0.001f, 0.05f, 0.35f, 0.14f}, 16);
    Synth::mix(s, thump(0.22f, 75, 30), 1.1f);
    // A short, low square tone adds harmonics that the sine thump lacks, and its 900 cutoff keeps
    // it from buzzing.
    Synth::mix(s,
               Synth::tone({.wave = Waveform::Square,
                            .duration = 0.07f,
                            .frequency = 58,
                            .frequencyEnd = 40,
                            .volume = 0.5f,
                            .cutoff = 900,
                            .envelope = {0.001f, 0.02f, 0.4f, 0.04f}}),
               0.7f);
    Synth::distort(s, 5);
    return finish(s, 0.9f);
}

Samples shotFlame() {
    // A roar with a slow start and crackles inside it.
    Samples s = burst(0.65f, 1700, 900, {0.07f, 0.1f, 0.75f, 0.28f}, 17, 0.8f);
    // Has to come before the next layer: the saw at 62 lies below this 180 high-pass and would be
    // mostly lost if the filter ran later.
    Synth::highPass(s, 180);
    Synth::mix(s, Synth::tone({.wave = Waveform::Saw,
                               .duration = 0.65f,
                               .frequency = 62,
                               .volume = 0.35f,
                               .cutoff = 400,
                               .vibratoHz = 9,
                               .vibratoDepth = 1.5f,
                               .envelope = {0.08f, 0.1f, 0.7f, 0.28f}}));
    // Start times in seconds. The gaps are uneven, so the crackles form no steady beat, and the
    // last ends at 0.518, inside the 0.65 s roar.
    const float crackles[] = {0.06f, 0.15f, 0.21f, 0.33f, 0.41f, 0.5f};
    uint32_t seed = 40;
    // The seed is raised before use, so the six crackles get 41 to 46 and differ from one another.
    for (float at : crackles)
        Synth::mix(s, burst(0.018f, 6000, 3000, {0.0005f, 0.006f, 0.2f, 0.01f}, ++seed), 0.45f, at);
    return finish(s, 0.8f);
}

Samples shotGauss() {
    // An electric discharge: a falling buzz over a rising whine.
    Samples s = Synth::tone({.wave = Waveform::Square,
                             .duration = 0.3f,
                             .frequency = 1900,
                             .frequencyEnd = 180,
                             .volume = 0.6f,
                             .duty = 0.3f,
                             .cutoff = 6000,
                             .cutoffEnd = 1200,
                             .vibratoHz = 40,
                             .vibratoDepth = 0.8f,
                             .envelope = {0.001f, 0.06f, 0.5f, 0.16f}});
    // Climbs from 600 to 3200 while the buzz drops from 1900 to 180, so the two cross. It ends at
    // 0.22 s and leaves the buzz to finish alone.
    Synth::mix(s, Synth::tone({.wave = Waveform::Sine,
                               .duration = 0.22f,
                               .frequency = 600,
                               .frequencyEnd = 3200,
                               .volume = 0.4f,
                               .envelope = {0.002f, 0.05f, 0.5f, 0.1f}}));
    // A very short noise burst at the start gives the discharge its hard edge.
    Synth::mix(s, burst(0.05f, 9000, 3000, {0.0005f, 0.01f, 0.3f, 0.03f}, 18), 0.6f);
    Synth::echo(s, 0.05f, 0.35f, 0.25f);
    return finish(s, 0.85f);
}

Samples shotLauncher() {
    // The thunk of the tube, then the rocket's hiss as it leaves.
    Samples s = thump(0.18f, 190, 60, 1.0f);
    Synth::mix(s, burst(0.05f, 3000, 800, {0.001f, 0.015f, 0.3f, 0.03f}, 19), 0.7f);
    // Starts 0.04 s late and swells over a further 0.12 s, so the hiss comes up as the thump dies
    // away. Without the slow attack it would blur into the thunk.
    Synth::mix(s, burst(0.45f, 2400, 500, {0.12f, 0.1f, 0.6f, 0.22f}, 20, 0.6f), 0.8f, 0.04f);
    Synth::distort(s, 2);
    return finish(s, 0.88f);
}

// Left without a final scaling because reload sets each click's weight when it mixes it. The noise
// filter closes to half its starting value, 4000 to 2000 for instance, so a higher cutoff makes a
// brighter click.
Samples click(float cutoff, uint32_t seed, float volume = 0.8f) {
    Samples s = burst(0.022f, cutoff, cutoff * 0.5f, {0.0005f, 0.006f, 0.25f, 0.012f}, seed, volume);
    Synth::mix(s, Synth::tone({.wave = Waveform::Triangle,
                               .duration = 0.03f,
                               .frequency = 2400,
                               .frequencyEnd = 1500,
                               .volume = 0.35f,
                               .envelope = {0.0005f, 0.008f, 0.2f, 0.015f}}));
    return s;
}

// The last argument of each mix is a start time in seconds, so the steps can be retimed one by
// one. The first click lasts about 0.03 s and the last begins at 0.66, so this counts on
// Synth::mix to lengthen the buffer.
Samples reload() {
    Samples s = click(4000, 21);                                                               // the catch
    Synth::mix(s, burst(0.09f, 1800, 900, {0.005f, 0.03f, 0.4f, 0.05f}, 22, 0.5f), 1, 0.05f);  // magazine out
    Synth::mix(s, click(3200, 23), 1.1f, 0.32f);                                               // magazine in
    Synth::mix(s, burst(0.1f, 2000, 6500, {0.01f, 0.03f, 0.5f, 0.05f}, 24, 0.5f), 1, 0.55f);   // the slide back
    Synth::mix(s, click(5200, 25), 1.2f, 0.66f);                                               // and home
    return finish(s, 0.75f);
}

// The thump leads at full volume, under noise kept dull by a cutoff of 1100. The falling triangle
// from 240 to 150 gives the knock a pitch.
Samples barricadeHit() {
    Samples s = thump(0.22f, 115, 58, 1.0f);
    Synth::mix(s, burst(0.16f, 1100, 300, {0.001f, 0.03f, 0.3f, 0.1f}, 26, 0.8f), 0.9f);
    Synth::mix(s, Synth::tone({.wave = Waveform::Triangle,
                               .duration = 0.12f,
                               .frequency = 240,
                               .frequencyEnd = 150,
                               .volume = 0.5f,
                               .envelope = {0.001f, 0.03f, 0.3f, 0.07f}}));
    Synth::distort(s, 2);
    return finish(s, 0.85f);
}

// A groan first, then the body landing. The voice is a saw whose filter closes from 900 to 400, so
// it grows more muffled as its pitch sinks.
Samples enemyFall() {
    Samples s = Synth::tone({.wave = Waveform::Saw,
                             .duration = 0.45f,
                             .frequency = 150,
                             .frequencyEnd = 70,
                             .volume = 0.55f,
                             .cutoff = 900,
                             .cutoffEnd = 400,
                             .resonance = 2.5f,
                             .vibratoHz = 6,
                             .vibratoDepth = 0.7f,
                             .envelope = {0.04f, 0.1f, 0.7f, 0.2f}});
    // The thump and the noise after it share the start time 0.38, so they land as one blow; change
    // both together. The groan lasts 0.45 s, so the landing cuts into its tail.
    Synth::mix(s, thump(0.3f, 85, 38, 1.0f), 1.0f, 0.38f);
    Synth::mix(s, burst(0.22f, 650, 200, {0.002f, 0.05f, 0.3f, 0.14f}, 27, 0.8f), 0.8f, 0.38f);
    return finish(s, 0.8f);
}

// The heaviest mix here: the longest noise burst, a thump falling to 24 and the strongest drive,
// 6. The filter sweeps from 4200 to 140, so the blast opens sharp and ends as a rumble.
Samples trapBlast() {
    Samples s = burst(1.25f, 4200, 140, {0.002f, 0.28f, 0.32f, 0.75f}, 28, 1.0f);
    Synth::mix(s, thump(0.85f, 62, 24, 1.0f), 1.2f);
    Synth::distort(s, 6);
    Synth::echo(s, 0.13f, 0.3f, 0.2f);
    return finish(s, 0.95f);
}

Samples trapSpring() {
    // A metal snap, then the spring's wobbling ring.
    Samples s = Synth::tone({.wave = Waveform::Square,
                             .duration = 0.08f,
                             .frequency = 950,
                             .frequencyEnd = 300,
                             .volume = 0.5f,
                             .cutoff = 5000,
                             .envelope = {0.0005f, 0.02f, 0.3f, 0.05f}});
    Synth::mix(s, burst(0.03f, 9000, 5000, {0.0005f, 0.008f, 0.3f, 0.02f}, 29), 0.8f);
    // Begins 0.02 s into the snap, so the strike is heard before the ring. The vibrato of 14 a
    // second makes the wobble, while the pitch itself sags only from 430 to 380.
    Synth::mix(s,
               Synth::tone({.wave = Waveform::Sine,
                            .duration = 0.5f,
                            .frequency = 430,
                            .frequencyEnd = 380,
                            .volume = 0.55f,
                            .vibratoHz = 14,
                            .vibratoDepth = 1.6f,
                            .envelope = {0.002f, 0.12f, 0.35f, 0.3f}}),
               1, 0.02f);
    return finish(s, 0.8f);
}

// Built like the pistol with every setting turned down: the cutoff starts at 3200 instead of 7500,
// the drive is 1.5 instead of 2.5 and the peak 0.55 instead of 0.85.
Samples survivorShot() {
    // Further away than the avatar's pistol: duller, quieter, with the street's echo.
    Samples s = burst(0.18f, 3200, 500, {0.001f, 0.04f, 0.18f, 0.11f}, 30);
    Synth::mix(s, thump(0.1f, 150, 60), 0.6f);
    Synth::distort(s, 1.5f);
    Synth::echo(s, 0.14f, 0.3f, 0.3f);
    return finish(s, 0.55f);
}

// Both parts are rendered whole and laid over each other from time zero, so the notes' own start
// times keep lead and bass together. The bass voice is fixed here; only the lead's differs between
// the jingles.
Samples jingle(const std::vector<Note>& lead, const std::vector<Note>& bass, Tone leadVoice, float peak) {
    Samples s = Synth::melody(lead, leadVoice);
    Synth::mix(
        s, Synth::melody(bass, {.wave = Waveform::Triangle, .volume = 0.6f, .envelope = {0.01f, 0.1f, 0.7f, 0.15f}}));
    Synth::echo(s, 0.16f, 0.25f, 0.18f);
    return finish(s, peak);
}

Samples victory() {
    // A note is a pitch number, a start and a length, with an optional fourth value. Three notes
    // climb 0.14 s apart, then the last three share the start 0.42 and sound as a chord. Lead and
    // bass both end at 0.92 s.
    const std::vector<Note> lead = {{72, 0.0f, 0.14f}, {76, 0.14f, 0.14f},      {79, 0.28f, 0.14f},
                                    {84, 0.42f, 0.5f}, {79, 0.42f, 0.5f, 0.5f}, {76, 0.42f, 0.5f, 0.5f}};
    const std::vector<Note> bass = {{48, 0.0f, 0.4f}, {55, 0.42f, 0.5f}};
    return jingle(lead, bass,
                  {.wave = Waveform::Square,
                   .volume = 0.45f,
                   .duty = 0.25f,
                   .cutoff = 4000,
                   .envelope = {0.005f, 0.06f, 0.6f, 0.12f}},
                  0.8f);
}

Samples defeat() {
    // The pitch steps down by one each time and the last note is held three times as long. It ends
    // at 1.8 s, as does the second bass note (0.6 + 1.2).
    const std::vector<Note> lead = {{67, 0.0f, 0.3f}, {66, 0.3f, 0.3f}, {65, 0.6f, 0.3f}, {64, 0.9f, 0.9f}};
    const std::vector<Note> bass = {{43, 0.0f, 0.6f}, {40, 0.6f, 1.2f}};
    return jingle(lead, bass,
                  {.wave = Waveform::Saw,
                   .volume = 0.45f,
                   .cutoff = 1400,
                   .vibratoHz = 5,
                   .vibratoDepth = 0.25f,
                   .envelope = {0.02f, 0.1f, 0.7f, 0.25f}},
                  0.8f);
}

Samples uiClick() {
    Samples s = Synth::tone({.wave = Waveform::Sine,
                             .duration = 0.04f,
                             .frequency = 1900,
                             .frequencyEnd = 1200,
                             .volume = 0.7f,
                             .envelope = {0.001f, 0.01f, 0.3f, 0.025f}});
    Synth::mix(s, burst(0.012f, 8000, 4000, {0.0005f, 0.004f, 0.2f, 0.006f}, 31, 0.4f));
    return finish(s, 0.6f);
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::map<std::string, std::function<Samples()>>& recipes() {
    static const std::map<std::string, std::function<Samples()>> r = {{"shot_pistol", shotPistol},
                                                                      {"shot_smg", shotSmg},
                                                                      {"shot_shotgun", shotShotgun},
                                                                      {"shot_rifle", shotRifle},
                                                                      {"shot_heavy", shotHeavy},
                                                                      {"shot_flame", shotFlame},
                                                                      {"shot_gauss", shotGauss},
                                                                      {"shot_launcher", shotLauncher},
                                                                      {"reload", reload},
                                                                      {"barricade_hit", barricadeHit},
                                                                      {"enemy_fall", enemyFall},
                                                                      {"trap_blast", trapBlast},
                                                                      {"trap_spring", trapSpring},
                                                                      {"survivor_shot", survivorShot},
                                                                      {"victory", victory},
                                                                      {"defeat", defeat},
                                                                      {"click", uiClick}};
    return r;
}

}  // namespace

void FightSounds::registerAll() {
    for (const char* name : kNames) {
        // Makes a second call harmless, and a sound registered earlier under one of these names is
        // kept.
        if (engine::SoundLibrary::has(name)) continue;
        // at() throws std::out_of_range if kNames holds a name that the table lacks, so a mismatch
        // shows at registration and not when the sound is first wanted.
        const auto& recipe = recipes().at(name);
        // Nothing is synthesised yet. The lambda keeps its own copy of the recipe but only the
        // pointer to the name, so the text in kNames must live as long as the generator.
        engine::SoundLibrary::addGenerator(name, [name, recipe] { return Synth::toClip(name, recipe()); });
    }
}

// Only joins the strings and does not check the result. A name with a recipe comes from pistol,
// smg, shotgun, rifle, heavy, flame, gauss or launcher; the survivors' shot is named the other way
// round and cannot be reached from here.
std::string FightSounds::shotFor(const std::string& family) {
    return "shot_" + family;
}

}  // namespace scenes
