// Input: what the player did since the last frame. Back ends push events; the world hands
// pointer events to the UI at the start of the frame. Pointer positions are in reference
// pixels (1280 x 720, origin top left, y down), already mapped through the letterbox.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int id = 0;  // 0 the mouse, 1.. touch fingers
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

class Input {
public:
    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;

    void pushPointer(PointerEvent e) { pendingPointers_.push_back(e); }
    // Key names are lower case: "w", "a", "s", "d", "up", "down", "left", "right", "space",
    // "r", "escape", "return", "1".."9", "f11", "tab", and "back" (a phone's back key).
    void pushKeyDown(const std::string& key);
    void pushKeyUp(const std::string& key);

    // A mouse wheel turn at `at` (reference pixels), in notches: positive is up / away.
    void pushWheel(Vec2 at, float notches) { pendingWheel_.push_back({at, notches}); }
    struct Wheel {
        Vec2 at;
        float notches = 0;
    };
    std::vector<Wheel> takeWheel() { return std::move(frameWheel_); }

    // Moves the events pushed since the last frame into this frame.
    void beginFrame();
    std::vector<PointerEvent> takePointerEvents();

    bool getKey(const std::string& key) const { return held_.count(key) > 0; }
    bool getKeyDown(const std::string& key) const { return pressed_.count(key) > 0; }
    bool getKeyUp(const std::string& key) const { return released_.count(key) > 0; }
    // W/S and up/down: +1 up, -1 down, 0 none or both.
    float verticalAxis() const;
    float horizontalAxis() const;

    // Positions of the pointers that are down now, by id.
    const std::vector<PointerEvent>& pointersDown() const { return down_; }
    void clear();

private:
    std::vector<PointerEvent> pendingPointers_;
    std::vector<PointerEvent> framePointers_;
    std::vector<PointerEvent> down_;
    std::vector<Wheel> pendingWheel_;
    std::vector<Wheel> frameWheel_;
    std::vector<std::pair<std::string, bool>> pendingKeys_;
    std::set<std::string> held_;
    std::set<std::string> pressed_;
    std::set<std::string> released_;
};

}  // namespace engine
