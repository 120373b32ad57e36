/*
 * Tests the texts, page parsers and request builders used to publish a mission: its names, addon
 * list and date, the key and user name read from a forum page, and the image link and archive id
 * read from replies. It also checks the requests built from these values. Forum index 0 and 1
 * select different page layouts, field names and paths, so most checks run once per forum.
 */
#include "net/forumexchanges.h"
#include "net/forumresponses.h"
#include "net/forumtexts.h"

#include <gtest/gtest.h>

// Traced on the cases: an upper-case ".MSN" is cut from the name and kept on the file name. A
// lower-case ".msn" is not treated as an extension here: it stays in the name and another ".msn"
// is added to the file. Underscores read as spaces in the name, and spaces become underscores in
// the file.
TEST(ForumTexts, NamesFromTheTitle) {
    struct Case {
        const char* title;
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"my mission.MSN", "my mission", "my_mission.MSN"},
        {"my mission", "my mission", "my_mission.msn"},
        {"my_mission.msn", "my mission.msn", "my_mission.msn.msn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissionNameFromTitle(c.title), c.name) << c.title;
        EXPECT_EQ(UploadFileNameFromTitle(c.title), c.file) << c.title;
    }
}

// F-16 and T-72 are given twice but listed once, in order of first appearance, with aircraft
// before ground units. The theater line always comes first, so empty lists leave only it. The two
// forums differ only in the heading and label wording.
TEST(ForumTexts, AddonsListEachTypeOnceUnderTheTheater) {
    const std::vector<std::string> air = {"F-16", "MiG-29", "F-16"};
    const std::vector<std::string> ground = {"T-72", "T-72"};
    EXPECT_EQ(AddonsParagraph(0, "Vallee", air, ground),
              "[B]Addons requis :[/B]\r\n[LIST]\r\n[*]Th\xE9\xE2tre : Vallee\r\n[*]F-16\r\n"
              "[*]MiG-29\r\n[*]T-72\r\n[/LIST]");
    EXPECT_EQ(AddonsParagraph(1, "Vallee", {}, {}),
              "[B]Required Addons :[/B]\r\n[LIST]\r\n[*]Theater : Vallee\r\n[/LIST]");
}

// The date is reordered from month/day/year to year-month-day without padding single digits, and
// text that does not parse comes back unchanged. A forum index outside the known ones gets a
// fallback tag instead of failing.
TEST(ForumTexts, DateAndForumTag) {
    EXPECT_EQ(ArchiveDate("07/14/2006"), "2006-07-14");
    EXPECT_EQ(ArchiveDate("7/4/2006"), "2006-7-4");
    EXPECT_EQ(ArchiveDate("garbage"), "garbage");
    EXPECT_EQ(ForumTag(0), "BRAVO7");
    EXPECT_EQ(ForumTag(1), "DELTA9");
    EXPECT_EQ(ForumTag(7), "FORUM_INCONNU");
}

// Each forum marks its key with its own hidden field name and quote style and greets the user in
// its own way. An unterminated value or greeting yields nothing. Found is true only when both key
// and user name are non-empty, so a page with a key but no greeting does not count.
TEST(ForumResponses, PostKeyOfEachForum) {
    struct Case {
        int forum;
        const char* page;
        const char* key;
        const char* user;
    };
    const Case cases[] = {
        {0,
         "<html>\r\n<strong>Bienvenue, Pilote.</strong>\r\n"
         "<input type=\"hidden\" name=\"posthash\" value=\"abc123\" />\r\n",
         "abc123", "Pilote"},
        {1,
         "<input type='hidden' name='auth_key' value='k9' />\n"
         "<b>Logged in as: <a href=\"u.php?id=3\">Ace</a></b>\n",
         "k9", "Ace"},
        {1,
         "<b>Connect&eacute; en tant que : <a href=\"x\">As</a></b>"
         "<input type='hidden' name='auth_key' value='zz'>",
         "zz", "As"},
        {0, "<input type=\"hidden\" name=\"posthash\" value=\"abc\" />", "abc", ""},
        {0, "<strong>Bienvenue, Pilote", "", ""},
        {1, "<input type='hidden' name='auth_key' value='unterminated", "", ""},
    };
    for (const Case& c : cases) {
        const PostKey k = ParsePostKey(c.forum, c.page);
        EXPECT_EQ(k.key, c.key) << c.page;
        EXPECT_EQ(k.userName, c.user) << c.page;
        EXPECT_EQ(k.Found(), *c.key && *c.user) << c.page;
    }
}

