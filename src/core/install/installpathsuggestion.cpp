#include "install/installpathsuggestion.h"

#include "io/fileio.h"
#include "text/bytes.h"
#include "text/codepage.h"
#include "text/lists.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Collects the UTF-16 code units that Wine's escapes give and writes them out as UTF-8,
// joining surrogate pairs; the file's own bytes (already UTF-8) pass through unchanged.
class Utf8Builder {
public:
    void Unit(char32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            Flush();
            high_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && high_) {
            text::AppendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
            high_ = 0;
            return;
        }
        Flush();
        text::AppendUtf8(out_, unit);
    }
    void Byte(char c) {
        Flush();
        out_ += c;
    }
    std::string Take() {
        Flush();
        return std::move(out_);
    }

private:
    void Flush() {
        if (high_)
            text::AppendUtf8(out_, 0xFFFD);
        high_ = 0;
    }
    std::string out_;
    char32_t high_ = 0;
};

// Reads up to `maxDigits` digits of `base` at `pos`; returns the value and moves `pos`.
char32_t ReadDigits(std::string_view s, size_t& pos, int base, int maxDigits) {
    char32_t v = 0;
    for (int n = 0; n < maxDigits && pos < s.size() && DigitValue(s[pos], base) >= 0; ++n)
        v = v * static_cast<char32_t>(base) + static_cast<char32_t>(DigitValue(s[pos++], base));
    return v;
}

// The code unit of the escape whose letter is at `pos` (after the backslash); moves `pos`
// past the escape. Same rules as Wine's own reader.
char32_t ReadEscape(std::string_view s, size_t& pos) {
    const char c = s[pos];
    if (c == 'x' && pos + 1 < s.size() && DigitValue(s[pos + 1], 16) >= 0) {
        ++pos;
        return ReadDigits(s, pos, 16, 4);
    }
    if (DigitValue(c, 8) >= 0)
        return ReadDigits(s, pos, 8, 3);
    ++pos;
    switch (c) {
    case 'a':
        return 0x07;
    case 'b':
        return 0x08;
    case 'e':
        return 0x1B;
    case 'f':
        return 0x0C;
    case 'n':
        return 0x0A;
    case 'r':
        return 0x0D;
    case 't':
        return 0x09;
    case 'v':
        return 0x0B;
    default:
        return static_cast<unsigned char>(c);
    }
}

// Unescapes the text from `pos` up to the first unescaped `terminator`, leaving `pos` after
// it. Nothing when the line ends first.
std::optional<std::string> ReadEscaped(std::string_view line, size_t& pos, char terminator) {
    Utf8Builder out;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == terminator) {
            ++pos;
            return out.Take();
        }
        if (c != '\\') {
            out.Byte(c);
            ++pos;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        out.Unit(ReadEscape(line, pos));
    }
    return std::nullopt;
}

// The data of a value line when it is a string ("..." or str:"..." or str(2):"..."), given
// the text after "=".
std::optional<std::string> ReadStringData(std::string_view data) {
    for (std::string_view prefix : {"\"", "str:\"", "str(2):\""}) {
        if (data.substr(0, prefix.size()) == prefix) {
            size_t pos = prefix.size();
            return ReadEscaped(data, pos, '"');
        }
    }
    return std::nullopt;
}

// The key name of a "[key] stamp" line, unescaped; nothing for other lines.
std::optional<std::string> KeyOfLine(std::string_view line) {
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    size_t pos = 1;
    return ReadEscaped(line, pos, ']');
}

// The string value of a '"name"=data' line when its name is `valueName` (case ignored).
std::optional<std::string> StringValueOfLine(std::string_view line, std::string_view valueName) {
    if (line.empty() || line[0] != '"')
        return std::nullopt;
    size_t pos = 1;
    const auto name = ReadEscaped(line, pos, '"');
    if (!name || !text::EqualsNoCase(*name, valueName) || pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    return ReadStringData(line.substr(pos + 1));
}

fs::path Utf8Path(std::string_view s) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(s.data()), s.size()));
}

std::string PathText(const fs::path& p) {
    const std::u8string u8 = p.u8string();
    return std::string(reinterpret_cast<const char*>(u8.data()), u8.size());
}

