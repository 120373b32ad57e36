/*
 * Hand-written designs of the two demo theaters. Each function fills a TheaterDesign with names,
 * size, the terrain style that shapes the relief, the nations and a list of places. Place
 * positions are rough and go through At in map-picture coordinates. The style's coast point,
 * ridges and bumps are given in u/v with v to the north, so the two sets of numbers run in
 * opposite vertical senses. A place's nation is an index into the nations list, so the order of
 * nations is part of the data.
 */
#include "theaterdesign.h"

// Invented theaters, nations and places. Names are Windows-1252 text.

namespace {

// Flips y into v: a place drawn 0.2 from the top gets v = 0.8.
PlaceDef At(PlaceKind kind, const char* name, int nation, double x, double y) {
    // Rough positions are noted as on the map picture: x to the east, y down from the top.
    return {kind, name, nation, x, 1.0 - y};
}

} // namespace

TheaterDesign ValmerieDesign() {
    TheaterDesign d;
    d.name = "Valmerie";
    d.fullName = "Valmerie - C\xF4te de l'Ouest";
    d.title = "VALMERIE";
    d.metres = 400000.0;
    d.archived = false;
    // Three levels give maps of 2048, 1024 and 512 pixels.
    d.mapLevels = 3;
    TerrainStyle& s = d.style;
    // Seed 11 drives the terrain noises, and through the builder the settlement and village draws,
    // so changing it reshapes the whole theater.
    s.seed = 11;
    s.coastU = 0.30;
    s.coastV = 0.45;
    // (0.894, 0.447) is close to a unit vector (0.894² + 0.447² ≈ 1) pointing east-north-east. The
    // sea therefore lies west-south-west of the coast point (0.30, 0.45).
    s.inlandU = 0.894;
    s.inlandV = 0.447;
    s.raggedness = 0.12;
    // Each ridge is start u, v, end u, v, normalised half-width and crest height. The first runs
    // from (0.50, 0.97) in the north to (0.97, 0.52) in the east.
    s.ridges = {{0.50, 0.97, 0.97, 0.52, 0.06, 2300.0}, {0.40, 0.75, 0.58, 0.86, 0.035, 1200.0}};
    // Bumps are u, v, radius and height; the last one's negative height makes it a basin. The
    // first, at (0.14, 0.25), is where Sarvelle's port lands: its At y of 0.75 becomes v 0.25.
    s.bumps = {{0.14, 0.25, 0.03, 2200.0},
               {0.08, 0.42, 0.02, 2000.0},
               {0.22, 0.10, 0.018, 1800.0},
               {0.28, 0.50, 0.05, -700.0}};
    // Indices 0, 1 and 2 are the nation numbers used by the places below.
    d.nations = {{"Lestria", "R\xE9publique de Lestrie", "FRIENDLY"},
                 {"Korvath", "Union korvathe", "ENEMY"},
                 {"Sarvelle", "Principaut\xE9 de Sarvelle", "NEUTRAL"}};
    using K = PlaceKind;
    d.places = {
        // Lestria: the west coast and the central plain.
        At(K::LargeAirfield, "Base a\xE9rienne de Sainte-Orle", 0, 0.56, 0.66),
        At(K::MediumAirfield, "A\xE9rodrome de Ternoval", 0, 0.28, 0.28),
        At(K::MediumAirfield, "Base a\xE9rienne de Mirab\xE8s", 0, 0.58, 0.86),
        At(K::SmallAirfield, "Terrain de Pradine", 0, 0.50, 0.45),
        At(K::Port, "Port-Lisande", 0, 0.35, 0.53),
        At(K::Port, "Port-Ormelac", 0, 0.50, 0.88),
        At(K::City, "Valcombe", 0, 0.45, 0.68),
        At(K::Town, "Brenoc", 0, 0.22, 0.20),
        At(K::Town, "Saint-Ivrac", 0, 0.66, 0.95),
        At(K::Town, "Montsaurel", 0, 0.40, 0.38),
        At(K::Town, "Castelvair", 0, 0.62, 0.78),
        At(K::Factory, "Usines de Valcombe", 0, 0.50, 0.70),
        At(K::Refinery, "Raffinerie de Port-Lisande", 0, 0.40, 0.55),
        At(K::PowerPlant, "Centrale de Montsaurel", 0, 0.44, 0.33),
        At(K::EwRadar, "Radar du Mont Aigu", 0, 0.47, 0.22),
        At(K::EwRadar, "Radar de la Pointe", 0, 0.22, 0.36),
        At(K::SamSite, "Site SAM de Sainte-Orle", 0, 0.60, 0.62),
        At(K::SamSite, "Site SAM de Ternoval", 0, 0.30, 0.24),
        At(K::CommandPost, "QG de Valcombe", 0, 0.48, 0.78),
        At(K::Depot, "D\xE9p\xF4t de Pradine", 0, 0.56, 0.50),
        At(K::Bridge, "Pont de Ternoval", 0, 0.33, 0.32),
        // Korvath: a strip of the north coast, the north-east beyond the hills and the
        // eastern plains.
        At(K::LargeAirfield, "Base a\xE9rienne de Drakov", 1, 0.86, 0.62),
        At(K::MediumAirfield, "A\xE9rodrome de Veltrava", 1, 0.78, 0.08),
        At(K::MediumAirfield, "A\xE9rodrome de Karsk", 1, 0.82, 0.86),
        At(K::SmallAirfield, "Terrain de Skarv", 1, 0.32, 0.04),
        At(K::SmallAirfield, "Terrain de Zelmir", 1, 0.76, 0.48),
        At(K::Port, "Velkahaven", 1, 0.14, 0.04),
        At(K::City, "Hrasnad", 1, 0.88, 0.74),
        At(K::Town, "Brelsk", 1, 0.60, 0.07),
        At(K::Town, "Vostrovo", 1, 0.78, 0.58),
        At(K::Town, "Kaldren", 1, 0.90, 0.20),
        At(K::Town, "Orvilask", 1, 0.80, 0.95),
        At(K::Factory, "Combinat de Hrasnad", 1, 0.92, 0.80),
        At(K::ChemicalPlant, "Usine chimique de Brelsk", 1, 0.66, 0.14),
        At(K::Refinery, "Raffinerie de Kaldren", 1, 0.95, 0.12),
        At(K::PowerPlant, "Centrale de Vostrovo", 1, 0.74, 0.66),
        At(K::EwRadar, "Radar de la Cr\xEAte Noire", 1, 0.72, 0.35),
        At(K::SamSite, "Site SAM de Drakov", 1, 0.82, 0.66),
        At(K::SamSite, "Site SAM de Veltrava", 1, 0.72, 0.12),
        At(K::CommandPost, "QG du Front Est", 1, 0.76, 0.75),
        At(K::Depot, "D\xE9p\xF4t d'Orvilask", 1, 0.72, 0.90),
        At(K::Bridge, "Pont de Vostrovo", 1, 0.80, 0.52),
        // Sarvelle: the large island, neutral.
        At(K::Port,
           "Port de Sarn\xE9"
           "a",
           2, 0.15, 0.75),
    };
    return d;
}

