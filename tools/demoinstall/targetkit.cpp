/*
 * Holds the table of demo target types and lays out the targets of each planned area. Compose sets
 * the area's active year, then a per-kind function places targets through a Composer and sets
 * area.radius. Composer appends each target as an offset in metres from the area centre and draws
 * angles and headings from the shared Rng. Offsets use x to the east and y to the north, and
 * angles are read clockwise from north, so angle 0 lands at (cx, cy + r). Split literals in the
 * type table keep a hex escape from swallowing a following hex-digit letter.
 */
#include "targetkit.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// clang-format off
const std::vector<TargetTypeDef> kTypes = {
    {"RunwaySmall",    "SMALL_RUNWAY",           "Piste en herbe"},
    {"RunwayMedium",   "MEDIUM_RUNWAY",          "Piste moyenne"},
    {"RunwayLarge",    "LARGE_RUNWAY",           "Grande piste"},
    {"HangarArch",     "HANGAR",                 "Hangar en arc"},
    {"HangarShelter",  "HANGAR",                 "Abri durci"},
    {"ControlTower",   "TOWER",                  "Tour de contr\xF4le"},
    {"RadioMast",      "TOWER",                  "Pyl\xF4ne radio"},
    {"WindSock",       "WINDSOCK",               "Manche \xE0 air"},
    {"FuelTankSmall",  "FUEL_STORAGE",           "Petite cuve"},
    {"FuelTankLarge",  "FUEL_STORAGE",           "Grande cuve"},
    {"Warehouse",      "WAREHOUSE",              "Entrep\xF4t"},
    {"BunkerHQ",       "COMMAND_BUILDING",       "Poste de commandement"},
    {"CommCenter",     "COMM_BUILDING",          "Centre de transmissions"},
    {"EWRadarLong",    "EW_RADAR",               "Radar de veille"},
    {"SearchRadar",    "RADAR",                  "Radar d'acquisition"},
    {"SamLauncher",    "SAM_LAUNCHER",           "Rampe de missiles"},
    {"SamTrackRadar",  "SAM_RADAR",              "Radar de conduite de tir"},
    {"FlakLight",      "AAA",                    "Canon l\xE9ger"},
    {"FlakHeavy",      "AAA",                    "Canon lourd"},
    {"ChemWorks",      "CHEMICAL_WEAPONS_PLANT", "Usine chimique"},
    {"TownBlock",      "CITY_BUILDING",          "\xCElot urbain"},
    {"TownHall",       "CITY_BUILDING",          "H\xF4tel de ville"},
    {"RefineryColumn", "OIL_REFINERY",           "Colonne de distillation"},
    {"CrackingUnit",   "OIL_REFINERY",           "Unit\xE9 de craquage"},
    {"PowerHall",      "POWER_PLANT",            "Salle des machines"},
    {"CoolingTower",   "POWER_PLANT",            "Tour de refroidissement"},
    {"Shed",           "MISC",                   "Hangar agricole"},
    {"Barracks",       "MISC",                   "Baraquements"},
    {"RoadBridge",     "BRIDGE",                 "Pont routier"},
    {"HarbourPier",    "NAVAL_PIER",             "Quai"},
    {"DryDock",        "NAVAL_PIER",             "Cale s\xE8" "che"},
};
// clang-format on

class Composer {
public:
    // Keeps references to the area and the Rng, so both must outlive the Composer. year_ starts at
    // 0, and Compose sets it before any target is added.
    Composer(PlannedArea& area, Rng& rng) : area_(area), rng_(rng) {}

    // Rounds the offset to whole metres and stamps the current year_, so a Year call affects only
    // targets added after it.
    void At(const std::string& type, double x, double y, int heading) {
        area_.targets.push_back({type, std::round(x), std::round(y), heading, year_});
    }
    // `count` targets in a ring of radius `r` round (cx, cy).
    void Ring(const std::string& type, int count, double r, double cx = 0.0, double cy = 0.0) {
        // A random start angle turns the whole ring. Members then sit 2π/count apart, each with up
        // to ±0.2 rad of jitter: count 4 gives start, start + 90°, +180° and +270°. With count 1
        // only the start angle matters.
        const double start = rng_.Range(0.0, 2.0 * kPi);
        for (int i = 0; i < count; ++i) {
            const double a = start + 2.0 * kPi * i / count + rng_.Range(-0.2, 0.2);
            At(type, cx + r * std::sin(a), cy + r * std::cos(a), RandomHeading());
        }
    }
    // `count` targets spread over a disc of radius `r`.
    void Scatter(const std::string& type, int count, double r) {
        for (int i = 0; i < count; ++i) {
            // The square root of a uniform draw spreads targets evenly over the disc's area
            // instead of crowding them at the centre. A draw of 0.25 gives d = r/2.
            const double d = r * std::sqrt(rng_.Uniform());
            const double a = rng_.Range(0.0, 2.0 * kPi);
            At(type, d * std::sin(a), d * std::cos(a), RandomHeading());
        }
    }
    // `count` targets in a row parallel to a runway of heading `h`, `side` metres beside it.
    void Row(const std::string& type, int count, int h, double side, double spacing) {
        // (ax, ay) is the heading as a compass unit vector and (ay, -ax) is its right-hand
        // perpendicular, so a positive side lies to the right of the heading. For example, h = 0
        // gives x = side, y = along.
        const double a = h * kPi / 180.0;
        const double ax = std::sin(a), ay = std::cos(a);
        for (int i = 0; i < count; ++i) {
            // Centres the row on the runway's midpoint. Count 4 with spacing 260 gives along =
            // -390, -130, 130, 390. Count 1 gives 0, so spacing then has no effect.
            const double along = (i - (count - 1) / 2.0) * spacing;
            // Buildings face across the runway: h = 170 gives heading 260.
            At(type, along * ax + side * ay, along * ay - side * ax, (h + 90) % 360);
        }
    }
    // General headings are multiples of 15 degrees; runway headings are multiples of 10.
    int RandomHeading() { return rng_.Int(0, 23) * 15; }
    int RunwayHeading() { return rng_.Int(0, 17) * 10; }
    void Year(int year) { year_ = year; }

private:
    PlannedArea& area_;
    Rng& rng_;
    int year_ = 0;
};