// The folder of a drive letter in the prefix: drive_c for C:, the dosdevices link of any
// drive (followed to its target) otherwise.
std::optional<fs::path> DriveFolder(const fs::path& prefix, char letter) {
    const char lower = static_cast<char>(text::LowerByte(static_cast<unsigned char>(letter)));
    if (lower == 'c')
        return prefix / "drive_c";
    const fs::path device = prefix / "dosdevices" / (std::string(1, lower) + ":");
    std::error_code ec;
    if (!fs::exists(device, ec))
        return std::nullopt;
    const fs::path target = fs::canonical(device, ec);
    return ec ? device : target;
}

// Paths in the model are Windows-1252, as InstallFs reads them; a name the code page cannot
// hold keeps its bytes on disk, which InstallFs also finds.
std::string ModelText(const std::string& utf8) {
    const std::string cp1252 = text::Utf8ToCp1252(utf8);
    return text::Cp1252ToUtf8(cp1252) == utf8 ? cp1252 : utf8;
}

} // namespace

fs::path InstallPathSuggestion::DefaultWinePrefix() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return Utf8Path(prefix);
    if (const char* home = std::getenv("HOME"); home && *home)
        return Utf8Path(home) / ".wine";
    return {};
}

std::string InstallPathSuggestion::FromWinePrefix(const fs::path& prefix) {
    if (prefix.empty())
        return {};
    const io::ReadResult reg = io::ReadWholeFile(prefix / "system.reg");
    if (!reg.ok)
        return {};
    const std::string software = "Software\\" + std::string(kKeyUnderSoftware);
    const std::string wow64 = "Software\\Wow6432Node\\" + std::string(kKeyUnderSoftware);
    const std::string windowsPath = FindStringValue(reg.bytes, {software, wow64}, kValueName);
    return windowsPath.empty() ? std::string() : ModelText(MapWindowsPath(prefix, windowsPath));
}

std::string InstallPathSuggestion::Read() {
    return FromWinePrefix(DefaultWinePrefix());
}

std::string InstallPathSuggestion::FindStringValue(std::string_view regText,
                                                   std::initializer_list<std::string_view> keys,
                                                   std::string_view valueName) {
    std::vector<std::optional<std::string>> found(keys.size());
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t currentKey = kNone; // index in `keys` of the section being read
    for (std::string_view line : text::SplitLines(regText)) {
        if (const auto key = KeyOfLine(line)) {
            currentKey = kNone;
            size_t i = 0;
            for (std::string_view wanted : keys) {
                if (currentKey == kNone && text::EqualsNoCase(*key, wanted))
                    currentKey = i;
                ++i;
            }
            continue;
        }
        if (currentKey == kNone || found[currentKey])
            continue;
        found[currentKey] = StringValueOfLine(line, valueName);
    }
    for (const auto& value : found) {
        if (value && !value->empty())
            return *value;
    }
    return {};
}

std::string InstallPathSuggestion::MapWindowsPath(const fs::path& prefix,
                                                  std::string_view windowsPath) {
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const bool hasDrive = windowsPath.size() >= 2 && windowsPath[1] == ':' &&
                          ((windowsPath[0] | 0x20) >= 'a' && (windowsPath[0] | 0x20) <= 'z');
    if (!hasDrive || (windowsPath.size() > 2 && !isSeparator(windowsPath[2])))
        return {};
    auto folder = DriveFolder(prefix, windowsPath[0]);
    if (!folder)
        return {};
    size_t pos = 2;
    while (pos < windowsPath.size()) {
        size_t end = pos;
        while (end < windowsPath.size() && !isSeparator(windowsPath[end]))
            ++end;
        const std::string_view part = windowsPath.substr(pos, end - pos);
        if (!part.empty() && part != ".")
            *folder /= Utf8Path(part);
        pos = end + 1;
    }
    std::string result = PathText(*folder);
    if (result.empty() || result.back() != static_cast<char>(fs::path::preferred_separator))
        result += static_cast<char>(fs::path::preferred_separator);
    return result;
}
