// Routes written out by hand for tests of what reads them.
#pragma once

#include <memory>
#include <vector>

#include "path/path_search.h"

// A route through the given cells, first node first.
inline std::unique_ptr<Path> routeOf(const std::vector<int>& cells)
{
    std::unique_ptr<Path> route;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        auto node = std::make_unique<Path>();
        node->cell = *it;
        node->next = std::move(route);
        route = std::move(node);
    }
    return route;
}
