/*
 * Checks how MissionModel reads mission text section by section and how BuildMissionText writes it
 * back. The cases cover file order and renumbering of missions, case-sensitive section names,
 * lookup of a section token at its first occurrence, and the limit on repeated sections. They also
 * cover stable rewriting, agreement of the one-pass lookup in ReadMissionText with a reference
 * reading of one section at a time, and Clone copying a whole mission section. Write renders a
 * model through a RecordingPrompter so that prompts raised while writing are collected rather than
 * shown.
 */
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "missionroundtrip.h"
#include "msntext.h"
#include "recordingprompter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string Write(MissionModel& doc) {
    RecordingPrompter p;
    return BuildMissionText(doc, p);
}

// The straightforward reading: every section looked up on its own.
void ParseOneByOne(MissionModel& doc, std::string_view text) {
    // The reference reading starts after the first "[" anywhere, so text before it is skipped, and
    // a text with no "[" reads nothing.
    size_t start = text.find('[');
    if (start == std::string_view::npos)
        return;
    // A name runs to the next "]\r\n", so "Odd]name" counts as one name. ReadSection gets that
    // name and the whole text, and it finds the section's body itself.
    for (++start;;) {
        const size_t close = text.find("]\r\n", start);
        if (close == std::string_view::npos)
            return;
        ReadSection(doc, text.substr(start, close - start), text);
        // The next name starts after "\r\n[". For "[A]\r\n\r\n[B]", close is 2, the search from 3
        // finds "\r\n[" at 5, and start becomes 8, which is "B".
        const size_t next = text.find("\r\n[", close + 1);
        if (next == std::string_view::npos)
            return;
        start = next + 3;
    }
}

} // namespace

TEST(MissionText, MissionsKeepFileOrderAndAreRenumbered) {
    MissionModel doc;
    // Missions are stored in file order, not by their numbers (005, 009, 002). The writer numbers
    // aircraft and ground missions separately from 001 and writes the type key before Name.
    doc.ReadMissionText(Crlf({"[AircraftMission005]", "Name=Five", "", "[GroundMission009]",
                              "Name=Tanks", "", "[AircraftMission002]", "Name=Two"}));
    ASSERT_EQ(doc.Missions.size(), 3u);
    EXPECT_EQ(doc.Missions[0]->Name, "Five");
    EXPECT_EQ(doc.Missions[2]->Name, "Two");
    const std::string out = Write(doc);
    const size_t a1 = out.find("[AircraftMission001]\r\nAircraftType=\r\nName=Five");
    const size_t g1 = out.find("[GroundMission001]\r\nGroundObjectType=\r\nName=Tanks");
    const size_t a2 = out.find("[AircraftMission002]\r\nAircraftType=\r\nName=Two");
    // npos is the largest size_t, so this chain of comparisons fails if any of the three sections
    // is missing.
    EXPECT_TRUE(a1 < g1 && g1 < a2 && a2 != std::string::npos) << out;
}

TEST(MissionText, TextsWithoutSectionsLeaveTheMissionEmpty) {
    // Section names must match exactly and end in CR LF. Bare LF line ends, a header with no line
    // end, and names in another case all leave the header unread and create no missions.
    for (const std::string& text :
         {std::string("no sections at all\r\nName=x\r\n"),
          std::string("[MissionHeader]\nMissionMap=Normandie\n"), std::string("[MissionHeader]"),
          Crlf({"[aircraftmission001]", "Name=x", "", "[GROUNDMISSION001]", "Name=y", "",
                "[missionheader]", "MissionMap=Normandie"})}) {
        MissionModel doc;
        doc.ReadMissionText(text);
        EXPECT_EQ(doc.Header.MissionMap, "") << text;
        EXPECT_TRUE(doc.Missions.empty());
    }
}

TEST(MissionText, CommentBeforeTheFirstSectionDoesNotMatter) {
    MissionModel doc;
    // Lines before the first section are ignored, even one that looks like a header key.
    doc.ReadMissionText("// anything = here\r\nMissionMap=Wrong\r\n[MissionHeader]\r\n"
                        "MissionMap=Normandie\r\n");
    EXPECT_EQ(doc.Header.MissionMap, "Normandie");
}

