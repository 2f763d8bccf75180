/*
 * Builds and reshapes mono float buffers, keeping no state between calls. tone() runs an
 * oscillator sample by sample through an optional low-pass filter and an envelope; melody() calls
 * it for each note and sums the results with mix(). The effects change a buffer in place and may
 * push it past -1..1, because toClip() finally scales it down and converts it to 16 bits.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kRate = static_cast<float>(Synth::kSampleRate);

size_t samplesFor(float seconds) {
    // Written as a negation so that NaN, like zero and negative lengths, gives 0 samples.
    if (!(seconds > 0)) return 0;
    // Ten minutes is far beyond any effect; it keeps a typo from eating the memory.
    return static_cast<size_t>(std::min(seconds, 600.f) * kRate);
}

// Smooths the step of a square or saw wave (PolyBLEP), which keeps high notes from buzzing
// with aliases.
float polyBlep(float t, float dt) {
    // `t` is the phase in [0, 1) and `dt` its step per sample. Only the samples within one step of
    // the wrap are corrected: at t = 0 the result is -1, which moves a saw from -1 to 0, the
    // middle of its jump. With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A two-pole filter (the RBJ cookbook biquad) whose cut-off may move while it runs.
class Biquad {
public:
    Biquad(bool highPass, float q) : highPass_(highPass), q_(std::max(q, 0.1f)) {}
    void setCutoff(float hz) {
        // The upper limit, 19845 Hz, stays below half the sample rate, where the filter formulas
        // stop working.
        const float f = clampf(hz, 10, kRate * 0.45f);
        const float w = 2 * kPi * f / kRate;
        const float alpha = std::sin(w) / (2 * q_);
        const float c = std::cos(w);
        const float a0 = 1 + alpha;
        if (highPass_) {
            b0_ = (1 + c) / 2 / a0;
            b1_ = -(1 + c) / a0;
        } else {
            b0_ = (1 - c) / 2 / a0;
            b1_ = (1 - c) / a0;
        }
        // Only the coefficients change here. The sample history is kept, so a moving cut-off
        // carries on from the current signal instead of restarting.
        b2_ = b0_;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    float run(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    bool highPass_;
    float q_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Level of the envelope at `t` seconds of a sound `total` seconds long.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& e, float total) : total_(std::max(total, 1e-4f)) {
        a_ = std::max(e.attack, 0.f);
        d_ = std::max(e.decay, 0.f);
        r_ = std::max(e.release, 0.f);
        s_ = clampf(e.sustain, 0, 1);
        const float sum = a_ + d_ + r_;
        if (sum > total_) {
            // Attack 0.1, decay 0.1 and release 0.2 in a 0.2 s sound give k = 0.5, so they become
            // 0.05, 0.05 and 0.1.
            const float k = total_ / sum;
            a_ *= k;
            d_ *= k;
            r_ *= k;
        }
        releaseAt_ = total_ - r_;
        // Must come after the times and the sustain level are final, since held() reads them. The
        // release fades from the level reached here, so it starts without a jump.
        releaseLevel_ = held(releaseAt_);
    }
    float at(float t) const {
        if (t >= total_) return 0;
        if (t < releaseAt_ || r_ <= 0) return held(t);
        return releaseLevel_ * (1 - (t - releaseAt_) / r_);
    }

private:
    float held(float t) const {
        // A zero attack or decay makes its test fail, so the division by it is never reached.
        if (t < a_) return t / a_;
        if (t < a_ + d_) return 1 - (1 - s_) * (t - a_) / d_;
        return s_;
    }
    float total_, a_ = 0, d_ = 0, r_ = 0, s_ = 1, releaseAt_ = 0, releaseLevel_ = 0;
};
}  // namespace

float Synth::noteHz(int midi) {
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

Samples Synth::silence(float seconds) {
    return Samples(samplesFor(seconds), 0.f);
}

Samples Synth::tone(const Tone& t) {
    const size_t n = samplesFor(t.duration);
    Samples out(n, 0.f);
    if (n == 0) return out;
    const EnvelopeShape env(t.envelope, t.duration);
    const float f0 = std::max(t.frequency, 0.f);
    // An exponential sweep multiplies by a ratio, so both ends must be above zero.
    const bool sweep = t.frequencyEnd > 0 && f0 > 0;
    const float ratio = sweep ? t.frequencyEnd / f0 : 1.f;
    const bool filtered = t.cutoff > 0;
    const float c0 = t.cutoff;
    const float c1 = t.cutoffEnd > 0 ? t.cutoffEnd : t.cutoff;
    Biquad filter(false, t.resonance);
    if (filtered) filter.setCutoff(c0);
    Random noise(t.seed);
    const float duty = clampf(t.duty, 0.05f, 0.95f);
    const float level = clampf(t.volume, 0, 1);

    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float u = time / t.duration;
        // From 120 Hz to 40 Hz the pitch at half time is 120 * sqrt(1/3), about 69 Hz, so equal
        // times cover equal musical intervals.
        float f = sweep ? f0 * std::pow(ratio, u) : f0;
        if (t.vibratoDepth != 0 && t.vibratoHz > 0)
            f *= std::pow(2.f, t.vibratoDepth * std::sin(2 * kPi * t.vibratoHz * time) / 12.f);
        // At most half a cycle per sample; this also keeps the phase below 1.5, so one subtraction
        // is enough to wrap it.
        const float dt = clampf(f / kRate, 0, 0.5f);

        float v = 0;
        switch (t.wave) {
            case Waveform::Sine:
                v = std::sin(2 * kPi * phase);
                break;
            case Waveform::Square: {
                v = phase < duty ? 1.f : -1.f;
                v += polyBlep(phase, dt);
                // The falling edge lies at phase == duty. The shift moves it to 0, where
                // polyBlep() expects a step, and the minus sign fits a step downwards.
                v -= polyBlep(std::fmod(phase + 1 - duty, 1.f), dt);
                break;
            }
            case Waveform::Saw:
                v = 2 * phase - 1 - polyBlep(phase, dt);
                break;
            case Waveform::Triangle:
                v = 4 * std::fabs(phase - 0.5f) - 1;
                break;
            case Waveform::Noise:
                v = noise.range(-1.f, 1.f);
                break;
        }
        // The phase is accumulated rather than computed from the time, so a changing pitch bends
        // the wave without breaking it.
        phase += dt;
        if (phase >= 1) phase -= 1;

        if (filtered) {
            // Retuning every 32 samples is smooth to the ear and cheap.
            if (c1 != c0 && i % 32 == 0) filter.setCutoff(c0 * std::pow(c1 / c0, u));
            v = filter.run(v);
        }
        out[i] = v * env.at(time) * level;
    }
    return out;
}

Samples Synth::melody(const std::vector<Note>& notes, const Tone& voice) {
    Samples out;
    for (const Note& note : notes) {
        Tone t = voice;
        t.frequency = noteHz(note.midi);
        // Keeps the voice's sweep as a ratio: a voice going from 120 to 40 Hz takes a 440 Hz note
        // down to about 147 Hz.
        if (voice.frequencyEnd > 0 && voice.frequency > 0)
            t.frequencyEnd = t.frequency * voice.frequencyEnd / voice.frequency;
        t.duration = note.length;
        t.volume = clampf(voice.volume * note.volume, 0, 1);
        mix(out, tone(t), 1, note.start);
    }
    return out;
}

void Synth::mix(Samples& into, const Samples& sound, float gainFactor, float atSeconds) {
    const size_t offset = samplesFor(atSeconds);
    // Grows but never shrinks the buffer. An empty sound placed past the end still pads it with
    // silence up to the offset.
    if (into.size() < offset + sound.size()) into.resize(offset + sound.size(), 0.f);
    for (size_t i = 0; i < sound.size(); ++i) into[offset + i] += sound[i] * gainFactor;
}

void Synth::lowPass(Samples& s, float cutoffHz, float resonance) {
    Biquad f(false, resonance);
    f.setCutoff(cutoffHz);
    for (float& v : s) v = f.run(v);
}

void Synth::highPass(Samples& s, float cutoffHz, float resonance) {
    Biquad f(true, resonance);
    f.setCutoff(cutoffHz);
    for (float& v : s) v = f.run(v);
}

void Synth::applyEnvelope(Samples& s, const Envelope& envelope) {
    const float total = static_cast<float>(s.size()) / kRate;
    const EnvelopeShape env(envelope, total);
    for (size_t i = 0; i < s.size(); ++i) s[i] *= env.at(static_cast<float>(i) / kRate);
}

void Synth::distort(Samples& s, float drive) {
    const float d = std::max(drive, 0.01f);
    // Measured before tanh flattens the wave, so that normalize() can bring the level back, up to
    // 1.
    const float before = peak(s);
    if (before <= 0) return;
    for (float& v : s) v = std::tanh(v * d);
    normalize(s, before);
}

void Synth::echo(Samples& s, float delaySeconds, float feedback, float wet) {
    const size_t delay = samplesFor(delaySeconds);
    const float fb = clampf(feedback, 0, 0.95f);
    const float w = clampf(wet, 0, 1);
    if (delay == 0 || fb <= 0 || w <= 0 || s.empty()) return;
    // Enough repeats for the echo to fall below 1% of the sound.
    const int repeats = std::clamp(static_cast<int>(std::ceil(std::log(0.01f) / std::log(fb))), 1, 64);
    // Each repeat reads this untouched copy; reading from `s` would echo the earlier echoes again.
    // Feedback 0.5 gives 7 repeats, and 0.95 would need 90 but is capped at 64.
    const Samples dry = s;
    s.resize(dry.size() + delay * static_cast<size_t>(repeats), 0.f);
    float level = w;
    for (int k = 1; k <= repeats; ++k) {
        const size_t offset = delay * static_cast<size_t>(k);
        for (size_t i = 0; i < dry.size(); ++i) s[offset + i] += dry[i] * level;
        level *= fb;
    }
}

void Synth::gain(Samples& s, float factor) {
    for (float& v : s) v *= factor;
}

float Synth::peak(const Samples& s) {
    float p = 0;
    for (float v : s)
        if (std::isfinite(v)) p = std::max(p, std::fabs(v));
    return p;
}

void Synth::normalize(Samples& s, float target) {
    const float p = peak(s);
    // A silent buffer has no peak to scale by and is left as it is.
    if (p <= 0) return;
    gain(s, clampf(target, 0, 1) / p);
}

SoundClip Synth::toClip(const std::string& name, const Samples& s, float gainFactor) {
    SoundClip clip;
    clip.name = name;
    clip.channels = 1;
    clip.samples.resize(s.size());
    float g = gainFactor;
    const float p = peak(s) * std::fabs(g);
    // Headroom instead of hard clipping: a clipped sample is a click.
    constexpr float kCeiling = 0.98f;
    // A peak of 1.4 at gain 1 lowers the gain to 0.7. Quieter sounds are not raised.
    if (p > kCeiling) g *= kCeiling / p;
    for (size_t i = 0; i < s.size(); ++i) {
        // NaN and infinity become silence, since they have no 16-bit value to round to.
        const float v = std::isfinite(s[i]) ? s[i] * g : 0.f;
        clip.samples[i] = static_cast<int16_t>(std::lround(clampf(v, -1, 1) * 32767.f));
    }
    return clip;
}

}  // namespace engine
