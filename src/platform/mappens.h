#pragma once
// The pens, colours and label font the map draws its overlays with, made once per map view.
//
// Colours are given as the simulator's tools write them, 0x00BBGGRR; FromColorRef turns one into
// a QColor. The label font asks for a face 12 pixels tall (ascent plus descent) whose average
// character is 4 pixels wide, of regular weight: on a system without the face the closest one is
// fitted to those sizes.
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <cstdint>

QColor FromColorRef(std::uint32_t colorRef);

class MapPens {
public:
    static constexpr int LabelFontHeight = 12;
    static constexpr int LabelFontAverageWidth = 4;

    MapPens();

    QFont labelFont;
    QColor labelColour;    // white, also the airbase names
    QPen whitePen;         // 2 pixels
    QPen friendlyAreaPen;  // light blue, box of a friendly target area
    QPen enemyAreaPen;     // light red, box of any other area
    QPen friendlyRoutePen; // blue, 2 pixels, route of a friendly mission
    QPen enemyRoutePen;    // red, 2 pixels, route of any other mission
    QPen yellowPen;
    QPen blackPen;

    // The label font of `family`, fitted to the sizes above.
    static QFont FitLabelFont(const QString& family);
};
