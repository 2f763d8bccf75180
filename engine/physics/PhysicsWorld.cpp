#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

enum class TriggerKind { Enter, Stay, Exit };

// Box2D polygons need some area: the inner box (before rounding) is at least this big.
constexpr float kMinInnerHalf = 1e-4f;
// Queued exits whose two objects are both gone are dropped once the queue is this long
// (a long pause can collect a whole unloaded scene).
constexpr size_t kPruneExitsAt = 512;

struct Pose {
    Vec2 position;
    float angle = 0;  // radians
    bool operator==(const Pose&) const = default;
};

Pose poseOf(const GameObject& o) {
    return {o.transform().position2(), o.transform().rotation() * kDegToRad};
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool finite(const Pose& p) {
    return finite(p.position) && std::isfinite(p.angle);
}
bool finite(const ShapeGeometry& g) {
    return finite(g.center) && finite(g.halfSize) && std::isfinite(g.radius);
}

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

uint64_t pairKey(uint32_t low, uint32_t high) {
    return (uint64_t{low} << 32) | high;
}
uint32_t lowOf(uint64_t key) {
    return static_cast<uint32_t>(key >> 32);
}
uint32_t highOf(uint64_t key) {
    return static_cast<uint32_t>(key & 0xffffffffu);
}

std::shared_ptr<GameObject> sharedOf(GameObject& o) {
    return std::static_pointer_cast<GameObject>(o.shared_from_this());
}

// Box2D rounds every polygon by b2_polygonRadius and tests overlap with the rounding; the
// inner box is shrunk by it so that the sides sit exactly where the collider says.
void setBox(b2PolygonShape& p, const ShapeGeometry& g) {
    p.SetAsBox(std::max(g.halfSize.x - b2_polygonRadius, kMinInnerHalf),
               std::max(g.halfSize.y - b2_polygonRadius, kMinInnerHalf), toB2(g.center), 0);
}

void setCircle(b2CircleShape& c, const ShapeGeometry& g) {
    c.m_p = toB2(g.center);
    c.m_radius = g.radius;
}

// Calls every active and enabled component of `receiver`. Components added by a call are
// not called this time; a receiver that has been destroyed (even by an earlier call of this
// step) hears no more, and enter and stay calls stop once `other` has been removed.
void deliver(TriggerKind kind, GameObject& receiver, GameObject& other) {
    const size_t count = receiver.components().size();
    for (size_t i = 0; i < count && i < receiver.components().size(); ++i) {
        if (!receiver.isAlive() || receiver.isDestroyPending()) return;
        if (kind != TriggerKind::Exit && !other.isAlive()) return;
        std::shared_ptr<Component> c = receiver.components()[i];
        if (!c->isActiveAndEnabled()) continue;
        switch (kind) {
            case TriggerKind::Enter:
                c->OnTriggerEnter2D(other);
                break;
            case TriggerKind::Stay:
                c->OnTriggerStay2D(other);
                break;
            case TriggerKind::Exit:
                c->OnTriggerExit2D(other);
                break;
        }
    }
}

}  // namespace

struct PhysicsWorld::Impl {
    struct Body;
    // One collider's sensor fixture; fixture user data points here.
    struct Shape {
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        uint32_t serial = 0;
        Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        ShapeGeometry applied;
    };
    // The Box2D body of one object, shared by its colliders. The raw object pointers here are
    // safe: the world removes an object only after its colliders' OnDisable took them out.
    struct Body {
        GameObject* object = nullptr;
        b2Body* body = nullptr;
        std::vector<Shape*> shapes;
        Pose pose;
        bool dirty = false;  // a shape changed: place the body again even if it did not move
        uint64_t syncStamp = 0;
    };
    // A trigger call for both sides of one pair; `a` is the lower serial's object. The
    // shared pointers keep both objects readable even after the world has removed them.
    struct Event {
        TriggerKind kind = TriggerKind::Exit;
        std::shared_ptr<GameObject> a;
        std::shared_ptr<GameObject> b;
    };
    struct Touch {
        uint64_t key;
        Shape* a;
        Shape* b;
    };

