// libFuzzer target: any bytes as a monster.obj, read, normalised and turned
// into the corners to draw. Nothing may crash or read out of bounds, and
// every corner drawn must be made of finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/obj_parser.h"

namespace {

bool finite(const Vector3f& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ObjModel model = parseObj(in);
    normalizeObj(model);
    const std::string bounds = boundsLine(model);
    check(!bounds.empty());
    for (const Vector3f& v : model.vertices) {
        check(finite(v));
    }
    const std::size_t perFace[] = {3, 4};
    const std::vector<ObjFace>* faces[] = {&model.triangles, &model.quads};
    for (int kind = 0; kind < 2; ++kind) {
        const std::vector<ObjCorner> corners = drawnCorners(model, *faces[kind], perFace[kind]);
        check(corners.size() % perFace[kind] == 0);
        check(corners.size() <= faces[kind]->size() * perFace[kind]);
        for (const ObjCorner& c : corners) {
            check(finite(c.position));
            check(finite(c.normal));
        }
    }
    return 0;
}
