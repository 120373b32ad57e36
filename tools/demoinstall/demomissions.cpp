/*
 * Builds the two demo mission files as text through MissionBuilder. The rich one is a large
 * Valmerie scenario in which many air and ground groups target each other; the small one is an
 * Ostrande scenario with three flights and two ship groups. Every position comes from the
 * theater's named runways and areas or from Sea points. Along, Course and Offset derive all
 * waypoints from these places, so the routes follow whatever map the design produces. Groups are
 * created first and then linked through ObjectiveMission pointers. Arrange is called before the
 * player flight is set and Text returns the file.
 */
#include "demomissions.h"

#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "missionbuilder.h"

#include <cmath>

namespace {

using MB = MissionBuilder;

// The point `t` of the way from a to b, pushed `side` metres to the left of the course.
PlacePoint Along(const PlacePoint& a, const PlacePoint& b, double t, double side = 0.0) {
    // The left normal is (-dy, dx)/len, with y pointing north. Example: a = (0, 0), b = (1000, 0),
    // t = 0.5, side = 100 gives (500, 100), which is north of an eastbound course.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // When a equals b the normal is zero, so side is ignored rather than dividing by zero.
    const double nx = len > 0.0 ? -dy / len : 0.0;
    const double ny = len > 0.0 ? dx / len : 0.0;
    // Coordinates are rounded to whole metres, and the heading text is fixed at "0".
    return {std::round(a.x + dx * t + nx * side), std::round(a.y + dy * t + ny * side), "0"};
}

// Degrees from a towards b, 0 north, 90 east.
int Course(const PlacePoint& a, const PlacePoint& b) {
    // Swapping atan2's arguments measures from north, clockwise. Due east gives 90; due west gives
    // -90, which plus 360 becomes 270.
    const double deg = std::atan2(b.x - a.x, b.y - a.y) * 180.0 / 3.14159265358979;
    // The % 360 folds a bearing that rounds to 360, such as 0 or -0.4, back to 0.
    return static_cast<int>(std::lround(deg + 360.0)) % 360;
}

// The heading of p is kept unchanged.
PlacePoint Offset(const PlacePoint& p, double dx, double dy) {
    return {p.x + dx, p.y + dy, p.heading};
}

// Only the place's x and y are used; its heading text is ignored.
void Leg(CMission& m, const PlacePoint& p, double z, double speed, const char* command,
         bool objective = false) {
    MB::Waypoint(m, p.x, p.y, z, speed, command, objective);
}

// Take-off, climb, approach to the initial point, attack, egress and landing.
void AttackRoute(CAircraftMission& f, const PlacePoint& base, const PlacePoint& target, double side,
                 double attackHeight) {
    // The ingress legs are side metres to the left of the base-to-target line. Reversing both the
    // direction and the sign of side keeps the initial point on that same flank, 18% back from the
    // target. The egress, at +2·side on the reversed line, crosses to the other flank twice as far
    // out, so the flight does not return along its own ingress track.
    MB::TakeOff(f, base, false);
    Leg(f, Along(base, target, 0.15, side), 1500, 200, "WAYPOINT");
    Leg(f, Along(base, target, 0.55, side), 3500, 230, "WAYPOINT");
    Leg(f, Along(target, base, 0.18, -side), 900, 240, "INITIAL_POINT");
    Leg(f, target, attackHeight, 250, "OBJECTIVE_POINT", true);
    Leg(f, Along(target, base, 0.5, side * 2.0), 2500, 230, "WAYPOINT");
    MB::Land(f, base);
}

// Where the rich mission happens on Valmerie.
struct ValmeriePlaces {
    explicit ValmeriePlaces(const MissionBuilder& b)
        : orle(b.Runway("Base a\xE9rienne de Sainte-Orle")),
          pradine(b.Runway("Terrain de Pradine")), ternoval(b.Runway("A\xE9rodrome de Ternoval")),
          mirabes(b.Runway("Base a\xE9rienne de Mirab\xE8s")),
          drakov(b.Runway("Base a\xE9rienne de Drakov")), karsk(b.Runway("A\xE9rodrome de Karsk")),
          zelmir(b.Runway("Terrain de Zelmir")), veltrava(b.Runway("A\xE9rodrome de Veltrava")),
          combinat(b.Area("Combinat de Hrasnad")), samDrakov(b.Area("Site SAM de Drakov")),
          velkahaven(b.Area("Velkahaven")), valcombe(b.Area("Valcombe")),
          castelvair(b.Area("Castelvair")), vostrovo(b.Area("Vostrovo")),
          hrasnad(b.Area("Hrasnad")), orleArea(b.Area("Base a\xE9rienne de Sainte-Orle")),
          fleet(b.Sea(0.19, 0.55)), convoy(b.Sea(0.07, 0.90)),
          front(Along(castelvair, vostrovo, 0.55)) {}