TheaterDesign OstrandeDesign() {
    TheaterDesign d;
    d.name = "Ostrande";
    d.fullName = "Ostrande - Golfe du Nord";
    d.title = "OSTRANDE";
    // At exactly 300 km the builder's map grid stays at 25 km squares, since it switches to 50 km
    // only above 300 km.
    d.metres = 300000.0;
    d.archived = true;
    d.mapLevels = 2;
    TerrainStyle& s = d.style;
    // Seed 29 gives this theater noises and draws independent of Valmerie's seed 11.
    s.seed = 29;
    s.coastU = 0.62;
    s.coastV = 0.62;
    // (-0.6, -0.8) is a unit vector pointing south-west, so the sea opens to the north-east of the
    // coast point (0.62, 0.62).
    s.inlandU = -0.6;
    s.inlandV = -0.8;
    s.raggedness = 0.10;
    // This is below the default of 350 m, which gives lower lowlands before hills are added.
    s.lowlandHeight = 260.0;
    s.ridges = {{0.05, 0.45, 0.40, 0.05, 0.07, 2000.0}, {0.55, 0.20, 0.85, 0.10, 0.04, 900.0}};
    // Three raised bumps and no basin.
    s.bumps = {
        {0.62, 0.70, 0.025, 2600.0}, {0.85, 0.60, 0.02, 2400.0}, {0.45, 0.86, 0.018, 2200.0}};
    d.nations = {{"Tavelland", "Royaume de Tavelland", "FRIENDLY"},
                 {"Morvane", "Ligue de Morvane", "ENEMY"}};
    using K = PlaceKind;
    // Tavelland's At y values are mostly above 0.5, giving v below 0.5, to the south; Morvane's
    // small y values place it in the north.
    d.places = {
        // Tavelland: the south-east.
        At(K::LargeAirfield, "Base a\xE9rienne de Lindvaren", 0, 0.70, 0.68),
        At(K::MediumAirfield, "A\xE9rodrome de Gr\xE5vik", 0, 0.58, 0.85),
        At(K::SmallAirfield, "Terrain de Nessaric", 0, 0.88, 0.62),
        At(K::Port, "Havnsund", 0, 0.80, 0.50),
        At(K::Port, "Kvalhavn", 0, 0.58, 0.43),
        At(K::City, "Tavelstad", 0, 0.75, 0.80),
        At(K::Town, "Brekkovar", 0, 0.55, 0.62),
        At(K::Town, "Solverane", 0, 0.92, 0.85),
        At(K::Factory, "Chantiers de Havnsund", 0, 0.78, 0.56),
        At(K::PowerPlant, "Centrale de Brekkovar", 0, 0.60, 0.72),
        At(K::Refinery, "Raffinerie de Havnsund", 0, 0.92, 0.70),
        At(K::EwRadar, "Radar de Kvalmaris", 0, 0.64, 0.52),
        At(K::SamSite, "Site SAM de Lindvaren", 0, 0.74, 0.64),
        At(K::CommandPost, "QG de Tavelstad", 0, 0.68, 0.92),
        At(K::Depot, "D\xE9p\xF4t de Solverane", 0, 0.86, 0.75),
        At(K::Bridge, "Pont de Brekkovar", 0, 0.50, 0.66),
        // Morvane: the north-west.
        At(K::LargeAirfield, "Base a\xE9rienne de Karrow", 1, 0.25, 0.30),
        At(K::MediumAirfield, "A\xE9rodrome de Dunmorrow", 1, 0.40, 0.20),
        At(K::SmallAirfield, "Terrain d'Elsby", 1, 0.10, 0.40),
        At(K::Port, "Port-Morvane", 1, 0.33, 0.13),
        At(K::City, "Morvane-la-Grande", 1, 0.22, 0.18),
        At(K::Town, "Ashcarrow", 1, 0.08, 0.25),
        At(K::Town, "Redmarrow", 1, 0.35, 0.42),
        At(K::Town, "Fenhollow", 1, 0.12, 0.08),
        At(K::Factory, "Forges de Karrow", 1, 0.28, 0.38),
        At(K::ChemicalPlant, "Usine chimique de Dunmorrow", 1, 0.45, 0.28),
        At(K::Refinery, "Raffinerie de Port-Morvane", 1, 0.38, 0.16),
        At(K::EwRadar, "Radar de Hollivar", 1, 0.45, 0.45),
        At(K::SamSite, "Site SAM de Karrow", 1, 0.20, 0.32),
        At(K::SamSite, "Site SAM de Redmarrow", 1, 0.40, 0.36),
        At(K::CommandPost, "QG de Morvane", 1, 0.18, 0.12),
        At(K::Depot, "D\xE9p\xF4t d'Ashcarrow", 1, 0.12, 0.34),
        At(K::Bridge, "Pont de Redmarrow", 1, 0.30, 0.45),
    };
    return d;
}