    b2World b2{b2Vec2(0, 0)};
    std::map<uint32_t, std::unique_ptr<Shape>> shapes;  // by serial: creation order
    std::unordered_map<const GameObject*, std::unique_ptr<Body>> bodies;
    std::map<uint32_t, Rigidbody2D*> rigidbodies;
    std::vector<uint64_t> touching;   // sorted keys of the pairs touching after the last step
    std::vector<Event> pendingExits;  // contacts ended between steps, sent at the next one
    std::vector<Event> events;        // the calls of the step being dispatched
    std::vector<Touch> current;       // scratch of collect()
    std::vector<Event> enters;        // scratch of collect()
    std::vector<Event> stays;         // scratch of collect()
    uint32_t nextSerial = 1;
    uint64_t syncStamp = 0;
    long steps = 0;
    bool stepping = false;

    Impl() {
        b2.SetAllowSleeping(false);
        b2.SetContinuousPhysics(false);
    }

    static Shape* shapeOf(b2Fixture* f) { return reinterpret_cast<Shape*>(f->GetUserData().pointer); }

    Event makeEvent(TriggerKind kind, const Shape& low, const Shape& high) const {
        return Event{kind, sharedOf(*low.object), sharedOf(*high.object)};
    }

    void add(PhysicsWorld& owner, Collider2D& c) {
        if (c.physics_) return;
        GameObject& obj = c.gameObject();
        if (c.serial_ == 0) c.serial_ = nextSerial++;
        std::unique_ptr<Body>& slot = bodies[&obj];
        if (!slot) {
            slot = std::make_unique<Body>();
            slot->object = &obj;
            slot->pose = poseOf(obj);
            if (!finite(slot->pose)) slot->pose = {};
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = toB2(slot->pose.position);
            def.angle = slot->pose.angle;
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.allowSleep = false;
            def.awake = true;
            slot->body = b2.CreateBody(&def);
        }
        auto s = std::make_unique<Shape>();
        s->collider = &c;
        s->object = &obj;
        s->serial = c.serial_;
        s->body = slot.get();
        s->applied = c.shapeGeometry();
        if (!finite(s->applied)) s->applied = ShapeGeometry{s->applied.kind, {}, {}, 0};

        b2FixtureDef fd;
        fd.isSensor = true;
        fd.density = 0;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(s.get());
        b2CircleShape circle;
        b2PolygonShape box;
        if (s->applied.kind == ShapeGeometry::Kind::Circle) {
            setCircle(circle, s->applied);
            fd.shape = &circle;
        } else {
            setBox(box, s->applied);
            fd.shape = &box;
        }
        s->fixture = slot->body->CreateFixture(&fd);
        slot->shapes.push_back(s.get());
        slot->dirty = true;
        c.physics_ = &owner;
        shapes.emplace(s->serial, std::move(s));
    }

    void remove(uint32_t serial) {
        auto it = shapes.find(serial);
        if (it == shapes.end()) return;
        Shape& s = *it->second;
        endContactsOf(s);
        s.collider->physics_ = nullptr;
        Body& b = *s.body;
        b.body->DestroyFixture(s.fixture);
        std::erase(b.shapes, &s);
        if (b.shapes.empty()) {
            b2.DestroyBody(b.body);
            bodies.erase(b.object);  // frees b
        }
        shapes.erase(it);
    }

