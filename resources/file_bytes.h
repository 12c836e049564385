// The whole of an asset file in memory, from one opening of it: the picture
// and model readers then decode from memory, so that no file swapped in
// between a check and an opening (a named pipe, a device) can block the game.
// No GL.
#pragma once

#include <string>

// Opens path once, without blocking and closed on exec, checks through the
// open file that it is a regular file of a sane size, and reads it whole
// into bytes. False (bytes empty) for anything else.
bool readWholeFile(const std::string& path, std::string& bytes);
