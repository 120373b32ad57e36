/*
 * Tests how an air mission section is read from mission text and written back, and how the mission
 * model links missions to the missions they aim at. Single sections are read through ReadFlight,
 * which hands a body to CAircraftMission::Read as if it followed a section header. Whole documents
 * go through Open, which repeats the editor's order of a fresh mission, reading the text, then
 * resolving the player flight and the objectives. Writing is checked through SectionText for one
 * mission and through BuildMissionText for the document. BuildMissionText also renumbers
 * objectives and reports problems to a RecordingPrompter.
 */
#include "ids/bitmapids.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "mission/position.h"
#include "msntext.h"
#include "recordingprompter.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

CAircraftMission ReadFlight(const std::string& body) {
    CAircraftMission m;
    // The leading line end places the body where it would sit just after a section header line.
    const std::string raw = "\r\n" + body;
    const SectionBody owned(raw);
    m.Read(owned.View());
    return m;
}

// Opens `text` as the editor does after a successful theater check.
void Open(MissionModel& doc, const std::string& text, RecordingPrompter& p) {
    // Each step works on what the one before it left: the missions must be read before the player
    // flight and the objectives can be resolved against them.
    doc.NewMission();
    doc.ReadMissionText(text);
    doc.ResolvePlayerFlight();
    doc.ResolveObjectives(p);
}

// `number` is used as written, so "004" gives the header "[AircraftMission004]".
std::string Flight(const char* number, const char* name, const char* type, const char* objective) {
    return Crlf({std::string("[AircraftMission") + number + "]", std::string("Name=") + name,
                 std::string("MissionType=") + type, std::string("ObjectiveID=") + objective, ""});
}

} // namespace

// Keys match without regard to case, as "name" and "aircraftnumber" show. "ObjectiveID= 4x" reads
// as 4, so the number read skips leading space and stops at the first non-digit. Keys missing from
// the body keep their defaults, such as "Single" and "80". The icon is derived from
// Alignment=FRIENDLY while reading.
TEST(AirMission, ReadsEveryKeyAndKeepsDefaultsForMissingOnes) {
    const CAircraftMission m =
        ReadFlight(Crlf({"AircraftType=F-4E", "name=Alpha", "Alignment=FRIENDLY",
                         "Position=1.5,2.5", "MissionType=CAP", "Loadout=AA", "aircraftnumber=12",
                         "SquadronMarking=VF-1", "TargetArea=T", "ObjectiveID= 4x"}));
    EXPECT_EQ(m.UnitType, "F-4E");
    EXPECT_EQ(m.Name, "Alpha");
    EXPECT_EQ(m.Position, (Point3{1.5, 2.5, 0.0}));
    EXPECT_EQ(m.AircraftNumber, "12");
    EXPECT_EQ(m.TargetArea, "T");
    EXPECT_EQ(m.ObjectiveID, 4);
    EXPECT_EQ(m.FormationType, "Single");
    EXPECT_EQ(m.RatingForSuccess, "80");
    EXPECT_EQ(m.PilotTrainingStandard, "NORMAL");
    EXPECT_EQ(m.CarrierBased, "FALSE");
    EXPECT_EQ(m.StartTime, "0");
    EXPECT_EQ(m.IconId, BitmapId::AircraftFriendly);
}

// Each case is checked through ParsePosition and again through a waypoint's Position key, so both
// paths must agree. In " 4 , x,-2e1", "x" reads as 0 and -2e1 as -20. A fourth part is dropped.
TEST(AirMission, PositionsWithMissingPartsReadAsZero) {
    struct Case {
        const char* value;
        Point3 expected;
    } cases[] = {{"1,2,3", {1, 2, 3}},
                 {"1.5,2.5", {1.5, 2.5, 0}},
                 {"7", {7, 0, 0}},
                 {" 4 , x,-2e1", {4, 0, -20}},
                 {"1,2,3,4", {1, 2, 3}}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePosition(c.value), c.expected) << c.value;
        const CAircraftMission m =
            ReadFlight(std::string("Waypoint[01].Position=") + c.value + "\r\n");
        ASSERT_EQ(m.Waypoints.size(), 1u);
        EXPECT_EQ(m.Waypoints[0]->Position, c.expected) << c.value;
    }
    // No position key at all: the origin.
    EXPECT_EQ(ReadFlight("Waypoint[01].Speed=300\r\n").Waypoints[0]->Position, Point3{});
}

