/*
 * Keeps local values as the source of truth and derives the world values only when read. A read
 * climbs the parents until it meets a fresh transform or a root, then fills in the values on the
 * way back down. A write in world terms is converted into the parent's frame and passed to the
 * local setter, which marks the subtree stale.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

void Transform::invalidate() {
    if (stale_) return;
    stale_ = true;
    for (const auto& ch : owner_.children()) ch->transform().invalidate();
}

const Transform::World& Transform::world() const {
    if (!stale_) return world_;
    const GameObject* p = owner_.parent();
    if (!p) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        const World& f = p->transform().world();
        // The parent's scale applies before its rotation: local (1, 0) under a parent at (5, 0)
        // with scale (2, 1) turned by 180 degrees becomes (2, 0), then (-2, 0), then (3, 0).
        const Vec2 scaled{localPosition_.x * f.scale.x, localPosition_.y * f.scale.y};
        world_.position = {f.position.xy() + rotate(scaled, f.rotation), f.position.z + localPosition_.z};
        world_.rotation = localRotation_ + f.rotation;
        world_.scale = {localScale_.x * f.scale.x, localScale_.y * f.scale.y};
    }
    stale_ = false;
    return world_;
}

Vec3 Transform::position() const {
    return world().position;
}

void Transform::setPosition(Vec3 p) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(p);
        return;
    }
    const World& f = parent->transform().world();
    const Vec2 unrotated = rotate(p.xy() - f.position.xy(), -f.rotation);
    // An axis the parent scales by zero cannot be divided back, so its offset is stored undivided.
    const float sx = f.scale.x != 0 ? f.scale.x : 1;
    const float sy = f.scale.y != 0 ? f.scale.y : 1;
    setLocalPosition({unrotated.x / sx, unrotated.y / sy, p.z - f.position.z});
}

float Transform::rotation() const {
    return world().rotation;
}

void Transform::setRotation(float degrees) {
    const GameObject* p = owner_.parent();
    setLocalRotation(degrees - (p ? p->transform().rotation() : 0.f));
}

Vec2 Transform::lossyScale() const {
    return world().scale;
}

Vec2 Transform::transformPoint(Vec2 local) const {
    const World& w = world();
    return w.position.xy() + rotate({local.x * w.scale.x, local.y * w.scale.y}, w.rotation);
}

Vec2 Transform::inverseTransformPoint(Vec2 point) const {
    const World& w = world();
    const Vec2 r = rotate(point - w.position.xy(), -w.rotation);
    return {w.scale.x != 0 ? r.x / w.scale.x : 0, w.scale.y != 0 ? r.y / w.scale.y : 0};
}

}  // namespace engine
