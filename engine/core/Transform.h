// Transform: position (x, y, z), rotation about z in degrees and scale of a game object,
// held relative to its parent. The world values are computed through the parent chain once
// and kept until this transform or one of its ancestors changes (or the object moves to
// another parent).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        invalidate();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        invalidate();
    }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) {
        localScale_ = s;
        invalidate();
    }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec2 position2() const { return position().xy(); }
    // Keeps the current z.
    void setPosition2(Vec2 p) { setPosition({p, position().z}); }
    void translate(Vec2 d) { setPosition2(position2() + d); }
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;

    // Maps a point given relative to this transform into world space, and back.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    GameObject& gameObject() const { return owner_; }

    // Forgets the kept world values of this transform and of every descendant's.
    void invalidate();

private:
    // The world values, recomputed when stale.
    struct World {
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    const World& world() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    // Kept world values; a clean transform's ancestors are all clean, so invalidating stops
    // at the first stale descendant.
    mutable World world_;
    mutable bool stale_ = true;
};

}  // namespace engine
