#include "game/battle/Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/zommbi.h"

void Bullet::Start() {
    if (!fly) return;
    if (!rb) rb = getComponent<engine::Rigidbody2D>();
    if (!rb) return;
    rb->velocity = engine::rotate({1, 0}, transform().rotation()) * speed;
}

void Bullet::OnTriggerEnter2D(engine::GameObject& other) {
    // A flying projectile is spent by its first contact; two enemies touched in the same
    // physics step must not both be hurt by it.
    if (gameObject().isDestroyPending()) return;
    if (other.compareTag("endzone")) {
        if (fly) world().destroy(gameObject());
        return;
    }
    if (!other.compareTag("zoombi")) return;
    if (zommbi* enemy = other.getComponent<zommbi>()) enemy->Takedamage(damage);
    Place(world().random().range(0, 2) == 1 ? animator2 : animator);
    if (explosion) Place(explosionanim);
    if (fly) world().destroy(gameObject());
}

void Bullet::Place(const engine::TemplatePtr& effect) {
    if (!effect) return;
    world().instantiate(effect, transform().position(), transform().rotation());
}
