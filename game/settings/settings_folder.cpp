// Folders, links and leftovers around the settings file.
#include "game/settings/settings_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <vector>

namespace {

// Links followed before a chain is taken for a loop, as the kernel does.
constexpr int MAX_LINKS = 40;
// mkstemp replaces these six characters.
const std::string TEMPORARY_SUFFIX = ".XXXXXX";
// A writer holds its temporary for milliseconds, and locks it at once; one
// older than this and unlocked has lost its writer.
constexpr std::time_t STALE_SECONDS = 1;

bool isFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isTemporaryLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool makeSettingsFolders(const std::string& settingsFile)
{
    const std::string folder = folderOf(settingsFile);
    // No folder of a path the system cannot name is made: none would be
    // of any use, and a half-made chain would be left behind.
    if (folder.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    const std::string configHome = folderOf(folder);
    const std::string above = folderOf(configHome);
    struct stat info {};
    if (stat(above.c_str(), &info) != 0) {
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    for (const std::string& made : {configHome, folder}) {
        if (mkdir(made.c_str(), 0700) == 0) {
            continue;
        }
        if (errno != EEXIST) {
            return false;
        }
        if (!isFolder(made)) {
            errno = ENOTDIR;
            return false;
        }
    }
    errno = 0;
    return true;
}

std::string linkTarget(const std::string& path)
{
    std::string at = path;
    for (int hop = 0; hop < MAX_LINKS; ++hop) {
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return at;
        }
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t n = readlink(at.c_str(), target.data(), PATH_MAX);
        if (n <= 0) {
            return at;
        }
        const std::string to(target.data(), static_cast<std::size_t>(n));
        at = to[0] == '/' ? to : folderOf(at) + "/" + to;
    }
    return path;
}

std::string temporaryPattern(const std::string& file)
{
    return file + TEMPORARY_SUFFIX;
}

void removeStaleTemporaries(const std::string& file)
{
    const std::string folder = folderOf(file);
    const std::size_t slash = file.rfind('/');
    const std::string prefix = (slash == std::string::npos ? file : file.substr(slash + 1)) + ".";
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderFd = dirfd(listing);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TEMPORARY_SUFFIX.size() - 1 ||
            name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        bool letters = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            letters = letters && isTemporaryLetter(name[i]);
        }
        if (!letters) {
            continue;
        }
        const int fd = openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        const bool ours = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                          now - info.st_mtime > STALE_SECONDS;
        if (ours && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlinkat(folderFd, name.c_str(), 0);
        }
        close(fd);
    }
    closedir(listing);
}
