// PlaceholderScene: a stand-in for a scene that is not built yet: the backdrop, "Scene N" and
// the scene's name, so that routing between scenes can be seen and scripted. Objects:
// "SceneCanvas" with "Backdrop", "Title", "SceneName" and "Note".
#pragma once

#include <string>

namespace engine {
class World;
}

namespace scenes {

void buildPlaceholderScene(engine::World& world, int buildIndex, const std::string& name);

}  // namespace scenes
