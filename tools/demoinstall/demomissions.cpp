#include "demomissions.h"

#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "missionbuilder.h"

#include <cmath>

namespace {

using MB = MissionBuilder;

// The point `t` of the way from a to b, pushed `side` metres to the left of the course.
PlacePoint Along(const PlacePoint& a, const PlacePoint& b, double t, double side = 0.0) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double nx = len > 0.0 ? -dy / len : 0.0;
    const double ny = len > 0.0 ? dx / len : 0.0;
    return {std::round(a.x + dx * t + nx * side), std::round(a.y + dy * t + ny * side), "0"};
}

// Degrees from a towards b, 0 north, 90 east.
int Course(const PlacePoint& a, const PlacePoint& b) {
    const double deg = std::atan2(b.x - a.x, b.y - a.y) * 180.0 / 3.14159265358979;
    return static_cast<int>(std::lround(deg + 360.0)) % 360;
}

PlacePoint Offset(const PlacePoint& p, double dx, double dy) {
    return {p.x + dx, p.y + dy, p.heading};
}

void Leg(CMission& m, const PlacePoint& p, double z, double speed, const char* command,
         bool objective = false) {
    MB::Waypoint(m, p.x, p.y, z, speed, command, objective);
}

// Take-off, climb, approach to the initial point, attack, egress and landing.
void AttackRoute(CAircraftMission& f, const PlacePoint& base, const PlacePoint& target, double side,
                 double attackHeight) {
    MB::TakeOff(f, base, false);
    Leg(f, Along(base, target, 0.15, side), 1500, 200, "WAYPOINT");
    Leg(f, Along(base, target, 0.55, side), 3500, 230, "WAYPOINT");
    Leg(f, Along(target, base, 0.18, -side), 900, 240, "INITIAL_POINT");
    Leg(f, target, attackHeight, 250, "OBJECTIVE_POINT", true);
    Leg(f, Along(target, base, 0.5, side * 2.0), 2500, 230, "WAYPOINT");
    MB::Land(f, base);
}

} // namespace