// Size 2 and 1 pick the large and medium layouts, and any other value the small one. The runway
// sits at the centre with heading h. Every Row is aligned with h, while Ring positions ignore it.
void ComposeAirfield(PlannedArea& area, Composer& c, int size) {
    const int h = c.RunwayHeading();
    if (size == 2) {
        c.At("RunwayLarge", 0, 0, h);
        c.Row("HangarArch", 4, h, 650, 260);
        c.Row("HangarShelter", 4, h, -600, 300);
        c.Row("ControlTower", 1, h, 420, 0);
        c.Row("WindSock", 1, h, -250, 1400);
        c.Ring("FuelTankLarge", 2, 1500);
        c.Ring("Warehouse", 2, 1300);
        c.Ring("FlakHeavy", 3, 2200);
        c.Ring("FlakLight", 2, 1000);
        area.radius = 3200;
    } else if (size == 1) {
        c.At("RunwayMedium", 0, 0, h);
        c.Row("HangarArch", 2, h, 500, 250);
        c.Row("HangarShelter", 2, h, -450, 250);
        c.Row("ControlTower", 1, h, 350, 0);
        c.Row("WindSock", 1, h, -200, 1000);
        c.Ring("FuelTankSmall", 1, 900);
        c.Ring("FlakLight", 2, 1400);
        area.radius = 2300;
    } else {
        c.At("RunwaySmall", 0, 0, h);
        c.Row("HangarShelter", 1, h, 200, 0);
        c.Row("WindSock", 1, h, -120, 500);
        c.Ring("Shed", 1, 300);
        area.radius = 900;
    }
}

// The town hall sits at the centre among scattered blocks. A city adds services and heavy flak out
// to 3.3 km, hence its wider radius.
void ComposeTown(PlannedArea& area, Composer& c, bool city) {
    if (city) {
        c.Scatter("TownBlock", 10, 2400);
        c.At("TownHall", 0, 0, 0);
        c.Ring("BunkerHQ", 1, 900);
        c.Ring("CommCenter", 1, 1200);
        c.Ring("RadioMast", 1, 2600);
        c.Ring("PowerHall", 1, 3000);
        c.Ring("FlakHeavy", 2, 3300);
        area.radius = 4200;
    } else {
        c.Scatter("TownBlock", 6, 1500);
        c.At("TownHall", 0, 0, 0);
        c.Ring("CommCenter", 1, 800);
        area.radius = 2400;
    }
}

// (seaX, seaY) points from the centre towards open water. Positive multiples of it are seaward,
// negative ones landward, and (sy, -sx) runs across that direction.
void ComposePort(PlannedArea& area, Composer& c) {
    // Quays reach towards the open sea, the rest stays ashore behind them.
    const double sx = area.seaX, sy = area.seaY;
    for (int i = 0; i < 3; ++i) {
        // side takes the values -350, 0 and 350, spreading the three piers across the sea
        // direction, 500 m out.
        const double side = (i - 1) * 350.0;
        c.At("HarbourPier", sx * 500 - sy * side, sy * 500 + sx * side,
             static_cast<int>(std::lround(std::atan2(sx, sy) * 180.0 / kPi + 360.0)) % 360);
    }
    c.At("DryDock", sx * 300 + sy * 800, sy * 300 - sx * 800, 0);
    c.At("Warehouse", -sx * 400, -sy * 400, 0);
    c.At("Warehouse", -sx * 500 - sy * 400, -sy * 500 + sx * 400, 0);
    c.At("FuelTankLarge", -sx * 700 + sy * 600, -sy * 700 - sx * 600, 0);
    c.At("FlakLight", -sx * 900, -sy * 900, 0);
    c.Scatter("TownBlock", 4, 900);
    area.radius = 2000;
}

