// The forum export against a fake server on the loopback address that plays every exchange:
// the requests in order with their bodies, the login dialog, the image host failing with each
// answer, the archive without RESULT=, the picture size limit, and the export dialog itself.
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "fakehttpserver.h"
#include "guitestsupport.h"
#include "ids/stringids.h"
#include "net/forumposter.h"
#include "net/orvaneexportforum.h"
#include "net/urlencodedform.h"
#include "scriptedprompter.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Three flights, two of them F-16, and one ground unit. The addons list shows each type once
// (F-16, MiG-29, T-72), and the upload expects StartDate 07/14/2006 as MISSION_DATE 2006-07-14.
const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\nMissionType=STRIKE\r\nAircraftType=F-16\r\n"
    "StartDate=07/14/2006\r\n\r\n[MissionData]\r\nPlayerMissionID=1\r\n\r\n[Weather]\r\n"
    "WeatherType=CLEAR\r\n\r\n[AircraftMission001]\r\nName=A\r\nAircraftType=F-16\r\n\r\n"
    "[AircraftMission002]\r\nName=B\r\nAircraftType=MiG-29\r\n\r\n[AircraftMission003]\r\n"
    "Name=C\r\nAircraftType=F-16\r\n\r\n[GroundMission001]\r\nName=G\r\n"
    "GroundObjectType=T-72\r\n";

// Key page of the first forum. The posthash h42 reappears in the reply body, and the greeting name
// "Pilote" reappears as POSTED_BY.
const QByteArray kKeyPage0 = "<html>\r\n<strong>Bienvenue, Pilote.</strong>\r\n"
                             "<input type=\"hidden\" name=\"posthash\" value=\"h42\" />\r\n";
// Key page of the second forum, in single quotes and LF lines. Its auth_key k9 must come back in
// the post.
const QByteArray kKeyPage1 = "<input type='hidden' name='auth_key' value='k9' />\n"
                             "<b>Logged in as: <a href=\"u.php\">Ace</a></b>\n";
// A page with no key. Answering the first request with it leads the poster to open the login
// dialog.
const QByteArray kLoginPage = "<html>Please log in</html>";
// Image host answer holding both a thumbnail and a direct link. The tests expect the direct link
// to be used.
const QByteArray kImagePage = "x\r\n<td>Thumbnail [IMG]http://img/t.png[/IMG]</td>\r\n"
                              "<td>Direct [IMG]http://img/full.png[/IMG]</td>\r\n";
// Archive answer. RESULT=42 becomes the "download.php?42" link placed in the forum message.
const QByteArray kUploaded = "<html>\r\nMerci\r\nRESULT=42\r\n</html>";

// Request paths in the order the fake server received them.
QList<QByteArray> Paths(const FakeHttpServer& server) {
    QList<QByteArray> paths;
    for (const auto& r : server.Requests())
        paths << r.path;
    return paths;
}

} // namespace

class TestForumExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void postsEveryExchangeInOrder();
    void logsInThroughTheDialogWithoutKeepingThePassword();
    void cancelledLoginPostsNothing();
    void imageHostFailing_data();
    void imageHostFailing();
    void uploadWithoutResultPostsNothing();
    void pictureOverTheLimitIsRefusedBeforeUpload();
    void unconfiguredServersAreNotContacted();
    void dialogShowsNameAddonsAndPicture();
    void dialogWithoutCaptureSaysSo();
    void dialogPostsAndReports();
    void cancelStopsTheExport();
    void dialogCancelStopsAStalledExport();

private:
    void Queue(const QList<QByteArray>& bodies);
    QString WritePicture(qsizetype bytes = 0);
    ForumPostForm Form(int forum, bool picture);
    std::vector<int> Said() const;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakeHttpServer> server_;
    std::unique_ptr<CAXW1Config> config_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    ServerSettings servers_;
};

