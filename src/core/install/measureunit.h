#pragma once
// One unit in which the editor shows distances, speeds or altitudes. The mission always
// holds metres and metres per second; the factors convert at display time only.
#include <string>

// The three kinds of measure, numbered as the options file stores them.
namespace MeasureKind {
enum : int {
    Distance = 0,
    Speed = 1,
    Altitude = 2,
};
inline constexpr int Count = 3;
} // namespace MeasureKind

struct MeasureUnit {
    std::string symbol; // short label beside fields and on the map
    std::string name;   // long name from the string table (Windows-1252)
    float toMetres = 1.0f;
    float fromMetres = 1.0f;
    int kind = MeasureKind::Distance;
    int index = 1; // 1-based position among the units of its kind
};