    PlacePoint orle, pradine, ternoval, mirabes, drakov, karsk, zelmir, veltrava;
    PlacePoint combinat, samDrakov, velkahaven, valcombe, castelvair, vostrovo, hrasnad, orleArea;
    PlacePoint fleet, convoy, front;
};

// The missions that others aim at or escort.
struct RichMissions {
    CAircraftMission* strike = nullptr;
    CAircraftMission* cap = nullptr;
    CAircraftMission* raid = nullptr;
    CAircraftMission* enemyAntiShip = nullptr;
    CGroundMission* tanks = nullptr;
    CGroundMission* carrier = nullptr;
    CGroundMission* enemyTanks = nullptr;
    CGroundMission* trucks = nullptr;
    CGroundMission* cargo = nullptr;
};

// Mission-wide settings only. Every value is given as text, and no group is touched.
void SetUpRichMission(MissionModel& doc) {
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
}

// Lestria's strike on the Hrasnad works, its escort and the suppression of the SAM site.
void AddStrikePackage(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    // The type, callsign, loadout and texture entries must match DemoAircraft and DemoCallsigns;
    // for example, Bombs500 and Belvix_Vert both belong to Belvix.
    CAircraftMission& strike =
        b.Flight({"Belvix", "Corbeau", "FRIENDLY", "Lestria", "STRIKE", "4", "USBomber", "Bombs500",
                  "Belvix_Vert", "2", "EXCELLENT", "201"});
    // The area name repeats the one used to locate p.combinat.
    strike.TargetArea = "Combinat de Hrasnad";
    AttackRoute(strike, p.orle, p.combinat, 3000.0, 400.0);
    // Kept so the enemy interceptors can target this flight and Rich can make it the player
    // flight.
    m.strike = &strike;

    CAircraftMission& escort =
        b.Flight({"Ardane", "Lancier", "FRIENDLY", "Lestria", "ESCORT", "4", "USFighter",
                  "AirSuperiority", "Ardane_Gris", "1", "NORMAL", "105", "60"});
    // The escort joins 10% along the strike line, 4 km to its left. Its return legs use -4000 on
    // the reversed line, which keeps it on the same flank in both directions.
    const PlacePoint join = Along(p.orle, p.combinat, 0.1, 4000);
    MB::StartInAir(escort, join.x, join.y, 4000, Course(p.orle, p.combinat), 230);
    Leg(escort, Along(p.orle, p.combinat, 0.55, 4000), 4500, 230, "WAYPOINT");
    Leg(escort, Along(p.combinat, p.orle, 0.1, -4000), 4000, 240, "WAYPOINT");
    Leg(escort, Along(p.combinat, p.orle, 0.5, -4000), 4000, 230, "WAYPOINT");
    // The escort lands at Pradine, not at the strike's home base.
    MB::Land(escort, p.pradine);
    // &strike is valid here because the strike flight was created a few lines above.
    escort.ObjectiveMission = &strike;

    CAircraftMission& sead =
        b.Flight({"Fyrel", "Aiguille", "FRIENDLY", "Lestria", "SEAD", "2", "USFighter", "AntiRadar",
                  "Fyrel_Gris", "2", "EXCELLENT", "310"});
    sead.TargetArea = "Site SAM de Drakov";
    // A negative side puts the SEAD ingress on the right of its line. Its attack height of 600 m
    // is above the strike's 400 m.
    AttackRoute(sead, p.pradine, p.samDrakov, -2500.0, 600.0);
}

// A patrol over the plain, and the carrier's flights: a raid on the enemy convoy and cover.
void AddPatrolsAndCarrierFlights(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    CAircraftMission& cap =
        b.Flight({"Ardane", "Rempart", "FRIENDLY", "Lestria", "CAP", "2", "USFighter", "LongRange",
                  "Ardane_Camo", "1", "NORMAL", "112"});
    MB::TakeOff(cap, p.ternoval, false);
    // The first pass (+8000) flies Valcombe to Castelvair 8 km to the left. The second (-8000)
    // flies back from Castelvair to Valcombe 8 km to the right. Together they form an oval around
    // the line.
    for (double side : {8000.0, -8000.0}) {
        Leg(cap, Along(p.valcombe, p.castelvair, side > 0 ? 0.0 : 1.0, side), 6000, 220,
            "WAYPOINT");
        Leg(cap, Along(p.valcombe, p.castelvair, side > 0 ? 1.0 : 0.0, side), 6000, 220,
            "WAYPOINT");
    }
    MB::Land(cap, p.ternoval);
    m.cap = &cap;

    CAircraftMission& antiShip =
        b.Flight({"Corsane", "Marteau", "FRIENDLY", "Lestria", "ANTI_SHIP", "4", "USBomber",
                  "AntiShip", "Corsane_Marine", "3", "NORMAL", "402", "300"});
    // The fleet point is also where AddNavalUnits places the carrier.
    MB::TakeOff(antiShip, p.fleet, true);
    Leg(antiShip, Along(p.fleet, p.convoy, 0.3, 5000), 2000, 220, "WAYPOINT");
    Leg(antiShip, Along(p.convoy, p.fleet, 0.2, 3000), 300, 240, "INITIAL_POINT");
    Leg(antiShip, p.convoy, 150, 250, "OBJECTIVE_POINT", true);
    Leg(antiShip, Along(p.convoy, p.fleet, 0.5, -6000), 2000, 220, "WAYPOINT");
    MB::Land(antiShip, p.fleet);
    // m.cargo is already set because AddNavalUnits runs before this function.
    antiShip.ObjectiveMission = m.cargo;

    CAircraftMission& fleetCap =
        b.Flight({"Corsane", "Albatros", "FRIENDLY", "Lestria", "CAP", "2", "USFighter",
                  "FleetDefense", "Corsane_Marine", "3", "NORMAL", "407"});
    MB::TakeOff(fleetCap, p.fleet, true);
    // A triangle of legs 20 km north, east and south of the fleet.
    Leg(fleetCap, Offset(p.fleet, 0, 20000), 5000, 220, "WAYPOINT");
    Leg(fleetCap, Offset(p.fleet, 20000, 0), 5000, 220, "WAYPOINT");
    Leg(fleetCap, Offset(p.fleet, 0, -20000), 5000, 220, "WAYPOINT");
    MB::Land(fleetCap, p.fleet);
    // m.enemyAntiShip is already set because AddKorvathAttacks runs before this function.
    fleetCap.ObjectiveMission = m.enemyAntiShip;
}

// Support of the troops at the front, and a look at the enemy port.
void AddFrontFlights(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    CAircraftMission& cas =
        b.Flight({"Belvix", "Sabre", "FRIENDLY", "Lestria", "CAS", "2", "USFighter", "Rockets",
                  "Belvix_Vert", "2", "NORMAL", "214", "900"});
    // Starts in the air over Castelvair, heading towards Vostrovo.
    MB::StartInAir(cas, p.castelvair.x, p.castelvair.y, 1500, Course(p.castelvair, p.vostrovo),
                   210);
    Leg(cas, Along(p.castelvair, p.vostrovo, 0.3, 3000), 800, 220, "WAYPOINT");
    Leg(cas, p.front, 300, 230, "OBJECTIVE_POINT", true);
    MB::Land(cas, p.mirabes);
    // m.enemyTanks comes from AddLandUnits, which runs first.
    cas.ObjectiveMission = m.enemyTanks;

    CAircraftMission& recon =
        b.Flight({"Fyrel", "Regard", "FRIENDLY", "Lestria", "RECON", "1", "Single", "Cameras",
                  "Fyrel_Gris", "2", "EXCELLENT", "318", "120"});
    recon.TargetArea = "Velkahaven";
    MB::TakeOff(recon, p.ternoval, false);
    // Transit at 7000 m, dropping to 1500 m over Velkahaven. Both detours bow towards the same
    // side of the outbound line.
    Leg(recon, Along(p.ternoval, p.velkahaven, 0.4, -15000), 7000, 260, "WAYPOINT");
    Leg(recon, p.velkahaven, 1500, 270, "OBJECTIVE_POINT", true);
    Leg(recon, Along(p.velkahaven, p.ternoval, 0.5, 10000), 7000, 260, "WAYPOINT");
    MB::Land(recon, p.ternoval);

    CAircraftMission& armedRecon =
        b.Flight({"Belvix", "Chasseur", "FRIENDLY", "Lestria", "ARMED_RECON", "2", "USFighter",
                  "Rockets", "Belvix_Vert", "2", "NORMAL", "220", "1500"});
    // Starts 10 km south of Castelvair, heading towards Hrasnad.
    MB::StartInAir(armedRecon, p.castelvair.x, p.castelvair.y - 10000, 1200,
                   Course(p.castelvair, p.hrasnad), 220);
    Leg(armedRecon, Along(p.castelvair, p.hrasnad, 0.5, -6000), 600, 220, "WAYPOINT");
    // This is the same point as the enemy trucks' first waypoint, 40% from Hrasnad to Drakov, so
    // the flight finds the convoy.
    Leg(armedRecon, Along(p.hrasnad, p.drakov, 0.4), 400, 230, "OBJECTIVE_POINT", true);
    MB::Land(armedRecon, p.mirabes);
    // m.trucks comes from AddLandUnits.
    armedRecon.ObjectiveMission = m.trucks;
}

// Korvath's raid on Sainte-Orle with its escort, and the fighters sent against Lestria's.
void AddKorvathRaid(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    CAircraftMission& raid =
        b.Flight({"Essan", "Molot", "ENEMY", "Korvath", "STRIKE", "4", "SovietBomber", "Bombs",
                  "Essan_Steppe", "5", "NORMAL", "31"});
    raid.TargetArea = "Base a\xE9rienne de Sainte-Orle";
    // The flight is aimed at the area that shares the runway's name, and TargetArea uses that
    // name.
    AttackRoute(raid, p.drakov, p.orleArea, 2500.0, 800.0);
    m.raid = &raid;

    CAircraftMission& raidEscort =
        b.Flight({"Dravik", "Strel", "ENEMY", "Korvath", "ESCORT", "2", "SovietFighter",
                  "Interception", "Dravik_Argent", "4", "NORMAL", "12", "60"});
    // Starts 6 km north of Drakov, on the raid's course.
    MB::StartInAir(raidEscort, p.drakov.x, p.drakov.y + 6000, 4000, Course(p.drakov, p.orleArea),
                   240);
    Leg(raidEscort, Along(p.drakov, p.orleArea, 0.5, 5000), 4500, 240, "WAYPOINT");
    Leg(raidEscort, Along(p.orleArea, p.drakov, 0.15, -5000), 4000, 240, "WAYPOINT");
    MB::Land(raidEscort, p.zelmir);
    raidEscort.ObjectiveMission = &raid;

    CAircraftMission& intercept =
        b.Flight({"Dravik", "Vorona", "ENEMY", "Korvath", "INTERCEPT", "2", "SovietFighter",
                  "Interception", "Dravik_Argent", "4", "EXCELLENT", "07", "600"});
    MB::TakeOff(intercept, p.zelmir, false);
    // The second leg sits on the Combinat–Sainte-Orle line, 20% out from the works, across the
    // strike's path home.
    Leg(intercept, Along(p.zelmir, p.combinat, 0.5, 8000), 5000, 260, "WAYPOINT");
    Leg(intercept, Along(p.combinat, p.orle, 0.2), 3500, 270, "WAYPOINT");
    MB::Land(intercept, p.zelmir);
    // m.strike is set because AddStrikePackage runs before this function.
    intercept.ObjectiveMission = m.strike;

    CAircraftMission& sweep =
        b.Flight({"Dravik", "Zhalo", "ENEMY", "Korvath", "SWEEP", "4", "SovietFighter", "Guns",
                  "Dravik_Argent", "4", "POOR", "21", "300"});
    MB::StartInAir(sweep, p.vostrovo.x, p.vostrovo.y, 5000, Course(p.vostrovo, p.valcombe), 240);
    Leg(sweep, Along(p.vostrovo, p.valcombe, 0.5, 6000), 5500, 240, "WAYPOINT");
    Leg(sweep, Along(p.vostrovo, p.valcombe, 0.8, -6000), 5500, 240, "WAYPOINT");
    MB::Land(sweep, p.karsk);
    // m.cap is set because AddPatrolsAndCarrierFlights runs before this function.
    sweep.ObjectiveMission = m.cap;
}

// Korvath's attacks on Lestria's tanks and carrier.
void AddKorvathAttacks(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    CAircraftMission& enemyCas =
        b.Flight({"Essan", "Granit", "ENEMY", "Korvath", "CAS", "2", "SovietBomber", "Rockets",
                  "Essan_Steppe", "5", "NORMAL", "44", "1200"});
    MB::TakeOff(enemyCas, p.karsk, false);
    Leg(enemyCas, Along(p.karsk, p.castelvair, 0.5, -4000), 1200, 210, "WAYPOINT");
    // The objective is 30% out from Castelvair, between the friendly tanks' waypoints at 25% and
    // 45%.
    Leg(enemyCas, Along(p.vostrovo, p.castelvair, 0.7), 300, 220, "OBJECTIVE_POINT", true);
    MB::Land(enemyCas, p.karsk);
    enemyCas.ObjectiveMission = m.tanks;

    CAircraftMission& enemyAntiShip =
        b.Flight({"Essan", "Basalte", "ENEMY", "Korvath", "ANTI_SHIP", "2", "SovietBomber",
                  "AntiShip", "Essan_Steppe", "5", "NORMAL", "48", "1800"});
    // Starts 20 km east and 10 km south of the convoy, heading from the convoy towards the fleet.
    MB::StartInAir(enemyAntiShip, p.convoy.x + 20000, p.convoy.y - 10000, 3000,
                   Course(p.convoy, p.fleet), 230);
    Leg(enemyAntiShip, Along(p.convoy, p.fleet, 0.6, 8000), 600, 230, "WAYPOINT");
    Leg(enemyAntiShip, p.fleet, 200, 240, "OBJECTIVE_POINT", true);
    MB::Land(enemyAntiShip, p.veltrava);
    enemyAntiShip.ObjectiveMission = m.carrier;
    // Stored for the carrier's fleet CAP, which AddPatrolsAndCarrierFlights creates afterwards.
    m.enemyAntiShip = &enemyAntiShip;
}

// Returns a starting place whose heading text is the bearing to `towards`.
PlacePoint Heading(const PlacePoint& at, const PlacePoint& towards) {
    return {at.x, at.y, std::to_string(Course(at, towards))};
}

// Tanks, convoys and air defence on both sides of the front.
void AddLandUnits(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    // The type and texture entries must match DemoGroundObjects. The tanks head from Castelvair
    // towards Vostrovo and stop at the 45% attack position.
    CGroundMission& tanks = b.Unit(
        {"Tarask", "1er escadron de chars", "FRIENDLY", "Lestria", "4", "USTank", "Tarask_Olive"},
        Heading(p.castelvair, p.vostrovo), 8);
    Leg(tanks, Along(p.castelvair, p.vostrovo, 0.25), 0, 8, "WAYPOINT");
    Leg(tanks, Along(p.castelvair, p.vostrovo, 0.45), 0, 6, "ATTACK_POSITION");
    m.tanks = &tanks;
    CGroundMission& supply = b.Unit({"Lorvan", "Convoi de ravitaillement", "FRIENDLY", "Lestria",
                                     "6", "TruckConvoy", "Lorvan_Olive"},
                                    Heading(p.valcombe, p.orleArea), 12);
    Leg(supply, Along(p.valcombe, p.orleArea, 0.5, 2000), 0, 12, "WAYPOINT");
    Leg(supply, p.orleArea, 0, 10, "WAYPOINT");
    // The SAM battery sits 3.5 km east and 2.5 km south of the Sainte-Orle area.
    const PlacePoint battery = Offset(p.orleArea, 3500, -2500);
    CGroundMission& sam = b.Unit({"Sarnet", "Batterie Sarnet de Sainte-Orle", "FRIENDLY", "Lestria",
                                  "4", "USAD", "Sarnet_Olive", true},
                                 battery, 0);
    // A single leg on the battery's own position keeps it there.
    Leg(sam, battery, 0, 0, "DEFEND_POSITION");
    // The name literal is split so the escape does not absorb the following 'e', which is a hex
    // digit.
    CGroundMission& enemyTanks = b.Unit({"Tarask",
                                         "Colonne blind\xE9"
                                         "e de Vostrovo",
                                         "ENEMY", "Korvath", "4", "SovietTank", "Tarask_Steppe"},
                                        Heading(p.vostrovo, p.castelvair), 7);
    Leg(enemyTanks, Along(p.vostrovo, p.castelvair, 0.3), 0, 7, "WAYPOINT");
    // The ambush is at p.front, where the friendly CAS objective also lies.
    Leg(enemyTanks, p.front, 0, 5, "AMBUSH");
    m.enemyTanks = &enemyTanks;
    CGroundMission& trucks = b.Unit(
        {"Lorvan", "Convoi korvathe", "ENEMY", "Korvath", "6", "TruckConvoy", "Lorvan_Sable"},
        Heading(p.hrasnad, p.drakov), 12);
    Leg(trucks, Along(p.hrasnad, p.drakov, 0.4), 0, 12, "WAYPOINT");
    Leg(trucks, p.drakov, 0, 10, "WAYPOINT");
    m.trucks = &trucks;
    // The flak sits 2.5 km west and 2 km north of the Drakov runway.
    const PlacePoint guns = Offset(p.drakov, -2500, 2000);
    CGroundMission& flak = b.Unit({"Flakvel", "Batterie Flakvel de Drakov", "ENEMY", "Korvath", "3",
                                   "SovietAD", "Flakvel_Gris", true},
                                  guns, 0);
    Leg(flak, guns, 0, 0, "DEFEND_POSITION");
}

// Lestria's carrier group off the coast, Korvath's convoy and its escort in the north.
void AddNavalUnits(MissionBuilder& b, const ValmeriePlaces& p, RichMissions& m) {
    // The carrier starts at p.fleet and steams north: first 15 km, then 30 km out with a 6 km
    // drift west.
    CGroundMission& carrier =
        b.Unit({"Albatrane", "Groupe a\xE9ronaval Albatrane", "FRIENDLY", "Lestria", "1", "Single",
                "Albatrane_Gris", false, true, true},
               p.fleet, 12);
    Leg(carrier, Offset(p.fleet, 0, 15000), 0, 12, "WAYPOINT");
    Leg(carrier, Offset(p.fleet, -6000, 30000), 0, 12, "WAYPOINT");
    m.carrier = &carrier;
    // The frigates start 3 km west and 2 km north of the carrier and run parallel to its first
    // leg.
    CGroundMission& frigates = b.Unit({"Brisant", "Escorte Brisant", "FRIENDLY", "Lestria", "2",
                                       "ShipConvoy", "Brisant_Gris", false, true, false},
                                      Offset(p.fleet, -3000, 2000), 12);
    Leg(frigates, Offset(p.fleet, -3000, 17000), 0, 12, "WAYPOINT");
    CGroundMission& cargo = b.Unit({"Kelvoran", "Convoi de Velkahaven", "ENEMY", "Korvath", "3",
                                    "ShipConvoy", "Kelvoran_Noir", false, true, false},
                                   {p.convoy.x, p.convoy.y, "180"}, 7);
    Leg(cargo, Offset(p.convoy, 0, -15000), 0, 7, "WAYPOINT");
    Leg(cargo, Offset(p.convoy, 4000, -30000), 0, 7, "WAYPOINT");
    m.cargo = &cargo;
    CGroundMission& patrol = b.Unit({"Sterne", "Patrouille Sterne", "ENEMY", "Korvath", "2",
                                     "ShipConvoy", "Sterne_Gris", false, true, false},
                                    {p.convoy.x + 3000, p.convoy.y - 3000, "180"}, 12);
    Leg(patrol, Offset(p.convoy, 3000, -20000), 0, 12, "WAYPOINT");
}

} // namespace

