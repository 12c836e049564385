// The language asked for, by the locale or the settings, and the console's
// catalogue that speaks it.
#include "game/language_choice.h"

#include <clocale>
#include <iostream>

#include "game/game.h"
#include "game/globals.h"
#include "language/language.h"
#include "language/messages.h"

namespace {

// The locale's language, read once at start-up, and the language last
// asked for: a language that could not be spoken is asked for (and its
// fault told) once, not at every change of the settings.
Language g_localeLanguage = Language::French;
Language g_wanted = Language::French;

void speak(Language language)
{
    if (!speakLanguage(language, messageFolders(programFolder()))) {
        // No catalogue to say it in: French, the game's own.
        std::cout << "catalogue des messages introuvable pour la langue « " << languageCode(language)
                  << " », messages en français" << std::endl;
    }
}

} // namespace

void startLanguage()
{
    std::setlocale(LC_ALL, "");
    // The settings file and the model are read and written with C's numbers
    // whatever the player's locale writes them with; and the system's own
    // words in the game's lines (strerror's) stay the C library's, so that
    // a French desktop prints the very lines it always did. The game's own
    // words follow the player's language through its catalogue.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MESSAGES, "C");
    g_localeLanguage = localeLanguage(processLocaleEnvironment());
    g_wanted = g_localeLanguage;
    speak(g_wanted);
}

Language wantedLanguage()
{
    return g_wanted;
}

Language speakChosenLanguage()
{
    const Language wanted = chosenLanguage(g_game.settings.language, g_localeLanguage);
    if (wanted != g_wanted) {
        g_wanted = wanted;
        speak(wanted);
    }
    return wanted;
}
