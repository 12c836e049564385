// The glyph picture the panels write their values with: one row of cells of
// one size, a glyph each, in the order of VALUE_GLYPHS (tools/make-assets
// draws them from the same list). Pure: which cells a text takes.
#pragma once

#include <string>
#include <vector>

// The glyphs of "data/valeurs.png", in the order of their cells, as UTF-8.
// tools/make-assets holds the same list: a glyph added to one is added to
// the other, at the end.
constexpr const char* VALUE_GLYPHS = " 0123456789,.%\u00b0-+:/abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e9\u00e8\u00ea\u00e0\u00e7";
// A cell's size in the picture, in its pixels (a monospaced face).
constexpr int VALUE_GLYPH_CELL_WIDTH = 20;
constexpr int VALUE_GLYPH_CELL_HEIGHT = 36;

// The number of glyphs in VALUE_GLYPHS.
int valueGlyphCount();
// The cell of each character of a UTF-8 text, in order; a character the
// picture lacks (or a broken byte) takes the space's cell, 0.
std::vector<int> valueGlyphCells(const std::string& text);
