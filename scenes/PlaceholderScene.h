// PlaceholderScene: a stand-in for a scene that is not built yet: the backdrop, "Scene N",
// the scene's name and a note from the string tables, and the buttons that lead on from it,
// so that routing between scenes can be seen and scripted and a player is never stuck.
// Objects: "SceneCanvas" with "Backdrop", "Title", "SceneName", "Note" and one button per
// exit, named after its binding.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

struct PlaceholderExit {
    std::string captionKey;  // "Ui" table entry of the button's caption
    int loadScene = -1;      // the scene to open; -1: the open level's fight
};

void buildPlaceholderScene(engine::World& world, int buildIndex, const std::string& nameKey,
                           const std::vector<PlaceholderExit>& exits);

}  // namespace scenes
