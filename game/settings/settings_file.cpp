// The settings file: its place, its reading and its safe rewriting.
#include "game/settings/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "game/settings/settings_folder.h"
#include "game/settings/settings_text.h"
#include "language/messages.h"

namespace {

// A settings file is a few lines; anything past this is not one.
constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

// What is on disk at the settings file's place.
struct FileText {
    // Missing is the starting state, so readFileText can return an untouched FileText when there
    // is no file.
    enum class State { Missing, Read, Unreadable } state = State::Missing;
    std::string text;      // when Read: the whole file
    std::string message;   // when Unreadable: the French reason, for the console
    bool notAFile = false; // when Unreadable: a folder, a pipe, a device
    // When Missing, the default serves as the mode of the new file: readable and writable by its
    // owner alone.
    mode_t mode = 0600;    // when Read: its permissions
};

// Reads the whole file in chunks and reports the outcome in state. An Unreadable result may still
// carry text, when the file is too long or a read fails partway; loadSettingsFile makes use of
// that head, while saveAgainst goes by the state and refuses to write.
FileText readFileText(const std::string& path)
{
    FileText file;
    // Not blocking: a named pipe in the file's place must not hang the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is the normal case of a first run, not an error; other failures must be
        // told apart, or a save would take the place for empty and write a new file over it.
        if (errno != ENOENT) {
            file.state = FileText::State::Unreadable;
            file.message = std::strerror(errno);
        }
        return file;
    }
    // Unreadable until the end of the file has been seen, so each early exit below leaves the
    // right state.
    file.state = FileText::State::Unreadable;
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the answer concerns the very file
    // that will be read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        file.notAFile = true;
        file.message = tr("ce n'est pas un fichier ordinaire");
        return file;
    }
    std::vector<char> buffer(4096);
    // The limit itself is allowed: a file of exactly 65536 bytes gets one more pass, where read
    // returns 0 and marks it Read. One byte more ends the loop with the state still Unreadable.
    while (file.text.size() <= MAX_SETTINGS_BYTES) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            file.message = std::strerror(errno);
            close(fd);
            return file;
        }
        if (n == 0) {
            file.state = FileText::State::Read;
            break;
        }
        file.text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fd);
    if (file.state != FileText::State::Read) {
        // Only its head was read: the game takes what it can from it, and
        // never writes it back without the rest.
        file.message = tr("fichier trop long");
    }
    // Keeps the permission bits and drops the file type, which fchmod does not take.
    file.mode = info.st_mode & 07777;
    return file;
}

// One write may take only part of the text, so this goes on from where the last stopped. A signal
// before any byte was written is simply tried again; empty text succeeds at once.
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

// The error number comes as an argument, since errno may change with any later call.
std::string cannotSave(const std::string& path, int error)
{
    return formatted(
        tr("Impossible d'enregistrer les réglages dans %s : %s ; ils restent en mémoire pour cette partie"),
        {path, std::strerror(error)});
}

// Puts text in place of file through a temporary file beside it: the old
// file stays whole until the rename; errno tells of a failure.
bool replaceFile(const std::string& file, const std::string& text, mode_t mode)
{
    // mkstemp writes the name it chose into this string, which the rename and the unlink then use.
    // Being in the same folder keeps the file on the same file system in the ordinary case, as
    // rename requires.
    std::string temporary = temporaryPattern(file);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    // Locked for as long as it is being written: a game starting meanwhile
    // leaves it alone (see removeStaleTemporaries).
    flock(fd, LOCK_EX);
    // mkstemp creates the file for its owner alone, so the old mode is put back first. fsync comes
    // before the rename, so that the new name does not reach the disk ahead of its contents.
    const bool written = fchmod(fd, mode) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    // Kept at once, because close and unlink below may overwrite errno.
    int error = errno;
    // close runs whatever happened before; its own error counts only if the writing had succeeded,
    // so the first failure is the one reported. The rename is tried only after both went well.
    if (close(fd) != 0 && written) {
        error = errno;
    } else if (written && std::rename(temporary.c_str(), file.c_str()) == 0) {
        return true;
    } else if (written) {
        error = errno;
    }
    unlink(temporary.c_str());
    errno = error;
    return false;
}

