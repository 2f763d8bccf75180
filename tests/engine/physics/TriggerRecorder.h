// Test helpers for the physics tests: a component that writes every trigger call it gets
// into a shared list ("self enter other"), with optional actions run from the calls, and a
// fixture that builds trigger objects in a fresh world.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using Calls = std::vector<std::string>;

// Each call is logged before its action runs, so the entry is in the list even when the action
// destroys objects or loads another scene.
class TriggerRecorder : public engine::Component {
public:
    // Not owned: the list must stay alive for as long as this recorder can be called. While it is
    // null nothing is written, but the actions still run.
    Calls* calls = nullptr;
    std::function<void(engine::GameObject& other)> onEnter;
    std::function<void(engine::GameObject& other)> onStay;
    std::function<void(engine::GameObject& other)> onExit;

    void OnTriggerEnter2D(engine::GameObject& other) override {
        record("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(engine::GameObject& other) override {
        record("stay", other);
        if (onStay) onStay(other);
    }
    void OnTriggerExit2D(engine::GameObject& other) override {
        record("exit", other);
        if (onExit) onExit(other);
    }

private:
    // The receiver comes first: when a hears about b the entry is "a enter b". Tests that split
    // entries at the first two spaces need object names without spaces.
    void record(const char* kind, engine::GameObject& other) {
        if (calls) calls->push_back(gameObject().name() + " " + kind + " " + other.name());
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    engine::World world;
    Calls calls;

    engine::GameObject& object(const std::string& name, engine::Vec2 position, engine::GameObject* parent = nullptr) {
        engine::GameObject& go = world.createObject(name, parent);
        go.transform().setPosition2(position);
        go.addComponent<TriggerRecorder>().calls = &calls;
        return go;
    }
    // The collider is added after the recorder, and the order of these calls in a test fixes the
    // order in which its pairs are reported.
    engine::GameObject& circle(const std::string& name, engine::Vec2 position, float radius,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& go = object(name, position, parent);
        go.addComponent<engine::CircleCollider2D>().radius = radius;
        return go;
    }
    engine::GameObject& box(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& go = object(name, position, parent);
        go.addComponent<engine::BoxCollider2D>().size = size;
        return go;
    }
    // Dereferences without a check, so the object must carry a recorder, as those built by object,
    // circle and box do.
    static TriggerRecorder& recorder(engine::GameObject& go) { return *go.getComponent<TriggerRecorder>(); }

    // One frame holding exactly one physics step.
    void fixedStep() { world.step(engine::Time::kFixedStep); }
    // Hands over the list and leaves it empty, so each result holds only the calls since the last
    // take.
    Calls take() { return std::exchange(calls, {}); }
    // Compares whole entries, so "zombie enter bullet1" does not count "zombie enter bullet10".
    static long count(const Calls& list, const std::string& entry) {
        return std::count(list.begin(), list.end(), entry);
    }
};

}  // namespace physics_test
