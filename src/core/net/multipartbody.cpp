/*
 * Appends form-data parts to one growing string in call order: callers add fields and files, then
 * call Finish once. FileHeaders is shared by AddFile and FilePartSize, so the size estimate and
 * the written part use the same header text.
 */
#include "net/multipartbody.h"

namespace {

std::string FileHeaders(std::string_view name, std::string_view fileName,
                        std::string_view contentType) {
    return "--" + std::string(MultipartBody::kBoundary) +
           "\r\nContent-Disposition: form-data; name=\"" + QuoteFormName(name) + "\"; filename=\"" +
           QuoteFormName(fileName) + "\"\r\nContent-Type: " + std::string(contentType) + "\r\n\r\n";
}

} // namespace

std::string QuoteFormName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    // Only '"', CR and LF change, each into three characters, so the result can outgrow the
    // reserved size.
    for (const char c : name) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::string MultipartBody::Disposition(std::string_view name) {
    return "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" +
           QuoteFormName(name) + "\"";
}

MultipartBody& MultipartBody::AddField(std::string_view name, std::string_view value) {
    body_ += Disposition(name);
    // No further header lines follow a plain field: the empty line comes directly after the
    // Disposition line.
    body_ += "\r\n\r\n";
    body_ += value;
    body_ += "\r\n";
    return *this;
}

MultipartBody& MultipartBody::AddFile(std::string_view name, std::string_view fileName,
                                      std::string_view contentType, std::string_view bytes) {
    body_ += FileHeaders(name, fileName, contentType);
    body_ += bytes;
    body_ += "\r\n";
    return *this;
}

size_t MultipartBody::FilePartSize(std::string_view name, std::string_view fileName,
                                   std::string_view contentType, size_t byteCount) {
    // The 2 is the CRLF that AddFile writes after the bytes; the two functions must stay in step.
    return FileHeaders(name, fileName, contentType).size() + byteCount + 2;
}

MultipartBody& MultipartBody::Finish() {
    // Parts added after this would follow the closing delimiter.
    body_ += "--" + std::string(kBoundary) + "--\r\n";
    return *this;
}
