// Reading the settings panel's keys and keeping what they change.
#include "shell/settings_keys.h"

#include <GL/glut.h>

#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/settings/settings.h"
#include "game/settings/settings_file.h"
#include "game/settings_panel.h"
#include "shell/language_switch.h"
#include "sound/sound_mix.h"

void settingsPanelStep()
{
    const SettingsPanelKeys keys = readSettingsPanelKeys(*g_keyboard);
    const int rowBefore = g_game.menu->settingsRow;
    Settings settings = g_game.settings;
    stepSettingsPanel(g_game.menu->settingsRow, settings, keys);
    if (g_game.menu->settingsRow != rowBefore || settings != g_game.settings) {
        keepSettings(settings);
        // The menus' tick: heard over the title menu, not in the silent pause.
        g_soundCues.menuMoved = true;
        // The language row changes the pictures at once.
        followLanguage();
        // A paused game draws only when asked to.
        glutPostRedisplay();
    }
}