// Of the two [IMG] pairs, only the one on the "Link:" line is expected. A pair at the very start
// of a line gives nothing, and so does a closing tag placed before the opening one.
TEST(ForumResponses, ImageLinkAndUploadResult) {
    EXPECT_EQ(ParseImageLink("a\r\nThumbnail: x[IMG]http://t/1.png[/IMG]\r\n"
                             "Link: [IMG]http://i/1.png[/IMG] end\r\n"),
              "[IMG]http://i/1.png[/IMG]");
    EXPECT_EQ(ParseImageLink("[IMG]http://i/1.png[/IMG]\r\n"), ""); // at the line's start
    EXPECT_EQ(ParseImageLink("x [/IMG] y [IMG]"), "");
    EXPECT_EQ(ParseImageLink(""), "");

    // The result is the rest of the "RESULT=" line, kept whole even when it holds '=' or '&'. A
    // marker with nothing after it gives an empty string, while a reply without the marker gives
    // nullopt, so the two cases stay apart.
    EXPECT_EQ(ParseUploadResult("<html>\r\nOK\r\nRESULT=42\r\nmore\r\n"), "42");
    EXPECT_EQ(ParseUploadResult("RESULT=id=7&x\n"), "id=7&x");
    EXPECT_EQ(ParseUploadResult("RESULT="), "");
    EXPECT_EQ(ParseUploadResult("<html>Error</html>"), std::nullopt);
}

// Only the user's values are encoded: '&' and '=' in the password and the space in the user name.
// Fixed fields such as the bare "submit" flag are written as given. An empty account falls back to
// the default account's fields.
TEST(ForumExchanges, UrlEncodedRequestsEncodeTheUsersValues) {
    const NetRequest a = PostKeyRequest(0);
    EXPECT_EQ(a.path, "/newreply.php?");
    EXPECT_EQ(a.agent, "Auth_Key");
    EXPECT_EQ(a.body, "do=newreply&noquote=1&p=174109");
    EXPECT_EQ(PostKeyRequest(1).body, "act=Post&CODE=00&f=12");
    EXPECT_EQ(ForumLoginRequest(0, "Ace", "p&w=1").body,
              "do=login&forceredirect=1&cookieuser=1&vb_login_username=Ace"
              "&vb_login_password=p%26w%3D1&submit");
    EXPECT_EQ(ForumLoginRequest(1, "A B", "x").body,
              "act=Login&CODE=01&CookieDate=1&UserName=A%20B&PassWord=x&submit");
    EXPECT_EQ(ArchiveLoginRequest({}).body,
              "username=Cartaval&password=KoRaViLeTuN38&redirect=&login=Connexion");
    EXPECT_EQ(ArchiveLogoutRequest().body, "logout=true");
    EXPECT_EQ(a.headers.at(0).second, "application/x-www-form-urlencoded");
}

// Each part is searched from where the previous one was found, so finding them all proves their
// order. The date arrives reformatted, forum 1 is tagged with its own tag, and only the closing
// boundary may follow the file part.
TEST(ForumExchanges, MissionUploadPartsInOrder) {
    MissionUpload u;
    u.forum = 1;
    u.missionName = "My mission";
    u.startDate = "07/14/2006";
    u.fileName = "My_mission.msn";
    u.missionText = "[Header]\r\n";
    const NetRequest d = MissionUploadRequest(u);
    EXPECT_EQ(d.path, "/missions/upload.php");
    EXPECT_EQ(d.agent, "UploadFileFromCartaval");
    size_t last = 0;
    for (const char* part :
         {"\"TITLE\"\r\n\r\nMy mission\r\n", "\"MISSION_TYPE\"", "\"AIRCRAFT\"",
          "\"MISSION_DATE\"\r\n\r\n2006-07-14\r\n", "\"MAP\"", "\"WEATHER\"", "\"BRIEFING\"",
          "\"IMAGE_LINK\"", "\"POSTED_BY\"", "\"FORUM\"\r\n\r\nDELTA9\r\n",
          "\"file\"; filename=\"My_mission.msn\"\r\nContent-Type: "
          "application/octet-stream\r\n\r\n[Header]\r\n\r\n--Rj74=$--\r\n"}) {
        const size_t at = d.body.find(part, last);
        ASSERT_NE(at, std::string::npos) << part;
        last = at;
    }
}

