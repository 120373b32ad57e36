#pragma once
// What the mission reader asks the ground-object catalog: whether a type (by name, case
// ignored) is a ship and whether it is a carrier. Unknown names answer no.
#include <string_view>

class GroundObjectLookup {
public:
    virtual ~GroundObjectLookup() = default;
    virtual bool IsShip(std::string_view typeName) const = 0;
    virtual bool IsCarrier(std::string_view typeName) const = 0;
};

// The catalog used when no installation is loaded: it knows no type.
class EmptyGroundObjectLookup final : public GroundObjectLookup {
public:
    bool IsShip(std::string_view) const override { return false; }
    bool IsCarrier(std::string_view) const override { return false; }
};
