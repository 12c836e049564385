// Reading the player's language from the locale, as gettext does.
#include "language/language.h"

#include <cstdlib>
#include <string>

namespace {

bool set(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

// The language of one locale or LANGUAGE entry ("en_GB.UTF-8@euro" is
// English); false when it is neither of the game's.
bool entryLanguage(const std::string& entry, Language& language)
{
    const std::string code = entry.substr(0, entry.find_first_of("_.@"));
    if (code == "en") {
        language = Language::English;
        return true;
    }
    if (code == "fr") {
        language = Language::French;
        return true;
    }
    return false;
}

} // namespace

LocaleEnvironment processLocaleEnvironment()
{
    LocaleEnvironment environment;
    environment.language = std::getenv("LANGUAGE");
    environment.lcAll = std::getenv("LC_ALL");
    environment.lcMessages = std::getenv("LC_MESSAGES");
    environment.lang = std::getenv("LANG");
    return environment;
}

Language localeLanguage(const LocaleEnvironment& environment)
{
    const char* locale = set(environment.lcAll)        ? environment.lcAll
                         : set(environment.lcMessages) ? environment.lcMessages
                         : set(environment.lang)       ? environment.lang
                                                       : "C";
    const std::string name = locale;
    // gettext leaves the C locale's messages untranslated whatever LANGUAGE
    // says: a C program's output is POSIX's.
    if (name == "C" || name == "POSIX") {
        return Language::French;
    }
    std::string wanted = set(environment.language) ? environment.language : name;
    Language language = Language::French;
    std::size_t start = 0;
    while (start <= wanted.size()) {
        const std::size_t colon = wanted.find(':', start);
        const std::size_t end = colon == std::string::npos ? wanted.size() : colon;
        if (entryLanguage(wanted.substr(start, end - start), language)) {
            return language;
        }
        start = end + 1;
    }
    return Language::French;
}

Language chosenLanguage(LanguageChoice choice, Language fromLocale)
{
    switch (choice) {
    case LanguageChoice::French:
        return Language::French;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return fromLocale;
}

const char* languageCode(Language language)
{
    return language == Language::English ? "en" : "fr";
}
