// WorldRenderer: the one draw path of every back end. It clears to the main camera's
// background, draws every active Renderer2D (sprites, lines) by sortingOrder through the
// main camera, then the UI on top.
#pragma once

namespace engine {

class World;
class Painter;

class WorldRenderer {
public:
    static void draw(World& world, Painter& painter);
    // The world part only (no clear, no UI).
    static void drawRenderers(World& world, Painter& painter);
};

}  // namespace engine
