/*
 * Fills a target area in two passes over one section body. The first reads the area's own keys,
 * found together by one multi-pattern search. The second builds the targets, each parsed from the
 * slice between consecutive markers. Text values are trimmed, and alignment is upper-cased so that
 * later comparisons with "ENEMY" and "FRIENDLY" match.
 */
#include "theater/targetarea.h"

#include "text/bytes.h"
#include "text/numbers.h"
#include "theater/theatertext.h"

#include <algorithm>

namespace {

// Replaces `field` with the trimmed value of pattern number `pattern` when one is present.
void ReadTrimmed(const KeyFinder::Found& found, size_t pattern, std::string& field) {
    if (const auto value = found.Value(pattern))
        field.assign(text::Trim(*value));
}

// Indices into the pattern list of ParseKeys, so their order must match that list.
enum AreaKey : size_t { kName, kPosition, kRadius, kActiveYear, kLocation, kAlignment };

} // namespace

void CTargetArea::Parse(std::string_view body) {
    const SectionBody owned(body);
    Parse(owned.View());
}

void CTargetArea::Parse(const BodyView& body) {
    ParseKeys(body);
    ParseTargets(body);
}

void CTargetArea::ParseKeys(const BodyView& body) {
    static const KeyFinder keys{
        "\nNAME=", "\nPOSITION=", "\nRADIUS=", "\nACTIVEYEAR=", "\nLOCATION=", "\nALIGNMENT="};
    const KeyFinder::Found found = keys.Find(body.raw);
    ReadTrimmed(found, kName, name);
    if (const auto position = found.Value(kPosition)) {
        const auto xy = theatertext::SplitCoordinates(*position);
        positionX = xy.x;
        positionY = xy.y;
    }
    if (const auto value = found.Value(kRadius))
        radius = std::max(text::AtoF(*value), kMinimumRadius);
    ReadTrimmed(found, kActiveYear, activeYear);
    ReadTrimmed(found, kLocation, location);
    if (const auto value = found.Value(kAlignment))
        alignment = text::ToUpper(text::Trim(*value));
}

// A target's keys are those between its marker and the next one.
void CTargetArea::ParseTargets(const BodyView& body) {
    const std::vector<size_t> markers = NumberedTags(body.raw, "TARGET", 3);
    // Counts the existing targets too, since a second Parse appends targets rather than replacing
    // them.
    targets.reserve(targets.size() + markers.size());
    for (size_t n = 0; n < markers.size(); ++n) {
        // The last target's slice runs to the end of the body.
        const size_t end = n + 1 < markers.size() ? markers[n + 1] : body.raw.size();
        // n + 1 is the 1-based number shown in the marker.
        auto target = std::make_unique<CTarget>(static_cast<int>(n) + 1);
        target->Parse(body.Slice(markers[n], end));
        target->area = this;
        targets.push_back(std::move(target));
    }
}
