/*
 * Draws text into a coverage mask from a table of 5 x 7 glyphs written as strings, in which '#'
 * marks a lit font pixel. Draw and DrawHalo share one walk over the lit pixels of each known
 * character. They differ only in the square they cover around each pixel: a block scale pixels
 * wide, or that block grown by border on every side. TextWidth gives the width that the same
 * advance produces, without drawing.
 */
#include "pixelfont.h"

#include <cstring>

namespace {

// One character and its seven rows, top row first; each row string holds kGlyphWidth characters,
// indexed by column in ForEachDot.
struct Glyph {
    char c;
    const char* rows[7];
};

// clang-format off
const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
};
// clang-format on

const Glyph* Find(char c) {
    // Linear search of the table; lower-case letters and any other character absent from the table
    // give null.
    for (const Glyph& g : kGlyphs) {
        if (g.c == c)
            return &g;
    }
    return nullptr;
}

// One blank column follows each glyph: at scale 2 the second character starts 12 pixels right of
// the first.
constexpr int kAdvance = PixelFont::kGlyphWidth + 1;

template <typename Plot>
void ForEachDot(int x, int y, std::string_view text, int scale, Plot plot) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = Find(text[i]);
        if (!g)
            continue;
        // Skipped characters still advance the position, because i counts every character, so an
        // unknown one leaves a gap one glyph wide.
        const int gx = x + static_cast<int>(i) * kAdvance * scale;
        for (int row = 0; row < PixelFont::kGlyphHeight; ++row) {
            for (int col = 0; col < PixelFont::kGlyphWidth; ++col) {
                // Each lit font pixel maps to the top-left corner of a scale x scale block of mask
                // pixels.
                if (g->rows[row][col] == '#')
                    plot(gx + col * scale, y + row * scale);
            }
        }
    }
}

} // namespace

void PixelFont::Draw(CoverageMask& mask, int x, int y, std::string_view text, int scale) {
    ForEachDot(x, y, text, scale, [&](int px, int py) {
        // Covers every pixel of the block with full coverage 1.0.
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx)
                mask.Cover(px + dx, py + dy, 1.0);
        }
    });
}

void PixelFont::DrawHalo(CoverageMask& mask, int x, int y, std::string_view text, int scale,
                         int border) {
    ForEachDot(x, y, text, scale, [&](int px, int py) {
        // The block is extended by border on all sides: scale 2 with border 1 covers a 4 x 4
        // square per font pixel, so neighbouring dots merge.
        for (int dy = -border; dy < scale + border; ++dy) {
            for (int dx = -border; dx < scale + border; ++dx)
                mask.Cover(px + dx, py + dy, 1.0);
        }
    });
}

int PixelFont::TextWidth(std::string_view text, int scale) {
    if (text.empty())
        return 0;
    // The blank column after the last glyph is left out: three characters at scale 2 give (3 * 6 -
    // 1) * 2 = 34 pixels. Unknown characters count like known ones, matching ForEachDot.
    return (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}
