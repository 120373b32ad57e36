/*
 * Builds the demo catalog as plain values: six aircraft, eleven ground objects, five nations,
 * eight squadrons, seven callsign sets and five formations. Each call returns a fresh vector, so a
 * caller may change its copy freely. DemoAircraft fills one reused AircraftDef per type and
 * appends it, while the other functions return brace-initialised lists whose entries follow the
 * field order of the structs in catalogdesign.h. The demo missions name aircraft types, callsigns,
 * loadouts and textures from here by string, so renaming an entry here means renaming it there
 * too.
 */
#include "catalogdesign.h"

#include <utility>

// The vector keeps the order of the push_back calls below: Ardane, Belvix, Corsane, Dravik, Essan,
// Fyrel.
std::vector<AircraftDef> DemoAircraft() {
    std::vector<AircraftDef> out;
    AircraftDef a;
    a.type = "Ardane";
    a.fullName = "Ardane F.2 chasseur";
    a.primaryRoles = "CAP,SWEEP,ESCORT,INTERCEPT";
    a.secondaryRoles = "STRIKE,CAS";
    a.textures = {{"Ardane_Gris", "Gris clair", "Lestria"},
                  {"Ardane_Camo", "Camouflage bocage", "Lestria"},
                  {"Ardane_Tav", "Bleu de Tavelland", "Tavelland"}};
    a.loadouts = {{"AirSuperiority", {"AAM-K2", "AAM-K2", "Gun-30mm"}},
                  {"LongRange", {"AAM-K2", "FuelTank-1200", "AAM-K2"}},
                  {"Bombs", {"Bomb-250", "Bomb-250", "Bomb-250", "Bomb-250"}}};
    out.push_back(a);

    // The reset is needed because the flags are only ever set to true, never back to false.
    // Without it, Corsane would inherit Belvix's dataInArchive, and Dravik's values would pass on
    // to Essan and Fyrel.
    a = AircraftDef();
    a.type = "Belvix";
    a.fullName = "Belvix A.4 appui";
    a.primaryRoles = "STRIKE,CAS,ARMED_RECON";
    a.secondaryRoles = "ANTI_SHIP,SEAD";
    a.textures = {{"Belvix_Vert", "Vert olive", "Lestria"},
                  {"Belvix_Tav", "Gris de Tavelland", "Tavelland"}};
    a.loadouts = {{"Bombs500", {"Bomb-500", "Bomb-500", "FuelTank-800"}},
                  {"Rockets", {"RocketPod-19", "RocketPod-19", "Gun-30mm"}},
                  {"AntiRadar", {"ARM-Sk1", "ARM-Sk1", "Jammer-P"}},
                  {"AntiShip", {"ASM-Harpe", "FuelTank-800"}}};
    // Belvix keeps its loadouts loose but its data file only in the archive.
    a.dataInArchive = true;
    out.push_back(a);

    a = AircraftDef();
    a.type = "Corsane";
    a.fullName = "Corsane N.1 embarqu\xE9";
    a.primaryRoles = "CAP,ANTI_SHIP,STRIKE";
    a.secondaryRoles = "ESCORT,RECON";
    a.textures = {{"Corsane_Marine", "Bleu marine", "Lestria"}};
    a.loadouts = {{"FleetDefense", {"AAM-K2", "AAM-K2", "AAM-K2", "AAM-K2"}},
                  {"AntiShip", {"ASM-Harpe", "ASM-Harpe"}},
                  {"Bombs", {"Bomb-250", "Bomb-250", "Bomb-500"}},
                  {"ReconPod", {"Camera-Pod", "FuelTank-800"}}};
    // Corsane is the opposite case: its data file is loose and its loadout file is archived.
    a.loadoutInArchive = true;
    // Corsane is the only carrier-capable aircraft here, and it is the type the rich mission
    // launches from the fleet point.
    a.carrierCapable = true;
    out.push_back(a);

    a = AircraftDef();
    a.type = "Dravik";
    a.fullName = "Dravik D-7 intercepteur";
    a.primaryRoles = "INTERCEPT,CAP";
    a.secondaryRoles = "SWEEP,ESCORT";
    a.textures = {{"Dravik_Argent", "M\xE9tal naturel", "Korvath"},
                  {"Dravik_Morv", "Vert de Morvane", "Morvane"}};
    a.loadouts = {{"Interception", {"AAM-Vr3", "AAM-Vr3", "Gun-23mm"}}, {"Guns", {"Gun-23mm"}}};
    // Dravik sets both archive flags, so none of its files are loose.
    a.dataInArchive = true;
    a.loadoutInArchive = true;
    out.push_back(a);

    a = AircraftDef();
    a.type = "Essan";
    a.fullName = "Essan B-3 bombardier tactique";
    a.primaryRoles = "STRIKE,CAS";
    a.secondaryRoles = "ANTI_SHIP,ARMED_RECON";
    a.textures = {{"Essan_Steppe", "Steppe", "Korvath"},
                  {"Essan_Morv", "Brun de Morvane", "Morvane"}};
    a.loadouts = {{"Bombs", {"Bomb-500", "Bomb-500", "Bomb-500", "Bomb-500"}},
                  {"Rockets", {"RocketPod-16", "RocketPod-16"}},
                  {"AntiShip", {"ASM-Kr1"}}};
    out.push_back(a);

    a = AircraftDef();
    a.type = "Fyrel";
    a.fullName = "Fyrel R.5 reconnaissance";
    a.primaryRoles = "RECON,SEAD";
    a.secondaryRoles = "ARMED_RECON";
    a.textures = {{"Fyrel_Gris", "Gris bleu", "Lestria"},
                  {"Fyrel_Tav", "Gris de Tavelland", "Tavelland"}};
    a.loadouts = {{"Cameras", {"Camera-Pod", "FuelTank-1200"}},
                  {"AntiRadar", {"ARM-Sk1", "ARM-Sk1"}},
                  {"Rockets", {"RocketPod-19"}}};
    out.push_back(a);
    return out;
}

