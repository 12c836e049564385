// Builds the maze monster out of simple solids (ellipsoids for body masses,
// tapered tubes for limbs, horns, claws and teeth) and writes it as the
// Wavefront OBJ the game loads: "v", "vn" and "f v//n" statements only, z up,
// facing -y, feet on the lowest z, outward normals, counter-clockwise faces.
//
// Usage: make_monster OUTPUT.obj

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Vec {
    double x, y, z;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec normalized(Vec a)
{
    const double len = std::sqrt(dot(a, a));
    return len > 0 ? a * (1.0 / len) : a;
}
Vec mirrored(Vec a) { return {-a.x, a.y, a.z}; }

const double kPi = 3.14159265358979323846;

// Every vertex carries its own normal, so a corner's vertex and normal
// numbers are the same.
struct Mesh {
    std::vector<Vec> positions;
    std::vector<Vec> normals;
    std::vector<std::vector<int>> faces;
};

Mesh g_mesh;

int addVertex(Vec p, Vec n)
{
    g_mesh.positions.push_back(p);
    g_mesh.normals.push_back(normalized(n));
    return static_cast<int>(g_mesh.positions.size()) - 1;
}

// Adds a face, turning it round if its corners do not run counter-clockwise
// seen from the side its vertex normals point to.
void addFace(std::vector<int> corners)
{
    const Vec a = g_mesh.positions[corners[0]];
    Vec area{0, 0, 0};
    Vec outward{0, 0, 0};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec b = g_mesh.positions[corners[i]];
        const Vec c = g_mesh.positions[corners[(i + 1) % corners.size()]];
        area = area + cross(b - a, c - a);
        outward = outward + g_mesh.normals[corners[i]];
    }
    if (dot(area, outward) < 0) {
        std::vector<int> reversed(corners.rbegin(), corners.rend());
        corners = reversed;
    }
    g_mesh.faces.push_back(corners);
}

// Tilt about the x axis: positive angles lean the top of a part towards -y,
// the monster's front.
Vec tilted(Vec v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

// An ellipsoid of radii r around centre, leaned forward by tilt: quads
// between the rings, triangle fans at the two poles.
void ellipsoid(Vec centre, Vec r, double tilt, int segments, int rings)
{
    auto point = [&](double theta, double phi, Vec* normal) {
        const Vec unit{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                       std::cos(theta)};
        *normal = tilted({unit.x / r.x, unit.y / r.y, unit.z / r.z}, tilt);
        return centre + tilted({unit.x * r.x, unit.y * r.y, unit.z * r.z}, tilt);
    };
    Vec n;
    const int top = addVertex(point(0, 0, &n), n);
    std::vector<std::vector<int>> ring(rings - 1, std::vector<int>(segments));
    for (int i = 1; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const Vec p = point(kPi * i / rings, 2 * kPi * j / segments, &n);
            ring[i - 1][j] = addVertex(p, n);
        }
    }
    const int bottom = addVertex(point(kPi, 0, &n), n);
    for (int j = 0; j < segments; ++j) {
        const int k = (j + 1) % segments;
        addFace({top, ring[0][j], ring[0][k]});
        for (int i = 0; i + 1 < rings - 1; ++i) {
            addFace({ring[i][j], ring[i + 1][j], ring[i + 1][k], ring[i][k]});
        }
        addFace({bottom, ring[rings - 2][k], ring[rings - 2][j]});
    }
}