    // Box2D would report these contacts' ends from DestroyFixture; the pair table has them
    // already, so they are queued from it, for the next step, in pair order.
    void endContactsOf(const Shape& s) {
        if (pendingExits.size() >= kPruneExitsAt)
            std::erase_if(pendingExits, [](const Event& e) { return !e.a->isAlive() && !e.b->isAlive(); });
        size_t kept = 0;
        for (const uint64_t key : touching) {
            const uint32_t low = lowOf(key);
            const uint32_t high = highOf(key);
            if (low != s.serial && high != s.serial) {
                touching[kept++] = key;
                continue;
            }
            const auto lowIt = shapes.find(low);
            const auto highIt = shapes.find(high);
            if (lowIt == shapes.end() || highIt == shapes.end()) continue;
            pendingExits.push_back(makeEvent(TriggerKind::Exit, *lowIt->second, *highIt->second));
        }
        touching.resize(kept);
    }

    void moveRigidbodies(float dt) {
        for (const auto& [serial, rb] : rigidbodies) {
            if (!rb->isActiveAndEnabled() || rb->gameObject().isDestroyPending()) continue;
            if (rb->velocity == Vec2{}) continue;
            rb->transform().translate(rb->velocity * dt);
        }
    }

    void dropDestroyedShapes() {
        std::vector<uint32_t> gone;
        for (const auto& [serial, s] : shapes)
            if (s->object->isDestroyPending()) gone.push_back(serial);
        for (const uint32_t serial : gone) remove(serial);
    }

    // Brings every shape to its collider's current geometry and every body to its object's
    // current pose. Non-finite values (a game bug) are not passed to Box2D.
    void syncBodies() {
        ++syncStamp;
        for (auto& [serial, s] : shapes) {
            const ShapeGeometry g = s->collider->shapeGeometry();
            if (g == s->applied || !finite(g)) continue;
            b2Shape* shape = s->fixture->GetShape();
            if (g.kind == ShapeGeometry::Kind::Circle)
                setCircle(*static_cast<b2CircleShape*>(shape), g);
            else
                setBox(*static_cast<b2PolygonShape*>(shape), g);
            s->applied = g;
            s->body->dirty = true;  // SetTransform below recomputes the fixture's bounds
        }
        for (auto& [serial, s] : shapes) {
            Body& b = *s->body;
            if (b.syncStamp == syncStamp) continue;
            b.syncStamp = syncStamp;
            const Pose p = poseOf(*b.object);
            if (finite(p) && (b.dirty || !(p == b.pose))) {
                b.body->SetTransform(toB2(p.position), p.angle);
                b.pose = p;
            }
            b.dirty = false;
            if (b.body->GetLinearVelocity() != b2Vec2_zero) b.body->SetLinearVelocity(b2Vec2_zero);
        }
    }

    // Decides the calls of the step just taken: queued exits, then pairs that moved apart,
    // then new pairs, then pairs still touching.
    void collect() {
        events.clear();
        enters.clear();
        stays.clear();
        for (Event& e : pendingExits) events.push_back(std::move(e));
        pendingExits.clear();

        current.clear();
        for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            Shape* a = shapeOf(c->GetFixtureA());
            Shape* b = shapeOf(c->GetFixtureB());
            if (a->serial > b->serial) std::swap(a, b);
            current.push_back({pairKey(a->serial, b->serial), a, b});
        }
        std::sort(current.begin(), current.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

        size_t i = 0;
        size_t j = 0;
        while (i < touching.size() || j < current.size()) {
            if (j == current.size() || (i < touching.size() && touching[i] < current[j].key)) {
                const auto low = shapes.find(lowOf(touching[i]));
                const auto high = shapes.find(highOf(touching[i]));
                if (low != shapes.end() && high != shapes.end())
                    events.push_back(makeEvent(TriggerKind::Exit, *low->second, *high->second));
                ++i;
            } else if (i == touching.size() || current[j].key < touching[i]) {
                enters.push_back(makeEvent(TriggerKind::Enter, *current[j].a, *current[j].b));
                ++j;
            } else {
                stays.push_back(makeEvent(TriggerKind::Stay, *current[j].a, *current[j].b));
                ++i;
                ++j;
            }
        }
        for (Event& e : enters) events.push_back(std::move(e));
        for (Event& e : stays) events.push_back(std::move(e));
        enters.clear();
        stays.clear();

        touching.clear();
        for (const Touch& t : current) touching.push_back(t.key);
    }

