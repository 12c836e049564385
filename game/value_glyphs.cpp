// Finding a text's glyphs in the values' picture.
#include "game/value_glyphs.h"

#include <cstddef>
#include <cstdint>

namespace {

// The code points of a UTF-8 text; a byte that starts no well-formed
// character is one character of its own, never found in the picture.
std::vector<std::uint32_t> codePoints(const std::string& text)
{
    std::vector<std::uint32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        std::uint32_t point = lead;
        // 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2. For U+00E9,
        // bytes C3 A9, the lead leaves 3 and the next byte makes it 3 << 6 | 0x29 = 0xE9.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0Fu;
        } else if (lead >= 0x80) {
            points.push_back(0xFFFFFFFFu);
            ++i;
            continue;
        }
        // The length test comes first and keeps the loop from reading past the end when the text
        // stops in the middle of a character.
        bool whole = i + length <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0u) == 0x80u;
            point = (point << 6) | (next & 0x3Fu);
        }
        // Only the lead is given up: the bytes after it are looked at afresh, so C3 followed by
        // 'A' yields one unfound entry and then 'A'.
        if (!whole) {
            points.push_back(0xFFFFFFFFu);
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

const std::vector<std::uint32_t>& glyphPoints()
{
    // Decoded once, at the first call. The count and the lookup share this list, so a cell
    // returned is always below the count.
    static const std::vector<std::uint32_t> points = codePoints(VALUE_GLYPHS);
    return points;
}

} // namespace

int valueGlyphCount()
{
    return static_cast<int>(glyphPoints().size());
}

std::vector<int> valueGlyphCells(const std::string& text)
{
    const std::vector<std::uint32_t>& glyphs = glyphPoints();
    std::vector<int> cells;
    for (std::uint32_t point : codePoints(text)) {
        int cell = 0;
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            if (glyphs[k] == point) {
                cell = static_cast<int>(k);
                break;
            }
        }
        cells.push_back(cell);
    }
    return cells;
}
