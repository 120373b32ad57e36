/*
 * Checks the two form body builders by their exact output. The URL-encoded form writes name=value
 * pairs joined by '&', percent-encoding any value byte that could end a pair, start an escape or
 * be read back as a space, and writes a flag as a bare name. The multipart body frames each part
 * with one boundary line and part headers. Its closing boundary appears in the expected text only
 * after Finish. The add calls return the builder, so they chain.
 */
#include "net/multipartbody.h"
#include "net/urlencodedform.h"

#include <gtest/gtest.h>

// '&' and '=' would start a new pair, '+' and ' ' would both decode as a space, and '%' would
// start an escape. Bytes above 0x7F go out as %XX of the raw byte. An empty value leaves "pw="
// with nothing before the next '&'.
TEST(UrlEncodedForm, ValuesThatWouldCutTheFormAreEncoded) {
    struct Case {
        const char* value;
        const char* encoded;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1 = 2%", "1%2B1%20%3D%202%25"},
        {"[ MISSION ] \xE9t\xE9", "%5B%20MISSION%20%5D%20%E9t%E9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        UrlEncodedForm form;
        form.Add("pw", c.value).Add("next", "1");
        EXPECT_EQ(form.Body(), std::string("pw=") + c.encoded + "&next=1") << c.value;
    }
}

TEST(UrlEncodedForm, FlagHasNoValue) {
    UrlEncodedForm form;
    form.Add("do", "login").AddFlag("submit");
    EXPECT_EQ(form.Body(), "do=login&submit");
}

// The file content is built with an explicit length so that its NUL byte is kept; the body must
// carry all three bytes, followed by CR LF before the closing boundary.
TEST(MultipartBody, PartsAndClosingBoundaryAsServersReadThem) {
    MultipartBody body;
    body.AddField("TITLE", "My mission")
        .AddFile("file", "a.msn", "application/octet-stream", std::string("x\0y", 3));
    body.Finish();
    const std::string expected = "--Rj74=$\r\nContent-Disposition: form-data; "
                                 "name=\"TITLE\"\r\n\r\nMy mission\r\n"
                                 "--Rj74=$\r\nContent-Disposition: form-data; "
                                 "name=\"file\"; filename=\"a.msn\"\r\n"
                                 "Content-Type: application/octet-stream\r\n\r\n" +
                                 std::string("x\0y", 3) + "\r\n--Rj74=$--\r\n";
    EXPECT_EQ(body.Body(), expected);
}

// The quote becomes %22 and CR LF becomes %0D%0A, so the whole name stays one quoted header value.
// FilePartSize, given the same fields and a content size of 0, must predict this unfinished body's
// byte count without building it.
TEST(MultipartBody, NamesCannotCloseTheirQuotesOrAddHeaderLines) {
    MultipartBody body;
    body.AddFile("f", "evil\".msn\r\nContent-Type: text/html", "image/pjpeg", "");
    EXPECT_NE(body.Body().find("filename=\"evil%22.msn%0D%0AContent-Type: text/html\"\r\n"),
              std::string::npos);
    EXPECT_EQ(body.Body().find("\r\nContent-Type: text/html"), std::string::npos);
    EXPECT_EQ(
        MultipartBody::FilePartSize("f", "evil\".msn\r\nContent-Type: text/html", "image/pjpeg", 0),
        body.Body().size());
}
