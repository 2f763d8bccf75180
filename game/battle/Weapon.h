// Weapon: one firearm of the avatar. The avatar holds one object per weapon number; the one
// in hand is active and tagged "weapon". The weapon turns towards the last touched point of
// the aim stick (at most 20 degrees off straight ahead), fires while the stick is held,
// counts its magazine (`ammo`) and its total (`allammo` = magazine + reserve `allam`),
// reloads, and when the fight is left writes its total back to the saved record. The
// upgrade level from the record raises its damage, fire rate and magazine.
//
// Behaviour flags: `gause` drives a fixed beam (`beam`) instead of firing projectiles, `flame`
// runs a flame animation while the stick is held, `drobovic` reloads shell by shell and lets
// a shot interrupt the reload. Weapon number 3 fires a spread of five projectiles.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class AudioSource;
class Label;
}  // namespace engine

class Tickstic;

// The base values of one weapon number, before upgrades: the numbers the weapon shop shows
// (damage, fire rate, magazine) plus the reload and the behaviour flags of the fight.
struct WeaponBase {
    float damage;
    float fireRate;    // shots per second
    int magazin;       // cartridges per magazine
    float reloadtime;  // seconds per magazine, or per shell when drobovic
    bool gause;
    bool flame;
    bool drobovic;
};

class Weapon : public engine::Component {
public:
    static constexpr int kWeaponCount = 11;
    // How far the weapon turns from straight ahead, in degrees, either way.
    static constexpr float kMaxAim = 20;
    // The basic weapon's cartridges at every set-up; it is never saved.
    static constexpr int kBasicAmmo = 10000;
    // Every weapon but the basic one carries this many cartridges in the first fight.
    static constexpr int kFirstFightAmmo = 50;

    // Base values by weapon number (0-10); out-of-range numbers read the basic weapon's.
    static const WeaponBase& Base(int weaponNumber);
    // Scene data helper: typegun and the base values of that weapon number.
    void ApplyBase(int weaponNumber);

    int typegun = 0;
    engine::Ref<Tickstic> tic;
    int allammo = 0;
    int allam = 0;

private:
    engine::Ref<engine::Animator> animator;

public:
    float damage = 0;
    engine::Ref<engine::AudioSource> reloadsound;

private:
    engine::Ref<engine::AudioSource> vistrel;
    bool reload = false;

public:
    int magazin = 25;
    float reloadtime = 2;

private:
    int ammo = 0;
    float speedchenche = 0;

public:
    // Muzzle; firepoint1-4 are the extra muzzles of weapon 3's spread. Null: the weapon's own
    // position and rotation.
    engine::Ref<engine::GameObject> firepoint;
    engine::Ref<engine::GameObject> firepoint1;
    engine::Ref<engine::GameObject> firepoint2;
    engine::Ref<engine::GameObject> firepoint3;
    engine::Ref<engine::GameObject> firepoint4;
    // The projectile template (not used by a gause weapon).
    engine::TemplatePtr bullet;
    // A gause weapon's beam: an object with a Bullet (fly clear) and a trigger shape, kept
    // inactive; every shot shows it for `beamTime` seconds, hurting the enemies in it.
    engine::Ref<engine::GameObject> beam;
    float beamTime = 0.15f;
    // Shows the reserve, "/", and the magazine.
    engine::Ref<engine::Label> ui;

private:
    double nextShootTime = 0;

public:
    float fireRate = 0.2f;
    bool gause = false;
    bool flame = false;
    bool drobovic = false;
    std::string UpgradeWeapon;
    std::array<int, kWeaponCount> upgrade{};

    void Awake() override;
    void Start() override;
    void Update() override;
    // Taken in hand again: the label shows this weapon's cartridges, not the last one's.
    void OnEnable() override;
    void OnDisable() override;

    // Starts a reload (the player's R key or reload control).
    void Reload();
    // Writes allammo to this weapon number's stored total; nothing during the first fight,
    // for the basic weapon, or when the weapon was never in hand in this fight.
    void Save();

    // Read-only views of the private state, for the interface and tests.
    int Ammo() const { return ammo; }
    bool Reloading() const { return reload; }
    bool IsSetUp() const { return setUp_; }
    float ReloadCountdown() const { return speedchenche; }

private:
    void Aim();
    void Fire();
    void Shoot();
    void ShowBeam();
    // Fills the magazine from the total (set-up and magazine reloads).
    void FillMagazine();
    void RefreshUi();
    void Trigger(const char* name);
    void Play(const engine::Ref<engine::AudioSource>& sound);

    bool setUp_ = false;
    double beamUntil_ = 0;
};
