// Runs a real Mirevault binary as a player would: a private Xvfb, a scratch
// working directory with its own copy of data/, key presses and pointer
// motion through xdotool, the window title, screenshots, console output and
// the exit status.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Where the game's sound goes (OpenAL Soft's configuration, ALSOFT_CONF):
// OpenAL Soft's null output by default, so that no test plays through the
// machine's speakers; its wave writer into the session's sound.wav; or no
// output at all, as on a machine without sound.
enum class SoundOutput { Null, WaveFile, Nowhere };

struct GameSession {
    std::string display; // ":N" of the private X server
    pid_t xvfbPid = -1;
    pid_t gamePid = -1;
    pid_t windowManagerPid = -1; // openbox, when the test asked for one
    std::string workDir;         // scratch working directory, holds data/
    std::string windowId;        // X window id of the game, once found
    bool exited = false;
    int exitStatus = -1; // exit code, or 128 + signal
    // A sanitizer build of the game checks its leaks at the end, with the
    // suppressions of the GL driver, and a leak turns its status into 1.
    bool checkLeaks = false;
    SoundOutput sound = SoundOutput::Null; // read when the game is launched
    // The game's locale: none of LANGUAGE, LC_ALL, LC_MESSAGES and LANG is
    // passed on from whoever runs the tests (the game speaks French, its
    // own), then these "NAME=value" entries are set.
    std::vector<std::string> locale;
};

// Starts Xvfb and a scratch directory holding a copy of the source tree's
// data/; prepare (may be null) can then break or remove files in it.
bool openSession(GameSession& session, void (*prepare)(const std::string& dataDir) = nullptr);
// Starts openbox on the session's display, as a player's desktop would have
// a window manager, and waits until it manages windows; true when it does.
// Start it before the game: GLUT looks for one when it starts.
bool startWindowManager(GameSession& session);
// Starts binary with the given arguments in the session's working directory
// and waits for its window.
bool launchGame(GameSession& session, const std::string& binary,
                const std::vector<std::string>& arguments = {});
// The wave writer's recording of a session with SoundOutput::WaveFile.
std::string soundRecordingPath(const GameSession& session);
// Keys by X keysym name ("z", "space", "p", "Escape").
void pressKey(GameSession& session, const std::string& key);
void holdKey(GameSession& session, const std::string& key);
// Presses and releases a key the given number of times, a press every gapMs
// milliseconds, as fast as a player drumming on it.
void drumKey(GameSession& session, const std::string& key, int times, int gapMs);
void releaseKey(GameSession& session, const std::string& key);
// Moves the pointer to (x, y) in the game window's coordinates.
void movePointer(GameSession& session, int x, int y);
// Moves the pointer by (dx, dy) from where it is, as a hand on the mouse does.
void nudgePointer(GameSession& session, int dx, int dy);
// Clicks the left button where the pointer is.
void clickPointer(GameSession& session);
// Asks for a new size of the game window, as a player dragging its border.
void resizeWindow(GameSession& session, int width, int height);
// "x y" of the pointer on the X screen.
std::string pointerLocation(GameSession& session);
std::string windowTitle(GameSession& session);
// "x y width height" of the game window's drawing area on the X screen, or
// "" when none.
std::string windowGeometry(GameSession& session);
// Saves the game window as a PNG; true on success.
bool screenshot(GameSession& session, const std::string& path);
// Closes the game window the way a window manager would.
void closeWindow(GameSession& session);
// Destroys the game window from another client, as a crashed window manager
// or a desktop tool may.
void destroyWindow(GameSession& session);
// Kills the X server under the game, as a crashed desktop session does.
void killXServer(GameSession& session);
// Leaves the root window naming a window manager's check window that does not
// exist, as a window manager killed without clean-up does.
void setStaleWindowManagerCheck(GameSession& session);
// Unmaps and maps the game window again, as minimising and restoring it do.
void hideWindow(GameSession& session);
void showWindow(GameSession& session);
// Seconds of processor time the game has used so far, all its threads,
// user and system; -1 when it cannot be read.
double cpuSeconds(const GameSession& session);
// Waits up to timeoutMs for the game to end; true if it did.
bool waitForExit(GameSession& session, int timeoutMs);
std::string gameStdout(const GameSession& session);
std::string gameStderr(const GameSession& session);
// Kills whatever is still running and removes the scratch directory.
void closeSession(GameSession& session);

// Root-mean-square difference of two images, 0 (same) to 1, or -1 when
// either cannot be read or their sizes differ.
double imageDifference(const std::string& a, const std::string& b);
// Cuts a region (from the top left) out of an image into a PNG; true on success.
bool cropImage(const std::string& image, int x, int y, int width, int height, const std::string& out);
// Mean colour of a region of an image, each channel 0 to 1; false on failure.
bool meanColour(const std::string& image, int x, int y, int width, int height, double rgb[3]);
// Sleeps for the given number of milliseconds.
void pause(int milliseconds);
