// Turning a route into the end points of its guide-line segments.
#include "path/path_line.h"

#include "maze/world_point.h"

namespace {

// The line floats half a unit above the floor, through the cell's centre.
constexpr float PATH_LINE_HEIGHT = 0.5f;

Vector3f cellCentre(std::int32_t cell, std::uint32_t width)
{
    const std::uint32_t index = static_cast<std::uint32_t>(cell);
    return Vector3f(worldCoordinate(static_cast<float>(index % width)),
                    worldCoordinate(static_cast<float>(index / width)), PATH_LINE_HEIGHT);
}

} // namespace

std::vector<Vector3f> pathLineVertices(const Path* path, std::uint32_t width)
{
    std::vector<Vector3f> vertices;
    if (width == 0) {
        return vertices;
    }
    for (const Path* node = path; node != nullptr && node->next != nullptr; node = node->next.get()) {
        vertices.push_back(cellCentre(node->cell, width));
        vertices.push_back(cellCentre(node->next->cell, width));
    }
    return vertices;
}
