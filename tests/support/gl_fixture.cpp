#include "support/gl_fixture.h"

#include <GL/glut.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "actors/player.h"
#include "game/globals.h"
#include "game/pointer_look.h"
#include "shell/window.h"

namespace {

// The draw functions look for GL errors as they end; in the tests each one
// fails the running test, named with the function that found it.
void failOnGlError(unsigned int error, const char* where)
{
    ADD_FAILURE() << "GL error 0x" << std::hex << error << " at the end of " << where;
}

} // namespace

void ensureGlContext()
{
    // The pointer moves as in the game, whatever warp an earlier test left.
    setPointerWarp(glutWarpPointer);
    g_glErrorReport = failOnGlError;
    static bool open = false;
    if (open) {
        return;
    }
    int argc = 1;
    char name[] = "mirevault-gl-tests";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    // The game's own window: colour only.
    glutInitDisplayMode(gameWindowDisplayMode());
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(80, 80);
    glutCreateWindow("Mirevault tests");
    if (glewInit() != GLEW_OK) {
        std::fprintf(stderr, "test window: GLEW did not initialise\n");
        std::abort();
    }
    open = true;
    drainGlErrors();
}

std::vector<GLenum> drainGlErrors()
{
    std::vector<GLenum> errors;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        errors.push_back(e);
        // glGetError may keep reporting an error when no context is usable; stopping after 65
        // entries prevents an endless loop.
        if (errors.size() > 64) {
            break;
        }
    }
    return errors;
}

std::vector<FeedbackPrimitive> captureFeedback(const std::function<void()>& draw)
{
    // Room for 1,048,576 values, handed over before feedback mode is entered, as GL requires.
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of values written. On overflow it is negative, the
    // loop below never runs, and the list comes back empty.
    const GLint count = glRenderMode(GL_RENDER);

    std::vector<FeedbackPrimitive> primitives;
    auto readVertex = [&](GLint& i) {
        FeedbackVertex v{buffer[i], buffer[i + 1], buffer[i + 2]};
        i += 3;
        return v;
    };
    // Each record is a token and its data. A triangle takes 11 values: the token, the count 3 and
    // nine coordinates.
    for (GLint i = 0; i < count;) {
        const GLenum token = static_cast<GLenum>(buffer[i++]);
        FeedbackPrimitive p{token, {}};
        if (token == GL_POLYGON_TOKEN) {
            const int n = static_cast<int>(buffer[i++]);
            for (int k = 0; k < n; ++k) {
                p.vertices.push_back(readVertex(i));
            }
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            p.vertices.push_back(readVertex(i));
            p.vertices.push_back(readVertex(i));
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            p.vertices.push_back(readVertex(i));
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            break; // a count of -1 (overflow) or an unknown token: stop reading
        }
        primitives.push_back(p);
    }
    return primitives;
}
