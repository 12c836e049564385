// The language the game speaks, followed by the console and the menu
// pictures together whenever the settings' language row changes (what is
// asked for, and the console's part, are game/language_choice's).
#pragma once

#include "game/language_choice.h"

// Speaks the language the settings choose (the locale's for automatic): the
// console's catalogue, and the menu pictures once the menu exists. Does
// nothing when that language is already spoken.
void followLanguage();
