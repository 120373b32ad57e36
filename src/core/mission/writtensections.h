#pragma once
// The sections of a text being written, kept so that the writer can tell whether the reader
// will find each of them where it was written. Values are written verbatim, so a value that
// holds a section header ("[Weather]" as a mission name) makes the reader take that section's
// body from the value, and a value that holds a line end cuts its section or its line short.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class WrittenSections {
public:
    // Notes the section whose text (starting with its header line, or with the blank line
    // before it) was just appended to `text` at `pieceStart`.
    void Note(std::string_view text, size_t pieceStart);

    // The first section the reader would not read back as written from `text` (the whole
    // text, once written, of which the noted pieces are parts): its header first found
    // elsewhere, its body cut by a "\n[" of a value, or a lone CR or LF in it. Empty when every
    // section reads back as written. One pass over the line ends and brackets of the text.
    std::string FirstMisread(std::string_view text) const;

private:
    struct Header {
        size_t at;     // position of its "["
        size_t length; // of its name, which follows the "["
    };
    class Pass; // one look at a whole text

    std::vector<Header> headers_;
};
