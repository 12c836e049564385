// Copying a menu picture of the window's own size into the window.
#include "render/picture_copy.h"

#include <GL/glew.h>

#include "render/gl_check.h"

// Both early returns come before the blit and before any framebuffer is bound, so a refusal
// changes neither the window nor the bindings.
bool copyPictureToWindow(unsigned int& readFramebuffer, unsigned int texture, int width, int height)
{
    if (texture == 0 || (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object)) {
        return false;
    }
    // The size is read back from the texture, which has to be bound for that; the earlier binding
    // returns before the size test, so both outcomes leave it in place.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint pictureWidth = 0, pictureHeight = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &pictureWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &pictureHeight);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (pictureWidth != width || pictureHeight != height) {
        return false;
    }
    if (readFramebuffer == 0) {
        glGenFramebuffers(1, &readFramebuffer);
    }
    // Only the read side is bound, so the blit lands in whichever draw framebuffer is already
    // current.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The picture's rows are stored bottom first, as the window's are.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Detached even when incomplete: the framebuffer is kept, and deleting a texture does not
    // detach it from an unbound framebuffer.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    checkGlErrors(__func__);
    return complete;
}