// The common path of both saves. With before null, the settings read from the file as it stands
// serve as the old ones. The order matters: folders first, then the link followed, then the file
// read afresh, so the new text builds on what is there now.
std::string saveAgainst(const Settings* before, const Settings& after, const std::string& path)
{
    if (path.empty()) {
        return tr("Impossible d'enregistrer les réglages : ni XDG_CONFIG_HOME ni HOME ne sont définis ; ils "
                  "restent en mémoire pour cette partie");
    }
    if (!makeSettingsFolders(path)) {
        return cannotSave(path, errno);
    }
    // A rename onto the link itself would replace it with a plain file; following it first updates
    // the file it points to. The messages still name the path asked for.
    const std::string target = linkTarget(path);
    const FileText file = readFileText(target);
    if (file.state == FileText::State::Unreadable) {
        return formatted(
            tr("Impossible d'enregistrer les réglages dans %s : le fichier en place est illisible "
               "(%s) et reste tel quel ; ils restent en mémoire pour cette partie"),
            {path, file.message});
    }
    std::string text;
    if (file.state == FileText::State::Missing) {
        text = settingsText(after);
    } else {
        const Settings was = before != nullptr ? *before : readSettingsText(file.text).settings;
        text = changedSettingsText(file.text, was, after);
        // Nothing to change counts as success, and the file is not rewritten.
        if (text == file.text) {
            return "";
        }
    }
    if (!replaceFile(target, text, file.mode)) {
        return cannotSave(path, errno);
    }
    return "";
}

} // namespace

std::string settingsPath(const char* xdgConfigHome, const char* home)
{
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME, so the settings do not depend
    // on the folder the game is started from.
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
    SettingsLoad load;
    if (path.empty()) {
        return load;
    }
    const FileText file = readFileText(path);
    if (file.state == FileText::State::Missing) {
        return load;
    }
    // Only a file that gave no text at all stops here. With a head read, the code goes on and
    // takes the settings found in it.
    if (file.state == FileText::State::Unreadable && file.text.empty()) {
        if (file.notAFile) {
            load.message = formatted(tr("Réglages %s : %s ; réglages par défaut"), {path, file.message});
        } else {
            load.message = formatted(tr("Impossible de lire les réglages %s : %s ; réglages par défaut"),
                                     {path, file.message});
        }
        return load;
    }
    std::string text = file.text;
    // Reading goes by chunks of up to 4096 bytes, so the text can run past the limit by up to one
    // chunk; the surplus is cut off before parsing.
    if (text.size() > MAX_SETTINGS_BYTES) {
        text.resize(MAX_SETTINGS_BYTES);
    }
    const SettingsReading reading = readSettingsText(text);
    load.settings = reading.settings;
    load.message = settingsProblemLine(path, reading.problems);
    return load;
}

std::string saveSettingsChanges(const Settings& before, const Settings& after, const std::string& path)
{
    return saveAgainst(&before, after, path);
}

std::string saveSettingsFile(const Settings& settings, const std::string& path)
{
    return saveAgainst(nullptr, settings, path);
}

// Must run before keepSettings or saveKeptSettings, which write to the path chosen here.
void loadSettings(SettingsKeeping& keeping, Settings& inForce)
{
    keeping.path = settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!keeping.path.empty()) {
        // replaceFile puts its temporaries beside the link's target, so that is the folder to
        // clear.
        removeStaleTemporaries(linkTarget(keeping.path));
    }
    const SettingsLoad load = loadSettingsFile(keeping.path);
    inForce = load.settings;
    keeping.unwritable = false;
    if (!load.message.empty()) {
        std::cout << load.message << std::endl;
    }
}

void keepSettings(SettingsKeeping& keeping, Settings& inForce, const Settings& settings)
{
    if (settings == inForce) {
        return;
    }
    // Copied before inForce is overwritten: the save needs the old values to tell which settings
    // changed.
    const Settings before = inForce;
    // In force before the file is tried, so a failed write does not cost the player the change.
    inForce = settings;
    saveKeptSettings(keeping, before, settings);
}

void saveKeptSettings(SettingsKeeping& keeping, const Settings& before, const Settings& after)
{
    // The flag is cleared only by loadSettings, so after one failure later changes return here
    // without touching the disk or repeating the message.
    if (keeping.unwritable || after == before) {
        return;
    }
    const std::string message = saveSettingsChanges(before, after, keeping.path);
    if (!message.empty()) {
        keeping.unwritable = true;
        std::cout << message << std::endl;
    }
}
