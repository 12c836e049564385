// One framebuffer object the play scene is drawn into with its depth, at
// the window's size or a share of it, kept for the run in the renderer's
// record and resized with the scale; and the ways it reaches the window.
#include "render/scene_target.h"

#include <GL/glew.h>

#include "game/render_scale.h"
#include "render/gl_check.h"
#include "render/screen_quad.h"
#include "render/shader_loader.h"

namespace {

// The texture's coordinates come in whole and are read as .xy: that is the
// form llvmpipe's linear rasteriser recognises, which fills the window's
// rectangle span by span instead of shading it block by block.
const char* const STRETCH_VERTEX_SOURCE = "#version 110\n"
                                          "varying vec4 coord;\n"
                                          "void main()\n"
                                          "{\n"
                                          "    coord = gl_MultiTexCoord0;\n"
                                          "    gl_Position = gl_Vertex;\n"
                                          "}\n";
const char* const STRETCH_FRAGMENT_SOURCE = "#version 110\n"
                                            "uniform sampler2D scene;\n"
                                            "varying vec4 coord;\n"
                                            "void main()\n"
                                            "{\n"
                                            "    gl_FragColor = texture2D(scene, coord.xy);\n"
                                            "}\n";

// 0 when the driver cannot build it: the fixed-function quad then stretches.
GLuint buildStretchProgram()
{
    if (!GLEW_VERSION_2_0) {
        return 0;
    }
    const GLuint vertex =
        compileShaderText(glCreateShader(GL_VERTEX_SHADER), STRETCH_VERTEX_SOURCE, "stretch_vs");
    if (vertex == 0) {
        return 0;
    }
    const GLuint fragment =
        compileShaderText(glCreateShader(GL_FRAGMENT_SHADER), STRETCH_FRAGMENT_SOURCE, "stretch_ps");
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    return linkProgram(vertex, fragment);
}

// The whole window's rectangle as two triangles in clip coordinates, with
// the target's texture over it: its first row at the top when the target
// is stored top first, else at the bottom.
void drawStretchRect(bool topFirst)
{
    const GLfloat bottom = topFirst ? 1.0f : 0.0f, top = 1.0f - bottom;
    const GLfloat corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    const GLfloat coords[] = {0, bottom, 1, bottom, 1, top, 0, bottom, 1, top, 0, top};
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glPopClientAttrib();
}

void stretchWithTheFixedPipeline(bool topFirst)
{
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (topFirst) {
        drawTextureRect(-1, 1, 1, -1);
    } else {
        drawTextureRect(-1, -1, 1, 1);
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void stretch(SceneTarget& target, int windowWidth, int windowHeight)
{
    // One rectangle over the whole window, linear, neither lit, blended nor
    // depth tested, that covers every pixel, so the window needs no clear
    // first. The state it changes is put back.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_VIEWPORT_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    if (target.stretchProgram != 0) {
        GLint used = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &used);
        glUseProgram(target.stretchProgram);
        glUniform1i(glGetUniformLocation(target.stretchProgram, "scene"), 0);
        drawStretchRect(target.topFirst);
        glUseProgram(static_cast<GLuint>(used));
    } else {
        stretchWithTheFixedPipeline(target.topFirst);
    }
    glPopAttrib();
}

void release(SceneTarget& target)
{
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colour);
    glDeleteRenderbuffers(1, &target.depthStencil);
    SceneTarget emptied;
    emptied.stretchProgram = target.stretchProgram;
    emptied.stretchBuilt = target.stretchBuilt;
    target = emptied;
}

void make(SceneTarget& target, int width, int height)
{
    release(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.colour);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    // Stored blue first, as the window is: a copy is then a plain copy of
    // memory, and the linear rasteriser reads no other order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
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
    // Built with the first play frame, the one drawn unseen while the title
    // is idle, so that no frame of play waits for it.
    if (!target.stretchBuilt) {
        target.stretchProgram = buildStretchProgram();
        target.stretchBuilt = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
    // Clip space's top at the target's first row, as the window stores its
    // rows: the rasteriser then meets the scene's edges and samples exactly
    // as it does in the window, and a copy needs no flip.
    target.topFirst = GLEW_VERSION_4_5 || GLEW_ARB_clip_control;
    if (target.topFirst) {
        glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
    return true;
}

void windowBoxInTarget(int framebufferHeight, int& y, int height)
{
    GLint origin = GL_LOWER_LEFT;
    if (GLEW_VERSION_4_5 || GLEW_ARB_clip_control) {
        glGetIntegerv(GL_CLIP_ORIGIN, &origin);
    }
    if (origin == GL_UPPER_LEFT) {
        y = framebufferHeight - y - height;
    }
}

void presentSceneTarget(SceneTarget& target, int windowWidth, int windowHeight)
{
    if (target.topFirst) {
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (target.width == windowWidth && target.height == windowHeight) {
        // Row for row into the window, which stores its rows top first too:
        // a plain copy of memory.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        const int top = target.topFirst ? 0 : windowHeight, bottom = windowHeight - top;
        glBlitFramebuffer(0, 0, target.width, target.height, 0, bottom, windowWidth, top, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    } else {
        stretch(target, windowWidth, windowHeight);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    checkGlErrors(__func__);
}

bool sceneTargetTopFirst(const SceneTarget& target)
{
    return target.topFirst;
}

unsigned int sceneTargetTexture(const SceneTarget& target)
{
    return target.colour;
}

bool softwareRendererInUse()
{
    return isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
