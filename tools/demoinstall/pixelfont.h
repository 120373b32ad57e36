#pragma once
// A tiny 5 x 7 capital-letter font for the map's grid labels, title and scale bar, so that
// the generator needs no font files. Unknown characters draw as blanks.
#include "coveragemask.h"

#include <string_view>

class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;

    // Draws `text` with its top-left corner at (x, y), each font pixel `scale` pixels wide.
    static void Draw(CoverageMask& mask, int x, int y, std::string_view text, int scale);
    // The same text grown by `border` pixels all round: a halo that keeps labels legible.
    static void DrawHalo(CoverageMask& mask, int x, int y, std::string_view text, int scale,
                         int border);
    static int TextWidth(std::string_view text, int scale);
};