TEST(AirMission, AGapInWaypointNumbersEndsTheList) {
    // Waypoint 04 is dropped because 03 is missing: reading stops at the first absent number, so
    // later waypoints are lost even when present.
    const CAircraftMission m = ReadFlight(Crlf(
        {"Waypoint[01].Position=1,1,1", "Waypoint[01].Speed=200", "Waypoint[02].Position=2,2,2",
         "Waypoint[02].Command=LAND_LINEUP", "Waypoint[04].Position=4,4,4"}));
    ASSERT_EQ(m.Waypoints.size(), 2u);
    EXPECT_EQ(m.Waypoints[0]->Speed, "200");
    EXPECT_EQ(m.Waypoints[1]->Number, 2);
    EXPECT_EQ(m.Waypoints[1]->Command, "LAND_LINEUP");
    // Each waypoint starts empty, so a key it lacks stays empty rather than being carried over
    // from the waypoint before.
    EXPECT_EQ(m.Waypoints[1]->Speed, ""); // not taken from another waypoint
}

// Waypoint tags and keys are matched without regard to case; numbers go on past 99 with
// three digits, as they are written.
TEST(AirMission, WaypointTagsIgnoreCaseAndGoPastNinetyNine) {
    // Waypoint 01 is given once in lower case and once in upper case, and both keys land on the
    // same waypoint. Numbers 02 to 99 use two digits and 100 uses three.
    std::string body = Crlf({"waypoint[01].position=1,2,3", "WAYPOINT[01].SPEED=300"});
    for (int n = 2; n <= 100; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        body += Crlf({"Waypoint[" + number + "].Speed=" + std::to_string(n)});
    }
    const CAircraftMission m = ReadFlight(body);
    ASSERT_EQ(m.Waypoints.size(), 100u);
    EXPECT_EQ(m.Waypoints[0]->Position, (Point3{1, 2, 3}));
    EXPECT_EQ(m.Waypoints[0]->Speed, "300");
    EXPECT_EQ(m.Waypoints[99]->Speed, "100");
    // SectionText writes at least two digits, so waypoint 100 comes out as "Waypoint[100]".
    const std::string out = m.SectionText(1);
    EXPECT_NE(out.find("\r\nWaypoint[100].Speed=100\r\n"), std::string::npos);
}

TEST(AirMission, WaypointIconsFollowSideAndCommand) {
    struct Case {
        const char* alignment;
        const char* command;
        int icon;
    } cases[] = {
        {"ENEMY", "OBJECTIVE_POINT", 225},  {"FRIENDLY", "objective_point", 224},
        {"friendly", "INITIAL_POINT", 223}, {"ENEMY", "INITIAL_POINT", 226},
        {"FRIENDLY", "MARSHAL_POINT", 151}, {"ENEMY", "MARSHAL_POINT", 222},
        {"ENEMY", "TAKEOFF", 156},          {"NEUTRAL", "OBJECTIVE_POINT", 156},
    };
    // Waypoint icons match both side and command without regard to case, so "objective_point" and
    // "friendly" work. TAKEOFF, and any command for a NEUTRAL side, fall to one shared icon.
    for (const auto& c : cases) {
        CWaypoint wp(1);
        wp.Command = c.command;
        wp.UpdateIcon(c.alignment);
        EXPECT_EQ(wp.IconId, c.icon) << c.alignment << ' ' << c.command;
    }
    EXPECT_EQ(ReadFlight("Alignment=ENEMY\r\n").IconId, BitmapId::AircraftEnemy);
    // Sides are compared with case for the mission symbol; anything else looks friendly.
    EXPECT_EQ(ReadFlight("Alignment=enemy\r\n").IconId, BitmapId::AircraftFriendly);
}

