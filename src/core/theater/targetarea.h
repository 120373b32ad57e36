#pragma once
// A named place of a theater (airfield, town, plant, radar site) with its position, radius,
// owner and the targets placed around it. Owned by the theater; owns its targets, whose
// `area` points back at it (so an area is never copied or moved once it has targets).
#include "theater/target.h"
#include "graphic/graphicobject.h"
#include "text/keyvalue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CTargetArea : public CGraphicObject {
public:
    // Areas are never smaller than this, whatever the file says.
    static constexpr double kMinimumRadius = 1250.0;

    CTargetArea() = default;
    CTargetArea(const CTargetArea&) = delete;
    CTargetArea& operator=(const CTargetArea&) = delete;

    // Fills the area from the body of one TargetArea section (from the end of its header line
    // to the next section) and builds its targets, numbered 001, 002, ... until a number is
    // missing. Keys that are absent or empty leave their fields as they are.
    void Parse(std::string_view body);
    // The same on a body whose upper-case copy is already at hand.
    void Parse(const BodyView& body);

    std::string name;
    double positionX = 0.0;
    double positionY = 0.0;
    double radius = kMinimumRadius;
    std::string activeYear;
    std::string location;  // names a nation of the theater
    std::string alignment; // upper case, e.g. "FRIENDLY" or "ENEMY"
    std::vector<std::unique_ptr<CTarget>> targets;
    int isAirfield = 0; // set once the theater knows the targets' categories

private:
    void ParseKeys(const BodyView& body);
    void ParseTargets(const BodyView& body);
};
