#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// World rotation and scale of the parent chain above `t`'s owner.
struct Frame {
    Vec2 origin;
    float rotation = 0;
    Vec2 scale{1, 1};
    float z = 0;
};

Frame parentFrame(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    if (!p) return {};
    const Transform& pt = p->transform();
    return {pt.position2(), pt.rotation(), pt.lossyScale(), pt.position().z};
}
}  // namespace

Vec3 Transform::position() const {
    const Frame f = parentFrame(*this);
    const Vec2 scaled{localPosition_.x * f.scale.x, localPosition_.y * f.scale.y};
    return {f.origin + rotate(scaled, f.rotation), f.z + localPosition_.z};
}

void Transform::setPosition(Vec3 p) {
    const Frame f = parentFrame(*this);
    const Vec2 unrotated = rotate(p.xy() - f.origin, -f.rotation);
    const float sx = f.scale.x != 0 ? f.scale.x : 1;
    const float sy = f.scale.y != 0 ? f.scale.y : 1;
    localPosition_ = {unrotated.x / sx, unrotated.y / sy, p.z - f.z};
}

float Transform::rotation() const {
    const GameObject* p = owner_.parent();
    return localRotation_ + (p ? p->transform().rotation() : 0.f);
}

void Transform::setRotation(float degrees) {
    const GameObject* p = owner_.parent();
    localRotation_ = degrees - (p ? p->transform().rotation() : 0.f);
}

Vec2 Transform::lossyScale() const {
    const GameObject* p = owner_.parent();
    if (!p) return localScale_;
    const Vec2 ps = p->transform().lossyScale();
    return {localScale_.x * ps.x, localScale_.y * ps.y};
}

Vec2 Transform::transformPoint(Vec2 local) const {
    const Vec2 s = lossyScale();
    return position2() + rotate({local.x * s.x, local.y * s.y}, rotation());
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    const Vec2 s = lossyScale();
    const Vec2 r = rotate(world - position2(), -rotation());
    return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0};
}

}  // namespace engine
