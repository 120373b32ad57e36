// The update check and download against a fake update server on the loopback address: the
// version list in any letter case, the text comparison, downloads that fail or are
// cancelled leaving no file, the installer started only after a complete download and the
// user's answer about saving, and the options dialog.
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "fakehttpserver.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "mission/missionheader.h"
#include "net/orvaneoptionsupdatesdlg.h"
#include "net/progressdownloaddlg.h"
#include "net/updateservice.h"
#include "scriptedprompter.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds the version list the server answers with. A decoy application named "Autre", at version
// 9, comes first, so the check must match the name and not just take the first entry.
QByteArray List(const QByteArray& version, const QByteArray& file,
                const QByteArray& name = "Le Cartaval") {
    return "<?xml version=\"1.0\"?>\r\n<APPLICATIONS>\r\n<APPLICATION NAME=\"Autre\" "
           "VERSION=\"9\" UPDATEFILENAME=\"x.exe\"/>\r\n<APPLICATION NAME=\"" +
           name + "\" VERSION=\"" + version + "\" UPDATEFILENAME=\"" + file +
           "\"/>\r\n</APPLICATIONS>\r\n";
}

// This shell script creates a file named "started". The tests poll the home directory for that
// file to know the installer really ran.
const QByteArray kInstaller = "#!/bin/sh\ntouch started\n";

} // namespace

class TestUpdates : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checkReadsTheVersionList_data();
    void checkReadsTheVersionList();
    void unconfiguredServerIsNotContacted();
    void downloadKeepsTheWholeFileAndCountsIt();
    void failedDownloadLeavesNoFile_data();
    void failedDownloadLeavesNoFile();
    void cancelLeavesNoFileAndSaysNothing();
    void aSlowCheckCanBeCancelled();
    void unsafeFileNameIsRefused();
    void installerStartsOnlyAfterTheSaveQuestion();
    void optionsDialogWritesTheOptionAndChecks();
    void frameOffersToSaveBeforeQuittingForTheInstaller();
    void startUpCheckAsksWhenEnabled();

private:
    // Lists the files in the temporary home, leaving out the configuration and log files. What
    // remains is whatever a download left behind.
    QStringList Files() const;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakeHttpServer> server_;
    std::unique_ptr<CAXW1Config> config_;
    // Records each message id shown, with its arguments, in `asked`. It also hands out queued
    // answers from `answers`.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<CUpdateService> updates_;
};

// Each test gets a fresh home directory. The fake server writes its servers.ini there, and the
// configuration is read from that directory.
void TestUpdates::init() {
    home_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<FakeHttpServer>();
    QVERIFY(server_->WriteServersIni(home_->path()));
    config_ = std::make_unique<CAXW1Config>(home_->path().toStdString());
    prompter_ = std::make_unique<ScriptedPrompter>();
    updates_ = std::make_unique<CUpdateService>(*config_, *prompter_, nullptr);
    // This default is lowered by the failure cases and raised by the slow-check case.
    updates_->SetTimeout(3000);
}

void TestUpdates::cleanup() {
    // Pending modal dialogs are closed first, so that no dialog left by a failed test blocks the
    // next one.
    CancelPendingModals();
    updates_.reset();
    server_.reset();
}

QStringList TestUpdates::Files() const {
    // Hidden files are included so that a hidden partial download would also make the list
    // non-empty.
    QStringList files = QDir(home_->path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("servers.ini"));
    files.removeAll(QStringLiteral("options.ini"));
    files.removeAll(QStringLiteral("log.txt"));
    return files;
}

void TestUpdates::checkReadsTheVersionList_data() {
    QTest::addColumn<QByteArray>("response");
    // The expected Check value is stored as an int and compared as int(CheckForUpdate()).
    QTest::addColumn<int>("check");
    QTest::addColumn<QList<int>>("messages");
    using C = CUpdateService::Check;
    // The cases below are judged against "2006 SR2". The "equal" row expects UpToDate for that
    // version, so "2006 SR3" is newer.
    const QByteArray newer = List("2006 SR3", "Setup.sh");
    QTest::newRow("newer") << FakeHttpServer::Response(newer) << int(C::Available) << QList<int>{};
    // The whole list is lower-cased except the application name, so element and attribute names
    // must be matched in any case.
    QTest::newRow("lower-case list")
        << FakeHttpServer::Response(newer.toLower().replace("le cartaval", "Le Cartaval"))
        << int(C::Available) << QList<int>{};
    QTest::newRow("name in another case")
        << FakeHttpServer::Response(List("2006 SR3", "a", "LE CARTAVAL")) << int(C::Available)
        << QList<int>{};
    QTest::newRow("equal") << FakeHttpServer::Response(List("2006 SR2", "a")) << int(C::UpToDate)
                           << QList<int>{};
    // Versions are compared as text. "10" sorts before "2006" because '1' < '2', so the check
    // reports UpToDate.
    QTest::newRow("10 is older than 2006 as text")
        << FakeHttpServer::Response(List("10", "a")) << int(C::UpToDate) << QList<int>{};
    QTest::newRow("404") << FakeHttpServer::Response(newer, 404) << int(C::Failed)
                         << QList<int>{StringId::UpdateCheckError};
    // Neither "Autre" nor "Autre chose" matches the application name, so no entry is found and the
    // check fails with the error message.
    QTest::newRow("list without us")
        << FakeHttpServer::Response(List("2006 SR3", "a", "Autre chose")) << int(C::Failed)
        << QList<int>{StringId::UpdateCheckError};
}

