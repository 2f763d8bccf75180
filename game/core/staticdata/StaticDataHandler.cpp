/*
 * Loads the level data and keeps it across scenes. Awake only publishes the instance; Start reads
 * the asset unless SetGameplay has already supplied data. LoadGameplay has ResolveResourcePath
 * turn the resource name into a file path, reads the file whole and gives the text to
 * GameplayStaticData::FromJson.
 */
#include "game/core/staticdata/StaticDataHandler.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Project::Core::StaticData::Services {

void StaticDataHandler::Awake() {
    _single = this;
}

void StaticDataHandler::Start() {
    // An empty result still counts as loaded: after a failed load Gameplay() gives an empty data
    // set rather than null, and a further Start would not try again.
    if (!_gameplay) _gameplay = LoadGameplay(GAMEPLAY_DATA_PATH);
    engine::Log::info(std::string("[") + kLogName + "] initialize");
    world().dontDestroyOnLoad(gameObject());
}

std::optional<std::string> StaticDataHandler::ResolveResourcePath(const std::string& resourcePath,
                                                                  const std::string& extension,
                                                                  const std::string& assetRoot) {
    if (resourcePath.empty() || resourcePath.front() == '/') return std::nullopt;
    if (resourcePath.find('\\') != std::string::npos || resourcePath.find('\0') != std::string::npos)
        return std::nullopt;
    // Every part between "/" must be a plain name: no empty part, no "." or "..".
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "a/" the second
    // pass starts at 2, finds an empty part and refuses the path.
    while (start <= resourcePath.size()) {
        // find gives npos when no slash is left; min turns that into the text's length, so the
        // last part is checked too.
        const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        const std::string part = resourcePath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        start = end + 1;
    }
    return assetRoot + "/" + resourcePath + extension;
}

GameplayStaticData StaticDataHandler::LoadGameplay(const std::string& resourcePath, const std::string& assetRoot) {
    const std::optional<std::string> file = ResolveResourcePath(resourcePath, ".json", assetRoot);
    if (!file) {
        engine::Log::error("static data: \"" + resourcePath + "\" is not a resource path inside the assets");
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::error("static data: cannot read " + *file + "; no level data");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    GameplayStaticData data;
    std::string why;
    if (!GameplayStaticData::FromJson(text.str(), data, why)) {
        engine::Log::error("static data: " + *file + " is malformed (" + why + "); no level data");
        return {};
    }
    return data;
}

}  // namespace Project::Core::StaticData::Services
