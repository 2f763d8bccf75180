// BootMenuScene: scene 0. It holds the services that live for the whole run (progress,
// publish bridge with the store build's modules, tutorial handler, ad mediation, routine
// host, static data, the JSON preparation, analytics) and the start menu: the loading
// indicator until the record is loaded, then the language choice (first launch) or the
// continue button, the new-game button and the reset control.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void buildBootMenuScene(engine::World& world);

}  // namespace scenes