// The fake server writes its own addresses into the server settings in the home folder. servers_
// gives the same settings to CForumPoster, and config_ is built on that home so the export dialog
// reaches the same server.
void TestForumExport::init() {
    home_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<FakeHttpServer>();
    QVERIFY(server_->WriteServersIni(home_->path()));
    servers_ = server_->Settings();
    config_ = std::make_unique<CAXW1Config>(home_->path().toStdString());
    prompter_ = std::make_unique<ScriptedPrompter>();
    doc_ = std::make_unique<COrvaneDoc>();
    doc_->ReadMissionText(kMission);
    // The upload sends a saved file, so the mission is saved first under a name with a space. The
    // upload later shows it as my_mission.MSN.
    QVERIFY(doc_->SaveFile(home_->filePath(QStringLiteral("my mission.MSN")).toStdString(),
                           *prompter_));
    // Prompts raised while saving are cleared so they do not count as prompts of the export.
    prompter_->asked.clear();
}

// What the export itself said: the writer's own warnings about the fixture's flights
// (no objectives) are left out.
std::vector<int> TestForumExport::Said() const {
    // Prompt ids in the order they were raised, with the save-time objective warning dropped
    // wherever it occurs.
    std::vector<int> ids;
    for (int id : prompter_->Ids())
        if (id != StringId::ObjectiveLostOnSave)
            ids.push_back(id);
    return ids;
}

void TestForumExport::cleanup() {
    // Open modals are cancelled first, then the document is released, then the server.
    CancelPendingModals();
    doc_.reset();
    server_.reset();
}

// One queued response for each expected request, served in the order queued.
void TestForumExport::Queue(const QList<QByteArray>& bodies) {
    for (const QByteArray& body : bodies)
        server_->Queue(FakeHttpServer::Response(body));
}

