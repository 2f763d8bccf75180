#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace engine {

SpriteRenderer::Placement SpriteRenderer::placement(const CameraView& view) const {
    const Transform& t = transform();
    const Vec2 scale = t.lossyScale();
    const float rotation = t.rotation();
    const float w = size.x * std::fabs(scale.x);
    const float h = size.y * std::fabs(scale.y);
    const float sx = scale.x < 0 ? -1.f : 1.f;
    const float sy = scale.y < 0 ? -1.f : 1.f;

    // From the pivot to the sprite's centre, mirrored with the scale, turned with the object.
    const Vec2 toCenter{(0.5f - pivot.x) * w * sx, (0.5f - pivot.y) * h * sy};
    const Vec2 center = t.position2() + rotate(toCenter, rotation);

    Placement p;
    const float ppu = view.pixelsPerUnit();
    p.rect = Rect::centered(view.worldToScreen(center), w * ppu, h * ppu);
    p.rotationDeg = rotation;
    p.flipX = flipX != (sx < 0);
    // Mirrored upside down is mirrored sideways and turned half round.
    if (sy < 0) {
        p.flipX = !p.flipX;
        p.rotationDeg += 180;
    }
    return p;
}

void SpriteRenderer::draw(Painter& painter, const CameraView& view) const {
    if (image.empty() || color.a <= 0) return;
    const Placement p = placement(view);
    if (p.rect.w <= 0 || p.rect.h <= 0) return;
    // Off-screen sprites cost nothing: test the circle that holds the sprite at any angle.
    const Vec2 c = p.rect.center();
    const float reach = std::sqrt(p.rect.w * p.rect.w + p.rect.h * p.rect.h) / 2;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > CameraView::kScreenWidth ||
        c.y - reach > CameraView::kScreenHeight)
        return;
    painter.drawImage(image, p.rect, color, p.rotationDeg, p.flipX);
}

}  // namespace engine
