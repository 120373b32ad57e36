// cartaval-cli routes: the map's route labels for a whole file, checked line by line.
#include "clirunner.h"
#include "msntext.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// A flight that takes off, meets a leg at speed 0 and lands, then a ground unit.
const std::string kRoutes = Crlf({
    "[MissionHeader]",
    "MissionMap=Normandie",
    "",
    "[AircraftMission001]",
    "Name=\xC9lan",
    "Size=2",
    "AircraftType=F-8",
    "Speed=100",
    "StartTime=3600",
    "Position=0,0,0",
    "Waypoint[01].Position=300,400,0",
    "Waypoint[01].Speed=200",
    "Waypoint[01].Command=TAKEOFF",
    "Waypoint[02].Position=3000,4000,500",
    "Waypoint[02].Speed=0",
    "Waypoint[02].Command=FLY",
    "Waypoint[03].Position=3000,10000,500",
    "Waypoint[03].Speed=50",
    "Waypoint[03].Command=FLY",
    "Waypoint[04].Position=3000,13000,0",
    "Waypoint[04].Speed=50",
    "Waypoint[04].Command=LAND_LINEUP",
    "Waypoint[05].Position=3000,13100.5,0",
    "Waypoint[05].Speed=50",
    "Waypoint[05].Command=LAND_TOUCHDOWN",
    "Waypoint[06].Position=3000,16100.5,0",
    "Waypoint[06].Command=FLY",
    "",
    "[GroundMission001]",
    "Name=Convoi",
    "GroundObjectType=T-55",
    "Speed=10",
    "Position=1000,1000,0",
    "Waypoint[01].Position=1000,1600.25,0",
    "Waypoint[01].Command=MOVE",
});

} // namespace

// Distances are horizontal: leg 1 is 500 from 0,0 to 300,400; leg 2 runs from the mission Position
// 0,0 to 3000,4000, giving 5000 although it climbs 500; leg 4 gives 3000 while descending 500; leg
// 5 is 13100.5 - 13000 = 100.5.
TEST(RoutesCli, WritesEveryLegAsTheMapLabelsIt) {
    TempDir dir;
    const auto in = dir.Write("in.msn", kRoutes);
    // With no --distance-unit the label column is in metres; each row is waypoint number, command,
    // distance in metres, label and clock, separated by tabs.
    const CliRun metres = RunCli(dir, "routes " + Q(in));
    EXPECT_EQ(metres.exitCode, 0) << metres.err;
    // The 62 s of the landing legs is 3000/50 + 100.5/50 = 62.01. The convoy has no StartTime, and
    // 600.25 m at speed 10 is about 60 s, shown as 0h01.
    EXPECT_EQ(metres.err, "");
    // The leg after take-off runs from the mission; the landing legs add 62 s to the clock
    // unlabelled; the leg flown at speed 0 adds nothing.
    EXPECT_EQ(metres.out, "mission\t\xC3\x89lan (2 x F-8)\n"
                          "1\tTAKEOFF\t500.000\t500.000 m\xC3\xA8tre\t\n"
                          "2\tFLY\t5000.000\t5000.000 m\xC3\xA8tre\t1h00\n"
                          "3\tFLY\t6000.000\t6000.000 m\xC3\xA8tre\t\n"
                          "4\tLAND_LINEUP\t3000.000\t\t\n"
                          "5\tLAND_TOUCHDOWN\t100.500\t\t\n"
                          "6\tFLY\t3000.000\t3000.000 m\xC3\xA8tre\t1h02\n"
                          "mission\tConvoi (1 x T-55)\n"
                          "1\tMOVE\t600.250\t600.250 m\xC3\xA8tre\t0h01\n");

    // Unit 3 converts only the label: 5000 m / 1852 = 2.6998, printed 2.700, while the metre
    // column stays 5000.000.
    const CliRun miles = RunCli(dir, "routes --distance-unit 3 " + Q(in));
    EXPECT_EQ(miles.exitCode, 0) << miles.err;
    EXPECT_NE(miles.out.find("2\tFLY\t5000.000\t2.700 mile nautique international\t1h00\n"),
              std::string::npos)
        << miles.out;
}

// Exit code 2 marks a bad command line, and 1 a command that could not be carried out.
TEST(RoutesCli, RefusesWhatItCannotDo) {
    TempDir dir;
    const auto in = dir.Write("in.msn", kRoutes);
    // Refused: no file, unit 4 past the third, 2x not wholly a number, a missing value, two files;
    // the option may follow the file.
    EXPECT_EQ(RunCli(dir, "routes").exitCode, 2);
    EXPECT_EQ(RunCli(dir, "routes " + Q(in) + " --distance-unit 4").exitCode, 2);
    EXPECT_EQ(RunCli(dir, "routes " + Q(in) + " --distance-unit 2x").exitCode, 2);
    EXPECT_EQ(RunCli(dir, "routes " + Q(in) + " --distance-unit").exitCode, 2);
    EXPECT_EQ(RunCli(dir, "routes " + Q(in) + " " + Q(in)).exitCode, 2);
    // A file that cannot be read is named on stderr and leaves stdout empty.
    const CliRun missing = RunCli(dir, "routes " + Q(dir.Path() / "nope.msn"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nope.msn"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");
    // The help text must show the routes syntax.
    EXPECT_NE(RunCli(dir, "--help").out.find("routes MISSION.msn [--distance-unit N]"),
              std::string::npos);
}