// The path is always the same. A second call overwrites the picture that Form already wrote, and
// with bytes zero the file holds a short marker that the upload test looks for byte for byte.
QString TestForumExport::WritePicture(qsizetype bytes) {
    const QString path = home_->filePath(QStringLiteral("screenshot.png"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes ? QByteArray(bytes, 'p') : QByteArray("\x89PNG-bytes"));
    return path;
}

ForumPostForm TestForumExport::Form(int forum, bool picture) {
    // Forum index, title, description, addons text, picture flag, and picture path; with no
    // picture the path is empty.
    return {forum,           "my mission", "Une mission.",
            "[B]Addons[/B]", picture,      picture ? WritePicture() : QString()};
}

void TestForumExport::postsEveryExchangeInOrder() {
    // Nine answers for the nine requests the full exchange makes, from the post key through to
    // logout.
    Queue({kKeyPage0, "", kImagePage, "", kUploaded, "", "", "", ""});
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QVERIFY(poster.Post(Form(0, true)));
    QCOMPARE(
        Paths(*server_),
        (QList<QByteArray>{"/newreply.php?", "/setlogin.php?login=5b7e19c3a0d24f86e1b3c9075d2a8f64",
                           "/", "/logout.php", "/missions/upload.php", "/newreply.php",
                           "/forums/login.php", "/forums/posting.php", "/forums/login.php"}));
    // asked[1] is the image-posted prompt, and its argument is the direct link, not the thumbnail.
    QCOMPARE(Said(), (std::vector<int>{StringId::ForumIdentified, StringId::ImagePosted}));
    QCOMPARE(prompter_->asked[1].second.at(0), std::string("[IMG]http://img/full.png[/IMG]"));
    // By index: r[2] is the image host, r[4] the archive upload, r[5] the reply, r[6] to r[8] the
    // second forum's login, posting and logout.
    const auto& r = server_->Requests();
    QCOMPARE(r[2].headers.value("user-agent"), QByteArray("snapdepot"));
    // The picture under its own name: no folder of the user's goes to the image host.
    QVERIFY(r[2].body.contains("filename=\"screenshot.png\"\r\nContent-Type: image/pjpeg\r\n\r\n"
                               "\x89PNG-bytes\r\n"));
    // The home path must appear nowhere in the image upload, only the bare file name.
    QVERIFY(!r[2].body.contains(home_->path().toUtf8()));
    const QByteArray& d = r[4].body;
    QCOMPARE(r[4].headers.value("user-agent"), QByteArray("UploadFileFromCartaval"));
    for (const QByteArray& part :
         {QByteArray("\"TITLE\"\r\n\r\nmy mission\r\n"),
          QByteArray("\"MISSION_TYPE\"\r\n\r\nSTRIKE"), QByteArray("\"AIRCRAFT\"\r\n\r\nF-16\r\n"),
          QByteArray("\"MISSION_DATE\"\r\n\r\n2006-07-14"), QByteArray("\"MAP\"\r\n\r\nVallee\r\n"),
          QByteArray("\"WEATHER\"\r\n\r\nCLEAR\r\n"),
          QByteArray("\"IMAGE_LINK\"\r\n\r\n[IMG]http://img/full.png[/IMG]\r\n"),
          QByteArray("\"POSTED_BY\"\r\n\r\nPilote\r\n"), QByteArray("\"FORUM\"\r\n\r\nBRAVO7\r\n"),
          QByteArray("filename=\"my_mission.MSN\"\r\nContent-Type: application/octet-stream"),
          QByteArray("[AircraftMission002]")})
        QVERIFY2(d.contains(part), part.constData());
    // Built from the server's own port and the RESULT number, exactly as the reply must quote it.
    const QByteArray link = "[url=http://127.0.0.1:" + QByteArray::number(server_->Port()) +
                            "/download.php?42]my_mission.MSN";
    QVERIFY(r[5].body.contains("name=\"posthash\"\r\n\r\nh42\r\n"));
    QVERIFY(r[5].body.contains(link + "[/url]\r\n\r\n\r\n[IMG]http://img/full.png[/IMG]\r\n"));
    QCOMPARE(r[6].body, QByteArray("username=Cartaval&password=KoRaViLeTuN38&redirect=&login="
                                   "Connexion"));
    // The posting form is URL-encoded, so the link is searched for in its encoded form.
    QVERIFY(r[7].body.contains(QByteArray::fromStdString(UrlEncode(link.toStdString()))));
    QCOMPARE(r[8].body, QByteArray("logout=true"));
}

void TestForumExport::logsInThroughTheDialogWithoutKeepingThePassword() {
    // Login page, login answer, key page, archive upload, then the remaining answers for the forum
    // exchange.
    Queue({kLoginPage, "", kKeyPage1, kUploaded, "", "", "", ""});
    // The dialog's first line edit takes the user name and the second takes the password, then the
    // dialog is accepted.
    OnNextModal([](QWidget* login) {
        const auto edits = login->findChildren<QLineEdit*>();
        edits[0]->setText(QStringLiteral("Ace"));
        edits[1]->setText(QStringLiteral("p&ss=wörd"));
        static_cast<QDialog*>(login)->accept();
    });
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QVERIFY(poster.Post(Form(1, false)));
    QCOMPARE(Paths(*server_).mid(0, 5),
             (QList<QByteArray>{"/forum/index.php", "/forum/index.php", "/forum/index.php",
                                "/missions/upload.php", "/forum/index.php"}));
    // The password is form-encoded: & becomes %26, = becomes %3D, and ö is sent as the single byte
    // F6.
    QCOMPARE(server_->Requests()[1].body,
             QByteArray("act=Login&CODE=01&CookieDate=1&UserName=Ace&PassWord=p%26ss%3Dw%F6rd"
                        "&submit"));
    QVERIFY(server_->Requests()[4].body.contains("name=\"auth_key\"\r\n\r\nk9\r\n"));
    QVERIFY(server_->Requests()[3].body.contains("\"FORUM\"\r\n\r\nDELTA9\r\n"));
    // Nothing in the program's folder holds the password.
    QDirIterator files(home_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.contains("p&ss") && !bytes.contains("p%26ss"), qPrintable(file.fileName()));
    }
}

void TestForumExport::cancelledLoginPostsNothing() {
    // Only the key page is queued. Rejecting the login must end the export after that first
    // request.
    Queue({kLoginPage});
    OnNextModal([](QWidget* login) { static_cast<QDialog*>(login)->reject(); });
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QVERIFY(!poster.Post(Form(0, true)));
    QCOMPARE(Said(), std::vector<int>{StringId::ForumNotIdentified});
    QCOMPARE(server_->Requests().size(), 1);
}

void TestForumExport::imageHostFailing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("posted");
    // Only Yes to the image-not-posted question lets the export go on to the forum message.
    QTest::newRow("yes") << int(Prompter::Answer::Yes) << true;
    QTest::newRow("no") << int(Prompter::Answer::No) << false;
    QTest::newRow("cancel") << int(Prompter::Answer::Cancel) << false;
}

