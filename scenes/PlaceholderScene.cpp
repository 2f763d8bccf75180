#include "scenes/PlaceholderScene.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "scenes/SceneLook.h"

namespace scenes {

using engine::TextStyle;

void buildPlaceholderScene(engine::World& world, int buildIndex, const std::string& name) {
    engine::GameObject& root = SceneLook::canvasWithBackdrop(world, "SceneCanvas");

    TextStyle title;
    title.size = 96;
    title.bold = true;
    title.color = SceneLook::kTitle;
    title.shadow = true;
    title.outline = 2;
    title.outlineColor = engine::Color::rgb(0x10, 0x0C, 0x0C, 0xE0);
    SceneLook::line(world, root, "Title", "Scene " + std::to_string(buildIndex), 200, 120, title);

    TextStyle sceneName;
    sceneName.size = 40;
    sceneName.color = SceneLook::kEmber;
    sceneName.shadow = true;
    SceneLook::line(world, root, "SceneName", name, 330, 56, sceneName);

    TextStyle note;
    note.size = 22;
    note.color = SceneLook::kQuiet;
    note.shadow = true;
    SceneLook::line(world, root, "Note", "This part of the town is still being built.", 410, 32, note);
}

}  // namespace scenes
