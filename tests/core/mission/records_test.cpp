#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "mission/missionmodel.h"
#include "msntext.h"
#include "recordingprompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
std::string Write(MissionModel& doc) {
    RecordingPrompter p;
    return BuildMissionText(doc, p);
}
} // namespace

// The exact bytes of a new mission, comment line in Windows-1252 included.
TEST(Records, NewMissionIsWrittenWithItsDefaults) {
    MissionModel doc;
    const std::string expected = "// ### Mission cr\xE9\xE9"
                                 "e avec l'\xE9"
                                 "diteur \"Le Cartaval\" version \"2006 SR2\". ###\r\n" +
                                 Crlf({"[MissionHeader]",
                                       "AircraftType=",
                                       "MissionMap=",
                                       "MissionType=",
                                       "StartTime=10:30:00",
                                       "StartDate=05/15/1968",
                                       "",
                                       "[MissionData]",
                                       "FriendlyAirActivity=1",
                                       "EnemyAirActivity=1",
                                       "FriendlyAirDefenseActivity=2",
                                       "EnemyAirDefenseActivity=2",
                                       "PlayerMissionID=-1",
                                       "PlayerPositionID=",
                                       "MissionNumber=1234",
                                       "AdjustStartPosition=FALSE",
                                       "AdjustBaseWaypoint=FALSE",
                                       "",
                                       "[Weather]",
                                       "WeatherType=",
                                       "WeatherAlt=",
                                       "WeatherThickness=",
                                       "HasHighLayer=",
                                       "HighLayerAlt=",
                                       "FogAmount=",
                                       "ContrailAlt=",
                                       "StartWindSpeed=",
                                       "StartWindDirection=",
                                       "WindGustingAmount="});
    EXPECT_EQ(Write(doc), expected);
}

TEST(Records, HeaderKeysAreFoundInAnyOrderAndCaseAndWrittenInFixedOrder) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[MissionHeader]", "StartDate=01/02/1970", "missiontype=Cap",
                              "MissionMap=Normandie", "StartTime=08:00:00", "AircraftType=F-4E"}));
    EXPECT_EQ(doc.Header.MissionType, "Cap");
    EXPECT_EQ(doc.Header.MissionMap, "Normandie");
    EXPECT_EQ(doc.Header.Text(),
              Crlf({"[MissionHeader]", "AircraftType=F-4E", "MissionMap=Normandie",
                    "MissionType=Cap", "StartTime=08:00:00", "StartDate=01/02/1970"}));
}

// Keys match only at a line start, spaces are not trimmed, empty values keep defaults.
TEST(Records, KeyLinesAreReadLiterally) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[MissionHeader]", "MissionMap =Ignored", "StartDate=",
                              "xStartTime=11:00:00", "AircraftType= F-8", "MissionType=A=B[c]"}));
    EXPECT_EQ(doc.Header.MissionMap, "");
    EXPECT_EQ(doc.Header.StartDate, "05/15/1968");
    EXPECT_EQ(doc.Header.StartTime, "10:30:00");
    EXPECT_EQ(doc.Header.AircraftType, " F-8");
    EXPECT_EQ(doc.Header.MissionType, "A=B[c]");
}

TEST(Records, WeatherUnderAnotherCapitalisationIsIgnored) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[WEATHER]", "WeatherType=3", "", "[Weather]", "FogAmount=2"}));
    EXPECT_EQ(doc.Weather.WeatherType, "");
    EXPECT_EQ(doc.Weather.FogAmount, "2");
}

// Opening a file without [Weather] keeps the weather of the mission before.
TEST(Records, MissingSectionsKeepWhatTheDocumentHad) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[Weather]", "WeatherType=2", "StartWindSpeed=5"}));
    doc.ReadMissionText(Crlf({"[MissionHeader]", "MissionMap=Normandie"}));
    EXPECT_EQ(doc.Weather.WeatherType, "2");
    EXPECT_EQ(doc.Weather.StartWindSpeed, "5");
    EXPECT_NE(Write(doc).find("\r\n[Weather]\r\nWeatherType=2\r\n"), std::string::npos);
}

// The last line needs its CR LF; a value runs to the next CR, across a bare LF.
TEST(Records, ValuesEndAtTheNextCarriageReturn) {
    MissionModel doc;
    doc.ReadMissionText("[MissionData]\r\nMissionNumber=77\nx\r\nPlayerPositionID=2");
    EXPECT_EQ(doc.Data.MissionNumber, "77\nx");
    EXPECT_EQ(doc.Data.PlayerPositionID, "");
}

