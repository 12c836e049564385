// Routes between two cells: a depth-first walk through open sides whose
// search tree and stack live in vectors; only the route found leaves the
// search.
#include "path/path_search.h"

#include "language/messages.h"
#include <iostream>
#include <vector>

namespace {

// One cell entered by the walk; parent indexes the node it was entered from,
// -1 for the start.
struct SearchNode {
    std::int32_t cell;
    std::int32_t parent;
};

// The scratch state of one findPath call.
struct Search {
    const MazeGrid& maze;
    std::int64_t cellCount;          // width * height
    std::vector<std::uint8_t> marks; // 1 = entered (or the start)
    std::vector<SearchNode> tree;
    std::int32_t goal;
    // The result node: the goal's cell once entered, and the node it was
    // entered from (-1 when the goal is the start).
    std::int32_t resultCell = -1;
    std::int32_t resultNext = -1;
};

bool insideGrid(const Search& search, std::int64_t cell)
{
    return cell >= 0 && cell < search.cellCount;
}

// One cell whose sides are being tried: its node, and the next side to try.
struct Frame {
    std::int32_t node;
    std::int32_t cell;
    int side;
};

// Enters cell from the node at index from; true when it is the goal, which
// ends the whole walk.
bool enter(Search& search, std::vector<Frame>& stack, std::int32_t from, std::int32_t cell)
{
    if (cell == search.goal) {
        search.resultCell = cell;
        search.resultNext = from;
        return true;
    }
    search.marks[cell] = 1;
    const std::int32_t node = static_cast<std::int32_t>(search.tree.size());
    search.tree.push_back({cell, from});
    stack.push_back({node, cell, 0});
    return false;
}

// The depth-first walk, with its own stack rather than the call stack, so
// that a grid of any size can be searched: a cell's next side is tried only
// once everything entered through its earlier sides has been walked.
void walk(Search& search, std::int32_t start)
{
    std::vector<Frame> stack;
    if (enter(search, stack, -1, start)) {
        return;
    }
    const MazeGrid& maze = search.maze;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        // Open sides in a fixed order: row + 1, row - 1, column + 1, column - 1.
        // The side's wall bit is read when its turn comes, and a neighbour off
        // the grid (a side of the border ring left open) is never entered.
        if (frame.side == 4) {
            stack.pop_back();
            continue;
        }
        const int side = frame.side++;
        const std::int32_t cell = frame.cell;
        const std::int64_t column = cell % static_cast<std::int64_t>(maze.width);
        static const std::uint8_t walls[] = {WALL_POS_Y, WALL_NEG_Y, WALL_POS_X, WALL_NEG_X};
        const std::int64_t neighbours[] = {
            std::int64_t{cell} + maze.rowStep, std::int64_t{cell} - maze.rowStep,
            std::int64_t{cell} + maze.columnStep, std::int64_t{cell} - maze.columnStep};
        const bool onGrid[] = {true, true, column + 1 < static_cast<std::int64_t>(maze.width), column > 0};
        const std::int64_t neighbour = neighbours[side];
        if ((maze.cells[cell] & walls[side]) == 0 && onGrid[side] && insideGrid(search, neighbour) &&
            search.marks[neighbour] == 0) {
            // frame is not used past this point: entering may grow the stack.
            if (enter(search, stack, frame.node, static_cast<std::int32_t>(neighbour))) {
                return;
            }
        }
    }
}

} // namespace

Path::~Path()
{
    // Unlinks the chain one node at a time: a route through a large grid is
    // too long to be destroyed by recursion.
    std::unique_ptr<Path> rest = std::move(next);
    while (rest) {
        rest = std::move(rest->next);
    }
}

namespace {

std::unique_ptr<Path> noRoute()
{
    std::cout << tr("chemin non trouve") << std::endl;
    return nullptr;
}

} // namespace

std::unique_ptr<Path> findPath(const MazeGrid& maze, int startColumn, int startRow, int goalColumn,
                               int goalRow)
{
    const std::int64_t width = maze.width;
    const std::int64_t cellCount = width * static_cast<std::int64_t>(maze.height);
    // Cells are found by index alone: a column past the edge lands on a later
    // row, as the index formula gives. An index off the grid, or a grid whose
    // cells were never laid, has no route.
    const std::int64_t start = std::int64_t{startRow} * width + startColumn;
    const std::int64_t goal = std::int64_t{goalRow} * width + goalColumn;
    if (static_cast<std::int64_t>(maze.cells.size()) != cellCount || start < 0 || start >= cellCount ||
        goal < 0 || goal >= cellCount) {
        return noRoute();
    }

    Search search{maze,
                  cellCount,
                  std::vector<std::uint8_t>(static_cast<size_t>(cellCount), 0),
                  {},
                  static_cast<std::int32_t>(goal)};
    search.marks[start] = 1;
    walk(search, static_cast<std::int32_t>(start));
    if (search.resultCell == -1) {
        return noRoute();
    }

    // The route is the branch of the tree from the goal back to the start;
    // link it from the start end so each node is made once.
    std::vector<std::int32_t> branch;
    for (std::int32_t n = search.resultNext; n != -1; n = search.tree[n].parent) {
        branch.push_back(search.tree[n].cell);
    }
    std::unique_ptr<Path> route;
    for (auto it = branch.rbegin(); it != branch.rend(); ++it) {
        auto node = std::make_unique<Path>();
        node->cell = *it;
        node->next = std::move(route);
        route = std::move(node);
    }
    auto first = std::make_unique<Path>();
    first->cell = search.resultCell;
    first->next = std::move(route);
    return first;
}
