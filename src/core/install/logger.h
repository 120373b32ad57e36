#pragma once
// A plain-text trace of a long catalog scan, one line per step, so that a user whose
// installation is read wrongly can send it to the author. Every Open starts a new file; a
// logger that could not open its file ignores every line, and the scan goes on without it.
// Lines are written whole and at once, each followed by CR LF, with nothing added.
#include <cstdio>
#include <filesystem>
#include <string_view>

class CLogger {
public:
    CLogger() = default;
    ~CLogger();
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    // Stores the name only; the file is opened by Open.
    void SetFileName(const std::filesystem::path& name) { fileName_ = name; }
    const std::filesystem::path& GetFileName() const { return fileName_; }

    // Creates the file (and its folder when missing), replacing any previous one. False,
    // and nothing opened, for an empty name or a file that cannot be created.
    bool Open();
    // Opens the file to add lines after those already there (creating it when missing).
    bool OpenToAppend();
    bool IsOpen() const { return file_ != nullptr; }
    // Writes `text` + "\r\n" when the file is open; does nothing otherwise.
    void Log(std::string_view text);
    void Close();

private:
    bool OpenWithMode(bool append);

    std::FILE* file_ = nullptr;
    std::filesystem::path fileName_;
};
