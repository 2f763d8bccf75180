#include "game/battle/Weapon.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/battle/Bullet.h"
#include "game/battle/Tickstic.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"

using Corvane::Core::Progress::ProcessingProgress;
using Corvane::Core::Progress::ProgressData;

namespace {

// Damage, fire rate and magazine are the weapon shop's figures for each number, so the
// shop's bars tell the truth about the fight. The pump shotgun opens the game (the first
// fight hands it out): it pumps a shell every 1.25 s, so a player holding the trigger keeps
// pace with the dead walking in (a spawn every 1.5 s or so) instead of being swamped.
constexpr WeaponBase kBase[Weapon::kWeaponCount] = {
    //  damage fireRate magazin reload gause  flame  drobovic
    {15, 2.0f, 12, 1.2f, false, false, false},  // 0 service pistol
    {8, 5.0f, 25, 1.8f, false, false, false},   // 1 submachine gun
    {12, 4.0f, 20, 2.0f, false, false, false},  // 2 assault rifle
    {12, 1.0f, 8, 0.5f, false, false, true},    // 3 spread shotgun (five pellets a shot)
    {70, 0.4f, 6, 2.2f, false, false, false},   // 4 heavy revolver
    {25, 3.0f, 18, 2.0f, false, false, false},  // 5 battle rifle
    {85, 0.8f, 8, 0.6f, false, false, true},    // 6 pump shotgun
    {90, 0.5f, 4, 2.5f, false, false, false},   // 7 grenade launcher
    {110, 0.5f, 10, 2.5f, false, true, false},  // 8 flamethrower
    {150, 0.3f, 1, 3.0f, false, false, false},  // 9 rocket launcher
    {200, 0.4f, 10, 3.0f, true, false, false},  // 10 gauss beam
};

ProgressData* record() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? &p->data() : nullptr;
}

struct Muzzle {
    engine::Vec3 position;
    float rotation;
};

Muzzle muzzleOf(const engine::Ref<engine::GameObject>& point, const engine::Transform& fallback) {
    const engine::Transform& t = point ? point->transform() : fallback;
    return {t.position(), t.rotation()};
}

}  // namespace

const WeaponBase& Weapon::Base(int weaponNumber) {
    if (weaponNumber < 0 || weaponNumber >= kWeaponCount) return kBase[0];
    return kBase[weaponNumber];
}

void Weapon::ApplyBase(int weaponNumber) {
    const WeaponBase& b = Base(weaponNumber);
    typegun = weaponNumber;
    damage = b.damage;
    fireRate = b.fireRate;
    magazin = b.magazin;
    reloadtime = b.reloadtime;
    gause = b.gause;
    flame = b.flame;
    drobovic = b.drobovic;
}

void Weapon::Awake() {
    // Only the weapon in hand is active, so the tag names it.
    gameObject().setTag("weapon");
    animator = getComponent<engine::Animator>();
    vistrel = getComponent<engine::AudioSource>();
}

void Weapon::Start() {
    speedchenche = reloadtime;

    ProgressData* d = record();
    if (d) UpgradeWeapon = d->UpgradeWeapon;
    const std::vector<int32_t> levels = Helpers::readSlashInts(UpgradeWeapon, kWeaponCount, 0);
    for (int i = 0; i < kWeaponCount; ++i) upgrade[i] = levels[i];

    const int L = typegun >= 0 && typegun < kWeaponCount ? upgrade[typegun] : 0;
    if (L != 0) {
        const float level = static_cast<float>(L);
        damage = damage * (1 + level / 15.f);
        fireRate = fireRate * (1 + level / 14.f);
        magazin = magazin + L / 3;
    }

    if (typegun == 0) {
        allammo = kBasicAmmo;
    } else if (d) {
        if (const int32_t* stored = d->cartridges(typegun)) allammo = *stored;
        if (d->Ferst_launch == 1) allammo = kFirstFightAmmo;
    }
    FillMagazine();
    RefreshUi();
    setUp_ = true;
}