// A header is found by the first occurrence of its token, wherever it stands.
TEST(MissionText, SectionTokenIsFoundAtItsFirstOccurrence) {
    MissionModel doc;
    // The first "[Weather]" stands inside a mission's Name value, so the weather body is read from
    // there and gives FogAmount=1. The second AircraftMission001 header also reads the first
    // mission's body.
    doc.ReadMissionText(
        Crlf({"[AircraftMission001]", "Name=see [Weather]", "FogAmount=1", "", "[Weather]",
              "FogAmount=3", "", "[AircraftMission001]", "Name=Second"}));
    EXPECT_EQ(doc.Weather.FogAmount, "1");
    ASSERT_EQ(doc.Missions.size(), 2u);
    EXPECT_EQ(doc.Missions[1]->Name, "see [Weather]"); // both read the first body
}

// Copies of a header all read the first body, so a small text made of one long mission and
// many copies of its header would cost far more than it holds: reading stops before that.
TEST(MissionText, RepeatedSectionsStopReadingBeforeTheyCostTooMuch) {
    // A single aircraft mission with 400 waypoints; tags are padded to two digits, giving
    // Waypoint[09] and then Waypoint[10] up to Waypoint[400].
    std::string flight = Crlf({"[AircraftMission001]", "Name=Long"});
    for (int i = 1; i <= 400; ++i) {
        const std::string wp =
            "Waypoint[" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "].";
        flight += Crlf({wp + "Position=1000.000000,2000.000000,3000.000000", wp + "Speed=250",
                        wp + "Size=1", wp + "Command=NONE", wp + "Objective=FALSE"});
    }
    // Each copy is an empty header that would reread the large first body.
    const std::string copy = "\r\n[AircraftMission001]\r\n";
    const std::string weather = Crlf({"", "[Weather]", "FogAmount=4"});
    struct Case {
        int copies;
        bool complete;
    } cases[] = {{3, true}, {1000, false}};
    for (const Case& c : cases) {
        std::string text = flight;
        for (int i = 0; i < c.copies; ++i)
            text += copy;
        text += weather;
        MissionModel doc;
        const ParseOutcome outcome = doc.ReadMissionText(text);
        EXPECT_EQ(outcome.complete, c.complete) << c.copies;
        if (c.complete) {
            EXPECT_EQ(doc.Missions.size(), 4u);
            EXPECT_EQ(doc.Weather.FogAmount, "4");
            continue;
        }
        // stoppedAt names the repeated section. The [Weather] after the copies is never reached,
        // so FogAmount keeps its default.
        EXPECT_EQ(outcome.stoppedAt, "AircraftMission001");
        // Four times the text plus 1 MiB of bodies and of missions and waypoints made: a few
        // copies, never all of them.
        EXPECT_GT(doc.Missions.size(), 5u);
        EXPECT_LT(doc.Missions.size(), 200u);
        EXPECT_EQ(doc.Missions[0]->Waypoints.size(), 400u);
        EXPECT_EQ(doc.Weather.FogAmount, "");
        // ReportIncompleteRead shows exactly one message through the prompter; only its first 30
        // bytes, in Windows-1252, are compared.
        RecordingPrompter p;
        ReportIncompleteRead(outcome, p);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].text.substr(0, 30), "Le fichier r\xE9p\xE8te trop de fois");
    }
}