void TestUpdates::checkReadsTheVersionList() {
    QFETCH(QByteArray, response);
    QFETCH(int, check);
    QFETCH(QList<int>, messages);
    server_->Queue(response);
    QCOMPARE(int(updates_->CheckForUpdate()), check);
    const std::vector<int> ids = prompter_->Ids();
    // The recorded ids are copied into a QList to compare them with the data row's column.
    QCOMPARE(QList<int>(ids.begin(), ids.end()), messages);
    QCOMPARE(server_->Requests().size(), 1);
    // Every check asks for the same list path with "text/html" in the Accept header.
    QCOMPARE(server_->Requests()[0].path, QByteArray("/files/versions.xml"));
    QCOMPARE(server_->Requests()[0].headers.value("accept"), QByteArray("text/html"));
}

void TestUpdates::unconfiguredServerIsNotContacted() {
    QTemporaryDir fresh; // servers.ini written with the placeholder hosts
    CAXW1Config config(fresh.path().toStdString());
    CUpdateService updates(config, *prompter_, nullptr);
    // Called with true, the check still reports NotConfigured but shows nothing.
    QCOMPARE(updates.CheckForUpdate(true), CUpdateService::Check::NotConfigured);
    QVERIFY(prompter_->asked.empty());
    QCOMPARE(updates.CheckForUpdate(), CUpdateService::Check::NotConfigured);
    // Without the argument, the ServerNotConfigured message is shown. Its second argument is the
    // path of the servers.ini to edit.
    QCOMPARE(prompter_->Ids(), std::vector<int>{StringId::ServerNotConfigured});
    QCOMPARE(QString::fromStdString(prompter_->asked[0].second.at(1)),
             fresh.filePath(QStringLiteral("servers.ini")));
    QVERIFY(QFile::exists(fresh.filePath(QStringLiteral("servers.ini"))));
    // Neither call reached the fake server.
    QVERIFY(server_->Requests().isEmpty());
}

void TestUpdates::downloadKeepsTheWholeFileAndCountsIt() {
    const QByteArray payload(10000, 'z');
    // The file name contains a space, which the next requests must carry as %20.
    server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup SR3.sh")));
    server_->Queue(FakeHttpServer::Response(payload));
    QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Available);
    QVERIFY(updates_->DownloadUpdate());
    QFile file(home_->filePath(QStringLiteral("Setup SR3.sh")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), payload);
    QCOMPARE(Files(), QStringList{QStringLiteral("Setup SR3.sh")});
    // There are three requests: the list, the file itself, and a request to the download counter.
    QCOMPARE(server_->Requests().size(), 3);
    QCOMPARE(server_->Requests()[1].path, QByteArray("/files/lecartaval/Setup%20SR3.sh"));
    QCOMPARE(server_->Requests()[1].headers.value("accept"), QByteArray("text/*"));
    QCOMPARE(server_->Requests()[2].path,
             QByteArray("/download.php?RELATIVE_URL=/files/lecartaval/Setup%20SR3.sh"));
    QVERIFY(prompter_->asked.empty());
}

void TestUpdates::failedDownloadLeavesNoFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("404") << QStringLiteral("404");
    QTest::newRow("cut mid-download") << QStringLiteral("cut");
    QTest::newRow("stalled server") << QStringLiteral("stall");
}

void TestUpdates::failedDownloadLeavesNoFile() {
    QFETCH(QString, how);
    server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup.sh")));
    // The full response is built once, so the "cut" case can send all but its last 8000 bytes.
    const QByteArray full = FakeHttpServer::Response(QByteArray(20000, 'z'));
    if (how == QLatin1String("404"))
        server_->Queue(FakeHttpServer::Response("<html>missing</html>", 404));
    else if (how == QLatin1String("cut"))
        server_->QueueCut(full, full.size() - 8000);
    else
        server_->QueueStall();
    // A 400 timeout lets the stalled server fail the download quickly.
    updates_->SetTimeout(400);
    QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Available);
    bool asked = false;
    // The save question is never asked, because the download failed before the installer could
    // start.
    QVERIFY(!updates_->DoUpdate([&asked] { return asked = true; }));
    QVERIFY(!asked);
    QCOMPARE(Files(), QStringList{});
    QCOMPARE(prompter_->Ids(), std::vector<int>{StringId::UpdateDownloadFailed});
    QVERIFY(!prompter_->asked[0].second.at(0).empty()); // the reason is given
    // The list and the failed download were requested, but the download counter was never called.
    QCOMPARE(server_->Requests().size(), 2);            // no download count
}

