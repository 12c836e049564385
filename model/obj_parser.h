// Reading the Wavefront OBJ subset the game uses (v, vn and f v//n) into a
// plain model record, normalising it, and choosing the corners to draw. No GL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "math/vector3f.h"

// Splits one line at any run of delimiter characters; leading and trailing
// delimiters give no empty tokens.
struct Tokenizer {
    std::string text;
    std::string delimiters;
    std::uint32_t pos = 0; // next unread character of text

    Tokenizer(const std::string& text, const std::string& delimiters);
    void skipDelimiters();
    void skipToken();
    // The next token, or the empty string at the end of the line.
    std::string nextToken();
    bool hasMoreTokens() const;
};

// One face as written: 0-based indices, in file order, one pair per corner.
struct ObjFace {
    std::vector<std::int32_t> vertexIndices;
    std::vector<std::int32_t> normalIndices;
};

// What one file holds, in file order. Faces of exactly three corners are
// triangles; every other face (more corners, or too few) is a quad.
struct ObjModel {
    std::vector<Vector3f> vertices;
    std::vector<Vector3f> normals;
    std::vector<ObjFace> triangles;
    std::vector<ObjFace> quads;
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0; // of the vertices; 0 when none
};

// One corner as it is submitted: its normal, then its position.
struct ObjCorner {
    Vector3f normal;
    Vector3f position;
};

// Coordinates beyond this magnitude (or not numbers at all) read as 0, as a
// malformed number does: the model must stay within single precision while it
// is centred and scaled.
constexpr double OBJ_COORDINATE_LIMIT = 1e30;

ObjModel parseObj(std::istream& in);
// A file that cannot be opened, or is no regular file (a named pipe, a
// directory), reads as an empty one.
ObjModel parseObjFile(const std::string& path);
// Centres x and y on 0, puts the lowest point on z = 0 and scales the larger
// horizontal half-extent to 0.5; a model with no horizontal extent keeps
// scale 1. Leaves the six bounds of the final vertices in the model.
void normalizeObj(ObjModel& model);
// "minX maxX minY maxY minZ maxZ" in the stream's default float format.
std::string boundsLine(const ObjModel& model);
// The corners to draw from faces, cornersPerFace (3 or 4) per face: the first
// ones of each face. A face with fewer corners, or with a drawn corner whose
// vertex or normal is not in the model, is left out whole.
std::vector<ObjCorner> drawnCorners(const ObjModel& model, const std::vector<ObjFace>& faces,
                                    std::size_t cornersPerFace);