std::string DemoMissions::Rich(const TheaterBuilder& valmerie) {
    MissionBuilder b(valmerie);
    COrvaneDoc& doc = b.Doc();
    doc.Header.MissionMap = "Valmerie";
    doc.Header.StartDate = "06/21/1968";
    doc.Header.StartTime = "06:45:00";
    doc.Data.MissionNumber = "4217";
    doc.Data.EnemyAirDefenseActivity = "3";
    doc.Weather.WeatherType = "SCATTERED";
    doc.Weather.WeatherAlt = "3000";
    doc.Weather.WeatherThickness = "800";
    doc.Weather.HasHighLayer = "TRUE";
    doc.Weather.HighLayerAlt = "9000";
    doc.Weather.FogAmount = "0.2";
    doc.Weather.ContrailAlt = "8500";
    doc.Weather.StartWindSpeed = "6";
    doc.Weather.StartWindDirection = "270";
    doc.Weather.WindGustingAmount = "2";

    const PlacePoint orle = b.Runway("Base a\xE9rienne de Sainte-Orle");
    const PlacePoint pradine = b.Runway("Terrain de Pradine");
    const PlacePoint ternoval = b.Runway("A\xE9rodrome de Ternoval");
    const PlacePoint mirabes = b.Runway("Base a\xE9rienne de Mirab\xE8s");
    const PlacePoint drakov = b.Runway("Base a\xE9rienne de Drakov");
    const PlacePoint karsk = b.Runway("A\xE9rodrome de Karsk");
    const PlacePoint zelmir = b.Runway("Terrain de Zelmir");
    const PlacePoint veltrava = b.Runway("A\xE9rodrome de Veltrava");
    const PlacePoint combinat = b.Area("Combinat de Hrasnad");
    const PlacePoint samDrakov = b.Area("Site SAM de Drakov");
    const PlacePoint velkahaven = b.Area("Velkahaven");
    const PlacePoint valcombe = b.Area("Valcombe");
    const PlacePoint castelvair = b.Area("Castelvair");
    const PlacePoint vostrovo = b.Area("Vostrovo");
    const PlacePoint hrasnad = b.Area("Hrasnad");
    const PlacePoint orleArea = b.Area("Base a\xE9rienne de Sainte-Orle");
    const PlacePoint fleet = b.Sea(0.19, 0.55);
    const PlacePoint convoy = b.Sea(0.07, 0.90);

    // Lestria's strike package and its support.
    CAircraftMission& strike =
        b.Flight({"Belvix", "Corbeau", "FRIENDLY", "Lestria", "STRIKE", "4", "USBomber", "Bombs500",
                  "Belvix_Vert", "2", "EXCELLENT", "201"});
    strike.TargetArea = "Combinat de Hrasnad";
    AttackRoute(strike, orle, combinat, 3000.0, 400.0);

    CAircraftMission& escort =
        b.Flight({"Ardane", "Lancier", "FRIENDLY", "Lestria", "ESCORT", "4", "USFighter",
                  "AirSuperiority", "Ardane_Gris", "1", "NORMAL", "105", "60"});
    MB::StartInAir(escort, Along(orle, combinat, 0.1, 4000).x, Along(orle, combinat, 0.1, 4000).y,
                   4000, Course(orle, combinat), 230);
    Leg(escort, Along(orle, combinat, 0.55, 4000), 4500, 230, "WAYPOINT");
    Leg(escort, Along(combinat, orle, 0.1, -4000), 4000, 240, "WAYPOINT");
    Leg(escort, Along(combinat, orle, 0.5, -4000), 4000, 230, "WAYPOINT");
    MB::Land(escort, pradine);

    CAircraftMission& sead =
        b.Flight({"Fyrel", "Aiguille", "FRIENDLY", "Lestria", "SEAD", "2", "USFighter", "AntiRadar",
                  "Fyrel_Gris", "2", "EXCELLENT", "310"});
    sead.TargetArea = "Site SAM de Drakov";
    AttackRoute(sead, pradine, samDrakov, -2500.0, 600.0);

    CAircraftMission& cap =
        b.Flight({"Ardane", "Rempart", "FRIENDLY", "Lestria", "CAP", "2", "USFighter", "LongRange",
                  "Ardane_Camo", "1", "NORMAL", "112"});
    MB::TakeOff(cap, ternoval, false);
    Leg(cap, Along(valcombe, castelvair, 0.0, 8000), 6000, 220, "WAYPOINT");
    Leg(cap, Along(valcombe, castelvair, 1.0, 8000), 6000, 220, "WAYPOINT");
    Leg(cap, Along(valcombe, castelvair, 1.0, -8000), 6000, 220, "WAYPOINT");
    Leg(cap, Along(valcombe, castelvair, 0.0, -8000), 6000, 220, "WAYPOINT");
    MB::Land(cap, ternoval);

    CAircraftMission& antiShip =
        b.Flight({"Corsane", "Marteau", "FRIENDLY", "Lestria", "ANTI_SHIP", "4", "USBomber",
                  "AntiShip", "Corsane_Marine", "3", "NORMAL", "402", "300"});
    MB::TakeOff(antiShip, fleet, true);
    Leg(antiShip, Along(fleet, convoy, 0.3, 5000), 2000, 220, "WAYPOINT");
    Leg(antiShip, Along(convoy, fleet, 0.2, 3000), 300, 240, "INITIAL_POINT");
    Leg(antiShip, convoy, 150, 250, "OBJECTIVE_POINT", true);
    Leg(antiShip, Along(convoy, fleet, 0.5, -6000), 2000, 220, "WAYPOINT");
    MB::Land(antiShip, fleet);

    CAircraftMission& cas =
        b.Flight({"Belvix", "Sabre", "FRIENDLY", "Lestria", "CAS", "2", "USFighter", "Rockets",
                  "Belvix_Vert", "2", "NORMAL", "214", "900"});
    MB::StartInAir(cas, castelvair.x, castelvair.y, 1500, Course(castelvair, vostrovo), 210);
    const PlacePoint front = Along(castelvair, vostrovo, 0.55);
    Leg(cas, Along(castelvair, vostrovo, 0.3, 3000), 800, 220, "WAYPOINT");
    Leg(cas, front, 300, 230, "OBJECTIVE_POINT", true);
    MB::Land(cas, mirabes);

    CAircraftMission& recon =
        b.Flight({"Fyrel", "Regard", "FRIENDLY", "Lestria", "RECON", "1", "Single", "Cameras",
                  "Fyrel_Gris", "2", "EXCELLENT", "318", "120"});
    recon.TargetArea = "Velkahaven";
    MB::TakeOff(recon, ternoval, false);
    Leg(recon, Along(ternoval, velkahaven, 0.4, -15000), 7000, 260, "WAYPOINT");
    Leg(recon, velkahaven, 1500, 270, "OBJECTIVE_POINT", true);
    Leg(recon, Along(velkahaven, ternoval, 0.5, 10000), 7000, 260, "WAYPOINT");
    MB::Land(recon, ternoval);

    CAircraftMission& armedRecon =
        b.Flight({"Belvix", "Chasseur", "FRIENDLY", "Lestria", "ARMED_RECON", "2", "USFighter",
                  "Rockets", "Belvix_Vert", "2", "NORMAL", "220", "1500"});
    MB::StartInAir(armedRecon, castelvair.x, castelvair.y - 10000, 1200,
                   Course(castelvair, hrasnad), 220);
    Leg(armedRecon, Along(castelvair, hrasnad, 0.5, -6000), 600, 220, "WAYPOINT");
    Leg(armedRecon, Along(hrasnad, drakov, 0.4), 400, 230, "OBJECTIVE_POINT", true);
    MB::Land(armedRecon, mirabes);

    // Korvath's answer.
    CAircraftMission& raid =
        b.Flight({"Essan", "Molot", "ENEMY", "Korvath", "STRIKE", "4", "SovietBomber", "Bombs",
                  "Essan_Steppe", "5", "NORMAL", "31"});
    raid.TargetArea = "Base a\xE9rienne de Sainte-Orle";
    AttackRoute(raid, drakov, orleArea, 2500.0, 800.0);

    CAircraftMission& raidEscort =
        b.Flight({"Dravik", "Strel", "ENEMY", "Korvath", "ESCORT", "2", "SovietFighter",
                  "Interception", "Dravik_Argent", "4", "NORMAL", "12", "60"});
    MB::StartInAir(raidEscort, drakov.x, drakov.y + 6000, 4000, Course(drakov, orleArea), 240);
    Leg(raidEscort, Along(drakov, orleArea, 0.5, 5000), 4500, 240, "WAYPOINT");
    Leg(raidEscort, Along(orleArea, drakov, 0.15, -5000), 4000, 240, "WAYPOINT");
    MB::Land(raidEscort, zelmir);

    CAircraftMission& intercept =
        b.Flight({"Dravik", "Vorona", "ENEMY", "Korvath", "INTERCEPT", "2", "SovietFighter",
                  "Interception", "Dravik_Argent", "4", "EXCELLENT", "07", "600"});
    MB::TakeOff(intercept, zelmir, false);
    Leg(intercept, Along(zelmir, combinat, 0.5, 8000), 5000, 260, "WAYPOINT");
    Leg(intercept, Along(combinat, orle, 0.2), 3500, 270, "WAYPOINT");
    MB::Land(intercept, zelmir);

    CAircraftMission& sweep =
        b.Flight({"Dravik", "Kinzhal", "ENEMY", "Korvath", "SWEEP", "4", "SovietFighter", "Guns",
                  "Dravik_Argent", "4", "POOR", "21", "300"});
    MB::StartInAir(sweep, vostrovo.x, vostrovo.y, 5000, Course(vostrovo, valcombe), 240);
    Leg(sweep, Along(vostrovo, valcombe, 0.5, 6000), 5500, 240, "WAYPOINT");
    Leg(sweep, Along(vostrovo, valcombe, 0.8, -6000), 5500, 240, "WAYPOINT");
    MB::Land(sweep, karsk);

    CAircraftMission& enemyCas =
        b.Flight({"Essan", "Granit", "ENEMY", "Korvath", "CAS", "2", "SovietBomber", "Rockets",
                  "Essan_Steppe", "5", "NORMAL", "44", "1200"});
    MB::TakeOff(enemyCas, karsk, false);
    Leg(enemyCas, Along(karsk, castelvair, 0.5, -4000), 1200, 210, "WAYPOINT");
    Leg(enemyCas, Along(vostrovo, castelvair, 0.7), 300, 220, "OBJECTIVE_POINT", true);
    MB::Land(enemyCas, karsk);

    CAircraftMission& enemyAntiShip =
        b.Flight({"Essan", "Basalte", "ENEMY", "Korvath", "ANTI_SHIP", "2", "SovietBomber",
                  "AntiShip", "Essan_Steppe", "5", "NORMAL", "48", "1800"});
    MB::StartInAir(enemyAntiShip, convoy.x + 20000, convoy.y - 10000, 3000, Course(convoy, fleet),
                   230);
    Leg(enemyAntiShip, Along(convoy, fleet, 0.6, 8000), 600, 230, "WAYPOINT");
    Leg(enemyAntiShip, fleet, 200, 240, "OBJECTIVE_POINT", true);
    MB::Land(enemyAntiShip, veltrava);

    CAircraftMission& fleetCap =
        b.Flight({"Corsane", "Albatros", "FRIENDLY", "Lestria", "CAP", "2", "USFighter",
                  "FleetDefense", "Corsane_Marine", "3", "NORMAL", "407"});
    MB::TakeOff(fleetCap, fleet, true);
    Leg(fleetCap, Offset(fleet, 0, 20000), 5000, 220, "WAYPOINT");
    Leg(fleetCap, Offset(fleet, 20000, 0), 5000, 220, "WAYPOINT");
    Leg(fleetCap, Offset(fleet, 0, -20000), 5000, 220, "WAYPOINT");
    MB::Land(fleetCap, fleet);

    // Ground and naval units.
    CGroundMission& tanks = b.Unit(
        {"Tarask", "1er escadron de chars", "FRIENDLY", "Lestria", "4", "USTank", "Tarask_Olive"},
        {castelvair.x, castelvair.y, std::to_string(Course(castelvair, vostrovo))}, 8);
    Leg(tanks, Along(castelvair, vostrovo, 0.25), 0, 8, "WAYPOINT");
    Leg(tanks, Along(castelvair, vostrovo, 0.45), 0, 6, "ATTACK_POSITION");
    CGroundMission& supply =
        b.Unit({"Lorvan", "Convoi de ravitaillement", "FRIENDLY", "Lestria", "6", "TruckConvoy",
                "Lorvan_Olive"},
               {valcombe.x, valcombe.y, std::to_string(Course(valcombe, orleArea))}, 12);
    Leg(supply, Along(valcombe, orleArea, 0.5, 2000), 0, 12, "WAYPOINT");
    Leg(supply, orleArea, 0, 10, "WAYPOINT");
    CGroundMission& sam = b.Unit({"Sarnet", "Batterie Sarnet de Sainte-Orle", "FRIENDLY", "Lestria",
                                  "4", "USAD", "Sarnet_Olive", true},
                                 Offset(orleArea, 3500, -2500), 0);
    Leg(sam, Offset(orleArea, 3500, -2500), 0, 0, "DEFEND_POSITION");
    CGroundMission& carrier =
        b.Unit({"Albatrane", "Groupe a\xE9ronaval Albatrane", "FRIENDLY", "Lestria", "1", "Single",
                "Albatrane_Gris", false, true, true},
               {fleet.x, fleet.y, "0"}, 12);
    Leg(carrier, Offset(fleet, 0, 15000), 0, 12, "WAYPOINT");
    Leg(carrier, Offset(fleet, -6000, 30000), 0, 12, "WAYPOINT");
    CGroundMission& frigates = b.Unit({"Brisant", "Escorte Brisant", "FRIENDLY", "Lestria", "2",
                                       "ShipConvoy", "Brisant_Gris", false, true, false},
                                      {fleet.x - 3000, fleet.y + 2000, "0"}, 12);
    Leg(frigates, Offset(fleet, -3000, 17000), 0, 12, "WAYPOINT");
    CGroundMission& enemyTanks =
        b.Unit({"Tarask",
                "Colonne blind\xE9"
                "e de Vostrovo",
                "ENEMY", "Korvath", "4", "SovietTank", "Tarask_Steppe"},
               {vostrovo.x, vostrovo.y, std::to_string(Course(vostrovo, castelvair))}, 7);
    Leg(enemyTanks, Along(vostrovo, castelvair, 0.3), 0, 7, "WAYPOINT");
    Leg(enemyTanks, front, 0, 5, "AMBUSH");
    CGroundMission& trucks = b.Unit(
        {"Lorvan", "Convoi korvathe", "ENEMY", "Korvath", "6", "TruckConvoy", "Lorvan_Sable"},
        {hrasnad.x, hrasnad.y, std::to_string(Course(hrasnad, drakov))}, 12);
    Leg(trucks, Along(hrasnad, drakov, 0.4), 0, 12, "WAYPOINT");
    Leg(trucks, drakov, 0, 10, "WAYPOINT");
    CGroundMission& flak = b.Unit({"Flakvel", "Batterie Flakvel de Drakov", "ENEMY", "Korvath", "3",
                                   "SovietAD", "Flakvel_Gris", true},
                                  Offset(drakov, -2500, 2000), 0);
    Leg(flak, Offset(drakov, -2500, 2000), 0, 0, "DEFEND_POSITION");
    CGroundMission& cargo = b.Unit({"Halden", "Convoi de Velkahaven", "ENEMY", "Korvath", "3",
                                    "ShipConvoy", "Halden_Noir", false, true, false},
                                   {convoy.x, convoy.y, "180"}, 7);
    Leg(cargo, Offset(convoy, 0, -15000), 0, 7, "WAYPOINT");
    Leg(cargo, Offset(convoy, 4000, -30000), 0, 7, "WAYPOINT");
    CGroundMission& patrol = b.Unit({"Sterne", "Patrouille Sterne", "ENEMY", "Korvath", "2",
                                     "ShipConvoy", "Sterne_Gris", false, true, false},
                                    {convoy.x + 3000, convoy.y - 3000, "180"}, 12);
    Leg(patrol, Offset(convoy, 3000, -20000), 0, 12, "WAYPOINT");

    escort.ObjectiveMission = &strike;
    cap.ObjectiveMission = &raid;
    antiShip.ObjectiveMission = &cargo;
    cas.ObjectiveMission = &enemyTanks;
    armedRecon.ObjectiveMission = &trucks;
    raidEscort.ObjectiveMission = &raid;
    intercept.ObjectiveMission = &strike;
    sweep.ObjectiveMission = &cap;
    enemyCas.ObjectiveMission = &tanks;
    enemyAntiShip.ObjectiveMission = &carrier;
    fleetCap.ObjectiveMission = &enemyAntiShip;
    (void)supply;
    (void)sam;
    (void)frigates;
    (void)flak;
    (void)patrol;
    doc.SetPlayerFlight(&strike);
    return b.Text();
}

