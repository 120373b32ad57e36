#pragma once
// A multipart/form-data body with the fixed boundary "Rj74=$": each part is "--" boundary
// CRLF, a Content-Disposition line, optional further header lines, an empty line, the value
// and CRLF; Finish() appends the closing "--Rj74=$--" CRLF. Field and file names are written
// inside double quotes with '"', CR and LF percent-encoded, so no name can close the quotes
// or start a header line of its own.
#include <string>
#include <string_view>

class MultipartBody {
public:
    static constexpr const char* kBoundary = "Rj74=$";
    static constexpr const char* kContentType = "multipart/form-data; boundary=Rj74=$";

    MultipartBody& AddField(std::string_view name, std::string_view value);
    MultipartBody& AddFile(std::string_view name, std::string_view fileName,
                           std::string_view contentType, std::string_view bytes);
    MultipartBody& Finish();
    const std::string& Body() const { return body_; }

    // How much AddFile would add, for a size check before the bytes are read into the body.
    static size_t FilePartSize(std::string_view name, std::string_view fileName,
                               std::string_view contentType, size_t byteCount);

private:
    static std::string Disposition(std::string_view name);
    std::string body_;
};

// A name as it is written between the quotes of a Content-Disposition line.
std::string QuoteFormName(std::string_view name);
