#pragma once
// One target of a target area, placed by offset from the area's centre. Owned by its area
// (`area` points back at it and stays valid for the target's whole life).
#include "graphic/graphicobject.h"
#include "text/keyvalue.h"

#include <string>
#include <string_view>

class CTargetArea;

class CTarget : public CGraphicObject {
public:
    explicit CTarget(int number);
    CTarget(const CTarget&) = delete;
    CTarget& operator=(const CTarget&) = delete;

    // Reads TYPE, OFFSET, HEADING and ACTIVEYEAR from the target's fragment of its area's
    // body (from its "TARGET[nnn]." marker to the next target's marker). Keys that are absent
    // or empty leave their fields as they are.
    void Parse(std::string_view fragment);
    // The same on a fragment whose upper-case copy is already at hand.
    void Parse(const BodyView& fragment);

    // The category names a runway: it holds "RUNWAY" once folded to upper case.
    bool IsRunwayCategory() const;

    // Map symbol: bitmap chosen by category and the area's alignment, `iconSizePercent` of
    // 24 pixels square. A category holding "RUNWAY" (as written) gets a 32-pixel symbol that
    // the map draws itself (IconId 0) and marks its area as an airfield.
    void AssignIcon(int iconSizePercent);

    int number;           // 1-based, the number in its marker
    std::string category; // from the theater's target types; empty when the type is unknown
    std::string type;     // as written; trimmed when the theater resolves categories
    double offsetX = 0.0;
    double offsetY = 0.0;
    std::string heading; // text, passed on unchanged
    std::string activeYear;
    CTargetArea* area = nullptr;
};

// The bitmap of a target of `category` (case ignored) in an area of `alignment`: radars and
// SAM launchers have their own by side; an area neither "ENEMY" nor "FRIENDLY" shows the enemy
// symbol. Runways are drawn by hand, not from a bitmap.
int TargetBitmap(std::string_view category, std::string_view alignment);
