/*
 * Paints a frame in layers: background, then the world's renderers from low to high sortingOrder,
 * then the UI over them. Each entry point looks up the main camera for itself, so the world pass
 * can also run alone.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WorldRenderer::drawRenderers(World& world, Painter& painter) {
    // Taken once, so every renderer in this pass is placed through the same view.
    const CameraView view = Camera::main(world);
    // Hierarchy order (depth first), active objects only; the stable sort keeps it for ties.
    std::vector<Renderer2D*> renderers = world.findObjectsOfType<Renderer2D>();
    std::erase_if(renderers, [](const Renderer2D* r) { return !r->enabled() || !r->visible; });
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer2D* a, const Renderer2D* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Renderer2D* r : renderers) r->draw(painter, view);
}

void WorldRenderer::draw(World& world, Painter& painter) {
    painter.clearClip();
    painter.clear(Camera::main(world).background);
    drawRenderers(world, painter);
    // A clip left set by a renderer would otherwise still be in force when the UI draws.
    painter.clearClip();
    world.ui().draw(painter);
}

}  // namespace engine
