// The extent of a model read from a Wavefront OBJ file, once normalised to
// stand on z = 0 in a one-unit footprint: what the monster's bounds are
// worked out from, without the display list that draws it.
#pragma once

// The normalised model's extent, in model units.
struct ObjBox {
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};
