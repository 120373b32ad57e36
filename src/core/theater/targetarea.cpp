#include "theater/targetarea.h"

#include "theater/theatertext.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <algorithm>

namespace {

constexpr auto npos = std::string_view::npos;

// Replaces `field` with the trimmed value of `pattern` when one is present.
void ReadTrimmed(const BodyView& body, std::string_view pattern, std::string& field) {
    if (const auto value = FindKeyValue(body, pattern))
        field.assign(text::Trim(*value));
}

std::string Marker(int number) {
    return "TARGET[" + text::FormatPadded(number, 3) + "].";
}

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
    ReadTrimmed(body, "\nNAME=", name);
    if (const auto position = FindKeyValue(body, "\nPOSITION=")) {
        const auto xy = theatertext::SplitCoordinates(*position);
        positionX = xy.x;
        positionY = xy.y;
    }
    if (const auto value = FindKeyValue(body, "\nRADIUS="))
        radius = std::max(text::AtoF(*value), kMinimumRadius);
    ReadTrimmed(body, "\nACTIVEYEAR=", activeYear);
    ReadTrimmed(body, "\nLOCATION=", location);
    if (const auto value = FindKeyValue(body, "\nALIGNMENT="))
        alignment = text::ToUpper(text::Trim(*value));
}

// Marker n + 1 is searched from marker n, so each stretch of the body is scanned once and a
// target's keys are those between its marker and the next one.
void CTargetArea::ParseTargets(const BodyView& body) {
    size_t at = body.upper.find(Marker(1));
    for (int n = 1; at != npos; ++n) {
        const size_t next = body.upper.find(Marker(n + 1), at);
        auto target = std::make_unique<CTarget>(n);
        target->Parse(body.Slice(at, next == npos ? body.raw.size() : next));
        target->area = this;
        targets.push_back(std::move(target));
        at = next;
    }
}