// area.kind selects the layout. Compose sends only Factory, ChemicalPlant, Refinery, PowerPlant
// and Depot here, so the default branch serves only Depot.
void ComposeIndustry(PlannedArea& area, Composer& c) {
    switch (area.kind) {
    case PlaceKind::Factory:
        c.Scatter("Warehouse", 3, 700);
        c.Scatter("Shed", 2, 900);
        c.Ring("PowerHall", 1, 500);
        c.Ring("FlakLight", 2, 1200);
        area.radius = 1600;
        break;
    case PlaceKind::ChemicalPlant:
        c.Ring("ChemWorks", 3, 350);
        c.Ring("Warehouse", 1, 700);
        c.Ring("FlakLight", 2, 1100);
        area.radius = 1400;
        break;
    case PlaceKind::Refinery:
        c.Ring("RefineryColumn", 2, 250);
        c.At("CrackingUnit", 0, 0, 0);
        c.Ring("FuelTankLarge", 4, 700);
        c.Ring("FlakHeavy", 1, 1300);
        area.radius = 1800;
        break;
    case PlaceKind::PowerPlant:
        c.At("PowerHall", 0, 0, c.RandomHeading());
        c.Ring("CoolingTower", 2, 300);
        c.Ring("Shed", 1, 600);
        area.radius = 1300;
        break;
    default: // depot
        c.Scatter("Warehouse", 4, 600);
        c.Scatter("FuelTankSmall", 2, 700);
        c.Ring("Barracks", 1, 800);
        area.radius = 1000;
        break;
    }
}

// Compose routes every remaining kind here. That leaves Bridge as the only kind reaching the
// default branch.
void ComposeMilitary(PlannedArea& area, Composer& c) {
    switch (area.kind) {
    case PlaceKind::EwRadar:
        c.At("EWRadarLong", 0, 0, 0);
        c.Ring("CommCenter", 1, 200);
        c.Ring("Barracks", 1, 300);
        c.Ring("FlakLight", 1, 450);
        area.radius = 600;
        break;
    case PlaceKind::SamSite:
        // Set before the first At, so every SAM site target carries 1962, matching the activeYear
        // that Compose chose.
        c.Year(1962);
        c.At("SamTrackRadar", 0, 0, 0);
        c.Ring("SamLauncher", 4, 260);
        c.Ring("SearchRadar", 1, 120);
        c.Ring("FlakHeavy", 1, 600);
        area.radius = 800;
        break;
    case PlaceKind::CommandPost:
        c.At("BunkerHQ", 0, 0, 0);
        c.Ring("CommCenter", 1, 150);
        c.Ring("RadioMast", 1, 300);
        c.Ring("FlakLight", 2, 450);
        area.radius = 700;
        break;
    default: // bridge
        c.At("RoadBridge", 0, 0, c.RandomHeading());
        c.Ring("FlakLight", 2, 250);
        area.radius = 400;
        break;
    }
}

} // namespace

const std::vector<TargetTypeDef>& TargetKit::Types() {
    return kTypes;
}

// A linear search keeps the order of first use; each category appears once however many types
// share it.
std::vector<std::string> TargetKit::Categories() {
    std::vector<std::string> out;
    for (const TargetTypeDef& t : kTypes) {
        if (std::find(out.begin(), out.end(), t.category) == out.end())
            out.push_back(t.category);
    }
    return out;
}

// Lengths are keyed by exact type name, so any other name counts as no runway. TheaterBuilder
// relies on the 0 result to separate runways from other structures.
double TargetKit::RunwayLength(const std::string& type) {
    if (type == "RunwayLarge")
        return 3200.0;
    if (type == "RunwayMedium")
        return 2400.0;
    if (type == "RunwaySmall")
        return 1200.0;
    return 0.0;
}

void TargetKit::Compose(PlannedArea& area, Rng& rng) {
    Composer c(area, rng);
    // activeYear and the Composer's year are set separately. The Composer starts at 1946 for every
    // kind, and only ComposeMilitary's SamSite branch raises it.
    area.activeYear = area.kind == PlaceKind::SamSite ? 1962 : 1946;
    c.Year(1946);
    // The three airfield kinds map to sizes 2, 1 and 0 for ComposeAirfield.
    switch (area.kind) {
    case PlaceKind::LargeAirfield:
        return ComposeAirfield(area, c, 2);
    case PlaceKind::MediumAirfield:
        return ComposeAirfield(area, c, 1);
    case PlaceKind::SmallAirfield:
        return ComposeAirfield(area, c, 0);
    case PlaceKind::City:
        return ComposeTown(area, c, true);
    case PlaceKind::Town:
        return ComposeTown(area, c, false);
    case PlaceKind::Port:
        return ComposePort(area, c);
    case PlaceKind::Factory:
    case PlaceKind::ChemicalPlant:
    case PlaceKind::Refinery:
    case PlaceKind::PowerPlant:
    case PlaceKind::Depot:
        return ComposeIndustry(area, c);
    default:
        return ComposeMilitary(area, c);
    }
}
