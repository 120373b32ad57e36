// The writer's check that every section reads back where it was written, compared on random
// texts with the plain search it replaced: one search of the whole text per header, then one
// look at every line end.
#include "mission/writtensections.h"
#include "text/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr auto npos = std::string_view::npos;

// The reference: what the reader does with each header and line end, found one by one.
class PlainWrittenSections {
public:
    void Note(std::string_view text, size_t pieceStart) {
        const size_t open = text.find('[', pieceStart);
        const size_t close = open == npos ? npos : text.find(']', open);
        if (close != npos)
            headers_.push_back({open, std::string(text.substr(open + 1, close - open - 1))});
    }

    std::string FirstMisread(std::string_view text) const {
        if (headers_.empty())
            return {};
        size_t first = headers_.size();
        for (size_t i = 0; i < headers_.size() && first == headers_.size(); ++i) {
            if (text.find(text::HeaderToken(headers_[i].name)) != headers_[i].at)
                first = i;
        }
        for (size_t p = text.find('\n', headers_.front().at); p != npos;
             p = text.find('\n', p + 1)) {
            if (p + 1 < text.size() && text[p + 1] == '[') {
                const size_t section = SectionAt(p + 1);
                if (headers_[section].at != p + 1)
                    first = std::min(first, section);
            }
            if (text[p - 1] != '\r')
                first = std::min(first, SectionAt(p));
        }
        for (size_t p = text.find('\r'); p != npos; p = text.find('\r', p + 1)) {
            if ((p + 1 == text.size() || text[p + 1] != '\n') && p > headers_.front().at)
                first = std::min(first, SectionAt(p));
        }
        return first == headers_.size() ? std::string() : headers_[first].name;
    }

private:
    struct Header {
        size_t at;
        std::string name;
    };
    size_t SectionAt(size_t position) const {
        size_t section = 0;
        for (size_t i = 0; i < headers_.size() && headers_[i].at <= position; ++i)
            section = i;
        return section;
    }
    std::vector<Header> headers_;
};

// A text written as the writer writes one: a comment line, then sections whose values hold
// now and then a header, a line end, a bracket or "\n[".
struct RandomText {
    std::string text;
    std::vector<size_t> pieces;
};

RandomText MakeText(std::mt19937& rng, bool manyNameLengths) {
    static const std::vector<std::string> usualNames = {"MissionHeader",
                                                        "MissionData",
                                                        "Weather",
                                                        "AircraftMission001",
                                                        "AircraftMission002",
                                                        "AircraftMission1000",
                                                        "GroundMission001",
                                                        "GroundMission002",
                                                        "Weather",
                                                        "X",
                                                        "",
                                                        "A[B"};
    static const std::vector<std::string> fragments = {"abc",
                                                       "[Weather]",
                                                       "[AircraftMission002]",
                                                       "\r",
                                                       "\n",
                                                       "\r\n",
                                                       "\n[",
                                                       "[",
                                                       "]",
                                                       "=",
                                                       "\n[GroundMission001]",
                                                       "[MissionData]",
                                                       "x=[y]",
                                                       "\r\n[",
                                                       "[MissionHeader",
                                                       "A[B]"};
    const auto pick = [&rng](const std::vector<std::string>& from) {
        return from[rng() % from.size()];
    };
    // The names of the sections, chosen first so that a value may hold a later one's header.
    std::vector<std::string> names(1 + rng() % 8);
    for (size_t s = 0; s < names.size(); ++s) {
        names[s] = manyNameLengths ? std::string(1 + rng() % 90, 'N') + std::to_string(s)
                                   : pick(usualNames);
    }
    const auto value = [&] {
        std::string v;
        for (size_t n = rng() % 4; n > 0; --n) {
            switch (rng() % 6) {
            case 0:
                v += pick(fragments);
                break;
            case 1:
                v += "[" + pick(names) + "]";
                break;
            default:
                v += "v" + std::to_string(rng() % 100);
            }
        }
        return v;
    };
    RandomText out;
    out.text = rng() % 4 == 0 ? "// comment " + value() + "\r\n" : "// comment\r\n";
    for (size_t s = 0; s < names.size(); ++s) {
        out.pieces.push_back(out.text.size());
        if (s > 0)
            out.text += "\r\n";
        out.text += "[" + names[s] + "]\r\n";
        for (size_t k = rng() % 5; k > 0; --k)
            out.text += "Key" + std::to_string(k) + "=" + value() + "\r\n";
    }
    return out;
}

TEST(WrittenSections, FindsWhatThePlainSearchFinds) {
    std::mt19937 rng(17);
    size_t misread = 0;
    for (int round = 0; round < 20000; ++round) {
        const RandomText t = MakeText(rng, round % 10 == 0);
        WrittenSections sections;
        PlainWrittenSections reference;
        for (size_t i = 0; i < t.pieces.size(); ++i) {
            // Each piece is noted once it is written, as the writer does.
            const size_t end = i + 1 < t.pieces.size() ? t.pieces[i + 1] : t.text.size();
            const std::string_view written(t.text.data(), end);
            sections.Note(written, t.pieces[i]);
            reference.Note(written, t.pieces[i]);
        }
        const std::string expected = reference.FirstMisread(t.text);
        ASSERT_EQ(sections.FirstMisread(t.text), expected) << testing::PrintToString(t.text);
        misread += expected.empty() ? 0 : 1;
    }
    // Both outcomes must have been met often for the comparison to mean something.
    EXPECT_GT(misread, 2000u);
    EXPECT_LT(misread, 18000u);
}

// Texts longer than the scanner's blocks, with the fault far from the start.
TEST(WrittenSections, FindsAFaultAfterManyCleanSections) {
    const struct {
        const char* value; // of section 250
        const char* misread;
    } cases[] = {{"plain", ""},
                 {"a\nb", "Section0250"},
                 {"a\rb", "Section0250"},
                 {"\n[x", "Section0250"},
                 {"[Section0260]", "Section0260"},
                 {"[Section0005]", ""}}; // a later copy of a header is never looked at
    for (const auto& c : cases) {
        std::string text = "// c\r\n";
        WrittenSections sections;
        for (int s = 0; s < 300; ++s) {
            const size_t start = text.size();
            text += (s ? "\r\n[Section" : "[Section") + std::to_string(10000 + s).substr(1) +
                    "]\r\nName=" + (s == 250 ? c.value : "plain") + "\r\n";
            sections.Note(text, start);
        }
        EXPECT_EQ(sections.FirstMisread(text), c.misread) << c.value;
    }
}

// A piece may end between the CR and the LF of a line: the CR is judged with the byte after it.
TEST(WrittenSections, JudgesALineEndByTheByteAfterIt) {
    for (const char* next : {"\n\r\n[B]\r\nk=v\r\n", "x\r\n[B]\r\nk=v\r\n"}) {
        std::string text = "[A]\r\nk=v\r";
        WrittenSections sections;
        sections.Note(text, 0);
        const size_t start = text.size();
        text += next;
        sections.Note(text, start);
        EXPECT_EQ(sections.FirstMisread(text), *next == '\n' ? "" : "A") << next;
    }
}

} // namespace
