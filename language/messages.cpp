// Reading gettext's compiled catalogues and looking the console's texts up.
#include "language/messages.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits.h>

// Where share/locale/ lies from the installed programs' folder (the build
// sets it from the install layout).
#ifndef MIREVAULT_LOCALE_FROM_PROGRAM
#define MIREVAULT_LOCALE_FROM_PROGRAM "../../../share/locale"
#endif

namespace {

// The catalogue the console speaks from; empty for French.
MessageCatalogue g_catalogue;
Language g_spoken = Language::French;

// A catalogue is a few kilobytes; anything far past that is not ours.
constexpr std::size_t MAX_CATALOGUE_BYTES = 4 * 1024 * 1024;

constexpr std::uint32_t MO_MAGIC = 0x950412deu;

// Builds the word from single bytes, least significant first unless swapped, so the result does
// not depend on the machine's own byte order.
bool readWord(const std::string& bytes, std::size_t at, bool swapped, std::uint32_t& word)
{
    // Testing at first keeps the subtraction from wrapping below zero; with 12 bytes, at = 8
    // passes and at = 9 fails.
    if (at > bytes.size() || bytes.size() - at < 4) {
        return false;
    }
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    word =
        swapped ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)) : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
    return true;
}

// The string of table entry i: its length and offset, then its bytes.
bool readString(const std::string& bytes, std::uint32_t table, std::uint32_t i, bool swapped,
                std::string& text)
{
    std::uint32_t length = 0, offset = 0;
    // An entry is two words, 8 bytes: with the table at 28, entry 2 has its length at 44 and its
    // offset at 48.
    const std::size_t entry = static_cast<std::size_t>(table) + 8u * i;
    // The offset is compared with the size before being subtracted from it, again to avoid
    // wrapping; a string may end exactly where the bytes do.
    if (!readWord(bytes, entry, swapped, length) || !readWord(bytes, entry + 4, swapped, offset) ||
        offset > bytes.size() || bytes.size() - offset < length) {
        return false;
    }
    text.assign(bytes, offset, length);
    return true;
}

bool readFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && bytes.size() <= MAX_CATALOGUE_BYTES;
}

} // namespace

bool readMessageCatalogue(const std::string& bytes, MessageCatalogue& catalogue)
{
    catalogue.texts.clear();
    std::uint32_t magic = 0;
    if (!readWord(bytes, 0, false, magic)) {
        return false;
    }
    // Any other first word is taken as swapped for now; the next test reads it again in the
    // reverse order and rejects the bytes if it still differs.
    const bool swapped = magic != MO_MAGIC;
    std::uint32_t count = 0, originals = 0, translations = 0;
    // The words at 8, 12 and 16 are the number of strings and the offsets of the two tables.
    if ((swapped && (readWord(bytes, 0, true, magic), magic != MO_MAGIC)) ||
        !readWord(bytes, 8, swapped, count) || !readWord(bytes, 12, swapped, originals) ||
        !readWord(bytes, 16, swapped, translations)) {
        return false;
    }
    // Filled apart and moved over at the end, so one bad entry leaves the caller's catalogue empty
    // rather than half read.
    MessageCatalogue read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string french, translated;
        if (!readString(bytes, originals, i, swapped, french) ||
            !readString(bytes, translations, i, swapped, translated)) {
            return false;
        }
        // The header (empty key) and plural forms are not the game's texts.
        if (!french.empty() && french.find('\0') == std::string::npos && !translated.empty()) {
            // Keeps what precedes the first null; without one, find gives npos and substr takes
            // the whole text.
            read.texts[french] = translated.substr(0, translated.find('\0'));
        }
    }
    catalogue = std::move(read);
    return true;
}

std::vector<std::string> messageFolders(const std::string& programFolder)
{
    if (programFolder.empty()) {
        return {};
    }
    return {programFolder + "/locale", programFolder + "/" + MIREVAULT_LOCALE_FROM_PROGRAM};
}

std::string programFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating null, so the string below is built from the count it returns.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        return "";
    }
    const std::string program(path, static_cast<std::size_t>(n));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "" : program.substr(0, slash);
}

bool speakLanguage(Language language, const std::vector<std::string>& folders)
{
    // Reset before the search, so that a failure leaves French spoken. Pointers that tr returned
    // from the old catalogue are no longer valid after this.
    g_catalogue.texts.clear();
    g_spoken = Language::French;
    if (language == Language::French) {
        return true;
    }
    for (const std::string& folder : folders) {
        std::string bytes;
        MessageCatalogue catalogue;
        const std::string path = folder + "/" + languageCode(language) + "/LC_MESSAGES/mirevault.mo";
        if (readFile(path, bytes) && readMessageCatalogue(bytes, catalogue)) {
            g_catalogue = std::move(catalogue);
            g_spoken = language;
            return true;
        }
    }
    return false;
}

Language spokenLanguage()
{
    return g_spoken;
}

const char* tr(const char* french)
{
    // french becomes a std::string key here, so it must not be null.
    const auto found = g_catalogue.texts.find(french);
    return found == g_catalogue.texts.end() ? french : found->second.c_str();
}

std::string formatted(const std::string& text, const std::vector<std::string>& values)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only text is scanned, so a "%s" inside a value is copied as it is. "%s/%s" with the one
        // value "3" gives "3/%s".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && next < values.size()) {
            out += values[next++];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
