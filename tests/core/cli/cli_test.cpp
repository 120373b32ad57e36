// Runs cartaval-cli as a user would and checks files, messages and exit codes.
#include "clirunner.h"
#include "msntext.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// The mission has one flight numbered 004, a name that begins with a Windows-1252 byte, and no
// objective (ObjectiveID=0). The literal is split after "\xC9" because otherwise the hex escape
// would swallow the letter "c" that follows.
const std::string kMission =
    Crlf({"[MissionHeader]", "MissionMap=Normandie", "", "[MissionData]", "PlayerMissionID=1", "",
          "[AircraftMission004]",
          "Name=\xC9"
          "clair",
          "AircraftType=F-8", "MissionType=CAS", "ObjectiveID=0", "Waypoint[01].Position=1,2,3"});

} // namespace

// Rewriting renumbers the flight to 001 and puts AircraftType before Name, while the name keeps
// its Windows-1252 byte in the file.
TEST(Cli, RewriteWritesTheFileAndPrintsMessages) {
    TempDir dir;
    const auto in = dir.Write("in.msn", kMission);
    const auto out = dir.Path() / "out.msn";
    const CliRun r = RunCli(dir, "rewrite " + Q(in) + " -o " + Q(out));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string written = Slurp(out);
    EXPECT_NE(written.find("[AircraftMission001]\r\nAircraftType=F-8\r\nName=\xC9"
                           "clair\r\n"),
              std::string::npos);
    // 5044 on open, 5069 on save, the accented name in UTF-8.
    EXPECT_EQ(r.err, "5044: La cible de la mission CAS \xC3\x89"
                     "clair (1 x F-8) n'est pas "
                     "sp\xC3\xA9"
                     "cifi\xC3\xA9"
                     "e dans le fichier.\n"
                     "5069: L'objectif de la mission \xC3\x89"
                     "clair (1 x F-8) n'existe pas.\n"
                     "Veuillez v\xC3\xA9rifier la cible de la mission sur son Waypoint Objectif.\n"
                     "Toutefois, l'enregistrement de la mission continue.\n");
    // Rewriting the output again changes nothing.
    const auto again = dir.Path() / "again.msn";
    // The output read back and written again gives the same bytes.
    EXPECT_EQ(RunCli(dir, "rewrite " + Q(out) + " -o " + Q(again)).exitCode, 0);
    EXPECT_EQ(Slurp(again), written);
}

TEST(Cli, RewriteFailsCleanly) {
    TempDir dir;
    const auto in = dir.Write("in.msn", kMission);
    const CliRun missing =
        RunCli(dir, "rewrite " + Q(dir.Path() / "nope.msn") + " -o " + Q(dir.Path() / "out.msn"));
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("nope.msn"), std::string::npos);
    // A missing input leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.msn"));

    const CliRun unwritable =
        RunCli(dir, "rewrite " + Q(in) + " -o " + Q(dir.Path() / "no/dir/out.msn"));
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_FALSE(unwritable.err.empty());

    // An existing output that cannot be replaced stays as it was, with no temporary left over.
    std::filesystem::create_directory(dir.Path() / "taken.msn");
    // A folder where the output should go cannot be replaced by a file.
    EXPECT_NE(RunCli(dir, "rewrite " + Q(in) + " -o " + Q(dir.Path() / "taken.msn")).exitCode, 0);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 4u); // in.msn, taken.msn, stdout.txt, stderr.txt

    // A missing -o and an unknown command are usage errors, with exit code 2; the other failures
    // above only need a nonzero code.
    EXPECT_EQ(RunCli(dir, "rewrite " + Q(in)).exitCode, 2);
    EXPECT_EQ(RunCli(dir, "frobnicate").exitCode, 2);
}

// The summary gives the theater, the client flight, each ground mission's side and type, and the
// client's waypoint count.
TEST(Cli, InfoSummarisesTheMission) {
    TempDir dir;
    const auto in = dir.Write(
        "in.msn",
        kMission + Crlf({"", "[GroundMission001]", "GroundObjectType=T-55", "Alignment=ENEMY"}));
    const CliRun r = RunCli(dir, "info " + Q(in));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Theater: Normandie"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Client flight: AircraftMission 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GroundMission 1: ground, side ENEMY, type T-55"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("1 waypoint(s) [client]"), std::string::npos) << r.out;
}
