/*
 * Writes CLogger's trace lines to a file opened without buffering. Open and OpenToAppend both go
 * through OpenWithMode, which closes any earlier file, creates a missing folder, and either
 * truncates or appends. Log adds CR LF to each line and writes it with a single fwrite.
 */
#include "install/logger.h"

#include <string>
#include <system_error>

CLogger::~CLogger() {
    Close();
}

bool CLogger::Open() {
    return OpenWithMode(false);
}

bool CLogger::OpenToAppend() {
    return OpenWithMode(true);
}

bool CLogger::OpenWithMode(bool append) {
    Close();
    if (fileName_.empty())
        return false;
    std::error_code ignored;
    // A folder that cannot be created is not reported here; the open below then fails and returns
    // false.
    if (fileName_.has_parent_path())
        std::filesystem::create_directories(fileName_.parent_path(), ignored);
#ifdef _WIN32
    file_ = _wfopen(fileName_.c_str(), append ? L"ab" : L"wb");
#else
    file_ = std::fopen(fileName_.c_str(), append ? "ab" : "wb");
#endif
    if (file_)
        std::setvbuf(file_, nullptr, _IONBF, 0); // each line reaches the file at once
    return file_ != nullptr;
}

void CLogger::Log(std::string_view text) {
    if (!file_)
        return;
    std::string line;
    line.reserve(text.size() + 2);
    line.append(text);
    line.append("\r\n");
    std::fwrite(line.data(), 1, line.size(), file_); // write errors are not reported
}

void CLogger::Close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}