void TestForumExport::imageHostFailing() {
    QFETCH(int, answer);
    QFETCH(bool, posted);
    // The image host answers with an error page, which raises ImageNotPosted and the question.
    Queue({kKeyPage0, "", "<html>error</html>", "", kUploaded, "", "", "", ""});
    prompter_->answers.push_back(Prompter::Answer(answer));
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QCOMPARE(poster.Post(Form(0, true)), posted);
    QCOMPARE(Said(), (std::vector<int>{StringId::ForumIdentified, StringId::ImageNotPosted}));
    // The mission file reaches the archive either way; only Yes posts it.
    QCOMPARE(Paths(*server_).value(4), QByteArray("/missions/upload.php"));
    // Yes runs all nine requests. No and Cancel stop right after the archive upload, at five.
    QCOMPARE(server_->Requests().size(), posted ? 9 : 5);
    // Since the image was never hosted, the archive receives an empty IMAGE_LINK.
    QVERIFY(server_->Requests()[4].body.contains("\"IMAGE_LINK\"\r\n\r\n\r\n"));
}

void TestForumExport::uploadWithoutResultPostsNothing() {
    // The archive answer has no RESULT=, so no forum message can be built and posting stops after
    // the upload.
    Queue({kKeyPage0, "<html>\r\nupload failed\r\n</html>"});
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QVERIFY(!poster.Post(Form(0, false)));
    QCOMPARE(Paths(*server_), (QList<QByteArray>{"/newreply.php?", "/missions/upload.php"}));
}

void TestForumExport::pictureOverTheLimitIsRefusedBeforeUpload() {
    Queue({kKeyPage0, kUploaded});
    ForumPostForm form = Form(0, true);
    // Overwrites the small picture Form just wrote at the same path, so the form now points at a
    // 1052672-byte file.
    WritePicture(1052672);
    CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
    QVERIFY(!poster.Post(form)); // 5053 answered No
    QCOMPARE(Said(), (std::vector<int>{StringId::ForumIdentified, StringId::MapPictureTooLarge,
                                       StringId::ImageNotPosted}));
    // The oversized picture never reaches the image host, but the mission still goes to the
    // archive.
    QCOMPARE(Paths(*server_), (QList<QByteArray>{"/newreply.php?", "/missions/upload.php"}));
}

void TestForumExport::unconfiguredServersAreNotContacted() {
    // Default settings hold no servers, so the export stops before any connection. The prompt
    // names the second forum as Delta9.
    const ServerSettings defaults;
    CForumPoster poster(*doc_, defaults, *prompter_, nullptr);
    QVERIFY(!poster.Post(Form(1, false)));
    QCOMPARE(Said(), std::vector<int>{StringId::ServerNotConfigured});
    QCOMPARE(prompter_->asked[0].second.at(0), std::string("Delta9"));
    QVERIFY(server_->Requests().isEmpty());
}

void TestForumExport::dialogShowsNameAddonsAndPicture() {
    // A 120×80 BMP capture in the home folder. The dialog turns it into screenshot.png at the same
    // size.
    QImage capture(120, 80, QImage::Format_RGB32);
    capture.fill(Qt::darkGreen);
    QVERIFY(capture.save(home_->filePath(QStringLiteral("screenshot.bmp"))));
    QString png;
    {
        COrvaneExportForum dialog(*doc_, *config_, 0);
        QCOMPARE(MnemonicProblems(&dialog), QString());
        QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QStringLiteral("my mission"));
        const auto texts = dialog.findChildren<QPlainTextEdit*>();
        QCOMPARE(texts[1]->toPlainText(),
                 QStringLiteral("[B]Addons requis :[/B]\n[LIST]\n[*]Théâtre : Vallee\n[*]F-16\n"
                                "[*]MiG-29\n[*]T-72\n[/LIST]"));
        png = dialog.ImagePath();
        QVERIFY(png.endsWith(QStringLiteral("screenshot.png")));
        QCOMPARE(QImage(png).size(), QSize(120, 80));
        QVERIFY(dialog.PictureBox()->isChecked());
        dialog.show();
        const int wide = dialog.width();
        dialog.PictureBox()->setChecked(false);
        // Hiding the picture shrinks the dialog by at least its 120-pixel width. QTRY waits for
        // the layout to settle.
        QTRY_VERIFY(dialog.width() <= wide - 120);
    }
    QVERIFY(!QFile::exists(png));
}

