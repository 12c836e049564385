// The language the game speaks, kept with the player's choice: read from
// the locale at start-up, then followed whenever the settings' language row
// changes. The console follows here; the menu pictures follow in
// shell/language_switch, which loads them.
#pragma once

#include "language/language.h"

// Takes the locale from the environment (setlocale(LC_ALL, "")), keeping C
// numbers for the files the game reads and writes, and makes the console
// speak the locale's language. First thing in main, before any word.
void startLanguage();
// The language last asked for, by the locale or the settings.
Language wantedLanguage();
// Makes the console speak the language the settings choose (the locale's for
// automatic), unless it already does; returns that language.
Language speakChosenLanguage();
