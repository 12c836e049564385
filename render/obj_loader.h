// Loading the monster's Wavefront OBJ model (v, vn and f v//n statements)
// into a display list, normalised to stand on z = 0 in a one-unit footprint.
#pragma once

#include <string>

#include "model/obj_box.h"

// Prints the normalised bounds line and returns the compiled list's name;
// a missing or malformed file gives a list that draws what could be read,
// and a second line when that is no face at all. When box is given it
// receives the bounds printed.
unsigned int loadObj(const std::string& path, ObjBox* box = nullptr);
