#include "game/battle/Servivors.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/battle/Bullet.h"

namespace {

bool isLiveEnemy(const engine::GameObject& o) {
    return o.compareTag("zoombi") && !o.isDestroyPending();
}

}  // namespace

void Servivors::Start() {
    anim = getComponent<engine::Animator>();
    barricade = world().findWithTag("barricade");
    if (!barricade) engine::Log::error("Servivors: " + gameObject().name() + " finds no barricade; it flees at once");
    rr_time = time_reload;
    ammo = magazin;
    vistrel = getComponent<engine::AudioSource>();
}

void Servivors::OnTriggerEnter2D(engine::GameObject& other) {
    NoteEnemy(other);
}

void Servivors::OnTriggerStay2D(engine::GameObject& other) {
    NoteEnemy(other);
}

void Servivors::NoteEnemy(engine::GameObject& other) {
    if (!isLiveEnemy(other)) return;
    shoot = true;
    const engine::Ref<engine::GameObject> enemy(&other);
    if (std::find(inRange_.begin(), inRange_.end(), enemy) == inRange_.end()) inRange_.push_back(enemy);
}

void Servivors::OnTriggerExit2D(engine::GameObject& other) {
    // The exit of a removed object passes a reference whose handles already read null, so
    // the list is cleaned by what is still there rather than by this object.
    const engine::GameObject* leaving = &other;
    std::erase_if(inRange_, [leaving](const engine::Ref<engine::GameObject>& r) {
        engine::GameObject* o = r.get();
        return !o || o == leaving;
    });
    if (other.compareTag("zoombi")) shoot = false;
    ForgetGoneEnemies();
}

void Servivors::ForgetGoneEnemies() {
    std::erase_if(inRange_, [](const engine::Ref<engine::GameObject>& r) {
        engine::GameObject* o = r.get();
        return !o || !isLiveEnemy(*o);
    });
    // Nothing left to shoot at: the last enemy in range fell, vanished or walked out.
    if (inRange_.empty()) shoot = false;
}

int Servivors::EnemiesInRange() const {
    return static_cast<int>(
        std::count_if(inRange_.begin(), inRange_.end(), [](const engine::Ref<engine::GameObject>& r) {
            engine::GameObject* o = r.get();
            return o && isLiveEnemy(*o);
        }));
}

bool Servivors::BarricadeStands() const {
    engine::GameObject* b = barricade.get();
    // A barricade broken this frame is already on its way out.
    return b && !b->isDestroyPending();
}

void Servivors::Update() {
    const float dt = world().time().deltaTime;
    ForgetGoneEnemies();

    // The barricade is looked at first: the tick that finds it gone fires no more.
    const bool fleeing = !BarricadeStands();
    if (fleeing) {
        escape = true;
        if (!escapeStarted_) {
            escapeStarted_ = true;
            // Triggered once: the run clip would restart at every frame's trigger.
            if (auto* a = anim.get()) a->setTrigger("escape");
            startRoutine(EscapeRoutine());
        }
    }

    if (shoot && !escape) {
        const float now = static_cast<float>(world().time().time);
        if (now > nextShootTime && ammo >= 1) {
            Fire();
            const float pause = fireRate > 0 ? 1.f / fireRate : 0.f;
            nextShootTime = now + pause + world().random().range(0.f, 1.f);
            // A survivor without a fire rate never fires again (as an endless pause would).
            if (fireRate <= 0) nextShootTime = std::numeric_limits<float>::infinity();
        }
        if (ammo == 0 && !Reload) {
            if (auto* a = animator.get()) a->setTrigger("reload");
            Reload = true;
        }
        if (Reload) {
            if (time_reload > 0) {
                time_reload -= dt;
            } else {
                Reload = false;
                time_reload = rr_time;
                ammo = magazin;
            }
        }
    }

    if (fleeing) {
        if (engine::GameObject* w = weapon.get()) w->setActive(false);
        const engine::Vec2 left = engine::rotate({-1, 0}, transform().rotation());
        transform().translate(left * (kEscapeSpeed * dt));
    }
}

void Servivors::Fire() {
    if (auto* a = animator.get()) a->setTrigger("fire");
    --ammo;
    if (auto* s = vistrel.get()) s->play();
    if (!bullet) {
        engine::Log::error("Servivors: " + gameObject().name() + " has no projectile");
        return;
    }
    engine::GameObject* muzzle = firepoint.get();
    engine::Transform& from = muzzle ? muzzle->transform() : transform();
    engine::GameObject& shot = world().instantiate(bullet, from.position(), from.rotation());
    if (auto* b = shot.getComponent<Bullet>()) b->damage = static_cast<float>(damage);
}

engine::Routine Servivors::EscapeRoutine() {
    co_await engine::waitSeconds(kEscapeTime);
    world().destroy(gameObject());
}
