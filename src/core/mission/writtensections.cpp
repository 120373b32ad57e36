#include "mission/writtensections.h"

#include "text/bytescanner.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {
constexpr auto npos = std::string_view::npos;
} // namespace

// One pass over the line ends and brackets of a written text. Line ends and "\n[" are judged
// where they stand. Each header's name is indexed when the pass reaches it, while its bytes
// are at hand; any other "[...]" whose inside has the length of a name may be a header
// written before its own section and is looked up once every name is known.
class WrittenSections::Pass {
public:
    Pass(std::string_view text, const std::vector<Header>& headers);
    // The index of the first section misread, or the number of sections.
    size_t FirstMisread();

private:
    void Open(size_t at);
    void Close(size_t at);
    void LineEnd(size_t at);
    bool IsNameLength(size_t length) const;
    // The first section whose header is first found before its place.
    size_t FirstMoved();

    std::string_view text_;
    const std::vector<Header>& headers_;
    std::uint64_t shortLengths_ = 0;                     // bit n set: a name of n bytes
    std::vector<size_t> longLengths_;                    // names of 64 bytes and more, sorted
    std::unordered_map<std::string_view, size_t> index_; // name -> its first section
    std::vector<size_t> firstOf_;                        // per section, first of its name
    std::vector<size_t> firstAt_; // per first of a name, its first header's place
    std::vector<size_t> opens_;   // the "[" since the last "]"
    std::vector<std::pair<size_t, size_t>> candidates_; // "[" and length of the inside
    size_t next_ = 0; // the first section the pass has not reached
    size_t first_;    // the first section misread so far
};

WrittenSections::Pass::Pass(std::string_view text, const std::vector<Header>& headers)
    : text_(text), headers_(headers), firstOf_(headers.size()), firstAt_(headers.size(), npos),
      first_(headers.size()) {
    for (const Header& h : headers) {
        if (h.length < 64)
            shortLengths_ |= std::uint64_t{1} << h.length;
        else
            longLengths_.push_back(h.length);
    }
    std::sort(longLengths_.begin(), longLengths_.end());
    index_.reserve(headers.size());
}

inline bool WrittenSections::Pass::IsNameLength(size_t length) const {
    return length < 64 ? ((shortLengths_ >> length) & 1) != 0
                       : std::binary_search(longLengths_.begin(), longLengths_.end(), length);
}

// A name holds no "]", so "[name]" is a header only up to the first "]" after its "[", and
// no other name's header can start at a section's own header.
inline void WrittenSections::Pass::Open(size_t at) {
    if (next_ == headers_.size() || headers_[next_].at != at) {
        opens_.push_back(at);
        return;
    }
    const auto [it, added] = index_.emplace(text_.substr(at + 1, headers_[next_].length), next_);
    firstOf_[next_] = it->second;
    if (added)
        firstAt_[next_] = at;
    ++next_;
}

inline void WrittenSections::Pass::Close(size_t at) {
    for (size_t open : opens_) {
        if (IsNameLength(at - open - 1))
            candidates_.emplace_back(open, at - open - 1);
    }
    opens_.clear();
}

// Line ends count from the first header on, in the section last reached.
inline void WrittenSections::Pass::LineEnd(size_t at) {
    if (next_ == 0 || at <= headers_.front().at)
        return;
    const size_t section = next_ - 1;
    // A CR must have an LF after it and an LF a CR before it.
    const bool lf = text_[at] == '\n';
    if (lf ? text_[at - 1] != '\r' : at + 1 == text_.size() || text_[at + 1] != '\n')
        first_ = std::min(first_, section);
    // Every "\n[" ends a body: only those just before a header may be there.
    if (lf && at + 1 < text_.size() && text_[at + 1] == '[' &&
        (next_ == headers_.size() || headers_[next_].at != at + 1))
        first_ = std::min(first_, section);
}

size_t WrittenSections::Pass::FirstMoved() {
    for (const auto& [at, length] : candidates_) {
        const auto found = index_.find(text_.substr(at + 1, length));
        if (found != index_.end() && at < firstAt_[found->second])
            firstAt_[found->second] = at;
    }
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (firstAt_[firstOf_[i]] != headers_[i].at)
            return i;
    }
    return headers_.size();
}

size_t WrittenSections::Pass::FirstMisread() {
    text::ByteScanner scanner(text_, "\n\r[]");
    for (size_t p = scanner.Next(); p != npos; p = scanner.Next()) {
        const char c = text_[p];
        if (c == '[')
            Open(p);
        else if (c == ']')
            Close(p);
        else
            LineEnd(p);
    }
    return std::min(first_, FirstMoved());
}

void WrittenSections::Note(std::string_view text, size_t pieceStart) {
    const size_t open = text.find('[', pieceStart);
    const size_t close = open == npos ? npos : text.find(']', open);
    if (close != npos)
        headers_.push_back({open, close - open - 1});
}

std::string WrittenSections::FirstMisread(std::string_view text) const {
    if (headers_.empty())
        return {};
    const size_t first = Pass(text, headers_).FirstMisread();
    if (first == headers_.size())
        return {};
    return std::string(text.substr(headers_[first].at + 1, headers_[first].length));
}