std::string DemoMissions::Rich(const TheaterBuilder& valmerie) {
    MissionBuilder b(valmerie);
    SetUpRichMission(b.Doc());
    const ValmeriePlaces places(b);
    RichMissions m;
    // Made in the order in which they aim at each other, then arranged as a designer lists
    // them.
    AddLandUnits(b, places, m);
    AddNavalUnits(b, places, m);
    AddStrikePackage(b, places, m);
    AddKorvathAttacks(b, places, m);
    AddPatrolsAndCarrierFlights(b, places, m);
    AddKorvathRaid(b, places, m);
    AddFrontFlights(b, places, m);
    // This link is set here because the raid is created after the patrol, so m.raid was still null
    // when AddPatrolsAndCarrierFlights ran.
    m.cap->ObjectiveMission = m.raid; // the patrol is there to meet the raid
    // Called only after every ObjectiveMission link has been set.
    b.Arrange();
    // The player leads the Belvix strike.
    b.Doc().SetPlayerFlight(m.strike);
    return b.Text();
}

namespace {

// Unlike the rich mission, only header and weather values are set.
void SetUpSmallMission(MissionModel& doc) {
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
}

// A friendly convoy off Havnsund and the enemy patrol boats coming for it; returns the boats.
CGroundMission& AddShips(MissionBuilder& b, const PlacePoint& home, const PlacePoint& raiders) {
    // The friendly convoy heads 300 and moves 12 km west and 6 km north.
    CGroundMission& convoy = b.Unit({"Kelvoran", "Convoi de Havnsund", "FRIENDLY", "Tavelland", "2",
                                     "ShipConvoy", "Kelvoran_Rouge", false, true, false},
                                    {home.x, home.y, "300"}, 7);
    Leg(convoy, Offset(home, -12000, 6000), 0, 7, "WAYPOINT");
    CGroundMission& boats = b.Unit({"Sterne", "Patrouille de Morvane", "ENEMY", "Morvane", "2",
                                    "ShipConvoy", "Sterne_Morv", false, true, false},
                                   {raiders.x, raiders.y, "120"}, 14);
    // The boats advance to 30% and then 60% of the way towards the convoy's start point.
    Leg(boats, Along(raiders, home, 0.3), 0, 14, "WAYPOINT");
    Leg(boats, Along(raiders, home, 0.6), 0, 14, "WAYPOINT");
    return boats;
}

} // namespace

