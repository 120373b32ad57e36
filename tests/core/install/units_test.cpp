/*
 * Tests the measure-unit table and its conversions. Kinds 0, 1 and 2 hold three distance units,
 * four speed units and two altitude units, as the MeasureKind calls below bear out. Units are
 * numbered from 1, factors are stored as float, and names are in Windows-1252. SetUnit picks a
 * kind's current unit, which the conversions and name getters then use. Unknown kinds and
 * out-of-range positions are ignored or answered with zero and empty strings.
 */
#include "install/measureunits.h"
#include "text/codepage.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Ten significant digits show the float's stored value, which six-decimal output would round away.
std::string Format10(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", static_cast<double>(v));
    return buf;
}

} // namespace

TEST(Units, TableHoldsSinglePrecisionFactorsInOrder) {
    struct Row {
        int kind;
        int index;
        const char* symbol;
        const char* nameUtf8;
        float toMetres;
        float fromMetres;
    } expected[] = {
        {0, 1, "m", "mètre", 1.0f, 1.0f},
        {0, 2, "km", "kilomètre", 1000.0f, 0.00100000005f},
        {0, 3, "mi(naut)", "mile nautique international", 1852.0f, 0.000539956789f},
        {1, 1, "m/s", "mètre/seconde", 1.0f, 1.0f},
        {1, 2, "km/h", "kilomètre/heure", 0.277777791f, 3.5999999f},
        {1, 3, "MPH", "mile", 0.447039992f, 2.23693633f},
        {1, 4, "nd", "noeud", 0.51444447f, 1.94384444f},
        {2, 1, "m", "mètre", 1.0f, 1.0f},
        {2, 2, "ft", "pied", 0.304800004f, 3.28083992f},
    };
    const MeasureUnits units;
    ASSERT_EQ(units.Table().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const MeasureUnit& u = units.Table()[i];
        const Row& e = expected[i];
        EXPECT_EQ(u.kind, e.kind) << i;
        EXPECT_EQ(u.index, e.index) << i;
        EXPECT_EQ(u.symbol, e.symbol) << i;
        EXPECT_EQ(u.name, text::Utf8ToCp1252(e.nameUtf8)) << i;
        // Factors are compared exactly, so each must round to the same single-precision value as
        // its literal, for example 1/1852 to 0.000539956789f.
        EXPECT_EQ(u.toMetres, e.toMetres) << i;
        EXPECT_EQ(u.fromMetres, e.fromMetres) << i;
    }
}

TEST(Units, DialogLinesShowBothConversions) {
    struct Case {
        int kind;
        int n;
        const char* symbol;
        const char* oneMetre; // MetresToDisplay(1.0) as "%f"
        const char* oneUnit;  // DisplayToMetres(1.0) as "%f"
    } cases[] = {
        {0, 2, "km", "0.001000", "1000.000000"}, {0, 3, "mi(naut)", "0.000540", "1852.000000"},
        {1, 2, "km/h", "3.600000", "0.277778"},  {1, 4, "nd", "1.943844", "0.514444"},
        {2, 2, "ft", "3.280840", "0.304800"},
    };
    for (const Case& c : cases) {
        MeasureUnits units;
        units.SetUnit(c.kind, c.n);
        EXPECT_EQ(units.GetUnitSymbol(c.kind), c.symbol);
        // MetresToDisplay uses the row's fromMetres and DisplayToMetres its toMetres: for nd, 1 m
        // shows as 1.943844, and 1 nd is 0.514444 m.
        EXPECT_EQ(text::FormatFixed6(units.MetresToDisplay(c.kind, 1.0)), c.oneMetre) << c.symbol;
        EXPECT_EQ(text::FormatFixed6(units.DisplayToMetres(c.kind, 1.0)), c.oneUnit) << c.symbol;
    }
}

TEST(Units, ConversionRoundsTheDoubleProductToSinglePrecision) {
    MeasureUnits units;
    units.SetUnit(MeasureKind::Altitude, 2);
    const float feet = units.MetresToDisplay(MeasureKind::Altitude, 2500.0);
    // Worked: 3.28083992f widened to double is about 3.28083992, and times 2500 that gives about
    // 8202.0998. Floats above 8192 are spaced 1/1024 apart, so the nearest is 8202.099609375.
    EXPECT_EQ(Format10(feet), "8202.099609");
    // The product is taken in double precision, then rounded once.
    EXPECT_EQ(feet, static_cast<float>(2500.0 * static_cast<double>(3.28083992f)));
    // Other kinds keep their own current unit.
    EXPECT_EQ(units.MetresToDisplay(MeasureKind::Distance, 2500.0), 2500.0f);
}

TEST(Units, SetUnitIgnoresPositionsThatDoNotExist) {
    MeasureUnits units;
    units.SetUnit(MeasureKind::Distance, 2);
    // 0 and -1 fall below the 1-based range, and 4 lies past Distance's three units, so the
    // earlier choice of 2 stays.
    for (int n : {0, 4, -1}) {
        units.SetUnit(MeasureKind::Distance, n);
        EXPECT_EQ(units.GetUnitIndex(MeasureKind::Distance), 2) << n;
    }
    units.SetUnit(MeasureKind::Speed, 4);
    EXPECT_EQ(units.GetUnitIndex(MeasureKind::Speed), 4);
    // Altitude has two units, so 3 is ignored and the default first unit remains.
    units.SetUnit(MeasureKind::Altitude, 3);
    EXPECT_EQ(units.GetUnitIndex(MeasureKind::Altitude), 1);
}

TEST(Units, NamesAndSymbolsPerKind) {
    MeasureUnits units;
    EXPECT_EQ(units.GetUnitNames(MeasureKind::Speed),
              text::Utf8ToCp1252("mètre/seconde\nkilomètre/heure\nmile\nnoeud\n"));
    EXPECT_EQ(units.GetUnitNames(MeasureKind::Altitude), text::Utf8ToCp1252("mètre\npied\n"));
    units.SetUnit(MeasureKind::Speed, 3);
    EXPECT_EQ(units.GetUnitName(MeasureKind::Speed), "mile");
    EXPECT_EQ(units.GetUnitSymbol(MeasureKind::Speed), "MPH");
}

TEST(Units, UnknownKindGivesNeutralAnswers) {
    MeasureUnits units;
    // -1 and 3 lie just outside the three kinds; SetUnit on them changes nothing, and every getter
    // answers zero or empty.
    for (int kind : {-1, 3}) {
        units.SetUnit(kind, 1);
        EXPECT_EQ(units.MetresToDisplay(kind, 5.0), 0.0f);
        EXPECT_EQ(units.DisplayToMetres(kind, 5.0), 0.0f);
        EXPECT_EQ(units.GetUnitSymbol(kind), "");
        EXPECT_EQ(units.GetUnitName(kind), "");
        EXPECT_EQ(units.GetUnitNames(kind), "");
        EXPECT_EQ(units.GetUnitIndex(kind), 0);
    }
}
