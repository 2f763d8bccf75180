#include "scenes/battle/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/automation/ScriptCommand.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "game/battle/Bullet.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"
#include "game/battle/zommbi.h"
#include "scenes/battle/AvatarBounds.h"
#include "scenes/battle/ProjectileTemplates.h"

namespace scenes {
namespace {

using engine::Vec2;

// Flight speed assumed for a weapon whose shots the bot has not seen yet.
constexpr float kUnknownShotSpeed = 20;
// The bot aims a little inside the weapon's arc, so that a walking target stays in it.
constexpr float kComfortableAngle = Weapon::kMaxAim - 3;
// A shot counts as landing when it passes this part of the target's height from the aim point.
constexpr float kHitTolerance = 0.3f;
// Reference-pixel margin inside the screen's right edge: walkers beyond it cannot be hit yet.
constexpr float kScreenRight = 1280 - 24;
// A flame whose puffs' range is not known burns out after a few units.
constexpr float kFlameReach = 5.5f;
// A weapon put away for its short reach comes back once a target is this far inside it, so
// that a walker at the edge of the reach does not flip the weapons to and fro.
constexpr float kReachMargin = 0.5f;
// Seconds between a switch for reach and the next one.
constexpr float kReachSwitchCooldown = 1.f;
// The novice's moment of doubt, beyond its reaction time, before it switches for reach.
constexpr float kNoviceSwitchDoubt = 0.5f;
// Urgency given to a target beyond the reach of the weapon in hand: any other comes first.
constexpr float kBeyondReach = 1000;
// Seconds to the barricade of a walker held short of it (a sprung bear trap): it comes last.
constexpr float kHeldSeconds = 1000;
// Seconds of urgency that a new target must gain before the bot turns away from its target.
constexpr float kStickiness = 1.0f;
// Reference-pixel line above the weapon switch and the ammunition panel at the bottom.
constexpr float kFieldBottom = 615;

Vec2 centreOf(const engine::GameObject& enemy) {
    const Vec2 at = enemy.transform().position2();
    const auto* box = enemy.getComponent<engine::BoxCollider2D>();
    return box ? at + box->offset : at;
}

// Where the enemy will stand `t` seconds from now if it keeps walking its lane.
Vec2 predict(const zommbi& z, Vec2 at, float t) {
    if (z.dead || !z.walk) return at;
    float budget = z.walkSpeed * t;
    for (int i = std::max(0, z.PointIndex()); i < 2 && budget > 0; ++i) {
        const engine::GameObject* p = z.point[static_cast<size_t>(i)].get();
        if (!p) break;
        const Vec2 to = p->transform().position2();
        const float d = Vec2::distance(at, to);
        if (d >= budget) return Vec2::moveTowards(at, to, budget);
        at = to;
        budget -= d;
    }
    return at;
}

// Seconds until the enemy reaches the barricade's end of its lane; 0 once it strikes.
float secondsToBarricade(const zommbi& z, Vec2 at) {
    if (z.IsAttacking()) return 0;
    const engine::GameObject* end = z.point[1].get();
    if (!end) return std::numeric_limits<float>::max();  // not on its lane yet
    // Stopped short of its lane's end: held where it stands, no threat to the barricade. At
    // the end, or chasing the avatar once the barricade is gone, it is as close as can be.
    if (!z.walk) return z.PointIndex() < 2 ? kHeldSeconds : 0;
    return std::max(0.f, at.x - end->transform().position2().x) / std::max(z.walkSpeed, 0.1f);
}

// How far from the gun a shot of the weapon still hits: the muzzle plus the puff's burn for a
// flame, unlimited for shots that fly until they leave the field.
float reachOf(const Weapon& weapon) {
    if (!weapon.flame) return std::numeric_limits<float>::max();
    float puff = battle::ProjectileTemplates::reach(weapon.typegun);
    if (puff <= 0) puff = kFlameReach;
    const float muzzle = weapon.firepoint
                             ? Vec2::distance(weapon.firepoint->transform().position2(), weapon.transform().position2())
                             : 0.f;
    return muzzle + puff;
}

// Whether a shot of the weapon reaches the enemy, less `margin`, once the avatar has walked
// along the barricade to line it up: the arc is narrow, so only the distance ahead counts.
bool withinReach(const Weapon& weapon, Vec2 gunAt, const engine::GameObject& enemy, float margin) {
    if (!weapon.flame) return true;
    const float ahead = (centreOf(enemy).x - gunAt.x) / std::cos(kComfortableAngle * engine::kDegToRad);
    return ahead < reachOf(weapon) - margin;
}

bool anyWithinReach(const Weapon& weapon, Vec2 gunAt, const std::vector<engine::GameObject*>& enemies, float margin) {
    return std::any_of(enemies.begin(), enemies.end(),
                       [&](const engine::GameObject* e) { return withinReach(weapon, gunAt, *e, margin); });
}

}  // namespace

std::vector<engine::GameObject*> AutoplayBot::enemiesOnScreen() {
    const engine::CameraView view = engine::Camera::main(world());
    std::vector<engine::GameObject*> seen;
    for (engine::GameObject* e : world().findAllWithTag("zoombi")) {
        const auto* z = e->getComponent<zommbi>();
        if (!z || z->dead) continue;
        const Vec2 at = view.worldToScreen(centreOf(*e));
        if (at.x >= 0 && at.x <= kScreenRight) seen.push_back(e);
    }
    return seen;
}

Weapon* AutoplayBot::otherWeapon(PlayerManager& player, const Weapon& inHand) {
    Weapon* other = nullptr;
    for (const auto& slot : player.Weapons)
        if (slot && slot.get() != &inHand.gameObject())
            if (Weapon* o = slot->getComponent<Weapon>()) other = o;
    return other;
}

void AutoplayBot::switchWeapon(float cooldown) {
    release();
    pressKey("space");
    switchCooldown_ = cooldown;
}

void AutoplayBot::Update() {
    engine::World& w = world();
    engine::GameObject* playerObject = w.find("player");
    PlayerManager* player = playerObject ? playerObject->getComponent<PlayerManager>() : nullptr;
    Tickstic* stick = w.findObjectOfType<Tickstic>();
    engine::Joystick* joy = player ? player->joy.get() : nullptr;
    if (!player || player->death || !stick || w.time().timeScale <= 0) {
        release();
        liftThumb();
        if (joy) joy->clearOverride();
        target_ = nullptr;
        return;
    }
    if (playerObject != fight_.get()) {
        // A new fight: what was seen of the weapons' magazines belongs to the last one.
        fight_ = playerObject;
        for (WeaponMemory& m : memory_) m = WeaponMemory{m.shotSpeed > 0 ? m.shotSpeed : 0};
        if (novice_) novice_->reset();
        thumbDown_ = false;  // the last fight's stick is gone
        putAway_ = nullptr;
        reachWish_ = 0;
    }
    const float dt = w.time().deltaTime;
    switchCooldown_ -= dt;
    keyCooldown_ -= dt;

    engine::GameObject* weaponObject = w.findWithTag("weapon");
    Weapon* weapon = weaponObject ? weaponObject->getComponent<Weapon>() : nullptr;
    const Vec2 me = playerObject->transform().position2();
    const Vec2 gunAt = weaponObject ? weaponObject->transform().position2() : me;
    const bool shot = weapon && watchShots(*weapon);
    if (novice_) {
        playNovice(*player, *playerObject, weapon, gunAt, shot);
        return;
    }
    // Let go at once after a shot, as a quick player taps: a shell-by-shell weapon then goes
    // on loading.
    if (shot) release();

    const std::vector<engine::GameObject*> seen = enemiesOnScreen();
    engine::GameObject* target = chooseTarget(*player, weapon, gunAt, seen);
    target_ = target;

    Aim aim;
    if (target && weapon) aim = aimAt(*target, *weapon, gunAt);

    // Stand at the back of the yard (the arc covers more of the field from there) and walk
    // up or down the barricade until the target is comfortably inside the arc.
    if (joy) {
        float h = 0, v = 0;
        if (const auto* bounds = playerObject->getComponent<battle::AvatarBounds>())
            h = me.x > bounds->minX + 0.1f ? -1.f : 0.f;
        if (target && weapon) {
            const float dy = aim.point.y - gunAt.y;
            const float slack = std::fabs(aim.angle) > kComfortableAngle ? 0.05f : 0.25f;
            if (std::fabs(dy) > slack) v = engine::clampf(dy * 2.5f, -1.f, 1.f);
        }
        joy->setOverride(h, v);
    }

    bool somethingNear = false, underAttack = false;
    for (engine::GameObject* e : w.findAllWithTag("zoombi"))
        if (const auto* z = e->getComponent<zommbi>()) {
            const float eta = secondsToBarricade(*z, e->transform().position2());
            if (eta < (weapon ? weapon->reloadtime : 2) + 1.5f) somethingNear = true;
            if (eta < 1.f) underAttack = true;
        }
    manageWeapons(*player, weapon, gunAt, seen, somethingNear, underAttack);

    if (!target || !weapon) {
        release();
        return;
    }
    const auto* box = target->getComponent<engine::BoxCollider2D>();
    const float tolerance = (box ? std::min(box->size.x, box->size.y) : 0.6f) * kHitTolerance;
    const bool lands = aim.miss < tolerance && aim.distance < reachOf(*weapon);
    if (lands && ready(*weapon)) {
        press(engine::Camera::main(w).worldToScreen(aim.point));
    } else {
        release();
    }
}

engine::GameObject* AutoplayBot::chooseTarget(PlayerManager& player, Weapon* weapon, Vec2 gunAt,
                                              const std::vector<engine::GameObject*>& seen) {
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const float moveSpeed = std::max(player.moveSpeed, 0.1f);
    for (engine::GameObject* e : seen) {
        const auto* z = e->getComponent<zommbi>();
        if (!z) continue;
        const Vec2 at = e->transform().position2();
        float score = secondsToBarricade(*z, at);
        // The hardest hitters at the barricade first.
        if (z->IsAttacking()) score -= 0.15f * static_cast<float>(z->damag);
        if (weapon) {
            // The walk along the barricade it takes before the shot can be fired.
            const Aim a = aimAt(*e, *weapon, gunAt);
            const float reach = a.distance * std::tan(kComfortableAngle * engine::kDegToRad);
            score += 1.5f * std::max(0.f, std::fabs(a.point.y - gunAt.y) - reach) / moveSpeed;
            if (!withinReach(*weapon, gunAt, *e, 0)) score += kBeyondReach;
        }
        if (e == target_.get()) score -= kStickiness;
        if (score < bestScore) {
            bestScore = score;
            best = e;
        }
    }
    return best;
}

AutoplayBot::Aim AutoplayBot::aimAt(const engine::GameObject& enemy, Weapon& weapon, Vec2 gunAt) const {
    const auto* z = enemy.getComponent<zommbi>();
    const Vec2 at = enemy.transform().position2();
    const Vec2 offset = centreOf(enemy) - at;
    const Vec2 muzzle = weapon.firepoint ? weapon.firepoint->transform().position2() : gunAt;
    const WeaponMemory& m = memory_[static_cast<size_t>(std::clamp(weapon.typegun, 0, 10))];
    const float speed = m.shotSpeed > 0 ? m.shotSpeed : kUnknownShotSpeed;

    Aim a;
    a.point = at + offset;
    if (z && !weapon.gause) {
        // Lead: where the target will be when a shot fired now gets there.
        for (int k = 0; k < 3; ++k) a.point = predict(*z, at, Vec2::distance(muzzle, a.point) / speed) + offset;
    }
    const Vec2 d = a.point - gunAt;
    a.distance = d.length();
    a.angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
    const float off = std::fabs(a.angle - engine::clampf(a.angle, -Weapon::kMaxAim, Weapon::kMaxAim));
    a.miss = off >= 90 ? std::numeric_limits<float>::max() : a.distance * std::sin(off * engine::kDegToRad);
    return a;
}

bool AutoplayBot::ready(const Weapon& weapon) const {
    if (weapon.Ammo() <= 0 || weapon.allammo <= 0) return false;
    if (weapon.Reloading() && !weapon.drobovic) return false;
    const WeaponMemory& m = memory_[static_cast<size_t>(std::clamp(weapon.typegun, 0, 10))];
    // The press reaches the weapon a frame later.
    const double soon = world().time().time + world().time().deltaTime;
    return soon >= m.lastShot + 1.0 / std::max(weapon.fireRate, 0.01f);
}

bool AutoplayBot::watchShots(Weapon& weapon) {
    WeaponMemory& m = memory_[static_cast<size_t>(std::clamp(weapon.typegun, 0, 10))];
    const int ammo = weapon.Ammo();
    const bool shot = m.lastAmmo >= 0 && ammo < m.lastAmmo;
    if (shot) {
        m.lastShot = world().time().time;
        if (m.shotSpeed <= 0) {
            // Learn how fast this weapon's shots fly from the one just fired.
            const Vec2 gunAt = weapon.transform().position2();
            float nearest = 2.f;
            for (engine::GameObject* shot : world().findAllWithTag("bullet")) {
                const auto* b = shot->getComponent<Bullet>();
                const float d = Vec2::distance(shot->transform().position2(), gunAt);
                if (b && b->fly && d < nearest) {
                    nearest = d;
                    m.shotSpeed = b->speed;
                }
            }
        }
    }
    m.lastAmmo = ammo;
    return shot;
}

void AutoplayBot::manageWeapons(PlayerManager& player, Weapon* weapon, Vec2 gunAt,
                                const std::vector<engine::GameObject*>& seen, bool somethingNear, bool underAttack) {
    if (!weapon || keyCooldown_ > 0) return;
    if (putAway_.get() == &weapon->gameObject()) putAway_ = nullptr;  // back in hand
    const bool fieldEmpty = seen.empty();
    Weapon* other = otherWeapon(player, *weapon);
    // A weapon not yet in hand has not loaded its cartridges: count on it having some.
    const bool otherLoaded = other && (!other->IsSetUp() || (other->allammo > 0 && other->Ammo() > 0));
    const bool dry =
        weapon->allammo <= 0 || (weapon->Ammo() <= 0 && weapon->Reloading() && weapon->ReloadCountdown() > 1.f);
    // With the barricade under attack a player does not wait for a slow weapon: the other
    // one is out at once if it can fire sooner.
    const bool hurry = underAttack && otherLoaded && secondsUntilReady(*weapon) > 0.6f &&
                       secondsUntilReady(*other) + 0.3f < secondsUntilReady(*weapon);
    if ((dry || hurry) && otherLoaded && switchCooldown_ <= 0) {
        switchWeapon(dry ? 1.f : 0.3f);
        return;
    }
    // Put away with an empty magazine, a weapon loads once it is in hand again.
    const bool otherHasCartridges = other && (!other->IsSetUp() || other->allammo > 0);
    if (switchForReach(weapon, other, otherHasCartridges, gunAt, seen)) return;
    if (holding_ || weapon->Reloading() || weapon->allammo <= weapon->Ammo()) return;
    const int ammo = weapon->Ammo();
    // Shells go in one by one between shots; a magazine is changed while nothing is close,
    // or topped up while the field is empty.
    const bool reload = weapon->drobovic
                            ? ammo < weapon->magazin
                            : (fieldEmpty && ammo < weapon->magazin) || (!somethingNear && ammo * 3 <= weapon->magazin);
    if (reload) pressKey("r");
}

float AutoplayBot::secondsUntilReady(const Weapon& weapon) const {
    const double now = world().time().time;
    const WeaponMemory& m = memory_[static_cast<size_t>(std::clamp(weapon.typegun, 0, 10))];
    float wait = static_cast<float>(m.lastShot + 1.0 / std::max(weapon.fireRate, 0.01f) - now);
    if (weapon.IsSetUp() && weapon.Ammo() <= 0) {
        if (weapon.allammo <= 0) return std::numeric_limits<float>::max();
        wait = std::max(wait, weapon.Reloading() ? weapon.ReloadCountdown() : weapon.reloadtime);
    } else if (weapon.Reloading() && !weapon.drobovic) {
        wait = std::max(wait, weapon.ReloadCountdown());
    }
    return std::max(wait, 0.f);
}

void AutoplayBot::playNovice(PlayerManager& player, engine::GameObject& avatar, Weapon* weapon, Vec2 gunAt, bool shot) {
    engine::World& w = world();
    NoviceHand& hand = *novice_;
    const double now = w.time().time;
    const float dt = w.time().deltaTime;
    const engine::CameraView view = engine::Camera::main(w);

    // What the eyes have: the standing enemies whose bodies are on screen.
    const std::vector<engine::GameObject*> onScreen = enemiesOnScreen();
    std::vector<engine::GameObject*> noticed;
    hand.look(onScreen, now);
    for (engine::GameObject* e : onScreen)
        if (hand.noticed(e, now)) noticed.push_back(e);
    hand.passTime(dt, !noticed.empty());

    engine::GameObject* target = chooseNoticed(noticed);
    const bool newTarget = target != target_.get();
    target_ = target;

    // The barrel's arc as the player sees it: how far the target lies off it.
    Vec2 aimPoint;
    float angle = 0, distance = 0;
    if (target) {
        aimPoint = centreOf(*target);
        const Vec2 d = aimPoint - gunAt;
        angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
        distance = d.length();
    }

    // The thumb: to the back of the yard, then up or down the barricade until the target
    // is inside the barrel's arc.
    if (engine::Joystick* joy = player.joy.get()) {
        joy->clearOverride();
        Vec2 wanted;
        if (const auto* bounds = avatar.getComponent<battle::AvatarBounds>())
            wanted.x = avatar.transform().position2().x > bounds->minX + 0.1f ? -1.f : 0.f;
        if (target) {
            const float dy = aimPoint.y - gunAt.y;
            const float slack = std::fabs(angle) > kComfortableAngle ? 0.05f : 0.3f;
            if (std::fabs(dy) > slack) wanted.y = engine::clampf(dy * 2.5f, -1.f, 1.f);
        }
        moveThumb(*joy, hand.thumb(wanted, dt));
    }

    manageNoviceWeapons(player, weapon, gunAt, noticed, dt);

    // The trigger: while a seen target lies about in the barrel's arc (a flame only close).
    const bool inArc = target && weapon && std::fabs(angle) <= Weapon::kMaxAim + 2 && distance < reachOf(*weapon) &&
                       weapon->allammo > 0;
    const bool hold = hand.trigger(inArc, shot, dt);
    if (!hold) {
        release();
        return;
    }
    Tickstic* stick = w.findObjectOfType<Tickstic>();
    if (holding_ && ++heldFrames_ > 2 && stick && !stick->OnClikScreen()) {
        // The press went to a control in front of the aim stick: a player sees the gun
        // stay silent and lifts the finger.
        release();
        return;
    }
    if (!holding_ || newTarget) hand.land();
    Vec2 finger = hand.finger(view.worldToScreen(aimPoint), dt);
    // The finger stays on the aim stick's side of the field, clear of the bottom bar.
    if (stick) {
        const engine::Rect r = stick->screenRect();
        finger = {engine::clampf(finger.x, r.x + 1, r.x + r.w - 1), engine::clampf(finger.y, r.y + 1, kFieldBottom)};
    }
    pressAt(finger);
}

engine::GameObject* AutoplayBot::chooseNoticed(const std::vector<engine::GameObject*>& noticed) const {
    // The one nearest the barricade; the current target keeps the finger until another is
    // clearly nearer.
    constexpr float kClearlyNearer = 1.0f;
    engine::GameObject* best = nullptr;
    float bestX = std::numeric_limits<float>::max();
    for (engine::GameObject* e : noticed) {
        float x = e->transform().position2().x;
        if (e == target_.get()) x -= kClearlyNearer;
        if (x < bestX) {
            bestX = x;
            best = e;
        }
    }
    return best;
}

void AutoplayBot::manageNoviceWeapons(PlayerManager& player, Weapon* weapon, Vec2 gunAt,
                                      const std::vector<engine::GameObject*>& noticed, float dt) {
    if (!weapon || keyCooldown_ > 0) return;
    if (putAway_.get() == &weapon->gameObject()) putAway_ = nullptr;  // back in hand
    Weapon* other = otherWeapon(player, *weapon);
    // One never in hand shows no cartridges yet, and a player tries it.
    const bool otherHasCartridges = other && (!other->IsSetUp() || other->allammo > 0);
    // The label reads 0/0: out with the other weapon, if it has cartridges.
    if (weapon->allammo <= 0) {
        if (otherHasCartridges && switchCooldown_ <= 0) switchWeapon(1.f);
        return;
    }
    // The flame falls short of every enemy in sight, or comes back into play: a person sees
    // it for a moment before the thumb goes to the switch.
    const bool wish = wantsSwitchForReach(weapon, other, otherHasCartridges, gunAt, noticed);
    reachWish_ = wish ? reachWish_ + dt : 0;
    if (wish && reachWish_ >= novice_->settings().noticeSeconds + kNoviceSwitchDoubt &&
        switchForReach(weapon, other, otherHasCartridges, gunAt, noticed)) {
        reachWish_ = 0;
        return;
    }
    // A magazine that ran dry reloads by itself; a partly spent one only in a lull.
    const bool spent = weapon->Ammo() < weapon->magazin && weapon->allammo > weapon->Ammo();
    if (!weapon->Reloading() && spent && novice_->lull() >= novice_->settings().lullSeconds) pressKey("r");
}

bool AutoplayBot::wantsSwitchForReach(const Weapon* weapon, const Weapon* other, bool otherReady, Vec2 gunAt,
                                      const std::vector<engine::GameObject*>& seen) const {
    if (!weapon || !other || seen.empty() || switchCooldown_ > 0) return false;
    // The weapon put away for its reach, now that a target has come well inside it (an empty
    // magazine loads once it is in hand again).
    if (putAway_.get() == &other->gameObject())
        return other->allammo > 0 && anyWithinReach(*other, gunAt, seen, kReachMargin);
    // Nothing in sight lies within the flame's reach, and the other weapon reaches something.
    return otherReady && weapon->flame && !anyWithinReach(*weapon, gunAt, seen, 0) &&
           anyWithinReach(*other, gunAt, seen, 0);
}

bool AutoplayBot::switchForReach(const Weapon* weapon, const Weapon* other, bool otherReady, Vec2 gunAt,
                                 const std::vector<engine::GameObject*>& seen) {
    if (!wantsSwitchForReach(weapon, other, otherReady, gunAt, seen)) return false;
    const bool back = putAway_.get() == &other->gameObject();
    putAway_ = back ? nullptr : &weapon->gameObject();
    switchWeapon(kReachSwitchCooldown);
    return true;
}

void AutoplayBot::pressAt(Vec2 screen) {
    engine::World& w = world();
    if (!holding_) {
        w.input().pushPointer({kPointerId, engine::PointerPhase::Down, screen});
        holding_ = true;
        heldFrames_ = 0;
    } else {
        w.input().pushPointer({kPointerId, engine::PointerPhase::Move, screen});
    }
    aimPoint_ = screen;
}

void AutoplayBot::moveThumb(engine::Joystick& joy, Vec2 axes) {
    const Vec2 centre = joy.screenRect().center();
    const Vec2 at = centre + Vec2{axes.x, -axes.y} * joy.radius();
    engine::Input& in = world().input();
    if (!thumbDown_) {
        in.pushPointer({kThumbPointerId, engine::PointerPhase::Down, centre});
        thumbDown_ = true;
    }
    in.pushPointer({kThumbPointerId, engine::PointerPhase::Move, at});
    thumbAt_ = at;
}

void AutoplayBot::liftThumb() {
    if (!thumbDown_) return;
    world().input().pushPointer({kThumbPointerId, engine::PointerPhase::Up, thumbAt_});
    thumbDown_ = false;
}

void AutoplayBot::press(Vec2 screen) {
    engine::World& w = world();
    if (!holding_) {
        Tickstic* stick = w.findObjectOfType<Tickstic>();
        if (!stick) return;
        w.input().pushPointer({kPointerId, engine::PointerPhase::Down, stick->screenRect().center()});
        holding_ = true;
    }
    aimPoint_ = screen;
    w.input().pushPointer({kPointerId, engine::PointerPhase::Move, screen});
}

void AutoplayBot::release() {
    if (!holding_) return;
    world().input().pushPointer({kPointerId, engine::PointerPhase::Up, aimPoint_});
    holding_ = false;
}

void AutoplayBot::pressKey(const char* key) {
    world().input().pushKeyDown(key);
    world().input().pushKeyUp(key);
    keyCooldown_ = 0.2f;
}

void AutoplayBot::OnDisable() {
    stop();
}

void AutoplayBot::stop() {
    release();
    liftThumb();
    target_ = nullptr;
    engine::World& w = world();
    if (engine::GameObject* p = w.find("player"))
        if (auto* pm = p->getComponent<PlayerManager>())
            if (auto* joy = pm->joy.get()) joy->clearOverride();
}

void AutoplayBot::setNovice(bool novice) {
    if (novice == isNovice()) return;
    release();
    liftThumb();
    if (engine::GameObject* p = world().find("player"))
        if (auto* pm = p->getComponent<PlayerManager>())
            if (auto* joy = pm->joy.get()) joy->clearOverride();
    novice_.reset();
    if (!novice) return;
    // The novice's own dice: its errors and pauses leave the game's draws alone.
    const uint64_t seed = world().random().raw();
    novice_ = std::make_unique<NoviceHand>(NoviceHand::fromWorld(world()), seed);
}

std::string Autoplay::set(engine::World& world, engine::AutoplayMode mode) {
    const bool on = mode != engine::AutoplayMode::Off;
    const char* said = mode == engine::AutoplayMode::Novice ? "autoplay novice" : on ? "autoplay on" : "autoplay off";
    engine::GameObject* object = world.findIncludingInactive("/Autoplay");
    if (!object) {
        if (!on) return said;
        object = &world.createObject("Autoplay");
        world.dontDestroyOnLoad(*object);
        object->addComponent<AutoplayBot>();
    }
    object->setActive(on);
    if (on)
        if (auto* bot = object->getComponent<AutoplayBot>()) bot->setNovice(mode == engine::AutoplayMode::Novice);
    const bool fight = world.find("player") != nullptr;
    if (on && !fight) return std::string(said) + " (no fight is on screen yet)";
    return said;
}

}  // namespace scenes
