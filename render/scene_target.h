// The offscreen target of a scaled scene: a colour texture and a depth and
// stencil buffer at a share of the window's size, drawn into instead of the
// window and then stretched over it with linear filtering.
#pragma once

// Binds the offscreen target at width x height pixels (made or remade when
// the size changes) and sets the viewport to it; false when the driver has
// no framebuffer objects or the target cannot be completed, and then the
// window's own buffers stay bound.
bool bindSceneTarget(int width, int height);
// Stretches the target over the window's whole width x height with linear
// filtering, binds the window's buffers again and clears their depth, so
// that what is drawn next lies over the scene as it would at full size.
void stretchSceneTarget(int windowWidth, int windowHeight);
// The target's texture, 0 while there is none (for tests).
unsigned int sceneTargetTexture();
// Whether a scaled scene is worth its target starts from the renderer: true
// when the current GL renderer rasterises on the processor.
bool softwareRendererInUse();
