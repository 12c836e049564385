// The offscreen target of the play scene: a colour texture and a depth and
// stencil buffer at the window's size or a share of it, drawn into instead
// of the window and then brought to it. The window itself holds colour
// only: on a software rasteriser a window without depth lets the scene
// reach it by the fast path for plain rectangles.
#pragma once

struct SceneTarget {
    unsigned int framebuffer = 0;
    unsigned int colour = 0;       // texture, blue first like the window
    unsigned int depthStencil = 0; // renderbuffer
    int width = 0, height = 0;
    bool complete = false;
    bool unsupported = false; // the driver has no framebuffer objects
    // Whether the scene is drawn into it with clip space's top at its first
    // row, as the window stores its rows (set while it is bound).
    bool topFirst = false;
    // The one-texture program that stretches the target over the window,
    // built on the first play frame; 0 when the driver cannot build it.
    unsigned int stretchProgram = 0;
    bool stretchBuilt = false;
};

// Binds the offscreen target at width x height pixels (made or remade when
// the size changes) and sets the viewport to it; false when the driver has
// no framebuffer objects or the target cannot be completed, and then the
// window's own buffers stay bound.
bool bindSceneTarget(SceneTarget& target, int width, int height);
// Turns a box's bottom row y, given as in the window, into the rows of the
// framebuffer now bound, framebufferHeight high: unchanged in the window,
// counted from the other side in the scene target while it is bound.
void windowBoxInTarget(int framebufferHeight, int& y, int height);
// Brings the target to the window's whole width x height and binds the
// window's buffers again: copied pixel for pixel when the target has the
// window's size, stretched with linear filtering when it is smaller.
void presentSceneTarget(SceneTarget& target, int windowWidth, int windowHeight);
// Whether the target's rows are stored top first (for tests).
bool sceneTargetTopFirst(const SceneTarget& target);
// The target's texture, 0 while there is none (for tests).
unsigned int sceneTargetTexture(const SceneTarget& target);
// Whether a scaled scene is worth its target starts from the renderer: true
// when the current GL renderer rasterises on the processor.
bool softwareRendererInUse();
