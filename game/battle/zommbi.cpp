#include "game/battle/zommbi.h"

#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Barricada.h"
#include "game/battle/spawner.h"
#include "game/core/progress/ProcessingProgress.h"

using Corvane::Core::Progress::ProcessingProgress;

namespace {

// Damage multiplier of the region: 1 for regions 1-2, 2 for 3-4, 3 for 5-6, 4 otherwise.
int regionMultiplier(int country) {
    if (country == 1 || country == 2) return 1;
    if (country == 3 || country == 4) return 2;
    if (country == 5 || country == 6) return 3;
    return 4;
}

template <class T>
T* ownOrChild(engine::GameObject& object) {
    if (T* t = object.getComponent<T>()) return t;
    return object.getComponentInChildren<T>(true);
}

}  // namespace

void zommbi::Start() {
    flashColor = engine::Color::red();
    spriteRenderer = ownOrChild<engine::SpriteRenderer>(gameObject());
    if (auto* sprite = spriteRenderer.get()) originalColor = sprite->color;

    // The fight's town and region as saved; unlike the director the enemy reads them in the
    // first fight too.
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (progress && progress->isLoaded()) {
        Country = progress->Country() + 1;
        Location = progress->Location() + 1;
    } else {
        engine::Log::error("zommbi: no saved record; the enemy fights as in town 0");
        Country = 1;
        Location = 1;
    }

    player = world().find("player");

    line = world().random().range(1, 5);
    if (auto* sprite = spriteRenderer.get()) sprite->sortingOrder = line + 1;

    const std::string lane = std::to_string(line);
    point[0] = world().find(lane + ".1");
    point[1] = world().find(lane + ".2");
    if (!point[0] || !point[1])
        engine::Log::error("zommbi: lane " + lane + " lacks its points " + lane + ".1 / " + lane + ".2");

    if (run && world().random().range(1, 11) >= 7) {
        SetFlag("run", true);
        walkSpeed = 2.2f;
    }

    damag = damag * regionMultiplier(Country) + Location - 1;
    HP = HP * static_cast<float>(Country) + 10.f * static_cast<float>(Location);
    cost = Location + 30 * Country;

    // The enemy's own trigger shape; a template that forgot one gets a body-sized box so
    // that it still meets the barricade, the bullets and the traps.
    colliderz = gameObject().getComponent<engine::BoxCollider2D>();
    if (!colliderz) {
        engine::Log::error("zommbi: " + gameObject().name() + " has no trigger shape; giving it one");
        auto& box = gameObject().addComponent<engine::BoxCollider2D>();
        box.size = {0.8f, 1.2f};
        colliderz = &box;
    }

    // The end of the one-shot fall clip removes the fallen enemy.
    if (auto* anim = ownOrChild<engine::Animator>(gameObject())) {
        engine::Ref<zommbi> self(this);
        anim->onClipEnd = [self, before = std::move(anim->onClipEnd)](const std::string& clip) {
            if (before) before(clip);
            zommbi* z = self.get();
            if (z && z->dead && clip == kFallClip) z->StartIzcheznovenie();
        };
    }
}

void zommbi::Update() {
    const float dt = world().time().deltaTime;
    engine::Transform& t = transform();

    // 1. Walking the lane.
    if (walk) {
        if (i < 2) {
            if (engine::GameObject* target = point[static_cast<std::size_t>(i)].get()) {
                const engine::Vec2 to = target->transform().position2();
                const engine::Vec2 pos = engine::Vec2::moveTowards(t.position2(), to, walkSpeed * dt);
                t.setPosition({pos, 0});
                if (engine::Vec2::distance(pos, to) < 0.1f) ++i;
            } else {
                ++i;  // a missing lane point counts as reached (logged at start)
            }
            if (i >= 2) walk = false;
        } else {
            walk = false;
        }
    }

    // 2. Chasing the avatar once the barricade is gone and the lane is done.
    if (!dead && i == 2 && !world().find("barrikada")) {
        walk = false;
        if (engine::GameObject* target = player.get()) {
            const engine::Vec2 pos =
                engine::Vec2::moveTowards(t.position2(), target->transform().position2(), walkSpeed * dt);
            t.setPosition({pos, 0});
        }
        SetFlag("walk", true);
        SetFlag("attac", false);
    }

    // 3. Striking the barricade.
    if (attack && !dead) {
        if (damagetime > 0) {
            damagetime -= dt;
        } else {
            if (Barricada* b = bar.get()) {
                b->health -= damag;
                // The blow sounds from the barricade, if it carries a sound.
                if (auto* thud = b->getComponent<engine::AudioSource>()) thud->play();
            }
            damagetime = kBlowInterval;
        }
    }
}

void zommbi::OnTriggerEnter2D(engine::GameObject& other) {
    if (dead) return;
    if (other.compareTag("barricade")) {
        bar = other.getComponent<Barricada>();
        Attaka();
    } else if (other.compareTag("Player")) {
        SetFlag("walk", false);
        SetFlag("attac", true);
    }
}

void zommbi::Attaka() {
    attack = true;
    SetFlag("walk", false);
    SetFlag("attac", true);
}

void zommbi::Takedamage(float damage) {
    startRoutine(FlashCoroutine());
    HP -= damage;
    // Exactly 0 is still alive. The fall happens once: later hits on a fallen enemy (a trap
    // still touching it in the same step) only flash.
    if (HP < 0 && !dead) {
        if (engine::GameObject* spawn = world().find("spawn")) {
            if (auto* director = spawn->getComponent<spawner>()) director->Money(cost);
        }
        if (auto* box = colliderz.get()) box->setEnabled(false);
        SetFlag("death", true);
        // The fall sounds from the enemy's own source, if it carries one.
        if (auto* groan = getComponent<engine::AudioSource>()) groan->play();
        walk = false;
        dead = true;
        gameObject().setTag("dead");

        auto* anim = ownOrChild<engine::Animator>(gameObject());
        if (anim && anim->hasClip(kFallClip)) {
            // The clip's end calls StartIzcheznovenie; the long wait only guards against a
            // fall clip authored to loop, so that no fallen body stays for good.
            startRoutine(FallClipFallback(kFallSafety));
        } else {
            startRoutine(FallClipFallback(kFallClipLength));
        }
    }
}

void zommbi::StartIzcheznovenie() {
    if (vanishing_) return;
    vanishing_ = true;
    startRoutine(ChangSceneCorutin());
}

engine::Routine zommbi::FlashCoroutine() {
    if (auto* sprite = spriteRenderer.get()) sprite->color = flashColor;
    co_await engine::waitSeconds(flashDuration);
    if (auto* sprite = spriteRenderer.get()) sprite->color = originalColor;
}

engine::Routine zommbi::ChangSceneCorutin() {
    co_await engine::waitSeconds(kVanishDelay);
    world().destroy(gameObject());
}

engine::Routine zommbi::FallClipFallback(float seconds) {
    co_await engine::waitSeconds(seconds);
    StartIzcheznovenie();
}

void zommbi::SetFlag(const char* name, bool value) {
    if (auto* anim = ownOrChild<engine::Animator>(gameObject())) anim->setBool(name, value);
}
