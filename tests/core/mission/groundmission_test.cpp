/*
 * Tests how CGroundMission reads and writes a ground or naval unit section. ReadUnit hands a
 * section body to the reader along with a fixed FakeCatalog, which decides the ship and carrier
 * flags when the file gives none. The document test shows that MissionModel passes the catalog set
 * with SetGroundCatalog on to its reader.
 */
#include "ids/bitmapids.h"
#include "mission/groundmission.h"
#include "catalog/groundobjectlookup.h"
#include "mission/missiontext.h"
#include "mission/missionmodel.h"
#include "msntext.h"
#include "text/bytes.h"

#include <gtest/gtest.h>

namespace {

// Knows one ship ("Essex", a carrier) and one patrol boat.
class FakeCatalog final : public GroundObjectLookup {
public:
    // Both names match without regard to case, so "essex" in a file counts too; only Essex is a
    // carrier.
    bool IsShip(std::string_view t) const override {
        return text::EqualsNoCase(t, "Essex") || text::EqualsNoCase(t, "PT-Boat");
    }
    bool IsCarrier(std::string_view t) const override { return text::EqualsNoCase(t, "Essex"); }
};

CGroundMission ReadUnit(const std::string& body) {
    // Static, so one catalog serves every read made by the helper.
    static const FakeCatalog catalog;
    CGroundMission m;
    const std::string raw = "\r\n" + body;
    const SectionBody owned(raw);
    m.Read(owned.View(), catalog);
    return m;
}

} // namespace

// File keys win over the catalog. "true" and "True" set a flag. An empty value or "FALSE" clears
// it even for Essex. "YES" reads as not set, while Carrier, whose key is absent in that case,
// still comes from the catalog. Flags are held as 0 or 1.
TEST(GroundMission, FlagsComeFromTheFileOrElseFromTheCatalog) {
    struct Case {
        std::string body;
        int naval, carrier;
    } cases[] = {
        {"GroundObjectType=essex\r\n", 1, 1},
        {"GroundObjectType=PT-Boat\r\n", 1, 0},
        {"GroundObjectType=T-55\r\n", 0, 0},
        {"GroundObjectType=T-55\r\nNavalObject=true\r\nCarrier=True\r\n", 1, 1},
        {"GroundObjectType=Essex\r\nNavalObject=\r\nCarrier=FALSE\r\n", 0, 0},
        {"GroundObjectType=Essex\r\nNavalObject=YES\r\n", 0, 1},
    };
    for (const auto& c : cases) {
        const CGroundMission m = ReadUnit(c.body);
        EXPECT_EQ(m.NavalObject, c.naval) << c.body;
        EXPECT_EQ(m.Carrier, c.carrier) << c.body;
    }
}

TEST(GroundMission, IsWrittenWithFlagWordsAndWithoutAircraftNumber) {
    // AircraftNumber is read but never written back. The flags are written as TRUE words, one of
    // them taken from the catalog rather than the file. Section number 3 becomes "003", and key
    // order follows the air missions up to StartTime.
    CGroundMission m = ReadUnit(Crlf({"GroundObjectType=Essex", "Name=CV-9", "AircraftNumber=4",
                                      "StaticMission=TRUE", "Waypoint[01].Command=WAYPOINT"}));
    EXPECT_EQ(m.SectionText(3), "\r\n" + Crlf({"[GroundMission003]",
                                               "GroundObjectType=Essex",
                                               "Name=CV-9",
                                               "Alignment=",
                                               "FormationType=Single",
                                               "Heading=",
                                               "Position=0.000000,0.000000,0.000000",
                                               "RandomChance=100",
                                               "Size=1",
                                               "Speed=",
                                               "Nation=",
                                               "Texture=",
                                               "StartTime=0",
                                               "StaticMission=TRUE",
                                               "NavalObject=TRUE",
                                               "Carrier=TRUE",
                                               "Waypoint[01].Position=0.000000,0.000000,0.000000",
                                               "Waypoint[01].Speed=",
                                               "Waypoint[01].Size=",
                                               "Waypoint[01].Command=WAYPOINT",
                                               "Waypoint[01].Objective="}));
}

// The naval flag chooses ship bitmaps over ground ones. Any side other than ENEMY, including
// "Neutral", gets the friendly bitmap. A ground mission's waypoint gets the plain Waypoint bitmap
// even for ATTACK_OBJECT on the enemy side.
TEST(GroundMission, IconsFollowSideAndNavalFlag) {
    EXPECT_EQ(ReadUnit("Alignment=FRIENDLY\r\nNavalObject=TRUE\r\n").IconId,
              BitmapId::ShipFriendly);
    EXPECT_EQ(ReadUnit("Alignment=ENEMY\r\nNavalObject=TRUE\r\n").IconId, BitmapId::ShipEnemy);
    EXPECT_EQ(ReadUnit("Alignment=ENEMY\r\n").IconId, BitmapId::GroundEnemy);
    EXPECT_EQ(ReadUnit("Alignment=FRIENDLY\r\n").IconId, BitmapId::GroundFriendly);
    EXPECT_EQ(ReadUnit("Alignment=Neutral\r\n").IconId, BitmapId::GroundFriendly);
    EXPECT_EQ(
        ReadUnit("Alignment=ENEMY\r\nWaypoint[01].Command=ATTACK_OBJECT\r\n").Waypoints[0]->IconId,
        BitmapId::Waypoint);
}

// The document hands its catalog to the reader.
TEST(GroundMission, DocumentReadsWithItsCatalog) {
    // The catalog is declared before the document, so it outlives every read the document makes.
    const FakeCatalog catalog;
    MissionModel doc;
    doc.SetGroundCatalog(&catalog);
    doc.ReadMissionText(Crlf({"[GroundMission001]", "GroundObjectType=Essex"}));
    ASSERT_EQ(doc.GroundMissions().size(), 1u);
    // The text has no Carrier key, so a value of 1 shows that the catalog was consulted during the
    // read.
    EXPECT_EQ(doc.GroundMissions()[0]->Carrier, 1);
}
