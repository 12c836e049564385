// The ways to bring a scaled scene's target to the window, measured alone:
// a 960 x 540 colour target stretched over a 1920 x 1080 window by
// glBlitFramebuffer (linear, as the game does, or nearest) or by a textured
// quad (linear or nearest), after the window's clear, for three formats of
// the target; and the game's two ways without that clear: before, the
// linear blit followed by a clear of the window's depth, now the linear
// quad alone (render/scene_target). Prints the median wall and CPU ms of a
// frame of each.
//   mirevault_stretch_bench [--rounds N] [--frames N]
#include <GL/glew.h>

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>
// Times nine ways of filling the window from an offscreen colour texture and prints median
// per-frame costs. main opens a freeglut window, builds the shader program once, then for each
// format calls make and runs every method in every round. make leaves its texture and framebuffer
// in globals that blit, quad and glslQuad read, so it has to run before them. Each of those three
// ends with the window's framebuffer bound, which the clears in main's loop count on. Nothing is
// swapped, so the figures hold no wait for the display.
static double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}
// CPU time of the whole process, summed over its threads: driver threads inside the process count
// too, so this can exceed the wall time of the same frame.
static double cpu()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}
int W = 1920, H = 1080, SW = 960, SH = 540;
GLuint fbo, tex, rb, program;
// Creates the source target and overwrites the global names, so the drawing functions use the one
// made last. GL_BGRA serves here only as a marker: it selects GL_RGBA storage with the packed
// reversed pixel type, while the other values go through as the internal format with plain bytes.
void make(GLenum ifmt)
{
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, ifmt == GL_BGRA ? GL_RGBA : ifmt, SW, SH, 0, GL_BGRA,
                 ifmt == GL_BGRA ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped, so that linear filtering at the border does not mix in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    // The null pointer above left the pixels undefined; this clear gives them a value. The colour
    // stays set, so the window's clears in main use it too.
    glClearColor(0.3, 0.5, 0.2, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
// The fixed-function way. With both matrices at identity the corners -1 to 1 are clip coordinates
// and cover the viewport exactly.
void quad(GLenum filter)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, W, H);
    // With the test off the quad neither depends on the window's depth nor writes it, which
    // matters to the method that clears nothing first.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Replace takes the texel as it is, whatever the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}
// Does not look at the compile status: a shader that failed makes the link fail, and makeProgram
// checks that.
GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}
void makeProgram()
{
    program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER,
                                    "varying vec4 v;\n"
                                    "void main() { v = gl_MultiTexCoord0; gl_Position = gl_Vertex; }\n"));
    glAttachShader(program,
                   compile(GL_FRAGMENT_SHADER, "uniform sampler2D t;\nvarying vec4 v;\n"
                                               "void main() { gl_FragColor = texture2D(t, v.xy); }\n"));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "the one-texture program does not link\n");
        std::exit(1);
    }
}
// Same picture as quad, but through the program: the vertex shader passes positions on untouched,
// so no matrices are set. The sampler is never assigned and keeps its initial 0, the texture unit
// that tex is bound to.
void glslQuad(GLenum filter)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, W, H);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUseProgram(program);
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1); coords follows the same vertex
    // order.
    static const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    static const float coords[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glUseProgram(0);
    glEnable(GL_DEPTH_TEST);
}
// Copies colour only, which is what permits GL_LINEAR: a blit with depth or stencil must be
// nearest. The viewport plays no part; the rectangles alone set the 2 x 2 stretch.
void blit(GLenum filter)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, SW, SH, 0, 0, W, H, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
// Value after the first match of name, at least 1: "--rounds 0" or a word that is no number gives
// 1. A name that ends the line has no value and yields the fallback.
int argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; i++)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}
int main(int argc, char** argv)
{
    const int rounds = argument(argc, argv, "--rounds", 7), frames = argument(argc, argv, "--frames", 20);
    glutInit(&argc, argv);
    // "--no-depth" asks for a window without depth and stencil buffers, to compare the same
    // methods there.
    bool depth = true;
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--no-depth") == 0)
            depth = false;
    glutInitDisplayMode(depth ? GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL
                              : GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(W, H);
    glutCreateWindow("s");
    glewInit();
    // freeglut insists on a display callback before it handles a window's events; the drawing
    // itself happens in the loop below.
    glutDisplayFunc([] {});
    // Lets the window be mapped and its first events pass before anything is timed.
    for (int i = 0; i < 20; i++)
        glutMainLoopEvent();
    makeProgram();
    for (GLenum ifmt : {(GLenum)GL_RGBA8, (GLenum)GL_RGBA, (GLenum)GL_BGRA}) {
        make(ifmt);
        // Indexed by m, as are the tests in the frame loop: the order, METHODS and those tests
        // must change together.
        const char* names[] = {"blit linear",
                               "blit nearest",
                               "quad linear",
                               "quad nearest",
                               "clear only",
                               "game before: blit linear, depth clear, no window clear",
                               "game before this: quad linear, no window clear",
                               "game now: one-texture program, linear",
                               "one-texture program, nearest"};
        constexpr int METHODS = 9;
        std::vector<double> best[METHODS], cpus[METHODS];
        // Methods take turns within a round, so a slow drift of the machine's speed falls on all
        // of them rather than on one.
        for (int round = 0; round < rounds; round++)
            for (int m = 0; m < METHODS; m++) {
                // Drains work still queued from the previous method, so that it is not charged to
                // this one.
                glFinish();
                double t0 = now(), c0 = cpu();
                for (int f = 0; f < frames; f++) {
                    // Methods 5 and 6 skip the window's clear; method 4 does nothing else, which
                    // gives the clear's own cost.
                    if (m < 5 || m > 6)
                        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                    if (m == 5) {
                        blit(GL_LINEAR);
                        glClear(GL_DEPTH_BUFFER_BIT);
                    }
                    if (m == 6)
                        quad(GL_LINEAR);
                    if (m == 0)
                        blit(GL_LINEAR);
                    if (m == 1)
                        blit(GL_NEAREST);
                    if (m == 2)
                        quad(GL_LINEAR);
                    if (m == 3)
                        quad(GL_NEAREST);
                    if (m == 7)
                        glslQuad(GL_LINEAR);
                    if (m == 8)
                        glslQuad(GL_NEAREST);
                    // Waits for the frame to be finished, so its time covers the rendering and not
                    // just the queuing of commands.
                    glFinish();
                }
                // One entry per round, the mean over its frames; the median is then taken across
                // rounds.
                best[m].push_back((now() - t0) / frames);
                cpus[m].push_back((cpu() - c0) / frames);
            }
        for (int m = 0; m < METHODS; m++) {
            std::sort(best[m].begin(), best[m].end());
            std::sort(cpus[m].begin(), cpus[m].end());
            // The middle of the sorted rounds: of 7, index 3, the fourth; of an even number, the
            // upper of the two middle ones. Wall and CPU are sorted apart, so the two figures may
            // come from different rounds.
            printf("%s %s: %.2f ms wall, %.2f ms cpu\n",
                   ifmt == GL_RGBA8  ? "rgba8"
                   : ifmt == GL_RGBA ? "rgba-bgra"
                                     : "rgba-bgra-rev",
                   names[m], best[m][best[m].size() / 2], cpus[m][cpus[m].size() / 2]);
        }
    }
}
