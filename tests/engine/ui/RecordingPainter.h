// RecordingPainter: a Painter that draws nothing and keeps every call, so tests can check
// what the interface drew, in which order and in which colours.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine::test {

struct DrawCall {
    std::string op;    // "fillRect", "fillRoundedRect", "drawImage", "drawText", ...
    Rect rect;         // destination rect (circles: the bounding box)
    Color color;       // fill, tint or text colour
    std::string text;  // text drawn, or the image name
};

class RecordingPainter : public Painter {
public:
    std::vector<DrawCall> calls;

    void clear(Color c) override { calls.push_back({"clear", {}, c, {}}); }
    void fillRect(const Rect& r, Color c) override { calls.push_back({"fillRect", r, c, {}}); }
    void fillRoundedRect(const Rect& r, float, Color c) override { calls.push_back({"fillRoundedRect", r, c, {}}); }
    void drawRect(const Rect& r, Color c, float) override { calls.push_back({"drawRect", r, c, {}}); }
    void fillCircle(Vec2 p, float radius, Color c) override {
        calls.push_back({"fillCircle", Rect::centered(p, 2 * radius, 2 * radius), c, {}});
    }
    void drawLine(Vec2 a, Vec2 b, Color c, float) override {
        calls.push_back({"drawLine", {a.x, a.y, b.x - a.x, b.y - a.y}, c, {}});
    }
    void drawImage(const std::string& image, const Rect& dst, Color tint, float, bool) override {
        calls.push_back({"drawImage", dst, tint, image});
    }
    void drawImagePart(const std::string& image, const Rect&, const Rect& dst, Color tint) override {
        calls.push_back({"drawImagePart", dst, tint, image});
    }
    void drawText(const std::string& utf8, const Rect& box, const TextStyle& style) override {
        calls.push_back({"drawText", box, style.color, utf8});
    }
    // Half the font size per byte: enough for layout decisions in tests.
    Vec2 measureText(const std::string& utf8, const TextStyle& style) override {
        return {static_cast<float>(utf8.size()) * style.size * 0.5f, style.size};
    }
    void setClip(const Rect& r) override { calls.push_back({"setClip", r, {}, {}}); }
    void clearClip() override { calls.push_back({"clearClip", {}, {}, {}}); }

    // The texts drawn, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawCall& c : calls)
            if (c.op == "drawText") out.push_back(c.text);
        return out;
    }
    // The first call whose op is `op` and whose rect is `r`, or null.
    const DrawCall* find(const std::string& op, const Rect& r) const {
        for (const DrawCall& c : calls)
            if (c.op == op && c.rect == r) return &c;
        return nullptr;
    }
};

}  // namespace engine::test
