// The guide line's geometry: segment end points through the cell centres of a
// route, half a unit above the floor. No GL.
#pragma once

#include <cstdint>
#include <vector>

#include "math/vector3f.h"
#include "path/path_search.h"

// Two vertices per pair of consecutive nodes, from the goal back to the
// start; none for a null or one-node route, or a width of 0.
std::vector<Vector3f> pathLineVertices(const Path* path, std::uint32_t width);
