/*
 * Drives a game process from the outside by combining fork and exec, shell commands and a few
 * direct Xlib calls. openSession must come first, since it fills in the scratch directory and
 * display name that the rest relies on; startWindowManager may follow, then launchGame, which
 * finds the window id used by the input, geometry and screenshot helpers. GameSession is the only
 * shared state: process ids in it are set back to -1 or marked exited once collected, so no child
 * is waited for twice. closeSession undoes whatever was set up, also after a step that returned
 * false.
 */
#include "support/e2e_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Only standard output is collected, so callers redirect standard error in the command itself, to
// /dev/null or into the output. A command that fails and one that prints nothing both give an
// empty string, as the exit status is dropped.
std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return output;
    }
    std::array<char, 4096> chunk;
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        output.append(chunk.data(), n);
    }
    pclose(pipe);
    return output;
}

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) {
        s.pop_back();
    }
    return s;
}

// The command passes through a shell, so arguments may hold quoted text and several words. Errors
// are silenced: callers see a failure only as empty output.
std::string xdotool(const GameSession& session, const std::string& arguments)
{
    return run("DISPLAY=" + session.display + " xdotool " + arguments + " 2>/dev/null");
}

// A file that cannot be opened reads as an empty string, which cpuSeconds relies on once the
// process is gone.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the game's exit status at most once. With WNOHANG it returns at once and changes
// nothing while the game runs; with 0 it blocks until the game ends.
void reap(GameSession& session, int options)
{
    if (session.gamePid <= 0 || session.exited) {
        return;
    }
    int status = 0;
    if (waitpid(session.gamePid, &status, options) == session.gamePid) {
        session.exited = true;
        // A normal exit keeps its code; a death by signal becomes 128 plus the signal, so SIGKILL
        // (9) gives 137 and SIGSEGV (11) gives 139.
        session.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

} // namespace

// Overloads the POSIX pause(), which takes no argument and waits for a signal; the int argument is
// what selects this one.
void pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool openSession(GameSession& session, void (*prepare)(const std::string&))
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char scratch[] = "/tmp/mirevault-e2e-XXXXXX";
    if (!mkdtemp(scratch)) {
        return false;
    }
    // Stored before the steps that can fail, so that closeSession can remove the directory even
    // when this function returns false.
    session.workDir = scratch;
    if (std::system(("cp -r '" MIREVAULT_SOURCE_DIR "/data' '" + session.workDir + "/data'").c_str()) != 0) {
        return false;
    }
    // Runs after the copy and before any process starts, so changes touch only the scratch data
    // and are in place when the game reads it.
    if (prepare) {
        prepare(session.workDir + "/data");
    }

    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    session.xvfbPid = fork();
    if (session.xvfbPid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        // With -displayfd the server picks a free display number itself and writes it to the pipe
        // once it is ready, so parallel sessions do not collide. -noreset keeps it from resetting
        // when its last client leaves, which short-lived clients such as xdotool would otherwise
        // cause.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // _exit, unlike exit, skips the exit handlers and buffered output that the child inherited
        // from the test process.
        _exit(127);
    }
    // The parent must drop its own write end: otherwise a server that dies early would never
    // produce end of file, and the loop below would sit out its full timeout.
    close(fds[1]);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    // Reads byte by byte up to the newline, waiting up to 15 seconds for each: "99" and a newline
    // give the display ":99". A timeout or an early end of file leaves the number empty, which is
    // reported as failure.
    while (poll(&waiting, 1, 15000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        return false;
    }
    session.display = ":" + number;
    return true;
}

bool startWindowManager(GameSession& session)
{
    session.windowManagerPid = fork();
    if (session.windowManagerPid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        setenv("DISPLAY", session.display.c_str(), 1);
        // Its settings and cache go to the scratch directory.
        setenv("HOME", session.workDir.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Polls for at least ten seconds in all. A window manager following the EWMH standard sets
    // this root property when it takes over, and xprop prints "window id" only when the property
    // holds one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string check =
            run("DISPLAY=" + session.display + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
        if (check.find("window id") != std::string::npos) {
            return true;
        }
        pause(100);
    }
    return false;
}

bool launchGame(GameSession& session, const std::string& binary, const std::vector<std::string>& arguments)
{
    // OpenAL Soft's configuration for this game, which it reads last.
    const std::string soundConfig = session.workDir + "/alsoft.conf";
    {
        // The inner block closes the file, and so flushes it, before the fork; the game then finds
        // the complete configuration.
        std::ofstream conf(soundConfig);
        conf << "[general]\n";
        if (session.sound == SoundOutput::WaveFile) {
            conf << "drivers=wave\n[wave]\nfile=" << soundRecordingPath(session) << "\n";
        } else if (session.sound == SoundOutput::Nowhere) {
            // A driver name that matches none leaves OpenAL Soft without a device to open.
            conf << "drivers=none-at-all\n";
        } else {
            conf << "drivers=null\n";
        }
    }
    const std::string outPath = session.workDir + "/stdout.txt";
    const std::string errPath = session.workDir + "/stderr.txt";
    session.gamePid = fork();
    if (session.gamePid == 0) {
        // Done before the exec so that the game finds data/ by relative path. The 126 tells this
        // failure from the 127 of a failed exec.
        if (chdir(session.workDir.c_str()) != 0) {
            _exit(126);
        }
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        setenv("DISPLAY", session.display.c_str(), 1);
        if (session.checkLeaks) {
            setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
            setenv("LSAN_OPTIONS", "suppressions=" MIREVAULT_SOURCE_DIR "/tests/leak_suppressions.txt", 1);
        }
        // The player's settings are the scratch directory's, never those of
        // whoever runs the tests.
        setenv("XDG_CONFIG_HOME", (session.workDir + "/config").c_str(), 1);
        setenv("ALSOFT_CONF", soundConfig.c_str(), 1);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            unsetenv(name);
        }
        for (const std::string& entry : session.locale) {
            // Splits at the first equals sign: "LC_ALL=de_DE.UTF-8" sets LC_ALL to "de_DE.UTF-8".
            const std::size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // execv does not search PATH, and the directory has already changed, so a relative binary
        // path would be resolved against the scratch directory.
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string id = trimmed(xdotool(session, "search --onlyvisible --name '^Mirevault'"));
        if (!id.empty()) {
            // The search prints one id per line; the first match is taken.
            session.windowId = id.substr(0, id.find('\n'));
            // Let the window settle and draw its first frames.
            pause(500);
            return true;
        }
        // A game that ends before showing a window stops the wait at once, with its exit status
        // already recorded.
        reap(session, WNOHANG);
        if (session.exited) {
            return false;
        }
        pause(100);
    }
    return false;
}

std::string soundRecordingPath(const GameSession& session)
{
    return session.workDir + "/sound.wav";
}

void pressKey(GameSession& session, const std::string& key)
{
    holdKey(session, key);
    // The game polls its keys once per step: a press shorter than a step is
    // never seen, as for a player; a loaded machine makes steps long.
    pause(250);
    releaseKey(session, key);
    pause(200);
}

void holdKey(GameSession& session, const std::string& key)
{
    xdotool(session, "keydown " + key);
}

// All presses go to one xdotool process, so no process start-up stretches the gaps: key "z", 3
// times, 40 ms becomes "key --delay 40 z z z". pressKey, in contrast, takes at least 450 ms per
// press.
void drumKey(GameSession& session, const std::string& key, int times, int gapMs)
{
    std::string keys;
    for (int i = 0; i < times; ++i) {
        keys += " " + key;
    }
    xdotool(session, "key --delay " + std::to_string(gapMs) + keys);
}

void releaseKey(GameSession& session, const std::string& key)
{
    xdotool(session, "keyup " + key);
}

void movePointer(GameSession& session, int x, int y)
{
    xdotool(session,
            "mousemove --window " + session.windowId + " " + std::to_string(x) + " " + std::to_string(y));
}

void nudgePointer(GameSession& session, int dx, int dy)
{
    // "--" lets a negative offset through as a number.
    xdotool(session, "mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
}

void clickPointer(GameSession& session)
{
    xdotool(session, "click 1");
}

// Returns without waiting for the new size to take effect; windowGeometry tells what the window
// has become.
void resizeWindow(GameSession& session, int width, int height)
{
    xdotool(session,
            "windowsize " + session.windowId + " " + std::to_string(width) + " " + std::to_string(height));
}

std::string pointerLocation(GameSession& session)
{
    const std::string shell = xdotool(session, "getmouselocation --shell");
    std::istringstream lines(shell);
    std::string line, x, y;
    // The output has lines such as "X=412" and "Y=300", which become "412 300"; other lines are
    // ignored.
    while (std::getline(lines, line)) {
        if (line.rfind("X=", 0) == 0)
            x = line.substr(2);
        if (line.rfind("Y=", 0) == 0)
            y = line.substr(2);
    }
    return x + " " + y;
}

std::string windowTitle(GameSession& session)
{
    return trimmed(xdotool(session, "getwindowname " + session.windowId));
}

std::string windowGeometry(GameSession& session)
{
    // xwininfo's absolute corner is the drawing area's own, also under a
    // window manager that puts a frame around it (xdotool adds the frame).
    const std::string info =
        run("DISPLAY=" + session.display + " xwininfo -id " + session.windowId + " 2>/dev/null");
    std::istringstream lines(info);
    std::string line, x, y, w, h;
    auto after = [](const std::string& text) {
        const std::string value = trimmed(text.substr(text.find(':') + 1));
        // find_first_not_of gives npos for a blank value; capping it at the size makes substr
        // return an empty string instead of throwing.
        return value.substr(std::min(value.find_first_not_of(' '), value.size()));
    };
    while (std::getline(lines, line)) {
        // For a line without a colon, npos + 1 wraps to 0, so the key is empty and matches
        // nothing.
        const std::string key = trimmed(line.substr(0, line.find(':') + 1));
        if (key.find("Absolute upper-left X:") != std::string::npos)
            x = after(line);
        if (key.find("Absolute upper-left Y:") != std::string::npos)
            y = after(line);
        if (key.find("Width:") != std::string::npos && key.find("Border") == std::string::npos)
            w = after(line);
        if (key.find("Height:") != std::string::npos)
            h = after(line);
    }
    if (w.empty() || x.empty()) {
        return "";
    }
    return x + " " + y + " " + w + " " + h;
}

bool screenshot(GameSession& session, const std::string& path)
{
    const std::string command = "DISPLAY=" + session.display + " import -window " + session.windowId +
                                " 'png:" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

void closeWindow(GameSession& session)
{
    Display* display = XOpenDisplay(session.display.c_str());
    if (!display) {
        return;
    }
    // xdotool prints window ids in decimal, hence base 10.
    const Window window = std::strtoul(session.windowId.c_str(), nullptr, 10);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // WM_DELETE_WINDOW is a request that the client handles itself, so its own closing code runs,
    // unlike with destroyWindow.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

void destroyWindow(GameSession& session)
{
    Display* display = XOpenDisplay(session.display.c_str());
    if (!display) {
        return;
    }
    XDestroyWindow(display, std::strtoul(session.windowId.c_str(), nullptr, 10));
    // Waits until the server has handled the request, so the window is already gone on return.
    XSync(display, False);
    XCloseDisplay(display);
}

void killXServer(GameSession& session)
{
    if (session.xvfbPid > 0) {
        kill(session.xvfbPid, SIGKILL);
        waitpid(session.xvfbPid, nullptr, 0);
        // Keeps closeSession from signalling a process id that has been collected and may since
        // belong to another process.
        session.xvfbPid = -1;
    }
}

void setStaleWindowManagerCheck(GameSession& session)
{
    Display* display = XOpenDisplay(session.display.c_str());
    if (!display) {
        return;
    }
    // A window id that no client has made: the server refuses every request
    // about it.
    const Window gone = 0x12345;
    // Xlib takes format 32 data as an array of long, whatever the width of long, which is why a
    // Window can be passed directly. The property stays on the root window after this client
    // disconnects.
    XChangeProperty(display, DefaultRootWindow(display),
                    XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&gone), 1);
    XSync(display, False);
    XCloseDisplay(display);
}

// --sync makes xdotool wait until the window is really unmapped, so the caller can measure the
// hidden state straight away.
void hideWindow(GameSession& session)
{
    xdotool(session, "windowunmap --sync " + session.windowId);
}

void showWindow(GameSession& session)
{
    xdotool(session, "windowmap --sync " + session.windowId);
}

double cpuSeconds(const GameSession& session)
{
    std::string stat = slurp("/proc/" + std::to_string(session.gamePid) + "/stat");
    // The command name in parentheses may hold spaces: count fields after it.
    const auto close = stat.rfind(')');
    // No parenthesis means the stat file could not be read, as after the game has been collected.
    if (close == std::string::npos) {
        return -1.0;
    }
    // Skips the parenthesis and the space after it, so the stream starts at field 3.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Fields 3 to 13 come first; 14 and 15 are user and system time in ticks.
    for (int n = 3; n <= 13 && fields >> field; ++n) {
    }
    long user = 0, system = 0;
    if (!(fields >> user >> system)) {
        return -1.0;
    }
    // At 100 ticks a second, 150 user and 50 system ticks give 2.0 seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool waitForExit(GameSession& session, int timeoutMs)
{
    // Checks before sleeping, so even a timeout of 0 looks once; 100 gives checks at about 0, 50
    // and 100 ms.
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        reap(session, WNOHANG);
        if (session.exited) {
            return true;
        }
        pause(50);
    }
    return false;
}

std::string gameStdout(const GameSession& session)
{
    return slurp(session.workDir + "/stdout.txt");
}

std::string gameStderr(const GameSession& session)
{
    return slurp(session.workDir + "/stderr.txt");
}

void closeSession(GameSession& session)
{
    // The game goes first, then the window manager, then the display both depend on, so neither
    // sees its server vanish during clean-up.
    if (session.gamePid > 0 && !session.exited) {
        kill(session.gamePid, SIGKILL);
        reap(session, 0);
    }
    if (session.windowManagerPid > 0) {
        kill(session.windowManagerPid, SIGTERM);
        waitpid(session.windowManagerPid, nullptr, 0);
        session.windowManagerPid = -1;
    }
    if (session.xvfbPid > 0) {
        // SIGTERM, unlike the SIGKILL of killXServer, lets the server remove its lock file and
        // socket.
        kill(session.xvfbPid, SIGTERM);
        waitpid(session.xvfbPid, nullptr, 0);
        session.xvfbPid = -1;
    }
    // The prefix check limits the recursive removal to directories made from openSession's
    // template.
    if (!session.workDir.empty() && session.workDir.rfind("/tmp/mirevault-e2e-", 0) == 0) {
        std::system(("rm -rf '" + session.workDir + "'").c_str());
    }
}

double imageDifference(const std::string& a, const std::string& b)
{
    // compare writes its metric to standard error, so that is merged into the output read here.
    const std::string out = run("compare -metric RMSE '" + a + "' '" + b + "' null: 2>&1");
    const auto open = out.find('(');
    const auto close = out.find(')');
    if (open == std::string::npos || close == std::string::npos) {
        return -1.0;
    }
    // The metric is printed as an absolute value followed by the normalised one in parentheses:
    // "1234.5 (0.0188)" gives 0.0188.
    return std::atof(out.substr(open + 1, close - open - 1).c_str());
}

bool cropImage(const std::string& image, int x, int y, int width, int height, const std::string& out)
{
    // +repage drops the offset that -crop keeps from the original canvas, so the result is a plain
    // image of the region's size. The "png:" prefix sets the format whatever the file's extension.
    const std::string command = "convert '" + image + "' -crop " + std::to_string(width) + "x" +
                                std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y) +
                                " +repage 'png:" + out + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

bool meanColour(const std::string& image, int x, int y, int width, int height, double rgb[3])
{
    const std::string out =
        run("convert '" + image + "' -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" +
            std::to_string(x) + "+" + std::to_string(y) +
            " +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info: 2>/dev/null");
    std::istringstream values(out);
    // True only when all three numbers were read; on false, rgb holds nothing usable.
    return static_cast<bool>(values >> rgb[0] >> rgb[1] >> rgb[2]);
}
