#include "game/services/AdsMediation.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void AdsMediation::Awake() {
    Single = this;
    world().dontDestroyOnLoad(gameObject());
}

void AdsMediation::Show_RewardVideo() { engine::Log::info("AdsMediation: rewarded video requested"); }
