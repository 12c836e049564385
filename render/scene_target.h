// The offscreen target of a scaled scene: a colour texture and a depth and
// stencil buffer at a share of the window's size, drawn into instead of the
// window and then stretched over it with linear filtering.
#pragma once

struct SceneTarget {
    unsigned int framebuffer = 0;
    unsigned int colour = 0;       // texture, linear filtering for the stretch
    unsigned int depthStencil = 0; // renderbuffer
    int width = 0, height = 0;
    bool complete = false;
    bool unsupported = false; // the driver has no framebuffer objects
};

// Binds the offscreen target at width x height pixels (made or remade when
// the size changes) and sets the viewport to it; false when the driver has
// no framebuffer objects or the target cannot be completed, and then the
// window's own buffers stay bound.
bool bindSceneTarget(SceneTarget& target, int width, int height);
// Stretches the target over the window's whole width x height with linear
// filtering and binds the window's buffers again; with windowDepthNeeded it
// also clears their depth, so that what is drawn next with the depth test
// lies over the scene as it would at full size.
void stretchSceneTarget(const SceneTarget& target, int windowWidth, int windowHeight, bool windowDepthNeeded);
// The target's texture, 0 while there is none (for tests).
unsigned int sceneTargetTexture(const SceneTarget& target);
// Whether a scaled scene is worth its target starts from the renderer: true
// when the current GL renderer rasterises on the processor.
bool softwareRendererInUse();
