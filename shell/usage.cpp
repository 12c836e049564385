// The program's help text.
#include "shell/usage.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "game/globals.h"
#include "game/settings/settings_file.h"
#include "language/language.h"
#include "language/messages.h"

// Only a whole argument equal to --help counts, wherever it stands: "--help=1" or "-help" does not
// match. The arguments are read and left as they are.
bool helpAsked(int argc, char** argv)
{
    // Starts past the program's name; with argc 0 or 1 the loop never runs and the answer is
    // false.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return true;
        }
    }
    return false;
}

std::string usageText()
{
    // The adjacent literals join into one string, so tr gets the whole help as a single message,
    // and an edit to one row changes that message.
    return tr("Utilisation : mirevault [--no-geometry] [options de GLUT]\n"
              "Lance Mirevault, un jeu de labyrinthe en 3D en vue subjective : trouvez\n"
              "l’objet, portez-le jusqu’à la case d’arrivée et fuyez le monstre.\n"
              "\n"
              "  --no-geometry  lance la version du jeu qui ne règle pas les paramètres de\n"
              "                 programme de GL_EXT_geometry_shader4\n"
              "  --help         affiche cette aide, sans lancer le jeu\n"
              "  --version      affiche la version, sans lancer le jeu\n"
              "\n"
              "Les autres arguments vont au jeu, dont la bibliothèque GLUT lit les options\n"
              "de X habituelles, comme -display et -geometry LxH+X+Y ; sans -geometry, la\n"
              "fenêtre s’ouvre en 800 x 600 pixels, à 80 pixels du coin en haut à gauche\n"
              "de l’écran. Les touches sont décrites dans l’aide du jeu et dans\n"
              "mirevault(6).\n");
}

void printUsage()
{
    // The language row of the settings file counts here too; its faults are
    // told when the game starts, not in its help.
    const std::string path = settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const LanguageChoice choice = loadSettingsFile(path).settings.language;
    // Automatic switches nothing: the text then comes out in the language already spoken.
    if (choice != LanguageChoice::Automatic) {
        // Has to come before usageText, which calls tr anew each time it runs.
        speakLanguage(chosenLanguage(choice, spokenLanguage()), messageFolders(programFolder()));
    }
    std::cout << usageText() << std::flush;
}
