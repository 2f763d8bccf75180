// Costs of drawing: the software art toolkit (run once per image, at first use), a frame of
// sprites and text through the headless software renderer, and sound synthesis.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// "n" + number, built by appending: GCC 12 at -O3 takes "literal" + temporary for an
// overlapping copy and warns.
std::string numbered(const char* prefix, int i) {
    std::string out = prefix;
    out += std::to_string(i);
    return out;
}

// The canvas is made once and drawn over, so its allocation is not timed. Items are the pixels of
// the whole canvas, not of the circle: 4,096 per pass at size 64.
void BM_CanvasCircle(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    PixelCanvas c(size, size);
    for (auto _ : state) {
        c.fillCircle({size / 2.f, size / 2.f}, size * 0.45f, Color::rgb(90, 140, 60));
        // Marks the pixels as used, so the compiler cannot drop the drawing.
        benchmark::DoNotOptimize(c.image().data());
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_CanvasCircle)->Arg(64)->Arg(256);

void BM_CanvasConcavePolygon(benchmark::State& state) {
    std::vector<Vec2> star;
    for (int i = 0; i < 64; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 64;
        // Odd points lie at 50 and even ones at 120, which makes 32 spikes. The tips reach 128 +
        // 120 = 248, inside the 256-pixel canvas.
        const float r = (i % 2) ? 50.f : 120.f;
        star.push_back({128 + r * std::cos(a), 128 + r * std::sin(a)});
    }
    PixelCanvas c(256, 256);
    for (auto _ : state) {
        c.fillPolygon(star, Color::white(), FillRule::EvenOdd);
        benchmark::DoNotOptimize(c.image().data());
    }
}
BENCHMARK(BM_CanvasConcavePolygon);

void BM_CanvasBackground(benchmark::State& state) {
    // What a full-screen backdrop costs: a gradient sky, glow, noise.
    for (auto _ : state) {
        // Made inside the loop on purpose: a backdrop's cost includes allocating its canvas.
        PixelCanvas c(640, 360);
        c.fillRect({0, 0, 640, 360}, Paint::linear({0, 0}, Color::rgb(6, 9, 18), {0, 360}, Color::rgb(90, 44, 30)));
        c.fillRect(
            {0, 0, 640, 360},
            Paint::radial({400, 280}, 300, Color::rgb(230, 100, 40, 110), Color::clear()).withBlend(BlendMode::Add));
        c.noise({0, 200, 640, 160}, 0.2f, 10, 5);
        benchmark::DoNotOptimize(c.image().data());
    }
}
BENCHMARK(BM_CanvasBackground)->Unit(benchmark::kMillisecond);

void BM_CanvasOutline(benchmark::State& state) {
    PixelCanvas base(128, 128);
    base.fillEllipse({64, 64}, {40, 55}, Color::white());
    for (auto _ : state) {
        // Each pass starts from a fresh copy, since outlining one canvas again and again would
        // work on an already outlined shape. The copy is part of the measured time.
        PixelCanvas c(base.image());
        c.outline(3, Color::black());
        benchmark::DoNotOptimize(c.image().data());
    }
}
BENCHMARK(BM_CanvasOutline)->Unit(benchmark::kMillisecond);

// A frame of the battle: many sprites through the camera into the software renderer.
void BM_HeadlessFrame(benchmark::State& state) {
    Log::setEcho(false);
    HeadlessPlatform platform;
    std::string error;
    if (!platform.init({}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    PixelCanvas art(64, 64);
    art.fillCircle({32, 32}, 28, Color::rgb(120, 170, 90));
    // The name must equal the one given to the sprites below, which find the picture by it.
    ImageLibrary::add("bench.zombie", art.take());
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& go = world.createObject(numbered("z", i));
        // Columns run from -8 to 8 and rows from -4 to 4: sprite 20 lands at (-5, -2). As 17 and 9
        // share no factor, places repeat only after 153 sprites, so the larger run stacks them.
        go.transform().setPosition2({static_cast<float>(i % 17) - 8.f, static_cast<float>(i % 9) - 4.f});
        go.transform().setRotation(static_cast<float>(i * 7 % 360));
        auto& s = go.addComponent<SpriteRenderer>();
        s.image = "bench.zombie";
        // Five layers taken in turn, so creation order is not drawing order.
        s.sortingOrder = i % 5;
    }
    // The world is never stepped, so only drawing is timed.
    for (auto _ : state) platform.render(world);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Labels redrawn every frame: after the first frame each line comes from the text cache.
void BM_CachedText(benchmark::State& state) {
    Log::setEcho(false);
    HeadlessPlatform platform;
    std::string error;
    if (!platform.init({}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    TextStyle style;
    style.size = 28;
    style.outline = 2;
    // The first pass, which fills the cache, is timed too and averaged in with the rest. Building
    // the 20 strings also counts.
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            platform.painter().drawText("Волна " + std::to_string(i), {0, static_cast<float>(i) * 30, 400, 30}, style);
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_CachedText);

// Times the whole path from tone through echo to finished clip. The tone's description is set up
// once, outside the loop.
void BM_SynthBlast(benchmark::State& state) {
    Tone boom;
    boom.wave = Waveform::Noise;
    boom.duration = 0.6f;
    boom.cutoff = 4000;
    boom.cutoffEnd = 80;
    for (auto _ : state) {
        Samples s = Synth::tone(boom);
        Synth::echo(s, 0.09f, 0.4f, 0.5f);
        benchmark::DoNotOptimize(Synth::toClip("blast", s));
    }
}
BENCHMARK(BM_SynthBlast)->Unit(benchmark::kMillisecond);

}  // namespace
