/*
 * Implements CIniFile's queries over one stored text. Load or SetText store the text and note
 * whether it holds a CR LF, which fixes the line end that ValueIn and ListedNames then use.
 * Section lookups find the first header token with a plain find and cut the body with BodyAfter.
 * Values are searched in an upper-cased copy of the trimmed body but cut from the original, so
 * their letters keep their case. GetSections lists the names once, finds all their headers in one
 * multi-pattern pass and caps the bytes of bodies returned.
 */
#include "install/inifile.h"

#include "io/fileio.h"
#include "text/bytes.h"
#include "text/multipatternfinder.h"
#include "text/sections.h"

namespace {

constexpr auto npos = std::string_view::npos;

// From just after the header to the next "[" anywhere, or the end of the text.
std::string_view BodyAfter(std::string_view text, size_t headerEnd) {
    // A "[" inside a value also ends the body: in the text "[A]x=[1]" the body of A is "x=".
    size_t end = text.find('[', headerEnd);
    if (end == npos)
        end = text.size();
    return text.substr(headerEnd, end - headerEnd);
}

} // namespace

bool CIniFile::Load(const std::filesystem::path& path) {
    io::ReadResult file = io::ReadWholeFile(path);
    if (!file.ok)
        return false;
    // Cut at the first NUL so no later search sees bytes past it: a file holding "a\0b" loads as
    // "a".
    if (const size_t nul = file.bytes.find('\0'); nul != std::string::npos)
        file.bytes.resize(nul);
    SetText(std::move(file.bytes));
    return true;
}

void CIniFile::SetText(std::string text) {
    text_ = std::move(text);
    // Decided once per text: a single CR LF anywhere makes CR LF the line end for every query, so
    // bare LF lines in such a text do not end values.
    crlf_ = text_.find("\r\n") != std::string::npos;
}

bool CIniFile::Save(const std::filesystem::path& path) const {
    // An empty result from the write counts as success.
    return io::WriteFileAtomic(path, text_).empty();
}

std::string_view CIniFile::LineEnd() const {
    return crlf_ ? std::string_view("\r\n") : std::string_view("\n");
}

std::string_view CIniFile::SectionBody(std::string_view name) const {
    const std::string header = text::HeaderToken(name);
    const size_t found = text_.find(header);
    if (found == std::string::npos)
        return {};
    return BodyAfter(text_, found + header.size());
}

std::string CIniFile::GetSection(std::string_view name) const {
    return std::string(SectionBody(name));
}

std::string CIniFile::GetValue(std::string_view section, std::string_view key) const {
    return ValueIn(SectionBody(section), key);
}

std::string CIniFile::ValueIn(std::string_view section, std::string_view key) const {
    const std::string_view body = text::Trim(section);
    if (body.empty())
        return {};
    // Positions found in this upper-cased copy are used in `body`, so the search relies on ToUpper
    // keeping the length.
    const std::string upper = text::ToUpper(body);
    const std::string token = text::ToUpper(key) + "=";
    const size_t found = upper.find(token);
    if (found == std::string::npos)
        return {};
    const size_t begin = found + token.size();
    // The value is cut from the original body. For the body "Name=Ab\r\nX=1" and the key "name",
    // "NAME=" is found at 0, so begin is 5, end is 7 and the value is "Ab".
    size_t end = body.find(LineEnd(), begin);
    if (end == std::string_view::npos)
        end = body.size();
    return std::string(body.substr(begin, end - begin));
}

// Each header's "]" is looked for only up to the next header, so every byte is looked at once.
std::vector<std::string_view> CIniFile::ListedNames() const {
    const std::string_view text(text_);
    std::string headerStart(LineEnd());
    headerStart += '[';
    // Past the line end, so `bracket` points at the "[" itself.
    const size_t skip = headerStart.size() - 1;
    std::vector<std::string_view> names;
    size_t bracket = 0;
    // A header at the very start has no line end before it, so it is taken as it stands; otherwise
    // the first header is the first line end followed by "[".
    if (text.empty() || text.front() != '[') {
        bracket = text.find(headerStart);
        if (bracket == npos)
            return names;
        bracket += skip;
    }
    while (bracket != npos) {
        const size_t nameBegin = bracket + 1;
        size_t next = text.find(headerStart, nameBegin);
        const size_t limit = next == npos ? text.size() : next;
        // Only the part before the next header is searched. In the LF text "[A\n[B]", A finds no
        // "]" before "\n[" at 2 and is not listed; B is.
        const size_t close = text.substr(0, limit).find(']', nameBegin);
        // An empty name such as "[]" is not listed.
        if (close != npos && close > nameBegin)
            names.push_back(text.substr(nameBegin, close - nameBegin));
        bracket = next == npos ? npos : next + skip;
    }
    return names;
}

std::string CIniFile::GetSectionNames() const {
    std::string names;
    for (std::string_view name : ListedNames()) {
        names += name;
        names += '\n';
    }
    return names;
}

std::vector<CIniFile::Section> CIniFile::GetSections() const {
    const std::vector<std::string_view> names = ListedNames();
    std::vector<std::string> tokens;
    tokens.reserve(names.size());
    for (std::string_view name : names)
        tokens.push_back(text::HeaderToken(name));
    // The first occurrence of each token is where SectionBody's find would land, so a repeated
    // name reads its first header's body again.
    const std::vector<size_t> at = text::MultiPatternFinder(tokens).FirstOccurrences(text_);
    // For a 1,000-byte text the budget is 4 × 1000 + 1,048,576 = 1,052,576 bytes of tokens and
    // bodies.
    const size_t budget = 4 * text_.size() + kSectionBudgetSlack;
    size_t spent = 0;
    std::vector<Section> sections;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view body = BodyAfter(text_, at[i] + tokens[i].size());
        spent += tokens[i].size() + body.size();
        // Stops at the first section past the budget, so the result is a prefix of the listed
        // names in text order.
        if (spent > budget)
            break;
        sections.push_back({names[i], body});
    }
    return sections;
}