std::string DemoMissions::Small(const TheaterBuilder& ostrande) {
    MissionBuilder b(ostrande);
    SetUpSmallMission(b.Doc());
    const PlacePoint lindvaren = b.Runway("Base a\xE9rienne de Lindvaren");
    const PlacePoint gravik = b.Runway("A\xE9rodrome de Gr\xE5vik");
    const PlacePoint karrow = b.Runway("Base a\xE9rienne de Karrow");
    const PlacePoint havnsund = b.Area("Havnsund");
    const PlacePoint raiders = b.Sea(0.45, 0.90);
    // home is a second Sea point where the friendly convoy starts.
    CGroundMission& boats = AddShips(b, b.Sea(0.86, 0.60), raiders);

    CAircraftMission& cap =
        b.Flight({"Ardane", "Falke", "FRIENDLY", "Tavelland", "CAP", "2", "USFighter",
                  "AirSuperiority", "Ardane_Tav", "6", "NORMAL", "330"});
    MB::TakeOff(cap, lindvaren, false);
    // The CAP flies a triangle around Havnsund: 10 km west and 8 km north, 10 km east and 8 km
    // north, then 6 km south.
    Leg(cap, Offset(havnsund, -10000, 8000), 5000, 220, "WAYPOINT");
    Leg(cap, Offset(havnsund, 10000, 8000), 5000, 220, "WAYPOINT");
    Leg(cap, Offset(havnsund, 0, -6000), 5000, 220, "WAYPOINT");
    MB::Land(cap, lindvaren);

    CAircraftMission& sweep =
        b.Flight({"Dravik", "Ulv", "ENEMY", "Morvane", "SWEEP", "2", "SovietFighter",
                  "Interception", "Dravik_Morv", "8", "NORMAL", "14", "240"});
    // The sweep starts 5 km north of Karrow, heading for Havnsund.
    MB::StartInAir(sweep, karrow.x, karrow.y + 5000, 4500, Course(karrow, havnsund), 240);
    Leg(sweep, Along(karrow, havnsund, 0.6, 5000), 5000, 240, "WAYPOINT");
    Leg(sweep, Along(havnsund, karrow, 0.2, -5000), 5000, 240, "WAYPOINT");
    MB::Land(sweep, karrow);

    CAircraftMission& strike =
        b.Flight({"Belvix", "Orm", "FRIENDLY", "Tavelland", "ANTI_SHIP", "2", "USBomber",
                  "AntiShip", "Belvix_Tav", "6", "NORMAL", "336", "600"});
    MB::TakeOff(strike, gravik, false);
    Leg(strike, Along(gravik, raiders, 0.5, 6000), 1500, 220, "WAYPOINT");
    // The initial point is 15% back from the raiders' start towards gravik. The attack itself is
    // flown at 150 m.
    Leg(strike, Along(raiders, gravik, 0.15), 300, 240, "INITIAL_POINT");
    Leg(strike, raiders, 150, 250, "OBJECTIVE_POINT", true);
    MB::Land(strike, gravik);

    // The two fighter flights target each other, which is only possible once both exist.
    cap.ObjectiveMission = &sweep;
    sweep.ObjectiveMission = &cap;
    strike.ObjectiveMission = &boats;
    b.Arrange();
    // The player leads the Tavelland CAP.
    b.Doc().SetPlayerFlight(&cap);
    return b.Text();
}
