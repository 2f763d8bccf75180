// StaticDataHandler: the persistent service that holds the game's level data. It loads the
// data asset once, before its first frame tick, and then survives scene loads. The fight and
// the level map read the data through Single()->Gameplay().
//
// Resources are files below the game's asset folder (engine::assetFolder(), found at run
// time): the resource path "StaticData/GameplayData" is the file StaticData/GameplayData.json
// there. A missing or
// malformed asset is logged at error level and leaves an empty data set, so every lookup in
// it finds nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/AssetFolder.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/staticdata/GameplayStaticData.h"

namespace Project::Core::StaticData::Services {

class StaticDataHandler : public engine::Component {
public:
    static constexpr const char* GAMEPLAY_DATA_PATH = "StaticData/GameplayData";
    // The class's full name as the log shows it.
    static constexpr const char* kLogName = "_Project.Core.StaticData.Services.StaticDataHandler";

    // The one instance (null before its object is created and after it is gone).
    static engine::Ref<StaticDataHandler> Single() { return _single; }

    void Awake() override;
    void Start() override;

    // The loaded data, or null before it has been loaded.
    const GameplayStaticData* Gameplay() const { return _gameplay ? &*_gameplay : nullptr; }
    // Replaces the data (tools and tests); Start then keeps it instead of loading the asset.
    void SetGameplay(GameplayStaticData data) { _gameplay = std::move(data); }

    // The file of a resource path below `assetRoot` with `extension` appended, or nothing when
    // the path is empty, absolute, holds a ".." or "." part, a backslash or a NUL, so that a
    // resource path can never name a file outside the asset folder.
    static std::optional<std::string> ResolveResourcePath(const std::string& resourcePath, const std::string& extension,
                                                          const std::string& assetRoot = engine::assetFolder());
    // Reads the level data from a resource path; an unreadable or malformed asset is logged
    // at error level and gives an empty data set.
    static GameplayStaticData LoadGameplay(const std::string& resourcePath,
                                           const std::string& assetRoot = engine::assetFolder());

private:
    static inline engine::Ref<StaticDataHandler> _single;
    std::optional<GameplayStaticData> _gameplay;
};

}  // namespace Project::Core::StaticData::Services
