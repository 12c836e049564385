// What `mirevault --help` says, in the player's language: the launcher of
// the installed game hands --help to the program so that one catalogue
// speaks for both.
#pragma once

#include <string>

// True when --help is among the arguments (after the program's name).
bool helpAsked(int argc, char** argv);
// The help text, in the language the console speaks.
std::string usageText();
// Prints the help text on standard output, in the language the settings
// file chooses, or else the locale's.
void printUsage();
