#pragma once
// Base of everything drawn on the map: the symbol's size and bitmap number. Drawing
// surfaces are the map view's business and are not kept in the model.

struct Point3 {
    double x = 0.0; // east
    double y = 0.0; // north
    double z = 0.0; // altitude
    bool operator==(const Point3&) const = default;
};

class CGraphicObject {
public:
    virtual ~CGraphicObject() = default;

    int IconWidth = 24;
    int IconHeight = 24;
    int IconId = 0;
};