std::string DemoMissions::Small(const TheaterBuilder& ostrande) {
    MissionBuilder b(ostrande);
    COrvaneDoc& doc = b.Doc();
    doc.Header.MissionMap = "Ostrande";
    doc.Header.StartDate = "09/02/1968";
    doc.Header.StartTime = "14:20:00";
    doc.Weather.WeatherType = "BROKEN";
    doc.Weather.WeatherAlt = "1800";
    doc.Weather.WeatherThickness = "1200";
    doc.Weather.HasHighLayer = "FALSE";
    doc.Weather.HighLayerAlt = "0";
    doc.Weather.FogAmount = "0.4";
    doc.Weather.ContrailAlt = "9000";
    doc.Weather.StartWindSpeed = "11";
    doc.Weather.StartWindDirection = "330";
    doc.Weather.WindGustingAmount = "4";

    const PlacePoint lindholm = b.Runway("Base a\xE9rienne de Lindholm");
    const PlacePoint gravik = b.Runway("A\xE9rodrome de Gr\xE5vik");
    const PlacePoint karrow = b.Runway("Base a\xE9rienne de Karrow");
    const PlacePoint havnsund = b.Area("Havnsund");
    const PlacePoint home = b.Sea(0.86, 0.60);
    const PlacePoint raiders = b.Sea(0.45, 0.90);

    CAircraftMission& cap =
        b.Flight({"Ardane", "Falke", "FRIENDLY", "Tavelland", "CAP", "2", "USFighter",
                  "AirSuperiority", "Ardane_Tav", "6", "NORMAL", "330"});
    MB::TakeOff(cap, lindholm, false);
    Leg(cap, Offset(havnsund, -10000, 8000), 5000, 220, "WAYPOINT");
    Leg(cap, Offset(havnsund, 10000, 8000), 5000, 220, "WAYPOINT");
    Leg(cap, Offset(havnsund, 0, -6000), 5000, 220, "WAYPOINT");
    MB::Land(cap, lindholm);

    CAircraftMission& sweep =
        b.Flight({"Dravik", "Ulv", "ENEMY", "Morvane", "SWEEP", "2", "SovietFighter",
                  "Interception", "Dravik_Morv", "8", "NORMAL", "14", "240"});
    MB::StartInAir(sweep, karrow.x, karrow.y + 5000, 4500, Course(karrow, havnsund), 240);
    Leg(sweep, Along(karrow, havnsund, 0.6, 5000), 5000, 240, "WAYPOINT");
    Leg(sweep, Along(havnsund, karrow, 0.2, -5000), 5000, 240, "WAYPOINT");
    MB::Land(sweep, karrow);

    CAircraftMission& strike =
        b.Flight({"Belvix", "Orm", "FRIENDLY", "Tavelland", "ANTI_SHIP", "2", "USBomber",
                  "AntiShip", "Belvix_Tav", "6", "NORMAL", "336", "600"});
    MB::TakeOff(strike, gravik, false);
    Leg(strike, Along(gravik, raiders, 0.5, 6000), 1500, 220, "WAYPOINT");
    Leg(strike, Along(raiders, gravik, 0.15), 300, 240, "INITIAL_POINT");
    Leg(strike, raiders, 150, 250, "OBJECTIVE_POINT", true);
    MB::Land(strike, gravik);

    CGroundMission& convoy = b.Unit({"Halden", "Convoi de Havnsund", "FRIENDLY", "Tavelland", "2",
                                     "ShipConvoy", "Halden_Rouge", false, true, false},
                                    {home.x, home.y, "300"}, 7);
    Leg(convoy, Offset(home, -12000, 6000), 0, 7, "WAYPOINT");
    CGroundMission& boats = b.Unit({"Sterne", "Patrouille de Morvane", "ENEMY", "Morvane", "2",
                                    "ShipConvoy", "Sterne_Morv", false, true, false},
                                   {raiders.x, raiders.y, "120"}, 14);
    Leg(boats, Along(raiders, home, 0.3), 0, 14, "WAYPOINT");
    Leg(boats, Along(raiders, home, 0.6), 0, 14, "WAYPOINT");

    cap.ObjectiveMission = &sweep;
    sweep.ObjectiveMission = &cap;
    strike.ObjectiveMission = &boats;
    (void)convoy;
    doc.SetPlayerFlight(&cap);
    return b.Text();
}
