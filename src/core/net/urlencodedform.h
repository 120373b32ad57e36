#pragma once
// An application/x-www-form-urlencoded body built field by field. Every name and value is
// percent-encoded (only letters, digits and "-._~" stay as they are), so a value holding "&",
// "=", "+" or "%" reaches the server as typed instead of cutting or changing the form. Bytes
// are sent as they are held (Windows-1252 for model text).
#include <string>
#include <string_view>

std::string UrlEncode(std::string_view bytes);

class UrlEncodedForm {
public:
    UrlEncodedForm& Add(std::string_view name, std::string_view value);
    // A field without "=" and value (a submit button's name).
    UrlEncodedForm& AddFlag(std::string_view name);
    const std::string& Body() const { return body_; }

    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

private:
    void Separate();
    std::string body_;
};
