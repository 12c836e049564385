// The settings file: its place, its reading and its safe rewriting.
#include "core/settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "core/globals.h"
#include "core/settings/settings_text.h"

namespace {

// A settings file is a few lines; anything past this is not one.
constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

// A bare name gives ".", and a file directly under the root gives "", which makeFolders accepts as
// existing.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// mkdir -p: every missing folder on the way is made; true when the folder
// exists at the end.
bool makeFolders(const std::string& folder)
{
    struct stat info {};
    if (folder.empty()) {
        return true;
    }
    if (stat(folder.c_str(), &info) == 0) {
        // A successful stat does not set errno, yet saveSettingsFile builds its message from it,
        // so a plain file in the folder's place is given ENOTDIR here.
        errno = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
        return S_ISDIR(info.st_mode);
    }
    const std::size_t slash = folder.rfind('/');
    // mkdir makes one level at a time, so the parent is made first; the recursion stops at the
    // nearest folder that exists. With slash at 0 the parent is the root, which needs no making.
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) {
        return false;
    }
    // EEXIST is accepted because something else may make the folder between the stat and this
    // call.
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

// write may take just part of the text, so done marks where the next call resumes. An interrupted
// call is retried; a result of 0 counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string cannotSave(const std::string& path, int error)
{
    return "Impossible d'enregistrer les réglages dans " + path + " : " + std::strerror(error) +
           " ; ils restent en mémoire pour cette partie";
}

} // namespace

std::string settingsPath(const char* xdgConfigHome, const char* home)
{
    // A relative value is passed over and HOME is tried, so the file's place does not depend on
    // the working directory.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return std::string(xdgConfigHome) + "/mirevault/settings";
    }
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config/mirevault/settings";
    }
    return "";
}

SettingsLoad loadSettingsFile(const std::string& path)
{
    // Starts out holding the defaults, which is what each early return below hands back.
    SettingsLoad load;
    if (path.empty()) {
        return load;
    }
    // Not blocking: a named pipe in the file's place must not hang start-up.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is the normal state before the first save, so it gives no message.
        if (errno != ENOENT) {
            load.message = "Impossible de lire les réglages " + path + " : " + std::strerror(errno) +
                           " ; réglages par défaut";
        }
        return load;
    }
    struct stat info {};
    // Checks the descriptor already open, not the path again, so what is checked is what gets
    // read. Folders and pipes, which can be opened for reading, end here.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        load.message = "Réglages " + path + " : ce n'est pas un fichier ordinaire ; réglages par défaut";
        return load;
    }
    std::string text;
    std::vector<char> buffer(4096);
    bool failed = false;
    // The size is tested before each read, so the last one can overshoot by up to a buffer: 65000
    // bytes plus 4096 makes 69096, cut back to 65536 below.
    while (text.size() < MAX_SETTINGS_BYTES) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    // Saved at once, since close may overwrite errno before the message is built.
    const int readError = errno;
    close(fd);
    if (failed) {
        load.message = "Impossible de lire les réglages " + path + " : " + std::strerror(readError) +
                       " ; réglages par défaut";
        return load;
    }
    if (text.size() > MAX_SETTINGS_BYTES) {
        text.resize(MAX_SETTINGS_BYTES);
    }
    const SettingsReading reading = readSettingsText(text);
    load.settings = reading.settings;
    load.message = settingsProblemLine(path, reading.problems);
    return load;
}

std::string saveSettingsFile(const Settings& settings, const std::string& path)
{
    if (path.empty()) {
        return "Impossible d'enregistrer les réglages : ni XDG_CONFIG_HOME ni HOME ne sont définis ; ils "
               "restent "
               "en mémoire pour cette partie";
    }
    const std::string folder = folderOf(path);
    if (!makeFolders(folder)) {
        return cannotSave(path, errno);
    }
    // The temporary file sits in the same folder because rename replaces a file in one step only
    // within a file system. mkstemp writes the chosen name over the X's, so the string must be
    // modifiable.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return cannotSave(path, errno);
    }
    // fsync comes before the rename so that the new name does not reach the disk ahead of its
    // contents. It is skipped when the write already failed, leaving that errno to be saved.
    const bool written = writeAll(fd, settingsText(settings)) && fsync(fd) == 0;
    const int writeError = errno;
    if (close(fd) != 0 || !written) {
        unlink(temporary.c_str());
        return cannotSave(path, written ? errno : writeError);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved before unlink, which may change errno.
        const int renameError = errno;
        unlink(temporary.c_str());
        return cannotSave(path, renameError);
    }
    return "";
}

void loadSettings()
{
    // The path is kept because keepSettings writes to it later, so this must run before the first
    // change. An empty path loads defaults quietly and is reported at the first save.
    g_settingsPath = settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const SettingsLoad load = loadSettingsFile(g_settingsPath);
    g_settings = load.settings;
    g_settingsUnwritable = false;
    if (!load.message.empty()) {
        std::cout << load.message << std::endl;
    }
}

void keepSettings(const Settings& settings)
{
    if (settings == g_settings) {
        return;
    }
    // Memory is updated before the file is tried, so the change holds in play even if the save
    // fails.
    g_settings = settings;
    if (g_settingsUnwritable) {
        return;
    }
    const std::string message = saveSettingsFile(settings, g_settingsPath);
    if (!message.empty()) {
        // Stays set until loadSettings runs again, so later changes skip the write and its
        // message.
        g_settingsUnwritable = true;
        std::cout << message << std::endl;
    }
}