// Each entry reads name, fullName, role, textures, systems, dataInArchive and maxSpeed, in the
// order of GroundObjectDef. Fixed sites (Flakvel, Sarnet, SarnetRadar, Vigie) get a maxSpeed of
// 0.0. Lorvan and Kelvoran have an empty systems list.
std::vector<GroundObjectDef> DemoGroundObjects() {
    // clang-format off
    return {
        {"Tarask", "Char Tarask", "TANK",
         {{"Tarask_Olive", "Vert olive", "Lestria"}, {"Tarask_Steppe", "Steppe", "Korvath"}},
         {{"MainGun", "GUN_TURRET"}}, false, 14.0},
        {"Mavrin", "Transport de troupes Mavrin", "APC",
         {{"Mavrin_Olive", "Vert olive", "Lestria"}, {"Mavrin_Steppe", "Steppe", "Korvath"}},
         {{"Gun", "MACHINE_GUN"}}, false, 16.0},
        {"Lorvan", "Camion Lorvan 6x6", "TRUCK",
         {{"Lorvan_Olive", "Vert olive", "Lestria"}, {"Lorvan_Sable", "Sable", "Korvath"}},
         {}, true, 20.0},
        {"Flakvel", "Canon antia\xE9rien Flakvel", "AAA",
         {{"Flakvel_Gris", "Gris", "Korvath"}, {"Flakvel_Olive", "Vert olive", "Lestria"}},
         {{"Gun", "AAA_GUN"}}, false, 0.0},
        {"Sarnet", "Lanceur de missiles Sarnet", "SAM_LAUNCHER",
         {{"Sarnet_Olive", "Vert olive", "Lestria"}, {"Sarnet_Steppe", "Steppe", "Korvath"}},
         {{"Launcher", "SAM_LAUNCHER"}}, true, 0.0},
        {"SarnetRadar", "Radar de tir Sarnet", "SAM_RADAR",
         {{"SarnetRadar_Olive", "Vert olive", "Lestria"}},
         {{"Radar", "TRACKING_RADAR"}}, false, 0.0},
        {"Vigie", "Radar de veille Vigie", "EW_RADAR",
         {{"Vigie_Gris", "Gris", "Korvath"}},
         {{"Radar", "SEARCH_RADAR"}}, false, 0.0},
        {"Kelvoran", "Cargo Kelvoran", "CARGO_SHIP",
         {{"Kelvoran_Noir", "Coque noire", "Korvath"}, {"Kelvoran_Rouge", "Coque rouge", "Tavelland"}},
         {}, false, 7.0},
        {"Sterne", "Patrouilleur Sterne", "PATROL_BOAT",
         {{"Sterne_Gris", "Gris", "Korvath"}, {"Sterne_Morv", "Gris de Morvane", "Morvane"}},
         {{"Gun", "GUN_TURRET"}}, false, 15.0},
        {"Brisant", "Fr\xE9gate Brisant", "WARSHIP",
         {{"Brisant_Gris", "Gris marine", "Lestria"}},
         // A helicopter deck alone does not make a carrier.
         {{"Gun", "GUN_TURRET"}, {"HeloDeck", "FLIGHT_DECK"}}, false, 14.0},
        {"Albatrane", "Porte-avions Albatrane", "WARSHIP",
         {{"Albatrane_Gris", "Gris marine", "Lestria"}},
         {{"Deck", "FLIGHT_DECK"}, {"Catapult1", "CATAPULT"}, {"Catapult2", "CATAPULT"},
          {"Wire", "ARRESTER_CABLE"}}, true, 15.0},
    };
    // clang-format on
}

