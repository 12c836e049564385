// The game's pure work, timed at the game's 7 x 7 and at two larger mazes so
// that its cost per cell can be seen to stay flat.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "actors/monster.h"
#include "actors/movement.h"
#include "actors/player.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "model/obj_parser.h"
#include "path/path_search.h"
#include "sound/sound_mix.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

MazeGrid carved(std::uint32_t size)
{
    seedRandom(g_random, 0);
    MazeGrid maze(size, size);
    initBorder(maze);
    carveMaze(maze, g_random);
    return maze;
}

// A time per cell (or per call) next to the time per iteration.
void perItem(benchmark::State& state, double items, const char* name)
{
    state.counters[name] = benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(7)->Arg(101)->Arg(1001)->Unit(benchmark::kMicrosecond);
}

// The border ring laid and the interior carved, as a new game does.
void BM_Carving(benchmark::State& state)
{
    const auto size = static_cast<std::uint32_t>(state.range(0));
    seedRandom(g_random, 0);
    MazeGrid maze(size, size);
    for (auto _ : state) {
        initBorder(maze);
        carveMaze(maze, g_random);
        benchmark::DoNotOptimize(maze.cells.data());
    }
    perItem(state, static_cast<double>(size) * size, "per_cell");
}
BENCHMARK(BM_Carving)->Apply(sizes);

void BM_CollisionGrid(benchmark::State& state)
{
    MazeGrid maze = carved(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        buildCollisionGrid(maze);
        benchmark::DoNotOptimize(maze.walkable.data());
    }
    perItem(state, static_cast<double>(maze.width) * maze.height, "per_cell");
}
BENCHMARK(BM_CollisionGrid)->Apply(sizes);

// Corner to corner of the interior: the search may walk every cell.
void BM_RouteSearch(benchmark::State& state)
{
    const MazeGrid maze = carved(static_cast<std::uint32_t>(state.range(0)));
    const int last = static_cast<int>(maze.width) - 2;
    for (auto _ : state) {
        auto path = findPath(maze, 1, 1, last, last);
        benchmark::DoNotOptimize(path.get());
    }
    perItem(state, static_cast<double>(maze.width) * maze.height, "per_cell");
}
BENCHMARK(BM_RouteSearch)->Apply(sizes);

// Points spread over the whole grid, 4096 queries per iteration.
void BM_IsWalkable(benchmark::State& state)
{
    MazeGrid maze = carved(static_cast<std::uint32_t>(state.range(0)));
    buildCollisionGrid(maze);
    const float span = static_cast<float>(maze.width);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 4096; ++i) {
            const float x = span * static_cast<float>((i * 2654435761u) % 65536u) / 65536.0f;
            const float y = span * static_cast<float>((i * 40503u + 17u) % 65536u) / 65536.0f;
            hits += isWalkable(maze, x, y);
        }
    }
    benchmark::DoNotOptimize(hits);
    perItem(state, 4096, "per_call");
}
BENCHMARK(BM_IsWalkable)->Apply(sizes);

// One 20 ms step of walking forward, turning a little each step so that the
// player slides along walls as well as walking free.
void BM_MovePlayer(benchmark::State& state)
{
    MazeGrid maze = carved(static_cast<std::uint32_t>(state.range(0)));
    buildCollisionGrid(maze);
    Player player;
    player.maze = &maze;
    player.position = Vector3f(1.0f, 1.0f, 0.0f);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.05f;
        player.direction = Vector3f(std::cos(angle), std::sin(angle), 0.0f);
        movePlayer(player, 0.02f, 1.0f, 0.0f);
        benchmark::DoNotOptimize(player.position);
    }
    perItem(state, 1, "per_call");
}
BENCHMARK(BM_MovePlayer)->Apply(sizes);

// One 10 ms piece of steering, between two targets a cell apart at right angles.
void BM_UpdateMonster(benchmark::State& state)
{
    Monster monster;
    monster.position = Vector3f(1.0f, 1.0f, 0.0f);
    monster.heading = Vector3f(-1.0f, 0.0f, 0.0f);
    const Vector3f targets[] = {Vector3f(2.0f, 1.0f, 0.0f), Vector3f(2.0f, 2.0f, 0.0f),
                                Vector3f(1.0f, 2.0f, 0.0f), Vector3f(1.0f, 1.0f, 0.0f)};
    int next = 0;
    monster.target = targets[0];
    for (auto _ : state) {
        if (updateMonster(monster, 0.01f)) {
            next = (next + 1) % 4;
            setMonsterTarget(monster, targets[next]);
        }
        benchmark::DoNotOptimize(monster.position);
    }
    perItem(state, 1, "per_call");
}
BENCHMARK(BM_UpdateMonster);

// One sound step of play at 60 steps a second: the player and the monster
// walking, footfalls falling, the breath placed.
void BM_StepSound(benchmark::State& state)
{
    SoundPacing pacing;
    SoundInput input;
    input.inPlay = true;
    input.player = Vector3f(1.0f, 1.0f, 0.0f);
    input.monster = Vector3f(3.0f, 1.0f, 0.0f);
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        input.player.x = 1.0f + std::fmod(t * 2.0f, 3.0f);
        input.monster.y = 1.0f + std::fmod(t * 1.5f, 3.0f);
        benchmark::DoNotOptimize(stepSound(pacing, input));
    }
    perItem(state, 1, "per_call");
}
BENCHMARK(BM_StepSound);

void BM_ParseShippedModel(benchmark::State& state)
{
    const std::string path = std::string(MIREVAULT_SOURCE_DIR) + "/data/monster.obj";
    size_t faces = 0;
    for (auto _ : state) {
        const ObjModel model = parseObjFile(path);
        faces = model.triangles.size() + model.quads.size();
        benchmark::DoNotOptimize(faces);
    }
    perItem(state, static_cast<double>(faces), "per_face");
}
BENCHMARK(BM_ParseShippedModel)->Unit(benchmark::kMillisecond);

// A height field of side x side quads: side * side faces with their
// vertices and normals, in the subset the game reads.
std::string generatedModel(int side)
{
    std::ostringstream out;
    for (int j = 0; j <= side; ++j) {
        for (int i = 0; i <= side; ++i) {
            out << "v " << i * 0.001 << ' ' << j * 0.001 << ' ' << ((i * 7 + j * 3) % 11) * 0.0001 << '\n';
        }
    }
    out << "vn 0 0 1\n";
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const int a = j * (side + 1) + i + 1;
            out << "f " << a << "//1 " << a + 1 << "//1 " << a + side + 2 << "//1 " << a + side + 1
                << "//1\n";
        }
    }
    return out.str();
}

void BM_ParseMillionFaces(benchmark::State& state)
{
    const std::string text = generatedModel(1000);
    size_t faces = 0;
    for (auto _ : state) {
        std::istringstream in(text);
        const ObjModel model = parseObj(in);
        faces = model.quads.size();
        benchmark::DoNotOptimize(faces);
    }
    perItem(state, static_cast<double>(faces), "per_face");
}
BENCHMARK(BM_ParseMillionFaces)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