void TestUpdates::cancelLeavesNoFileAndSaysNothing() {
    server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup.sh")));
    server_->QueueStall();
    QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Available);
    bool sawProgress = false;
    // The handler runs when the next modal window opens. It clicks the progress dialog's only push
    // button, which cancels the download.
    OnNextModal([&sawProgress](QWidget* w) {
        auto* progress = qobject_cast<CProgressDownloadDlg*>(w);
        sawProgress = progress != nullptr;
        if (progress)
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QVERIFY(!updates_->DownloadUpdate());
    QVERIFY(sawProgress);
    QCOMPARE(Files(), QStringList{});
    // Unlike a failure, a cancelled download shows no message.
    QVERIFY(prompter_->asked.empty());
}

// A server that does not answer: after a moment a window offers "Annuler", which ends the
// check at once and quietly.
void TestUpdates::aSlowCheckCanBeCancelled() {
    // A 60-second timeout means only the Cancel button can end the check before the 30-second
    // bound checked below.
    updates_->SetTimeout(60000);
    server_->QueueStall();
    bool sawWindow = false;
    OnNextModal([&sawWindow](QWidget* w) {
        auto* waiting = qobject_cast<QProgressDialog*>(w);
        sawWindow = waiting != nullptr;
        if (waiting)
            QTest::mouseClick(waiting->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QElapsedTimer took;
    took.start();
    // Cancelling gives its own result, distinct from Failed.
    QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Cancelled);
    QVERIFY(sawWindow);
    QVERIFY(took.elapsed() < 30000);
    QVERIFY(prompter_->asked.empty());
}

void TestUpdates::unsafeFileNameIsRefused() {
    // The file name in the list tries to climb out of the home directory.
    server_->Queue(FakeHttpServer::Response(List("2006 SR3", "../evil.sh")));
    QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Available);
    QVERIFY(!updates_->DoUpdate([] { return true; }));
    QCOMPARE(prompter_->Ids(), std::vector<int>{StringId::UpdateDownloadFailed});
    // Only the list was requested; the bad name is refused before any download starts.
    QCOMPARE(server_->Requests().size(), 1);
    QVERIFY(!QFile::exists(QDir(home_->path()).filePath(QStringLiteral("../evil.sh"))));
}

void TestUpdates::installerStartsOnlyAfterTheSaveQuestion() {
    const QString started = home_->filePath(QStringLiteral("started"));
    const QString installer = home_->filePath(QStringLiteral("Setup.sh"));
    // The same installer is downloaded twice, first with a refused save question and then with an
    // accepted one.
    for (const bool save : {false, true}) {
        server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup.sh")));
        server_->Queue(FakeHttpServer::Response(kInstaller));
        QCOMPARE(updates_->CheckForUpdate(), CUpdateService::Check::Available);
        int asked = 0;
        // DoUpdate returns the callback's answer, and the callback is called exactly once per
        // pass.
        QCOMPARE(updates_->DoUpdate([&] {
            ++asked;
            return save;
        }),
                 save);
        QCOMPARE(asked, 1);
        // The downloaded installer is kept even when the answer is no.
        QVERIFY(QFile::exists(installer));
        // Refused, the installer is not even made executable.
        QCOMPARE(bool(QFile::permissions(installer) & QFile::ExeOwner), save);
    }
    // The installer runs on its own after DoUpdate returns, so the test polls for its marker file.
    // Only the second pass could have started it.
    QTRY_VERIFY(QFile::exists(started));
}

void TestUpdates::optionsDialogWritesTheOptionAndChecks() {
    config_->SetUpdateAtStartUp(false);
    {
        COrvaneOptionsUpdatesDlg dialog(*config_, *updates_, *prompter_);
        // An empty result means the dialog's keyboard mnemonics were found sound.
        QCOMPARE(MnemonicProblems(&dialog), QString());
        auto* box = dialog.findChild<QCheckBox*>();
        QVERIFY(!box->isChecked());
        // Ticking the box writes the option to the configuration at once, before the dialog is
        // closed.
        box->click();
        QVERIFY(config_->GetUpdateAtStartUp());
        server_->Queue(FakeHttpServer::Response(List("2006 SR2", "a")));
        QPushButton* checkNow = nullptr;
        // The "check now" button is found by its text, since the dialog has more than one push
        // button.
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral("Maintenant")))
                checkNow = b;
        QVERIFY(checkNow);
        checkNow->click();
        QCOMPARE(prompter_->Ids(), std::vector<int>{StringId::VersionUpToDate});
        // An up-to-date result leaves no update requested.
        QVERIFY(!dialog.UpdateRequested());

        server_->Queue(FakeHttpServer::Response(List("2006 SR3", "a")));
        // The queued Yes answers the new-version question that the second check asks.
        prompter_->answers.push_back(Prompter::Answer::Yes);
        dialog.show();
        checkNow->click();
        QCOMPARE(prompter_->asked.back().first, int(StringId::NewVersionAsk));
        QVERIFY(dialog.UpdateRequested());
        // Accepting the update records the request and closes the dialog.
        QVERIFY(!dialog.isVisible());
    }
}

