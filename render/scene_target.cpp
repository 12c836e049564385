// One framebuffer object for the scene drawn at a lower resolution, kept
// for the run in the renderer's record and resized with the scale.
#include "render/scene_target.h"

#include <GL/glew.h>

#include "game/render_scale.h"
#include "render/gl_check.h"
#include "render/screen_quad.h"

namespace {

void release(SceneTarget& target)
{
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colour);
    glDeleteRenderbuffers(1, &target.depthStencil);
    target = SceneTarget{};
}

void make(SceneTarget& target, int width, int height)
{
    release(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.colour);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depthStencil);
    target.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace

bool bindSceneTarget(SceneTarget& target, int width, int height)
{
    if (target.unsupported) {
        return false;
    }
    if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
        target.unsupported = true;
        return false;
    }
    if (width != target.width || height != target.height || target.framebuffer == 0) {
        make(target, width, height);
    }
    if (!target.complete) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
    return true;
}

void stretchSceneTarget(const SceneTarget& target, int windowWidth, int windowHeight, bool windowDepthNeeded)
{
    // One textured quad over the whole window, linear, neither lit, blended
    // nor depth tested: on a software rasteriser it costs less than a blit
    // of the same filtering, and it covers every pixel, so the window needs
    // no clear of its colour first. The state it changes is put back.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_VIEWPORT_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The target's first row is the scene's bottom one.
    drawTextureRect(-1, -1, 1, 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    // Only the open map draws over the scene with the depth test, against
    // the window's own depth, which the scaled scene never wrote.
    if (windowDepthNeeded) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    checkGlErrors(__func__);
}

unsigned int sceneTargetTexture(const SceneTarget& target)
{
    return target.colour;
}

bool softwareRendererInUse()
{
    return isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