// A tube through the points with the given radii: a limb, a horn, a claw.
// The start is closed by a low dome; the end by a dome, or by a point
// tipLength beyond the last centre when tipLength > 0.
void tube(const std::vector<Vec>& path, const std::vector<double>& radii, int segments,
          double tipLength)
{
    const size_t count = path.size();
    std::vector<Vec> tangent(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec ahead = path[i + 1 < count ? i + 1 : i];
        const Vec behind = path[i > 0 ? i - 1 : i];
        tangent[i] = normalized(ahead - behind);
    }
    // Frames carried along the path so that the rings do not twist.
    Vec side = std::fabs(tangent[0].z) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
    side = normalized(cross(side, tangent[0]));
    std::vector<std::vector<int>> ring(count, std::vector<int>(segments));
    for (size_t i = 0; i < count; ++i) {
        side = normalized(side - tangent[i] * dot(side, tangent[i]));
        const Vec up = cross(tangent[i], side);
        for (int j = 0; j < segments; ++j) {
            const double phi = 2 * kPi * j / segments;
            const Vec radial = side * std::cos(phi) + up * std::sin(phi);
            ring[i][j] = addVertex(path[i] + radial * radii[i], radial);
        }
    }
    const int start = addVertex(path[0] - tangent[0] * (radii[0] * 0.5), tangent[0] * -1.0);
    const Vec endTip = path[count - 1] + tangent[count - 1] *
                                             (tipLength > 0 ? tipLength : radii[count - 1] * 0.6);
    const int end = addVertex(endTip, tangent[count - 1]);
    for (int j = 0; j < segments; ++j) {
        const int k = (j + 1) % segments;
        addFace({start, ring[0][k], ring[0][j]});
        for (size_t i = 0; i + 1 < count; ++i) {
            addFace({ring[i][j], ring[i][k], ring[i + 1][k], ring[i + 1][j]});
        }
        addFace({end, ring[count - 1][j], ring[count - 1][k]});
    }
}

// A straight pointed spike: a tooth, a toe claw, a spine.
void spike(Vec base, Vec direction, double length, double radius)
{
    const Vec d = normalized(direction);
    tube({base, base + d * (length * 0.35)}, {radius, radius * 0.6}, 6, length * 0.65);
}

// Everything that comes in pairs is built for the right side (x > 0) and
// mirrored.
template <typename Part>
void bothSides(Part part)
{
    part(1.0);
    part(-1.0);
}

Vec onSide(double s, Vec v) { return s > 0 ? v : mirrored(v); }