// Where a key may start: after a bare LF in [Weather] and for the four ground-mission keys,
// only after CR LF elsewhere; a body ends before the first LF followed by "[".
TEST(Records, KeyLineStartsAndSectionEndsFollowEachSection) {
    MissionModel doc;
    doc.ReadMissionText("[Weather]\r\nFogAmount=1\nContrailAlt=5\r\n\r\n"
                        "[MissionData]\r\nMissionNumber=7\nPlayerPositionID=5\r\n\r\n"
                        "[GroundMission001]\r\nName=Convoi\nGroundObjectType=Camion\r\n"
                        "Size=2\nNavalObject=TRUE\r\nStaticMission=x\n[y]\r\nCarrier=TRUE\r\n");
    EXPECT_EQ(doc.Weather.FogAmount, "1\nContrailAlt=5");
    EXPECT_EQ(doc.Weather.ContrailAlt, "5");
    EXPECT_EQ(doc.Data.MissionNumber, "7\nPlayerPositionID=5");
    EXPECT_EQ(doc.Data.PlayerPositionID, "");
    ASSERT_EQ(doc.GroundMissions().size(), 1u);
    const CGroundMission& g = *doc.GroundMissions()[0];
    EXPECT_EQ(g.Name, "Convoi\nGroundObjectType=Camion");
    EXPECT_EQ(g.UnitType, "Camion");
    EXPECT_EQ(g.Size, "2\nNavalObject=TRUE");
    EXPECT_EQ(g.NavalObject, 1);
    // The body ends at "\n[y]": the last value has no CR behind it and is not read, and the
    // key after it belongs to no section.
    EXPECT_EQ(g.StaticMission, CGroundMission().StaticMission);
    EXPECT_EQ(g.Carrier, 0);
}

// A key behind a bare LF ("Loadout=x\nObjectiveID=1") is read only in the sections whose keys
// start after LF: weather and the four ground keys. Header, mission data, common and air keys
// need CR LF; the default stays and the key is left inside the value before it.
TEST(Records, KeyBehindABareLineFeedIsReadOnlyWhereItsSectionAllows) {
    using Get = std::function<std::string(const MissionModel&)>;
    const auto flight = [](std::string CAircraftMission::*field) -> Get {
        return [field](const MissionModel& d) {
            return d.AirMissions().empty() ? "<none>" : d.AirMissions()[0]->*field;
        };
    };
    const auto ground = [](std::string CMission::*field) -> Get {
        return [field](const MissionModel& d) {
            return d.GroundMissions().empty() ? "<none>" : d.GroundMissions()[0]->*field;
        };
    };
    const struct Case {
        const char* section;
        const char* key;
        Get get;
        const char* expected;
    } cases[] = {
        {"MissionHeader", "MissionMap", [](const MissionModel& d) { return d.Header.MissionMap; },
         ""},
        {"MissionData", "MissionNumber", [](const MissionModel& d) { return d.Data.MissionNumber; },
         "1234"},
        {"AircraftMission001", "Name", flight(&CAircraftMission::Name), ""},
        {"AircraftMission001", "AircraftType", flight(&CAircraftMission::UnitType), ""},
        {"AircraftMission001", "TargetArea", flight(&CAircraftMission::TargetArea), ""},
        {"AircraftMission001", "SquadronMarking", flight(&CAircraftMission::SquadronMarking), ""},
        {"AircraftMission001", "ObjectiveID",
         [](const MissionModel& d) {
             return d.AirMissions().empty() ? "<none>"
                                            : std::to_string(d.AirMissions()[0]->ObjectiveID);
         },
         "0"},
        {"Weather", "FogAmount", [](const MissionModel& d) { return d.Weather.FogAmount; }, "7"},
        {"GroundMission001", "Name", ground(&CMission::Name), ""},
        {"GroundMission001", "GroundObjectType", ground(&CMission::UnitType), "7"},
        {"GroundMission001", "StaticMission",
         [](const MissionModel& d) {
             return d.GroundMissions().empty() ? "<none>" : d.GroundMissions()[0]->StaticMission;
         },
         "7"},
    };
    for (const Case& c : cases) {
        MissionModel doc;
        doc.ReadMissionText(std::string("[") + c.section + "]\r\nLoadout=x\n" + c.key + "=7\r\n");
        EXPECT_EQ(c.get(doc), c.expected) << c.section << " " << c.key;
    }
}
