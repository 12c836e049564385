// The console's words in the player's language. The game's own texts are
// French and are the keys; another language's texts come from its compiled
// gettext catalogue (share/locale/<ll>/LC_MESSAGES/mirevault.mo, built from
// po/<ll>.po). The catalogue is read here rather than through libintl, so
// that the language the player chose is spoken whatever locales the system
// has installed. No GL.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "language/language.h"

// A compiled catalogue's translations, French text to translated text.
struct MessageCatalogue {
    std::map<std::string, std::string> texts;
};

// Reads the bytes of a .mo file (either byte order) into the catalogue;
// false, with the catalogue left empty, when they are not one.
bool readMessageCatalogue(const std::string& bytes, MessageCatalogue& catalogue);

// The folders the catalogues may be under, most likely first: beside the
// program in a build tree (locale/), then the installed share/locale/ found
// from the program's folder.
std::vector<std::string> messageFolders(const std::string& programFolder);
// The program's own folder, from /proc/self/exe; "" when it cannot be read.
std::string programFolder();

// Makes the console speak the language: French needs no catalogue; for
// another one the first catalogue found in the folders is read. Returns
// false (and speaks French) when there is none to read.
bool speakLanguage(Language language, const std::vector<std::string>& folders);
// The language the console speaks now.
Language spokenLanguage();
// The text in the language spoken: its translation, or the French itself
// when it has none.
const char* tr(const char* french);
// The text with each "%s" in it replaced by the next of the values, in
// order; a "%s" with no value left stays as it is.
std::string formatted(const std::string& text, const std::vector<std::string>& values);
