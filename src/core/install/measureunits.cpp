/*
 * Builds the MeasureUnits table from a constant list of rows, loading each long name from the
 * string table and numbering units within their kind. One position per kind in current_ picks the
 * current unit. Every query goes through Current, which rejects unknown kinds, and then multiplies
 * by that unit's factor or returns its text.
 */
#include "install/measureunits.h"

#include "ids/stringids.h"
#include "text/stringtable.h"

namespace {

struct UnitRow {
    int kind;
    const char* symbol;
    int nameId;
    double toMetres; // rounded to single precision when the table is built
    double fromMetres;
};

// Row order within a kind gives each unit's 1-based index. For speed, m/s is 1, km/h is 2, MPH is
// 3 and nd is 4.
constexpr UnitRow kUnits[] = {
    {MeasureKind::Distance, "m", StringId::UnitMetre, 1.0, 1.0},
    {MeasureKind::Distance, "km", StringId::UnitKilometre, 1000.0, 0.001},
    {MeasureKind::Distance, "mi(naut)", StringId::UnitNauticalMile, 1852.0, 1.0 / 1852.0},
    {MeasureKind::Speed, "m/s", StringId::UnitMetrePerSecond, 1.0, 1.0},
    {MeasureKind::Speed, "km/h", StringId::UnitKilometrePerHour, 1.0 / 3.6, 3.6},
    {MeasureKind::Speed, "MPH", StringId::UnitMilePerHour, 0.44704, 3600.0 / 1609.344},
    {MeasureKind::Speed, "nd", StringId::UnitKnot, 1852.0 / 3600.0, 3600.0 / 1852.0},
    {MeasureKind::Altitude, "m", StringId::UnitMetre, 1.0, 1.0},
    {MeasureKind::Altitude, "ft", StringId::UnitFoot, 0.3048, 1.0 / 0.3048},
};

bool ValidKind(int kind) {
    return kind >= 0 && kind < MeasureKind::Count;
}

} // namespace

MeasureUnits::MeasureUnits() {
    std::array<int, MeasureKind::Count> counts{};
    for (const UnitRow& row : kUnits) {
        MeasureUnit unit;
        unit.symbol = row.symbol;
        unit.name = text::LoadString(row.nameId);
        unit.toMetres = static_cast<float>(row.toMetres);
        unit.fromMetres = static_cast<float>(row.fromMetres);
        unit.kind = row.kind;
        // Counts run per kind, and the first row of each kind becomes current. That puts the metre
        // at position 0, m/s at position 3 and the altitude metre at position 7.
        unit.index = ++counts[static_cast<size_t>(row.kind)];
        if (unit.index == 1)
            current_[static_cast<size_t>(row.kind)] = table_.size();
        table_.push_back(std::move(unit));
    }
}

const MeasureUnit* MeasureUnits::Current(int kind) const {
    if (!ValidKind(kind))
        return nullptr;
    // current_ only ever holds positions found in table_, set here in the constructor or by
    // SetUnit, so indexing needs no bounds check.
    return &table_[current_[static_cast<size_t>(kind)]];
}

float MeasureUnits::MetresToDisplay(int kind, double value) const {
    const MeasureUnit* unit = Current(kind);
    // For the km unit, 2500 metres times 0.001 gives 2.5.
    return unit ? static_cast<float>(value * static_cast<double>(unit->fromMetres)) : 0.0f;
}

float MeasureUnits::DisplayToMetres(int kind, double value) const {
    const MeasureUnit* unit = Current(kind);
    return unit ? static_cast<float>(value * static_cast<double>(unit->toMetres)) : 0.0f;
}

std::string MeasureUnits::GetUnitSymbol(int kind) const {
    const MeasureUnit* unit = Current(kind);
    return unit ? unit->symbol : std::string();
}

std::string MeasureUnits::GetUnitName(int kind) const {
    const MeasureUnit* unit = Current(kind);
    return unit ? unit->name : std::string();
}

std::string MeasureUnits::GetUnitNames(int kind) const {
    std::string names;
    for (const MeasureUnit& unit : table_) {
        // A kind with no rows, such as an unknown one, yields an empty string.
        if (unit.kind == kind)
            names += unit.name + "\n";
    }
    return names;
}

void MeasureUnits::SetUnit(int kind, int n) {
    for (size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].kind == kind && table_[i].index == n) {
            // This is reached only for a matching row, so an unknown kind or an n out of range
            // stores nothing.
            current_[static_cast<size_t>(kind)] = i;
            return;
        }
    }
}

int MeasureUnits::GetUnitIndex(int kind) const {
    const MeasureUnit* unit = Current(kind);
    return unit ? unit->index : 0;
}