    // `events` is not touched by anything a call can do (a nested step is refused).
    void dispatch() {
        for (size_t i = 0; i < events.size(); ++i) {
            Event& e = events[i];
            deliver(e.kind, *e.a, *e.b);
            deliver(e.kind, *e.b, *e.a);
        }
        events.clear();
    }

    std::vector<GameObject*> overlap(Vec2 center, float radius) {
        if (!(radius >= 0) || !finite(center) || !std::isfinite(radius)) return {};
        syncBodies();

        struct Collector final : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
                found.push_back(f);
                return true;
            }
        } collector;
        b2AABB box;
        box.lowerBound = toB2(center - Vec2{radius, radius});
        box.upperBound = toB2(center + Vec2{radius, radius});
        b2.QueryAABB(&collector, box);

        b2CircleShape probe;
        probe.m_p = toB2(center);
        probe.m_radius = radius;
        b2Transform identity;
        identity.SetIdentity();
        std::vector<std::pair<uint32_t, GameObject*>> hits;
        for (b2Fixture* f : collector.found) {
            const Shape* s = shapeOf(f);
            if (s->object->isDestroyPending()) continue;
            if (b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                hits.emplace_back(s->serial, s->object);
        }
        std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<GameObject*> out;
        for (const auto& [serial, obj] : hits)
            if (std::find(out.begin(), out.end(), obj) == out.end()) out.push_back(obj);
        return out;
    }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and rigidbodies that are still registered forget this world first, so that
    // objects freed below (the last holders may be queued events) do not call back into it.
    for (auto& [serial, s] : impl_->shapes) s->collider->physics_ = nullptr;
    for (auto& [serial, rb] : impl_->rigidbodies) rb->physics_ = nullptr;
    std::vector<Impl::Event> drop = std::move(impl_->pendingExits);
    drop.clear();
    impl_->events.clear();
    impl_.reset();
}

void PhysicsWorld::step(float dt) {
    Impl& m = *impl_;
    if (m.stepping) {
        Log::error("a physics step was asked for during a trigger call; ignored");
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m.stepping};
    m.stepping = true;
    ++m.steps;

    m.moveRigidbodies(dt);
    m.dropDestroyedShapes();
    m.syncBodies();
    // A step of zero time: Box2D finds the pairs of the shapes placed above and updates every
    // contact's touching state, but skips its solver, which would only integrate the zero
    // velocities (and read the clock for each of the hundreds of one-body islands).
    m.b2.Step(0, 1, 1);
    m.collect();
    m.dispatch();
}

std::vector<GameObject*> PhysicsWorld::overlapCircle(Vec2 center, float radius) {
    return impl_->overlap(center, radius);
}

std::vector<GameObject*> PhysicsWorld::overlapPoint(Vec2 point) {
    return impl_->overlap(point, 0);
}

int PhysicsWorld::shapeCount() const {
    return static_cast<int>(impl_->shapes.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int PhysicsWorld::touchingPairCount() const {
    return static_cast<int>(impl_->touching.size());
}
long PhysicsWorld::stepCount() const {
    return impl_->steps;
}

void PhysicsWorld::addShape(Collider2D& collider) {
    impl_->add(*this, collider);
}

void PhysicsWorld::removeShape(Collider2D& collider) {
    if (collider.physics_ != this) return;
    impl_->remove(collider.serial_);
}

void PhysicsWorld::addRigidbody(Rigidbody2D& body) {
    if (body.physics_) return;
    if (body.serial_ == 0) body.serial_ = impl_->nextSerial++;
    body.physics_ = this;
    impl_->rigidbodies[body.serial_] = &body;
}

void PhysicsWorld::removeRigidbody(Rigidbody2D& body) {
    if (body.physics_ != this) return;
    impl_->rigidbodies.erase(body.serial_);
    body.physics_ = nullptr;
}

}  // namespace engine
