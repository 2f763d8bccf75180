// RecordingPainter: a Painter that writes down what it is asked to draw, one entry a call,
// so draw order and placement can be checked without pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace enginetest {

// Stands in for a real painter and turns the drawing calls into a list of plain records that a
// test can read in order. The overrides pass through one private helper that appends a record with
// the common fields, and some then fill in extra ones. Arguments without a field are dropped, so a
// record can hold less than the call was given.
struct DrawCall {
    std::string kind;   // "clear", "image", "line", "text", ...
    std::string image;  // image name or text
    engine::Rect rect;
    engine::Color color;
    // Stays 0, like flipX and thickness below, unless the kind of call sets it.
    float rotation = 0;
    bool flipX = false;
    // The end points of a "line" record; other kinds leave them at their defaults.
    engine::Vec2 a, b;
    float thickness = 0;
};

class RecordingPainter : public engine::Painter {
public:
    std::vector<DrawCall> calls;

    // Lists just whole-image draws, in call order and with repeats. An "imagePart" record is not
    // included.
    std::vector<std::string> images() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.kind == "image") out.push_back(c.image);
        return out;
    }

    void clear(engine::Color c) override { add("clear", {}, {}, c); }
    void fillRect(const engine::Rect& r, engine::Color c) override { add("fillRect", {}, r, c); }
    void fillRoundedRect(const engine::Rect& r, float, engine::Color c) override { add("fillRoundedRect", {}, r, c); }
    void drawRect(const engine::Rect& r, engine::Color c, float) override { add("drawRect", {}, r, c); }
    // Just the colour is kept: the centre and radius are not recorded, so a circle's placement
    // cannot be checked from its record.
    void fillCircle(engine::Vec2, float, engine::Color c) override { add("fillCircle", {}, {}, c); }
    void drawLine(engine::Vec2 a, engine::Vec2 b, engine::Color c, float thickness) override {
        DrawCall& d = add("line", {}, {}, c);
        d.a = a;
        d.b = b;
        d.thickness = thickness;
    }
    void drawImage(const std::string& image, const engine::Rect& dst, engine::Color tint, float rotationDeg,
                   bool flipX) override {
        DrawCall& d = add("image", image, dst, tint);
        d.rotation = rotationDeg;
        d.flipX = flipX;
    }
    // The source rectangle is dropped; the record holds the destination.
    void drawImagePart(const std::string& image, const engine::Rect&, const engine::Rect& dst,
                       engine::Color tint) override {
        add("imagePart", image, dst, tint);
    }
    void drawText(const std::string& utf8, const engine::Rect& box, const engine::TextStyle& style) override {
        add("text", utf8, box, style.color);
    }
    // A fixed rule replaces real fonts, so layouts come out the same on every machine: half the
    // text size per byte, one line high. "abcd" at size 20 measures 40 by 20. Bytes are counted,
    // not characters, so an accented letter in UTF-8 counts as two or more. Measuring adds no
    // record.
    engine::Vec2 measureText(const std::string& utf8, const engine::TextStyle& style) override {
        return {static_cast<float>(utf8.size()) * style.size / 2, style.size};
    }
    void setClip(const engine::Rect& r) override { add("setClip", {}, r, {}); }
    void clearClip() override { add("clearClip", {}, {}, {}); }

private:
    // The returned reference points into the vector, so it is valid just until the next record is
    // added; callers fill in their extra fields at once.
    DrawCall& add(const std::string& kind, const std::string& image, const engine::Rect& rect, engine::Color color) {
        DrawCall d;
        d.kind = kind;
        d.image = image;
        d.rect = rect;
        d.color = color;
        calls.push_back(d);
        return calls.back();
    }
};

}  // namespace enginetest