void buildMonster()
{
    // Body: pelvis, a belly and a broad chest hunched forward, a hump behind
    // the neck.
    ellipsoid({0, 0.06, 0.62}, {0.17, 0.13, 0.11}, 0, 12, 8);
    ellipsoid({0, -0.02, 0.84}, {0.22, 0.17, 0.23}, 0.35, 12, 8);
    ellipsoid({0, -0.08, 1.0}, {0.27, 0.19, 0.16}, 0.3, 14, 8);
    ellipsoid({0, 0.05, 1.06}, {0.19, 0.15, 0.13}, -0.2, 12, 8);
    // Spines down the back.
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        spike({0, 0.14 + 0.06 * t, 1.12 - 0.3 * t}, {0, 0.6 + 0.4 * t, 0.8 - 0.5 * t},
              0.11 - 0.04 * t, 0.03 - 0.008 * t);
    }

    // Neck and head: skull, heavy brow, snout and a half-open jaw.
    tube({{0, -0.06, 1.05}, {0, -0.16, 1.12}, {0, -0.22, 1.15}}, {0.1, 0.09, 0.08}, 10, 0);
    ellipsoid({0, -0.24, 1.17}, {0.14, 0.15, 0.125}, 0.1, 12, 8);
    ellipsoid({0, -0.35, 1.228}, {0.13, 0.05, 0.035}, 0, 12, 6);
    ellipsoid({0, -0.39, 1.13}, {0.085, 0.1, 0.06}, 0.15, 10, 6);
    ellipsoid({0, -0.36, 1.06}, {0.075, 0.095, 0.033}, -0.25, 10, 6);
    // Teeth hanging from the upper jaw, and two tusks rising from the lower.
    for (double x : {-0.045, -0.018, 0.018, 0.045}) {
        spike({x, -0.455 + std::fabs(x) * 0.6, 1.09}, {0, -0.15, -1}, 0.045, 0.012);
    }
    bothSides([](double s) {
        spike(onSide(s, {0.055, -0.42, 1.065}), onSide(s, {0.2, -0.2, 1}), 0.065, 0.014);
    });
    // Small deep-set eyes under the brow.
    bothSides([](double s) { ellipsoid(onSide(s, {0.06, -0.368, 1.19}), {0.026, 0.02, 0.022}, 0, 8, 6); });
    // Horns sweeping out, up and forward.
    bothSides([](double s) {
        tube({onSide(s, {0.07, -0.22, 1.24}), onSide(s, {0.14, -0.19, 1.29}),
              onSide(s, {0.22, -0.17, 1.34}), onSide(s, {0.27, -0.2, 1.4}),
              onSide(s, {0.27, -0.26, 1.44})},
             {0.04, 0.033, 0.026, 0.018, 0.011}, 8, 0.05);
    });

    // Arms: knotted shoulders, long arms hanging forward, clawed hands.
    bothSides([](double s) {
        ellipsoid(onSide(s, {0.27, -0.06, 1.03}), {0.1, 0.1, 0.09}, 0, 10, 6);
        tube({onSide(s, {0.29, -0.06, 1.02}), onSide(s, {0.34, -0.09, 0.9}),
              onSide(s, {0.38, -0.12, 0.79})},
             {0.07, 0.062, 0.055}, 8, 0);
        ellipsoid(onSide(s, {0.38, -0.12, 0.79}), {0.055, 0.055, 0.055}, 0, 8, 6);
        tube({onSide(s, {0.38, -0.12, 0.79}), onSide(s, {0.4, -0.19, 0.7}),
              onSide(s, {0.4, -0.26, 0.6})},
             {0.055, 0.06, 0.045}, 8, 0);
        ellipsoid(onSide(s, {0.4, -0.29, 0.56}), {0.05, 0.06, 0.05}, 0.3, 8, 6);
        for (double dx : {-0.03, 0.0, 0.03}) {
            tube({onSide(s, {0.4 + dx, -0.32, 0.54}), onSide(s, {0.4 + dx * 1.4, -0.37, 0.49}),
                  onSide(s, {0.4 + dx * 1.6, -0.39, 0.43})},
                 {0.016, 0.013, 0.009}, 6, 0.035);
        }
    });

    // Legs bent like a beast's: thigh forward, shin back, a long clawed foot.
    bothSides([](double s) {
        tube({onSide(s, {0.12, 0.06, 0.62}), onSide(s, {0.15, 0.0, 0.48}),
              onSide(s, {0.16, -0.06, 0.36})},
             {0.1, 0.095, 0.075}, 8, 0);
        ellipsoid(onSide(s, {0.16, -0.06, 0.36}), {0.076, 0.076, 0.076}, 0, 8, 6);
        tube({onSide(s, {0.16, -0.06, 0.36}), onSide(s, {0.17, 0.02, 0.22}),
              onSide(s, {0.17, 0.08, 0.1})},
             {0.07, 0.058, 0.048}, 8, 0);
        ellipsoid(onSide(s, {0.17, 0.08, 0.1}), {0.05, 0.05, 0.05}, 0, 8, 6);
        tube({onSide(s, {0.17, 0.08, 0.08}), onSide(s, {0.17, 0.0, 0.045}),
              onSide(s, {0.17, -0.07, 0.035})},
             {0.045, 0.042, 0.035}, 8, 0);
        for (double dx : {-0.025, 0.0, 0.025}) {
            spike(onSide(s, {0.17 + dx, -0.085, 0.028}), onSide(s, {dx * 2, -1, -0.35}), 0.07, 0.012);
        }
    });

    // A thick tail dragging behind, swung to one side.
    tube({{0, 0.14, 0.6}, {0.04, 0.28, 0.47}, {0.11, 0.36, 0.3}, {0.17, 0.41, 0.14}, {0.22, 0.44, 0.06}},
         {0.075, 0.06, 0.045, 0.03, 0.018}, 8, 0.05);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage : make_monster SORTIE.obj\n");
        return 1;
    }
    buildMonster();
    FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "impossible d'ecrire '%s'\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "# Mirevault monster: z up, facing -y, generated by tools/make_monster.cpp\n");
    for (const Vec& p : g_mesh.positions) {
        std::fprintf(out, "v %.3f %.3f %.3f\n", p.x, p.y, p.z);
    }
    for (const Vec& n : g_mesh.normals) {
        std::fprintf(out, "vn %.3f %.3f %.3f\n", n.x, n.y, n.z);
    }
    for (const std::vector<int>& face : g_mesh.faces) {
        std::fprintf(out, "f");
        for (int corner : face) {
            std::fprintf(out, " %d//%d", corner + 1, corner + 1);
        }
        std::fprintf(out, "\n");
    }
    std::fclose(out);
    size_t triangles = 0;
    for (const std::vector<int>& face : g_mesh.faces) {
        triangles += face.size() == 3;
    }
    std::printf("monster: %zu vertices, %zu faces (%zu triangles, %zu quads)\n",
                g_mesh.positions.size(), g_mesh.faces.size(), triangles,
                g_mesh.faces.size() - triangles);
    return 0;
}
