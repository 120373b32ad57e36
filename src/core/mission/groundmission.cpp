#include "mission/groundmission.h"

#include "catalog/groundobjectlookup.h"
#include "ids/bitmapids.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <optional>

namespace {

// A present key decides: "TRUE" (any case) gives 1, anything else - "FALSE", another word or
// nothing at all - gives 0. Absent keys return nothing, and the catalog decides.
std::optional<int> FlagFromFile(const KeyFinder::Found& found, size_t pattern) {
    if (!found.Has(pattern))
        return std::nullopt;
    const auto value = found.Value(pattern);
    return value && text::EqualsNoCase(*value, "TRUE") ? 1 : 0;
}

const char* FlagWord(int flag) {
    return flag == 1 ? "TRUE" : "FALSE";
}

} // namespace

CGroundMission::CGroundMission() {
    UpdateIcon();
}

std::unique_ptr<CMission> CGroundMission::Clone() const {
    return std::make_unique<CGroundMission>(*this);
}

void CGroundMission::AppendSectionText(std::string& out, int number) const {
    out += "\r\n[GroundMission";
    text::AppendPadded(out, number, 3);
    out += "]\r\n";
    AppendKeyLine(out, "GroundObjectType=", UnitType);
    AppendCommonBlock(out);
    AppendKeyLine(out, "StaticMission=", StaticMission);
    AppendKeyLine(out, "NavalObject=", FlagWord(NavalObject));
    AppendKeyLine(out, "Carrier=", FlagWord(Carrier));
    AppendWaypoints(out);
}

// The common keys, then the four of ground missions.
const KeyFinder& CGroundMission::Keys() {
    static const KeyFinder keys = [] {
        std::vector<std::string> patterns;
        AddCommonPatterns(patterns);
        for (const char* key :
             {"\nGROUNDOBJECTTYPE=", "\nSTATICMISSION=", "\nNAVALOBJECT=", "\nCARRIER="})
            patterns.emplace_back(key);
        return KeyFinder(patterns);
    }();
    return keys;
}

void CGroundMission::Read(const BodyView& body, const GroundObjectLookup& catalog) {
    const KeyFinder::Found found = ReadWaypointsAndFind(Keys(), body);
    ReadCommon(found);
    ReadKey(found, kCommonPatterns, UnitType);
    ReadKey(found, kCommonPatterns + 1, StaticMission);
    const auto naval = FlagFromFile(found, kCommonPatterns + 2);
    NavalObject = naval ? *naval : (catalog.IsShip(UnitType) ? 1 : 0);
    const auto carrier = FlagFromFile(found, kCommonPatterns + 3);
    Carrier = carrier ? *carrier : (catalog.IsCarrier(UnitType) ? 1 : 0);
    UpdateIcon();
}

// As for air missions, anything but "ENEMY" (with its case) shows the friendly symbol.
void CGroundMission::UpdateIcon() {
    IconWidth = 24;
    IconHeight = 24;
    const bool enemy = Alignment == "ENEMY";
    if (NavalObject == 1)
        IconId = enemy ? BitmapId::ShipEnemy : BitmapId::ShipFriendly;
    else
        IconId = enemy ? BitmapId::GroundEnemy : BitmapId::GroundFriendly;
}