// "Strike" in mixed case still writes TargetArea and omits ObjectiveID; ESCORT writes ObjectiveID
// and omits TargetArea. Only one of the two keys appears for each type.
TEST(AirMission, TargetAreaOrObjectiveIsWrittenByMissionType) {
    CAircraftMission strike;
    strike.MissionType = "Strike";
    strike.TargetArea = "Bridge";
    const std::string s = strike.SectionText(1);
    EXPECT_NE(s.find("\r\nTargetArea=Bridge\r\n"), std::string::npos);
    EXPECT_EQ(s.find("ObjectiveID="), std::string::npos);

    CAircraftMission escort;
    escort.MissionType = "ESCORT";
    escort.TargetArea = "Bridge";
    escort.ObjectiveID = 3;
    const std::string e = escort.SectionText(12);
    // rfind with position 0 tests for a prefix. Section number 12 is padded to three digits,
    // giving "[AircraftMission012]".
    EXPECT_EQ(e.rfind("\r\n[AircraftMission012]\r\nAircraftType=\r\nName=\r\n", 0), 0u);
    EXPECT_NE(e.find("\r\nObjectiveID=3\r\n"), std::string::npos);
    EXPECT_EQ(e.find("TargetArea="), std::string::npos);
}

// The expected text fixes the order of every key and each default. Positions are printed with six
// decimals, so 12500.5 becomes "12500.500000". A CAP with no objective set writes ObjectiveID=0.
TEST(AirMission, SectionHasTheFileOrder) {
    CAircraftMission m;
    m.UnitType = "F-8";
    m.Position = {12500.5, -3, 0};
    m.MissionType = "CAP";
    m.AddWaypoint().Command = "TAKEOFF";
    EXPECT_EQ(m.SectionText(1), "\r\n" + Crlf({"[AircraftMission001]",
                                               "AircraftType=F-8",
                                               "Name=",
                                               "Alignment=",
                                               "FormationType=Single",
                                               "Heading=",
                                               "Position=12500.500000,-3.000000,0.000000",
                                               "RandomChance=100",
                                               "Size=1",
                                               "Speed=",
                                               "Nation=",
                                               "Texture=",
                                               "StartTime=0",
                                               "MissionType=CAP",
                                               "ObjectiveID=0",
                                               "Loadout=",
                                               "StartOnGround=",
                                               "CarrierBased=FALSE",
                                               "RatingForSuccess=80",
                                               "PilotTrainingStandard=NORMAL",
                                               "AmmoPercent=100",
                                               "FuelPercent=100",
                                               "AircraftNumber=",
                                               "SquadronMarking=",
                                               "Waypoint[01].Position=0.000000,0.000000,0.000000",
                                               "Waypoint[01].Speed=",
                                               "Waypoint[01].Size=",
                                               "Waypoint[01].Command=TAKEOFF",
                                               "Waypoint[01].Objective="}));
}

// ObjectiveID is the number of the target's own section, recomputed on every save.
TEST(AirMission, ObjectiveFollowsTheListWhenMissionsAreDeleted) {
    // ObjectiveID counts sections from 1: Escort's "3" links to air[2], the third flight. After
    // the first flight is removed, the same target is the second section, so the next save writes
    // 2.
    MissionModel doc;
    RecordingPrompter p;
    Open(doc,
         Flight("001", "One", "CAP", "2") + Flight("002", "Two", "CAP", "3") +
             Flight("003", "Three", "CAP", "2") + Flight("004", "Escort", "ESCORT", "3"),
         p);
    ASSERT_TRUE(p.shown.empty());
    auto air = doc.AirMissions();
    EXPECT_EQ(air[3]->ObjectiveMission, air[2]);
    // The save must finish writing the Escort section, and ObjectiveID stays 3 while nothing has
    // moved.
    EXPECT_NE(BuildMissionText(doc, p).find("Name=Escort\r\n"), std::string::npos);
    EXPECT_EQ(air[3]->ObjectiveID, 3);
    doc.RemoveMission(air[0]);
    BuildMissionText(doc, p);
    EXPECT_EQ(air[3]->ObjectiveID, 2);
    EXPECT_TRUE(p.shown.empty());
}