TEST(MissionText, WrittenFilesAreStable) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[MissionHeader]",
                              "MissionMap=Normandie",
                              "",
                              "[MissionData]",
                              "PlayerMissionID=2",
                              "",
                              "[AircraftMission007]",
                              "Name=A",
                              "MissionType=ESCORT",
                              "ObjectiveID=2",
                              "Waypoint[01].Position=1,2,3",
                              "Waypoint[01].Command=TAKEOFF",
                              "",
                              "[AircraftMission009]",
                              "Name=B",
                              "MissionType=STRIKE",
                              "TargetArea=Bridge",
                              "",
                              "[GroundMission004]",
                              "Name=G",
                              "Position=5,6,7"}));
    // The player flight and the objectives are resolved before writing. Reopen writes what it
    // reads, so equal text means one more read and write changes nothing.
    RecordingPrompter p;
    doc.ResolvePlayerFlight();
    doc.ResolveObjectives(p);
    const std::string first = BuildMissionText(doc, p);
    EXPECT_EQ(Reopen(first), first);
    EXPECT_NE(first.find("PlayerMissionID=2\r\n"), std::string::npos);
}

// The one-pass section lookup must give what looking up each section on its own gives,
// including duplicate sections, tokens inside values and odd names.
TEST(MissionText, OnePassLookupAgreesWithOneByOneLookup) {
    // Pieces include duplicate headers, a token inside a value, a name containing "]", an
    // unterminated header, a bare "\n[", a stray "]\r\n" and a header followed by text.
    const std::vector<std::string> pieces = {"[AircraftMission001]\r\n",
                                             "[GroundMission001]\r\n",
                                             "[Weather]\r\n",
                                             "[MissionHeader]\r\n",
                                             "Name=[Weather]\r\n",
                                             "Name=x\r\n",
                                             "MissionMap=A\r\n",
                                             "FogAmount=2\r\n",
                                             "\r\n",
                                             "[Odd]name]\r\n",
                                             "Waypoint[01].Speed=3\r\n",
                                             "[GroundMission\r\n",
                                             "\n[",
                                             "]\r\n",
                                             "[AircraftMission001]x\r\n"};
    // The fixed seed makes any failing round repeatable. The two models are compared through their
    // written text, so any difference in what either reading stored shows up.
    std::mt19937 rng(42);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int i = 0; i < 25; ++i)
            text += pieces[rng() % pieces.size()];
        MissionModel fast, slow;
        fast.ReadMissionText(text);
        ParseOneByOne(slow, text);
        ASSERT_EQ(Write(fast), Write(slow)) << "round " << round << ":\n" << text;
    }
}

// The editing dialogs work on a copy: it writes the same section as its original, every field
// and waypoint included, and owns its own waypoints.
TEST(MissionText, ACopyWritesTheSameSectionAsItsOriginal) {
    MissionModel doc;
    doc.ReadMissionText(Crlf({"[AircraftMission001]",
                              "Name=Alpha",
                              "AircraftType=F-8",
                              "Alignment=FRIENDLY",
                              "Nation=Valmerie",
                              "Loadout=CAP",
                              "MissionType=ESCORT",
                              "AircraftNumber=3",
                              "Texture=Gris",
                              "StartTime=120",
                              "Speed=220",
                              "Heading=45",
                              "Size=2",
                              "FormationType=Finger",
                              "RandomChance=50",
                              "SquadronMarking=7",
                              "Position=1,2,3",
                              "Waypoint[01].Position=4,5,6",
                              "Waypoint[01].Command=TAKEOFF",
                              "Waypoint[02].Speed=300",
                              "",
                              "[GroundMission001]",
                              "Name=Convoi",
                              "GroundObjectType=Char",
                              "NavalObject=1",
                              "StaticMission=TRUE",
                              "Waypoint[01].Size=4"}));
    ASSERT_EQ(doc.Missions.size(), 2u);
    for (const auto& m : doc.Missions) {
        // The copy must write the same section text for the same argument and keep its dynamic
        // type. Both input missions have a waypoint 01, so Waypoints[0] exists; different
        // addresses show the copy owns separate waypoint objects.
        const std::unique_ptr<CMission> copy = m->Clone();
        EXPECT_EQ(copy->SectionText(1), m->SectionText(1));
        EXPECT_EQ(typeid(*copy), typeid(*m));
        ASSERT_EQ(copy->Waypoints.size(), m->Waypoints.size());
        EXPECT_NE(copy->Waypoints[0].get(), m->Waypoints[0].get());
    }
}