// The whole road from the Options menu: dialog 117, "Vérifier Maintenant", Yes, the download,
// then the question about the modified mission. Cancel keeps the editor (and starts nothing);
// No starts the installer and closes the frame without asking again.
void TestUpdates::frameOffersToSaveBeforeQuittingForTheInstaller() {
    // CARTAVAL_HOME points the frame's configuration at the temporary home, where the fake server
    // wrote servers.ini.
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteFrenchOptions(home_->path(), home_->path()));
    ResetTestConfig();
    COrvaneDoc doc;
    CMainFrame frame(doc, TestConfig());
    frame.show();
    QVERIFY(frame.Action(CommandId::UpdateOptions)->isEnabled());
    const QString started = home_->filePath(QStringLiteral("started"));
    // Cancel comes first, so the frame is still open for the No pass.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::No}) {
        // Editing the header makes the mission modified, which is what makes the frame ask about
        // saving.
        doc.SetHeaderText(&CMissionHeader::StartDate, "1/2/1970");
        QVERIFY(doc.IsModified());
        server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup.sh")));
        server_->Queue(FakeHttpServer::Response(kInstaller));
        QString saveQuestion;
        // Answers are queued in the order the boxes appear: Yes to the new version, then `answer`
        // to the save question, whose text is captured.
        OnNextModal([&](QWidget* dialog) {
            AnswerNextBox(QMessageBox::Yes); // a new version: update now
            for (auto* b : dialog->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Maintenant")))
                    b->click();
            AnswerNextBox(answer, &saveQuestion);
        });
        frame.Action(CommandId::UpdateOptions)->trigger();
        QVERIFY(saveQuestion.contains(QStringLiteral("modifiée")));
        // Cancel keeps the editor open; No closes the frame.
        QCOMPARE(frame.isVisible(), answer == QMessageBox::Cancel);
        // Kept for later but not started: it is not even executable yet.
        const QString installer = home_->filePath(QStringLiteral("Setup.sh"));
        // Only No makes the installer executable; after Cancel it stays on disk but cannot run.
        QCOMPARE(bool(QFile::permissions(installer) & QFile::ExeOwner), answer == QMessageBox::No);
    }
    // The installer started in the No pass creates its marker file after the frame has closed.
    QTRY_VERIFY(QFile::exists(started));
    ResetTestConfig();
}

// At the first activation, with the option set, a newer version is announced (No: nothing
// more); without the option the server is not asked.
void TestUpdates::startUpCheckAsksWhenEnabled() {
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    for (const bool enabled : {false, true}) {
        QFile options(home_->filePath(QStringLiteral("options.ini")));
        QVERIFY(options.open(QIODevice::WriteOnly));
        // The literal is split after \xE7 because the following "a" is a hex digit. Joined, it
        // would be read as part of the same escape.
        options.write("[GeneralOptions]\r\nlanguage=Fran\xE7"
                      "ais\r\nUpdateAtStartUp=" +
                      QByteArray(enabled ? "1" : "0") +
                      "\r\nAXW1InstallPath=" + home_->path().toUtf8() + "/\r\n");
        options.close();
        // Makes TestConfig re-read the options.ini just written.
        ResetTestConfig();
        QVERIFY(TestConfig().GetUpdateAtStartUp() == enabled);
        server_->Queue(FakeHttpServer::Response(List("2006 SR3", "Setup.sh")));
        QString text;
        // The answer is queued before the frame exists, because the check runs as soon as the
        // frame is first activated.
        if (enabled)
            AnswerNextBox(QMessageBox::No, &text);
        COrvaneDoc doc;
        CMainFrame frame(doc, TestConfig());
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        if (enabled)
            QTRY_VERIFY(text.startsWith(QStringLiteral("Une nouvelle version est disponible.")));
        // Remaining events are processed so that a request sent at activation is counted before
        // the comparison.
        QCoreApplication::processEvents();
        QCOMPARE(server_->Requests().size(), enabled ? 1 : 0);
        frame.close();
    }
    // Resets the shared configuration so later tests do not read this temporary home.
    ResetTestConfig();
}

QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"