TEST(AirMission, ALostObjectiveIsReportedOnEverySaveAndOnTheNextOpen) {
    MissionModel doc;
    RecordingPrompter p;
    // The CAP's objective "0" is reported as not specified, and the Escort's "1" links to that
    // CAP.
    Open(doc, Flight("001", "Escorted", "CAP", "0") + Flight("002", "Escort", "ESCORT", "1"), p);
    EXPECT_EQ(p.Ids(), std::vector<int>{StringId::ObjectiveNotSpecified}); // the CAP has none
    p.shown.clear();
    // Removing the CAP leaves the Escort's objective pointing at a mission that is gone.
    doc.RemoveMission(doc.AirMissions()[0]);
    // A flight added since may stand where the deleted one stood: it is no objective.
    auto added = std::make_unique<CAircraftMission>();
    added->MissionType = "STRIKE"; // aims at an area: no objective of its own to report
    doc.AppendMission(std::move(added));
    // Both saves report the lost objective, once each, and the saved text carries ObjectiveID=0.
    const std::string saved = BuildMissionText(doc, p);
    BuildMissionText(doc, p);
    EXPECT_EQ(p.Ids(),
              (std::vector<int>{StringId::ObjectiveLostOnSave, StringId::ObjectiveLostOnSave}));
    EXPECT_EQ(p.shown[0].text.substr(0, 37), "L'objectif de la mission Escort (1 x ");
    EXPECT_NE(saved.find("ObjectiveID=0\r\n"), std::string::npos);

    RecordingPrompter reopened;
    // Reopening the saved text gives exactly one report, for the Escort's unset objective, since
    // the STRIKE reports nothing.
    Open(doc, saved, reopened);
    ASSERT_EQ(reopened.shown.size(), 1u);
    EXPECT_EQ(reopened.shown[0].text, "La cible de la mission ESCORT Escort (1 x ) n'est pas sp\xE9"
                                      "cifi\xE9"
                                      "e dans le fichier.");
}

// CAS and ARMED_RECON look up ground missions, and there is only one of those. CAS's "2" lies
// beyond the list and is reported, while ARMED_RECON's "1" links to the ground mission. SWEEP's -1
// and FERRY's 9 give no report, and FERRY links to nothing.
TEST(AirMission, ObjectiveIndicesBeyondTheirListAreReported) {
    MissionModel doc;
    RecordingPrompter p;
    Open(doc,
         Flight("001", "Cas", "CAS", "2") + Flight("002", "Sweep", "sweep", "-1") +
             Flight("003", "Armed", "ARMED_RECON", "1") + Flight("004", "Ferry", "FERRY", "9") +
             Crlf({"[GroundMission001]", "Name=Tanks"}),
         p);
    EXPECT_EQ(p.Ids(), (std::vector<int>{StringId::ObjectiveMissing, StringId::ObjectiveMissing}));
    EXPECT_EQ(p.shown[0].text, "La cible de la mission CAS Cas (1 x ) n'existe pas.");
    const auto air = doc.AirMissions();
    EXPECT_EQ(air[0]->ObjectiveMission, nullptr);
    EXPECT_EQ(air[2]->ObjectiveMission, doc.GroundMissions()[0]);
    EXPECT_EQ(air[3]->ObjectiveMission, nullptr);
}

// Random positions made of digits, points, signs, commas, exponents and spaces: each part is
// what AtoF makes of the text between its commas, bit for bit, however the position is read.
TEST(AirMission, PositionsReadAsTheirPartsOneByOne) {
    // Splits on the first two commas only, so z gets the rest of the text: "1,2,3,4" gives z from
    // "3,4", and AtoF stops at the comma there.
    const auto reference = [](std::string_view value) {
        double xyz[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const size_t comma = i < 2 ? value.find(',') : std::string_view::npos;
            xyz[i] = text::AtoF(value.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            value.remove_prefix(comma + 1);
        }
        return Point3{xyz[0], xyz[1], xyz[2]};
    };
    const std::string pieces[] = {"0", "7", "123456", "000000", ".",           "-", "+",
                                  ",", "e", "1e3",    " ",      "99999999999", "5", "x"};
    // A fixed seed makes the 100000 rounds the same on every run, so any failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 100000; ++round) {
        std::string value;
        // Values have zero to eleven pieces, so the empty text and lone signs, points or commas
        // are all covered.
        for (int n = static_cast<int>(rng() % 12); n > 0; --n)
            value += pieces[rng() % std::size(pieces)];
        const Point3 got = ParsePosition(value);
        const Point3 expected = reference(value);
        // memcmp compares bit patterns, so a difference such as -0.0 against 0.0 fails here where
        // == would pass.
        ASSERT_EQ(std::memcmp(&got.x, &expected.x, sizeof got.x), 0) << value;
        ASSERT_EQ(std::memcmp(&got.y, &expected.y, sizeof got.y), 0) << value;
        ASSERT_EQ(std::memcmp(&got.z, &expected.z, sizeof got.z), 0) << value;
    }
}
