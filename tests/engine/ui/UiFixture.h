// UiFixture: a world with helpers to build a small interface and to drive pointers through
// World::step, as the back ends do.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
protected:
    World world;

    GameObject& canvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.addComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // A new object under `parent` carrying a T with the given rect.
    template <class T, class... Args>
    T& add(GameObject& parent, const std::string& name, Rect r, Args&&... args) {
        GameObject& o = world.createObject(name, &parent);
        T& t = o.addComponent<T>(std::forward<Args>(args)...);
        t.rect = r;
        return t;
    }

    void push(PointerPhase phase, float x, float y, int id) { world.input().pushPointer({id, phase, {x, y}}); }
    void step() { world.step(0.016f); }
    void down(float x, float y, int id = 0) {
        push(PointerPhase::Down, x, y, id);
        step();
    }
    void move(float x, float y, int id = 0) {
        push(PointerPhase::Move, x, y, id);
        step();
    }
    void up(float x, float y, int id = 0) {
        push(PointerPhase::Up, x, y, id);
        step();
    }
    void tap(float x, float y, int id = 0) {
        push(PointerPhase::Down, x, y, id);
        push(PointerPhase::Up, x, y, id);
        step();
    }
    void tap(Vec2 p, int id = 0) { tap(p.x, p.y, id); }
};

}  // namespace engine::test
