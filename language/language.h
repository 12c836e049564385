// Which language the game speaks: French, its own, or English. The player's
// locale decides, read as gettext reads it, unless the settings panel's
// language row names one. No GL, no files.
#pragma once

enum class Language { French, English };

// The settings panel's language row: the locale's, or one named.
enum class LanguageChoice { Automatic, French, English };

// The environment variables gettext reads for messages; any may be null.
struct LocaleEnvironment {
    const char* language = nullptr;   // LANGUAGE, a list such as "en:fr"
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The process's own environment.
LocaleEnvironment processLocaleEnvironment();
// The language of the messages locale: the first set of LC_ALL, LC_MESSAGES
// and LANG names the locale; unless that is C or POSIX (or none is set),
// LANGUAGE, when set, lists the languages in the order wanted. The first
// English or French one in that order wins; French for C, POSIX and every
// language the game does not have.
Language localeLanguage(const LocaleEnvironment& environment);
// The language the game speaks: the one chosen, or the locale's for
// automatic.
Language chosenLanguage(LanguageChoice choice, Language fromLocale);
// "fr" or "en": the language's folder under data/ and share/locale/.
const char* languageCode(Language language);