// The limit bounds the whole body, not the picture bytes. The loop walks up from 400 bytes below
// the limit to the largest picture that still fits, and a picture of that size must fill the body
// exactly to the limit.
TEST(ForumExchanges, PictureOverTheBufferIsRefused) {
    const std::string path = "/home/u/screenshot.png";
    EXPECT_TRUE(ImageUploadRequest(path, std::string(100000, 'p')).has_value());
    EXPECT_FALSE(ImageUploadRequest(path, std::string(kImageBodyLimit, 'p')).has_value());
    size_t fits = kImageBodyLimit - 400;
    while (ImageFitsUpload(path, fits + 1))
        ++fits;
    const auto c2 = ImageUploadRequest(path, std::string(fits, 'p'));
    ASSERT_TRUE(c2.has_value());
    EXPECT_EQ(c2->body.size(), kImageBodyLimit);
    EXPECT_EQ(c2->path, "/");
    EXPECT_NE(c2->body.find("name=\"MAX_FILE_SIZE\"\r\n\r\n1048576\r\n"), std::string::npos);
    // The file's name only: its folder would give the user's home and login away.
    EXPECT_NE(c2->body.find("filename=\"screenshot.png\"\r\nContent-Type: image/pjpeg"),
              std::string::npos);
    EXPECT_EQ(c2->body.find("/home/u"), std::string::npos);
}

// The message is multipart and carries the key as posthash. Its text is the bold title, the
// description, a link made of the download page plus the archive id with the file name as its
// label, then the image link. The announcement is URL-encoded, so its subject is percent-encoded.
// Forum 1 changes the path and adds a topic description field.
TEST(ForumExchanges, MessageAndAnnouncementCarryTheLinkAndPicture) {
    ForumPost p;
    p.forum = 0;
    p.key = "h1";
    p.missionName = "M&M";
    p.userName = "Ace";
    p.body = "desc";
    p.messageText = PostMessageText("M&M", "desc");
    p.link = DownloadLink("https://archive/download.php?", "42", "M&M.msn");
    p.imageLink = "[IMG]x[/IMG]";
    const NetRequest e = ForumMessageRequest(p);
    EXPECT_EQ(e.path, "/newreply.php");
    EXPECT_NE(e.body.find("name=\"posthash\"\r\n\r\nh1\r\n"), std::string::npos);
    EXPECT_NE(e.body.find("[B][SIZE=5]M&M[/SIZE][/B]\r\n\r\ndesc\r\n\r\n"
                          "[url=https://archive/download.php?42]M&M.msn[/url]\r\n\r\n\r\n"
                          "[IMG]x[/IMG]\r\n\r\n\r\n--Rj74=$--\r\n"),
              std::string::npos);
    const NetRequest f2 = AnnouncementRequest(p);
    EXPECT_EQ(f2.body.rfind("subject=%5B%20MISSION%20%5D%20M%26M&message=", 0), 0u);
    EXPECT_NE(f2.body.find("&mode=newtopic&f=3&post=Envoyer"), std::string::npos);
    p.forum = 1;
    const NetRequest e1 = ForumMessageRequest(p);
    EXPECT_EQ(e1.path, "/forum/index.php");
    EXPECT_NE(e1.body.find("name=\"TopicDesc\"\r\n\r\nPosted with Le Cartaval\r\n"),
              std::string::npos);
}
