// Preloaded into a program started by mirevault_first_frame: when the
// program's first glXSwapBuffers has returned and the X server has the
// picture, it writes the monotonic clock to the descriptor named by
// MIREVAULT_FIRST_SWAP_FD and ends the process. The game itself and the
// one-quad baseline are timed so, the same way, to their first picture.
#include <GL/glx.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using Swap = void (*)(Display*, GLXDrawable);
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    realSwap(display, drawable);
    XSync(display, False);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = std::getenv("MIREVAULT_FIRST_SWAP_FD");
    if (fd) {
        char line[64];
        const int length =
            std::snprintf(line, sizeof line, "%ld %ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
        if (write(std::atoi(fd), line, static_cast<size_t>(length)) < 0) {
            _exit(2);
        }
    }
    _exit(0);
}
