// The language the game speaks, kept with the player's choice: read from
// the locale at start-up, then followed whenever the settings' language row
// changes, the console and the menu pictures together.
#pragma once

#include "language/language.h"

// Takes the locale from the environment (setlocale(LC_ALL, "")), keeping C
// numbers for the files the game reads and writes, and makes the console
// speak the locale's language. First thing in main, before any word.
void startLanguage();
// The language last asked for, by the locale or the settings.
Language wantedLanguage();
// Speaks the language the settings choose (the locale's for automatic): the
// console's catalogue, and the menu pictures once the menu exists. Does
// nothing when that language is already spoken.
void followLanguage();
