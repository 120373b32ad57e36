#pragma once
// The options' show values per target category, as the theater loader sees them: every
// category met in a theater's target types is registered there, so that a category not yet
// listed becomes a custom one with value 0. The configuration object provides it; tests use
// a small map.
#include <string_view>

class TargetTypeOptions {
public:
    virtual ~TargetTypeOptions() = default;
    // The category's value, found without regard to case; 0 when it is not listed.
    virtual int GetTargetTypeValue(std::string_view category) const = 0;
    // Writes the value into the category's entry, adding a custom entry when there is none.
    virtual void SetTargetTypeValue(std::string_view category, int value) = 0;
};