// Texture and squadron nations elsewhere in this file must match a first member here.
std::vector<std::pair<std::string, std::string>> DemoNations() {
    return {{"Lestria", "R\xE9publique de Lestrie"},
            {"Korvath", "Union korvathe"},
            {"Sarvelle", "Principaut\xE9 de Sarvelle"},
            {"Tavelland", "Royaume de Tavelland"},
            {"Morvane", "Ligue de Morvane"}};
}

// Fields are name, displayName, nation and onlyInUpdate. Only TAV_BRUNMARK and MOR_5 are true, so
// these two appear in PilotData's list only.
std::vector<SquadronDef> DemoSquadrons() {
    return {
        {"EC_FAUCONS", "Escadron de chasse Faucons", "Lestria", false},
        {"EA_SANGLIERS", "Escadron d'attaque Sangliers", "Lestria", false},
        {"FL_GOELANDS", "Flottille des Go\xE9lands", "Lestria", false},
        {"KPL_41", "41e r\xE9giment de chasse", "Korvath", false},
        {"KBP_9", "9e r\xE9giment de bombardement", "Korvath", false},
        {"TAV_TINDAR", "Skvadron Tindar", "Tavelland", false},
        {"TAV_BRUNMARK", "Skvadron Brunmark", "Tavelland", true},
        {"MOR_5", "5e escadre de Morvane", "Morvane", true},
    };
}

// Every set has exactly four names, and DefaultCallsign comes first. The missions take their
// flight callsigns from these lists.
std::vector<CallsignSet> DemoCallsigns() {
    return {
        {"DefaultCallsign", {"Corbeau", "Lancier", "Rempart", "Marteau"}},
        {"CallsignSet001", {"Aiguille", "Sabre", "Regard", "Chasseur"}},
        {"CallsignSet002", {"Vorona", "Strel", "Molot", "Zhalo"}},
        {"CallsignSet003", {"Albatros", "Suro\xEEt", "Tramontane", "Sirocco"}},
        {"CallsignSet004", {"Granit", "Basalte", "Silex", "Quartz"}},
        {"CallsignSet005", {"Heron", "Pluvier", "Sterne", "Macareux"}},
        {"CallsignSet006", {"Falke", "Ulv", "Bjorn", "Orm"}},
    };
}

// The five formation names, returned in a fixed order.
std::vector<std::string> DemoFormations() {
    return {"Echelon", "Trail", "LineAbreast", "Wedge", "Diamond"};
}