void Weapon::Update() {
    const float dt = world().time().deltaTime;
    const bool held = tic && tic->OnClikScreen();

    if (beam && beam->activeSelf() && world().time().time >= beamUntil_) beam->setActive(false);
    Aim();
    if (flame && animator) animator->setBool("shoot_flame", held);
    if (held) Fire();

    if (ammo <= 0 && !reload) {
        if (allammo <= 0) return;  // empty for the rest of the fight
        Trigger("reload");
        Play(reloadsound);
        reload = true;
    }
    if (!reload) return;

    if (!drobovic) {
        if (speedchenche > 0) {
            speedchenche -= dt;
            return;
        }
        reload = false;
        speedchenche = reloadtime;
        FillMagazine();
        RefreshUi();
        return;
    }

    if (speedchenche > 0) {
        speedchenche -= dt;
        return;
    }
    speedchenche = reloadtime;
    if (magazin >= allammo) {
        ammo = allammo;
        allam = 0;
        reload = false;
        RefreshUi();
    } else if (ammo < magazin) {
        Trigger("reload");
        Play(reloadsound);
        ++ammo;
        --allam;
        RefreshUi();
        if (ammo == magazin) reload = false;
    } else {
        reload = false;
    }
}

void Weapon::OnEnable() {
    // Before set-up (the first time in hand) Start fills the magazine and shows it.
    if (setUp_) RefreshUi();
}

void Weapon::OnDisable() {
    // Put away mid-flash: the beam must not stay out on its own.
    if (beam && beam->activeSelf()) beam->setActive(false);
}

void Weapon::Aim() {
    if (!tic || !tic->WasTouched()) return;
    const engine::Vec2 target = engine::Camera::main(world()).screenToWorld(tic->GetDirection());
    const engine::Vec2 from = transform().position2();
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * engine::kRadToDeg;
    transform().setRotation(engine::clampf(angle, -kMaxAim, kMaxAim));
}

void Weapon::Fire() {
    // A magazine reload blocks firing; a shell-by-shell one stops at the first shot.
    const bool loaded = ammo > 0 && (!reload || drobovic);
    if (!loaded) return;
    reload = false;
    const double now = world().time().time;
    if (!(now > nextShootTime) || allammo <= 0) return;
    Trigger("fire");
    --ammo;
    --allammo;
    Play(vistrel);
    Shoot();
    RefreshUi();
    nextShootTime = now + 1.0 / static_cast<double>(fireRate);
}

void Weapon::Shoot() {
    auto place = [&](const engine::Ref<engine::GameObject>& point) {
        if (!bullet) return;
        const Muzzle m = muzzleOf(point, transform());
        engine::GameObject& shot = world().instantiate(bullet, m.position, m.rotation);
        if (Bullet* b = shot.getComponentInChildren<Bullet>(true)) b->damage = damage;
    };
    if (typegun == 3) {
        for (const auto* point : {&firepoint1, &firepoint2, &firepoint3, &firepoint4}) place(*point);
    }
    if (!gause) {
        place(firepoint);
        return;
    }
    ShowBeam();
}

void Weapon::ShowBeam() {
    if (!beam) return;
    if (Bullet* b = beam->getComponentInChildren<Bullet>(true)) b->damage = damage;
    // Showing the beam afresh starts new contacts, so every enemy in it is hit once a shot.
    if (beam->activeSelf()) beam->setActive(false);
    beam->setActive(true);
    beamUntil_ = world().time().time + beamTime;
}

void Weapon::Reload() {
    if (!drobovic) {
        Trigger("reload");
        Play(reloadsound);
    }
    reload = true;
}

void Weapon::Save() {
    if (!setUp_) return;
    ProgressData* d = record();
    if (!d || d->Ferst_launch == 1) return;
    if (int32_t* stored = d->cartridges(typegun)) *stored = allammo;
}

void Weapon::FillMagazine() {
    if (allammo > magazin) {
        ammo = magazin;
        allam = allammo - magazin;
    } else {
        ammo = allammo;
        allam = 0;
    }
}

void Weapon::RefreshUi() {
    if (!ui) return;
    // The basic weapon never runs dry: its reserve reads as unlimited, not as a count of the
    // 10000 cartridges that stand for it.
    const std::string reserve = typegun == 0 ? std::string("\u221E") : std::to_string(allam);
    ui->setText(reserve + "/" + std::to_string(ammo));
}

void Weapon::Trigger(const char* name) {
    if (animator) animator->setTrigger(name);
}

void Weapon::Play(const engine::Ref<engine::AudioSource>& sound) {
    if (sound) sound->play();
}
