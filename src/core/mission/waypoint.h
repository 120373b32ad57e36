#pragma once
// One waypoint of a mission. Owned by its mission; `Number` is its 1-based place there and
// appears inside every key ("Waypoint[07].Speed=").
#include "graphic/graphicobject.h"
#include "text/keyvalue.h"

#include <array>
#include <string>
#include <string_view>

class CWaypoint : public CGraphicObject {
public:
    explicit CWaypoint(int number);

    int Number;
    std::string Size;
    std::string Speed;
    std::string Command;
    std::string Objective; // "TRUE" or "FALSE"
    // A waypoint read without a position stays at the theater origin.
    Point3 Position;

    // The five key lines.
    std::string Text() const;
    void AppendText(std::string& out) const;
    // The patterns of the five keys as a reader looks for them; a key's number is its place here.
    static constexpr std::array<std::string_view, 5> kKeyPatterns = {
        "].POSITION=", "].SPEED=", "].SIZE=", "].COMMAND=", "].OBJECTIVE="};
    // Sets the field of key number `key` from the value read for it (not empty).
    void Assign(size_t key, std::string_view value);
    // Reads the keys from one waypoint's slice of a mission body.
    void Read(const BodyView& slice);
    // Sets IconId from the mission's alignment and this waypoint's command.
    void UpdateIcon(std::string_view alignment);
    // The same with the alignment looked at once for all the waypoints of a mission.
    enum class Side { Other, Friendly, Enemy };
    static Side SideOf(std::string_view alignment);
    void UpdateIcon(Side side);
};
