// The least a program showing the title picture can do: a GLUT window,
// data/menuJeu.png decoded by DevIL and uploaded as it is, one textured quad
// over the window and the swap. Start-up is measured against it
// (mirevault_first_frame); paced, it draws the quad 60 times a second for
// --paced SECONDS and prints the CPU it took, the floor of a paced frame.
#include <GL/glut.h>
#include <IL/il.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

GLuint g_picture = 0;
double g_pacedSeconds = 0.0;
double g_startSeconds = 0.0;
double g_startCpu = 0.0;
int g_frames = 0;

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void loadPicture()
{
    ILuint image = 0;
    ilInit();
    ilGenImages(1, &image);
    ilBindImage(image);
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_LOWER_LEFT);
    if (!ilLoadImage("data/menuJeu.png")) {
        std::fprintf(stderr, "data/menuJeu.png: cannot load\n");
        std::exit(1);
    }
    glGenTextures(1, &g_picture);
    glBindTexture(GL_TEXTURE_2D, g_picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = ilGetInteger(IL_IMAGE_FORMAT) == IL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA : GL_RGB, ilGetInteger(IL_IMAGE_WIDTH),
                 ilGetInteger(IL_IMAGE_HEIGHT), 0, alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, ilGetData());
    ilDeleteImages(1, &image);
}

void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g_picture);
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
    glutSwapBuffers();
    ++g_frames;
}

// Start-up and the first frames are not the quad's cost: the count starts
// after 2 s of drawing, as the game's paced benchmark does.
constexpr double WARM_UP_SECONDS = 2.0;
bool g_counting = false;

void tick(int)
{
    const double now = clockSeconds(CLOCK_MONOTONIC);
    if (!g_counting && now - g_startSeconds >= WARM_UP_SECONDS) {
        g_counting = true;
        g_startSeconds = now;
        g_startCpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        g_frames = 0;
    }
    if (g_counting && now - g_startSeconds >= g_pacedSeconds) {
        const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - g_startCpu;
        std::printf("one quad paced: %.1f fps, %.3f cores\n", g_frames / (now - g_startSeconds),
                    cpu / (now - g_startSeconds));
        std::exit(0);
    }
    glutPostRedisplay();
    // 60 a second, as the game paces play where the display tells no rate.
    const double next = g_startSeconds + (g_frames + 1) / 60.0;
    glutTimerFunc(static_cast<unsigned>(next > now ? (next - now) * 1000.0 : 0.0), tick, 0);
}

} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--paced") == 0) {
            g_pacedSeconds = std::atof(argv[i + 1]);
        }
    }
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(80, 80);
    glutCreateWindow("Mirevault");
    loadPicture();
    glutDisplayFunc(display);
    if (g_pacedSeconds > 0.0) {
        g_startSeconds = clockSeconds(CLOCK_MONOTONIC);
        tick(0);
    }
    glutMainLoop();
    return 0;
}
