#pragma once
// The fixed table of units of measure and the current unit of each kind (distance, speed,
// altitude). Conversions multiply in double precision and round the result to single
// precision, the precision of the table's factors. Kinds outside 0..2 give neutral answers
// (0.0, empty text, index 0) and are never stored.
#include "install/measureunit.h"

#include <array>
#include <string>
#include <vector>

class MeasureUnits {
public:
    // The whole table, the first unit of each kind current (metre, metre per second, metre).
    MeasureUnits();

    float MetresToDisplay(int kind, double value) const;
    float DisplayToMetres(int kind, double value) const;
    std::string GetUnitSymbol(int kind) const;
    std::string GetUnitName(int kind) const;
    // Every unit name of `kind` in table order, each followed by "\n".
    std::string GetUnitNames(int kind) const;
    // Makes the n-th (1-based) unit of `kind` current; no change when there is none.
    void SetUnit(int kind, int n);
    // The 1-based position of the current unit of `kind`; 0 for an unknown kind.
    int GetUnitIndex(int kind) const;

    const std::vector<MeasureUnit>& Table() const { return table_; }

private:
    const MeasureUnit* Current(int kind) const;

    std::vector<MeasureUnit> table_;
    std::array<size_t, MeasureKind::Count> current_{}; // positions in table_
};