void TestForumExport::dialogWithoutCaptureSaysSo() {
    // The second forum, with no capture in the home folder. No picture is offered, and showing the
    // dialog raises a notice.
    COrvaneExportForum dialog(*doc_, *config_, 1);
    QVERIFY(dialog.ImagePath().isEmpty());
    QVERIFY(!dialog.PictureBox()->isChecked());
    QString text;
    AnswerNextBox(QMessageBox::Ok, &text);
    dialog.show();
    QTRY_VERIFY(text.startsWith(QStringLiteral("Vous ne pouvez pas poster actuellement")));
    // The second forum's addons header is in English, while the first forum's is in French.
    QVERIFY(dialog.findChildren<QPlainTextEdit*>()[1]->toPlainText().startsWith(
        QStringLiteral("[B]Required Addons :[/B]")));
}

void TestForumExport::dialogPostsAndReports() {
    // Picture unchecked, so only key, archive and the four forum requests are answered.
    Queue({kKeyPage0, kUploaded, "", "", "", ""});
    COrvaneExportForum dialog(*doc_, *config_, 0);
    dialog.PictureBox()->setChecked(false);
    // Answers every message box and records each text. The first box is the no-capture notice
    // raised on show.
    BoxAnswerer boxes;
    dialog.show();
    QTRY_VERIFY(!boxes.texts.isEmpty());
    // The description goes in the first plain text edit. Its lines reach the archive upload joined
    // by CRLF, ahead of the addons.
    dialog.findChildren<QPlainTextEdit*>()[0]->setPlainText(QStringLiteral("Ligne 1\nLigne 2"));
    dialog.accept(); // returns once the export and its boxes are over
    QCOMPARE(boxes.texts.last(), QStringLiteral("La mission a été postée avec succès!"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(server_->Requests()[1].body.contains("Ligne 1\r\nLigne 2\r\n\r\n[B]Addons requis"));
}

// A cancel during an exchange ends it and nothing further is sent or asked: at the post key
// (no login dialog, no 5051) and at the archive upload (no forum message, no announcement).
void TestForumExport::cancelStopsTheExport() {
    // A new server for each round, so request counts start at zero. servers_ is replaced to match
    // it.
    for (const bool atKey : {true, false}) {
        server_ = std::make_unique<FakeHttpServer>();
        servers_ = server_->Settings();
        prompter_->asked.clear();
        // Only when cancelling at the archive: the key page is answered so the stall falls on the
        // upload.
        if (!atKey)
            Queue({kKeyPage0});
        // The next request is never answered, so only Cancel can end Post.
        server_->QueueStall();
        CForumPoster poster(*doc_, servers_, *prompter_, nullptr);
        // Cancel comes from the event loop 150 ms later, while Post is still waiting on the
        // stalled exchange.
        QTimer::singleShot(150, [&poster] { poster.Cancel(); });
        QVERIFY(!poster.Post(Form(0, false)));
        // One request when the stall is at the key, two (key and upload) when it is at the
        // archive.
        QCOMPARE(server_->Requests().size(), atKey ? 1 : 2);
        QCOMPARE(Said(), atKey ? std::vector<int>{} : std::vector<int>{StringId::ForumIdentified});
    }
}

void TestForumExport::dialogCancelStopsAStalledExport() {
    // The very first request, for the post key, never gets an answer.
    server_->QueueStall();
    COrvaneExportForum dialog(*doc_, *config_, 0);
    dialog.PictureBox()->setChecked(false);
    BoxAnswerer boxes;
    dialog.show();
    QTRY_VERIFY(!boxes.texts.isEmpty()); // no capture
    // Queued before accept, which runs the export inside the call. The timer clicks Annuler while
    // the export is stalled.
    QTimer::singleShot(150, &dialog, [&dialog] {
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Annuler"))
                b->click();
    });
    dialog.accept();
    QCOMPARE(boxes.texts.last(), QStringLiteral("La mission n'a pas été postée!"));
    // Only the stalled key request was made before the cancel.
    QCOMPARE(server_->Requests().size(), 1);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestForumExport)
#include "tst_forumexport.moc"
