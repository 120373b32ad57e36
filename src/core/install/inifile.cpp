#include "install/inifile.h"

#include "io/fileio.h"
#include "text/bytes.h"

namespace {} // namespace

bool CIniFile::Load(const std::filesystem::path& path) {
    io::ReadResult file = io::ReadWholeFile(path);
    if (!file.ok)
        return false;
    if (const size_t nul = file.bytes.find('\0'); nul != std::string::npos)
        file.bytes.resize(nul);
    text_ = std::move(file.bytes);
    return true;
}

bool CIniFile::Save(const std::filesystem::path& path) const {
    return io::WriteFileAtomic(path, text_).empty();
}

std::string_view CIniFile::LineEnd() const {
    return text_.find("\r\n") != std::string::npos ? std::string_view("\r\n")
                                                   : std::string_view("\n");
}

std::string_view CIniFile::SectionBody(std::string_view name) const {
    std::string header;
    header.reserve(name.size() + 2);
    header += '[';
    header += name;
    header += ']';
    const size_t found = text_.find(header);
    if (found == std::string::npos)
        return {};
    const size_t begin = found + header.size();
    size_t end = text_.find('[', begin);
    if (end == std::string::npos)
        end = text_.size();
    return std::string_view(text_).substr(begin, end - begin);
}

std::string CIniFile::GetSection(std::string_view name) const {
    return std::string(SectionBody(name));
}

std::string CIniFile::GetValue(std::string_view section, std::string_view key) const {
    const std::string_view body = text::Trim(SectionBody(section));
    if (body.empty())
        return {};
    const std::string upper = text::ToUpper(body);
    const std::string token = text::ToUpper(key) + "=";
    const size_t found = upper.find(token);
    if (found == std::string::npos)
        return {};
    const size_t begin = found + token.size();
    size_t end = body.find(LineEnd(), begin);
    if (end == std::string_view::npos)
        end = body.size();
    return std::string(body.substr(begin, end - begin));
}

std::string CIniFile::GetSectionNames() const {
    const std::string_view lineEnd = LineEnd();
    std::string headerStart(lineEnd);
    headerStart += '[';
    std::string names;
    size_t bracket = 0;
    if (text_.empty() || text_.front() != '[') {
        const size_t found = text_.find(headerStart);
        if (found == std::string::npos)
            return names;
        bracket = found + lineEnd.size();
    }
    while (true) {
        const size_t nameBegin = bracket + 1;
        const size_t close = text_.find(']', nameBegin);
        if (close == std::string::npos)
            break;
        if (close > nameBegin) {
            names.append(text_, nameBegin, close - nameBegin);
            names += '\n';
        }
        const size_t next = text_.find(headerStart, nameBegin);
        if (next == std::string::npos)
            break;
        bracket = next + lineEnd.size();
    }
    return names;
}
