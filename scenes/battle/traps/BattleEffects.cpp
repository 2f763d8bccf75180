/*
 * Builds the templates for a shot and for the two effects it can leave behind. Both effects are a
 * one-shot clip plus a script that removes the object, while the shot carries a collider, a body
 * and a Bullet. The shot's template holds the two effect templates and hands them to each Bullet
 * it sets up.
 */
#include "scenes/battle/traps/BattleEffects.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BloodScript.h"
#include "game/battle/Bullet.h"
#include "game/battle/Deletscript.h"
#include "scenes/art/TrapArt.h"
#include "scenes/battle/FightLayers.h"

namespace scenes {

using engine::GameObject;

namespace {

// Gives the object a sprite and a clip that plays once. `count` must be at least 1, because the
// first frame is read without a check.
void flipBook(GameObject& o, int count, std::string (*name)(int), float fps, engine::Vec2 size) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) frames.push_back(name(i));
    auto& s = o.addComponent<engine::SpriteRenderer>();
    // Copied before the vector is moved into the clip; after the move there would be no first
    // frame to read.
    s.image = frames.front();
    s.size = size;
    s.sortingOrder = BattleEffects::kEffectOrder;
    o.addComponent<engine::Animator>().addClip("play", std::move(frames), fps, false);
}

}  // namespace

engine::TemplatePtr BattleEffects::makeBloodTemplate() {
    TrapArt::registerArt();
    return engine::makeTemplate("blood", [](GameObject& root) {
        flipBook(root, TrapArt::kBloodFrames, &TrapArt::bloodFrame, 8, {0.6f, 0.5f});
        root.addComponent<BloodScript>();
    });
}

engine::TemplatePtr BattleEffects::makeSparkTemplate() {
    TrapArt::registerArt();
    return engine::makeTemplate("spark", [](GameObject& root) {
        flipBook(root, TrapArt::kSparkFrames, &TrapArt::sparkFrame, 20, {0.4f, 0.4f});
        // The lifetime comes from this script and not from the clip, so a change to the frame
        // count or the rate does not change when the spark goes.
        root.addComponent<Deletscript>().time = kSparkTime;
    });
}

engine::TemplatePtr BattleEffects::makeSurvivorShotTemplate() {
    TrapArt::registerArt();
    // Made once here and captured by value, so the shots share these two templates instead of
    // building their own.
    const engine::TemplatePtr blood = makeBloodTemplate();
    const engine::TemplatePtr spark = makeSparkTemplate();
    return engine::makeTemplate("survivor shot", [blood, spark](GameObject& root) {
        root.setTag("bullet");
        auto& s = root.addComponent<engine::SpriteRenderer>();
        s.image = TrapArt::kTracer;
        s.size = {0.36f, 0.1f};
        // Order 7, just under the blood and sparks at 8.
        s.sortingOrder = kEffectOrder - 1;
        auto& shape = root.addComponent<engine::BoxCollider2D>();
        shape.size = {0.3f, 0.1f};
        battle::FightLayers::put(shape, battle::FightLayers::kProjectile);
        root.addComponent<engine::Rigidbody2D>();
        Bullet& b = root.addComponent<Bullet>();
        b.speed = kShotSpeed;
        b.animator = blood;
        b.animator2 = spark;
    });
}

}  // namespace scenes
