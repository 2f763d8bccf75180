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

b2Filter filterOf(const Collider2D& c) {
    b2Filter f;
    f.categoryBits = c.layer;
    f.maskBits = c.mask;
    f.groupIndex = 0;
    return f;
}

bool operator==(const b2Filter& x, const b2Filter& y) {
    return x.categoryBits == y.categoryBits && x.maskBits == y.maskBits && x.groupIndex == y.groupIndex;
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
        // The receiver owns its components and the world keeps removed objects readable
        // until the calls of the step are out, so no ownership is taken here.
        Component* c = receiver.components()[i].get();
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
        size_t slot = 0;  // index in `list`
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
    // objects are readable for the whole dispatch: live ones are kept by the world (removed
    // ones stay in memory while the world holds them), and queued exits own theirs.
    struct Event {
        TriggerKind kind = TriggerKind::Exit;
        GameObject* a = nullptr;
        GameObject* b = nullptr;
    };
    // An exit queued between steps; it owns both objects, which may be removed before it goes.
    struct QueuedExit {
        std::shared_ptr<GameObject> a;
        std::shared_ptr<GameObject> b;
    };
    // A pair of shapes touching; the objects are valid while both shapes are in the world.
    struct Touch {
        uint64_t key;
        GameObject* a;
        GameObject* b;
    };
    // Box2D's begin and end contact events, taken only inside our step (the fixture removals
    // between steps end their contacts through endContactsOf).
    struct Listener final : b2ContactListener {
        Impl* m = nullptr;
        void BeginContact(b2Contact* c) override {
            if (m->inBox2dStep) m->begun.push_back(touchOf(c));
        }
        void EndContact(b2Contact* c) override {
            if (m->inBox2dStep) m->ended.push_back(touchOf(c).key);
        }
        static Touch touchOf(b2Contact* c) {
            Shape* a = shapeOf(c->GetFixtureA());
            Shape* b = shapeOf(c->GetFixtureB());
            if (a->serial > b->serial) std::swap(a, b);
            return {pairKey(a->serial, b->serial), a->object, b->object};
        }
    };

    b2World b2{b2Vec2(0, 0)};
    std::map<uint32_t, std::unique_ptr<Shape>> shapes;  // by serial: creation order
    std::vector<Shape*> list;                           // the same, in no order, for the sweeps
    std::unordered_map<const GameObject*, std::unique_ptr<Body>> bodies;
    std::map<uint32_t, Rigidbody2D*> rigidbodies;
    std::vector<Touch> touching;           // the pairs touching after the last step, by key
    std::vector<QueuedExit> pendingExits;  // contacts ended between steps, sent at the next one
    std::vector<QueuedExit> sending;       // the queued exits of the step being dispatched
    std::vector<Event> events;             // the calls of the step being dispatched
    std::vector<Touch> begun;              // Box2D's begin events of the step
    std::vector<uint64_t> ended;           // Box2D's end events of the step
    std::vector<Touch> merged;             // scratch of collect()
    Listener listener;
    uint32_t nextSerial = 1;
    uint64_t syncStamp = 0;
    long steps = 0;
    bool stepping = false;
    bool inBox2dStep = false;

    Impl() {
        b2.SetAllowSleeping(false);
        b2.SetContinuousPhysics(false);
        listener.m = this;
        b2.SetContactListener(&listener);
    }

    static Shape* shapeOf(b2Fixture* f) { return reinterpret_cast<Shape*>(f->GetUserData().pointer); }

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
        fd.filter = filterOf(c);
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
        s->slot = list.size();
        list.push_back(s.get());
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
        list[s.slot] = list.back();
        list[s.slot]->slot = s.slot;
        list.pop_back();
        shapes.erase(it);
    }

    // Box2D would report these contacts' ends from DestroyFixture; the pair table has them
    // already, so they are queued from it, for the next step, in pair order.
    void endContactsOf(const Shape& s) {
        if (pendingExits.size() >= kPruneExitsAt)
            std::erase_if(pendingExits, [](const QueuedExit& e) { return !e.a->isAlive() && !e.b->isAlive(); });
        size_t kept = 0;
        for (const Touch& t : touching) {
            if (lowOf(t.key) != s.serial && highOf(t.key) != s.serial) {
                touching[kept++] = t;
                continue;
            }
            pendingExits.push_back({sharedOf(*t.a), sharedOf(*t.b)});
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
        for (const Shape* s : list)
            if (s->object->isDestroyPending()) gone.push_back(s->serial);
        std::sort(gone.begin(), gone.end());  // their exits are queued in creation order
        for (const uint32_t serial : gone) remove(serial);
    }

    // Brings every shape to its collider's current geometry and every body to its object's
    // current pose. Non-finite values (a game bug) are not passed to Box2D.
    void syncBodies() {
        ++syncStamp;
        for (Shape* s : list) {
            const b2Filter filter = filterOf(*s->collider);
            if (!(filter == s->fixture->GetFilterData())) {
                s->fixture->SetFilterData(filter);
                // Box2D looks for the new pairs only in a step after a body was placed.
                s->body->dirty = true;
            }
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
        for (Shape* s : list) {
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

    // Box2D's step of zero time: it finds the pairs of the shapes placed by syncBodies and
    // updates every contact's touching state (the begin and end events), but skips its
    // solver, which would only integrate the zero velocities (and read the clock for each of
    // the hundreds of one-body islands).
    void stepBox2d() {
        begun.clear();
        ended.clear();
        inBox2dStep = true;
        b2.Step(0, 1, 1);
        inBox2dStep = false;
    }

    // Decides the calls of the step just taken: queued exits, then pairs that moved apart,
    // then new pairs, then pairs still touching; each group in pair order.
    void collect() {
        events.clear();
        sending = std::move(pendingExits);
        pendingExits.clear();
        for (const QueuedExit& e : sending) events.push_back({TriggerKind::Exit, e.a.get(), e.b.get()});

        const auto byKey = [](const Touch& x, const Touch& y) { return x.key < y.key; };
        std::sort(ended.begin(), ended.end());
        std::sort(begun.begin(), begun.end(), byKey);

        // Exits: the ended pairs that were touching (all of them, unless a shape left between).
        merged.clear();
        size_t e = 0;
        for (const Touch& t : touching) {
            while (e < ended.size() && ended[e] < t.key) ++e;
            if (e < ended.size() && ended[e] == t.key) {
                events.push_back({TriggerKind::Exit, t.a, t.b});
                continue;
            }
            merged.push_back(t);
        }
        for (const Touch& t : begun) events.push_back({TriggerKind::Enter, t.a, t.b});
        for (const Touch& t : merged) events.push_back({TriggerKind::Stay, t.a, t.b});

        // The new table: the pairs still touching and the new ones, in key order.
        touching.clear();
        std::merge(merged.begin(), merged.end(), begun.begin(), begun.end(), std::back_inserter(touching), byKey);
    }

    // `events` is not touched by anything a call can do (a nested step is refused).
    void dispatch(World& world) {
        world.holdRemoved();
        for (size_t i = 0; i < events.size(); ++i) {
            const Event& e = events[i];
            deliver(e.kind, *e.a, *e.b);
            deliver(e.kind, *e.b, *e.a);
        }
        events.clear();
        sending.clear();
        world.releaseRemoved();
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
    std::vector<Impl::QueuedExit> drop = std::move(impl_->pendingExits);
    drop.clear();
    impl_->events.clear();
    impl_->sending.clear();
    impl_->b2.SetContactListener(nullptr);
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
    m.stepBox2d();
    m.collect();
    m.dispatch(world_);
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
