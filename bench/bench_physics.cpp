// Trigger physics throughput: a battle-sized field of 300 moving circles (bullets and
// enemies, each with a Rigidbody2D and a component that hears its trigger calls) over 20
// static boxes (traps and lane zones), stepped as the world does it. Also the cost of an
// overlap query (an explosion) in the same field.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

class TriggerCounter : public Component {
public:
    long* calls = nullptr;
    void OnTriggerEnter2D(GameObject&) override { ++*calls; }
    void OnTriggerStay2D(GameObject&) override { ++*calls; }
    void OnTriggerExit2D(GameObject&) override { ++*calls; }
};

constexpr float kHalfWidth = 10;  // the field is 20 x 10 world units

struct Field {
    World world;
    std::vector<GameObject*> movers;
    long calls = 0;

    Field(int circles, int boxes) {
        Random& r = world.random();
        r.seed(7);
        for (int i = 0; i < boxes; ++i) {
            GameObject& go = world.createObject("trap");
            go.transform().setPosition2({r.range(-kHalfWidth, kHalfWidth), r.range(-4.5f, 4.5f)});
            go.addComponent<BoxCollider2D>().size = {r.range(0.5f, 2.f), r.range(0.5f, 1.5f)};
            go.addComponent<TriggerCounter>().calls = &calls;
        }
        for (int i = 0; i < circles; ++i) {
            GameObject& go = world.createObject("mover");
            go.transform().setPosition2({r.range(-kHalfWidth, kHalfWidth), r.range(-4.5f, 4.5f)});
            go.addComponent<CircleCollider2D>().radius = r.range(0.1f, 0.4f);
            go.addComponent<Rigidbody2D>().velocity = {r.range(-8.f, 8.f), r.range(-0.5f, 0.5f)};
            go.addComponent<TriggerCounter>().calls = &calls;
            movers.push_back(&go);
        }
    }

    // Movers leaving the field come back on the other side, as new waves would.
    void wrap() {
        for (GameObject* go : movers) {
            Vec2 p = go->transform().position2();
            if (p.x > kHalfWidth)
                p.x -= 2 * kHalfWidth;
            else if (p.x < -kHalfWidth)
                p.x += 2 * kHalfWidth;
            else
                continue;
            go->transform().setPosition2(p);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 20);
    PhysicsWorld& physics = field.world.physics();
    for (int i = 0; i < 50; ++i) physics.step(Time::kFixedStep);  // settle the broadphase
    field.calls = 0;
    long pairs = 0;
    for (auto _ : state) {
        physics.step(Time::kFixedStep);
        field.wrap();
        pairs += physics.touchingPairCount();
    }
    state.SetItemsProcessed(state.iterations());  // items = physics steps
    state.counters["touching_pairs"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
    state.counters["trigger_calls"] =
        benchmark::Counter(static_cast<double>(field.calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircle(benchmark::State& state) {
    Field field(300, 20);
    PhysicsWorld& physics = field.world.physics();
    physics.step(Time::kFixedStep);
    Random& r = field.world.random();
    size_t found = 0;
    for (auto _ : state) {
        const Vec2 c{r.range(-kHalfWidth, kHalfWidth), r.range(-4.5f, 4.5f)};
        found += physics.overlapCircle(c, 1.5f).size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapCircle)->Unit(benchmark::kMicrosecond);

}  // namespace
