// BootScene: the loading screen shown while the game starts (build index 0): the title, a
// line under it and a turning loading ring over the menu backdrop. Objects: "BootCanvas" with
// "Backdrop", "Title", "TitleRule", "Subtitle", "Spinner", "Status" and "Version".
#pragma once

namespace engine {
class World;
}

namespace scenes {

void buildBootScene(engine::World& world);

}  // namespace scenes
