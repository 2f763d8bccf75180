// ScreenSize: the size of the main camera's view in world units, for fitting sprites to the
// screen. Both values come from the world point at the top-right corner of the view
// (viewport (1, 1)); with the camera on the world origin that is half the view's width and
// half its height.
#pragma once

class ScreenSize {
public:
    // 2 x the x of the top-right corner: the full view width for a camera on the origin.
    static float GetScreenToWorldWidth();
    // 3.5 x the y of the top-right corner: 1.75 view heights for a camera on the origin, so
    // a fitted background overlaps the top and bottom edges.
    static float GetScreenToWorldHeight();
};
