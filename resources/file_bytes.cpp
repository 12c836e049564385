// Reading an asset file whole through one descriptor.
#include "resources/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The game's largest picture is a few megabytes; a file far past that is
// none of its assets, and is not read into memory.
constexpr off_t MAX_ASSET_BYTES = off_t{256} * 1024 * 1024;

} // namespace

bool readWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Not blocking: a named pipe in an asset's place must not hang the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_ASSET_BYTES) {
        close(fd);
        return false;
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || static_cast<off_t>(bytes.size()) + n > MAX_ASSET_BYTES) {
            ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fd);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}
