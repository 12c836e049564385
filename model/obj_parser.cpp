// Parsing and normalising the monster's OBJ model as plain data.
#include "model/obj_parser.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "resources/file_bytes.h"

Tokenizer::Tokenizer(const std::string& text_, const std::string& delimiters_)
    : text(text_), delimiters(delimiters_), pos(0)
{
    skipDelimiters();
}

void Tokenizer::skipDelimiters()
{
    while (pos < text.size() && delimiters.find(text[pos]) != std::string::npos) {
        ++pos;
    }
}

void Tokenizer::skipToken()
{
    while (pos < text.size() && delimiters.find(text[pos]) == std::string::npos) {
        ++pos;
    }
}

std::string Tokenizer::nextToken()
{
    const std::uint32_t start = pos;
    skipToken();
    const std::uint32_t end = pos;
    skipDelimiters();
    return text.substr(start, end - start);
}

bool Tokenizer::hasMoreTokens() const
{
    return pos < text.size();
}

namespace {

// atof rounded to float; a number out of the model's range reads as 0.
float readCoordinate(Tokenizer& tokens)
{
    const double value = std::atof(tokens.nextToken().c_str());
    if (!std::isfinite(value) || std::fabs(value) > OBJ_COORDINATE_LIMIT) {
        return 0.0f;
    }
    return static_cast<float>(value);
}

Vector3f readVector(Tokenizer& tokens)
{
    const float x = readCoordinate(tokens);
    const float y = readCoordinate(tokens);
    const float z = readCoordinate(tokens);
    return Vector3f(x, y, z);
}

// atoi of the next token made 0-based; numbers past the 32-bit range are held
// at its edge (where atoi itself has no defined answer), so the result is an
// index no list holds rather than an overflow.
std::int32_t readIndex(Tokenizer& tokens)
{
    const long value = std::strtol(tokens.nextToken().c_str(), nullptr, 10);
    const long limit = std::numeric_limits<std::int32_t>::max();
    const long held = value > limit ? limit : (value < -limit ? -limit : value);
    return static_cast<std::int32_t>(held - 1);
}

void includeInBounds(ObjModel& model, const Vector3f& v, bool first)
{
    if (first) {
        model.minX = model.maxX = v.x;
        model.minY = model.maxY = v.y;
        model.minZ = model.maxZ = v.z;
        return;
    }
    if (model.minX > v.x) {
        model.minX = v.x;
    }
    if (model.maxX < v.x) {
        model.maxX = v.x;
    }
    if (model.minY > v.y) {
        model.minY = v.y;
    }
    if (model.maxY < v.y) {
        model.maxY = v.y;
    }
    if (model.minZ > v.z) {
        model.minZ = v.z;
    }
    if (model.maxZ < v.z) {
        model.maxZ = v.z;
    }
}

// 0.5 over a half-extent; no extent gives an infinite factor, which loses
// every comparison with a real one.
float halfUnitOver(float halfExtent)
{
    return halfExtent > 0.0f ? 0.5f / halfExtent : std::numeric_limits<float>::infinity();
}

bool isFinite(const Vector3f& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool inList(std::int32_t index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

ObjModel parseObj(std::istream& in)
{
    ObjModel model;
    std::string line;
    while (std::getline(in, line)) {
        // A file written with CR LF line ends reads as its LF twin.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Slash is a delimiter too, so a corner 7//3 reads as the pair 7, 3.
        Tokenizer tokens(line, " /");
        const std::string keyword = tokens.nextToken();
        if (keyword == "v") {
            const Vector3f v = readVector(tokens);
            includeInBounds(model, v, model.vertices.empty());
            model.vertices.push_back(v);
        } else if (keyword == "vn") {
            model.normals.push_back(readVector(tokens));
        } else if (keyword == "f") {
            ObjFace face;
            while (tokens.hasMoreTokens()) {
                const std::int32_t vertex = readIndex(tokens);
                const std::int32_t normal = readIndex(tokens);
                face.vertexIndices.push_back(vertex);
                face.normalIndices.push_back(normal);
            }
            if (face.vertexIndices.size() == 3) {
                model.triangles.push_back(face);
            } else {
                model.quads.push_back(face);
            }
        }
    }
    return model;
}

ObjModel parseObjFile(const std::string& path)
{
    // Opened once and read whole: only a regular file is read, and a named
    // pipe, which would wait until some program writes to it, reads as a
    // file that cannot be opened.
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        return ObjModel{};
    }
    std::istringstream in(bytes);
    return parseObj(in);
}

void normalizeObj(ObjModel& model)
{
    // Centre x and y on 0 and stand the lowest point on z = 0, keeping the
    // new maxima for the scale.
    const float cx = (model.maxX + model.minX) * 0.5f;
    const float cy = (model.maxY + model.minY) * 0.5f;
    const float floorZ = model.minZ;
    bool first = true;
    for (Vector3f& v : model.vertices) {
        v.x -= cx;
        v.y -= cy;
        v.z -= floorZ;
        if (first || model.maxX < v.x) {
            model.maxX = v.x;
        }
        if (first || model.maxY < v.y) {
            model.maxY = v.y;
        }
        if (first || model.maxZ < v.z) {
            model.maxZ = v.z;
        }
        first = false;
    }

    // The larger horizontal half-extent becomes 0.5; z takes the same factor.
    // With no horizontal extent at all, or a factor that would carry a
    // coordinate past single precision, the model keeps its size.
    float scale = halfUnitOver(model.maxX);
    if (scale > halfUnitOver(model.maxY)) {
        scale = halfUnitOver(model.maxY);
    }
    if (!std::isfinite(scale)) {
        scale = 1.0f;
    }
    std::vector<Vector3f> scaled;
    scaled.reserve(model.vertices.size());
    bool allFinite = true;
    for (const Vector3f& v : model.vertices) {
        scaled.push_back(Vector3f(v.x * scale, v.y * scale, v.z * scale));
        allFinite = allFinite && isFinite(scaled.back());
    }
    if (allFinite) {
        model.vertices = std::move(scaled);
    }

    first = true;
    for (const Vector3f& v : model.vertices) {
        includeInBounds(model, v, first);
        first = false;
    }
}

std::string boundsLine(const ObjModel& model)
{
    std::ostringstream line;
    line << model.minX << ' ' << model.maxX << ' ' << model.minY << ' ' << model.maxY << ' ' << model.minZ
         << ' ' << model.maxZ;
    return line.str();
}

std::vector<ObjCorner> drawnCorners(const ObjModel& model, const std::vector<ObjFace>& faces,
                                    std::size_t cornersPerFace)
{
    std::vector<ObjCorner> corners;
    for (const ObjFace& face : faces) {
        bool drawable =
            face.vertexIndices.size() >= cornersPerFace && face.normalIndices.size() >= cornersPerFace;
        for (std::size_t i = 0; drawable && i < cornersPerFace; ++i) {
            drawable = inList(face.vertexIndices[i], model.vertices.size()) &&
                       inList(face.normalIndices[i], model.normals.size());
        }
        if (!drawable) {
            continue;
        }
        for (std::size_t i = 0; i < cornersPerFace; ++i) {
            corners.push_back({model.normals[face.normalIndices[i]], model.vertices[face.vertexIndices[i]]});
        }
    }
    return corners;
}
