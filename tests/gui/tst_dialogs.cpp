// The small dialogs: installation, units, languages, folder browser, wait window, login.
// Each test runs with CARTAVAL_HOME, HOME and WINEPREFIX in temporary folders and a fresh
// configuration, so nothing touches the real home folder.
#include "app/languagefiles.h"
#include "config/axw1config.h"
#include "dialogs/dlggetpath.h"
#include "dialogs/orvanedlgabout.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlglanguage.h"
#include "dialogs/orvanedlglogin.h"
#include "dialogs/orvanedlgunits.h"
#include "dialogs/orvanedlgwait.h"
#include "dialogs/orvaneencyclopedie.h"
#include "dialogs/orvanefirststartdlg.h"

#include "guitestsupport.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <QtTest>

#include <functional>
#include <memory>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are made first, so callers can write into folders such as wine_ that init only
// names. If the open still fails, QVERIFY records the failure and returns from this helper, not
// from the calling test.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// QTest::keyClicks knows only ASCII keys: other letters arrive as text-only key events, as
// from an input method.
void TypeText(QWidget* widget, const QString& text) {
    // Walks UTF-16 code units. Each one below 0x80 (plain ASCII) goes through keyClick, which maps
    // it to a key. For "é" (U+00E9) the text-only branch sends Key_unknown carrying the character,
    // which a line edit inserts as typed text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Matches the caption with '&' mnemonic markers removed, so a button captioned "&OK" is found as
// "OK". Returns the first match or nullptr; callers that click at once rely on the button
// existing.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text().remove(QLatin1Char('&')) == text)
            return b;
    }
    return nullptr;
}

// The lines of the units dialog's group `title`, in order.
QStringList UnitLines(QWidget* dialog, const QString& title) {
    // Groups are matched by exact title, and the lines are read in the order findChildren returns
    // them. An unknown title gives an empty list, which fails any comparison with the expected
    // lines.
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        if (group->title() != title)
            continue;
        QStringList lines;
        for (QLineEdit* line : group->findChildren<QLineEdit*>())
            lines << line->text();
        return lines;
    }
    return {};
}

// Returns the first combo box inside the group with that exact title, or nullptr when no group
// matches; the tests check that with QVERIFY before using it.
QComboBox* UnitList(QWidget* dialog, const QString& title) {
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        if (group->title() == title)
            return group->findChild<QComboBox*>();
    }
    return nullptr;
}

// Searches only direct children, comparing column 0 exactly and with case, and returns the first
// match or nullptr. The browser tests expand the item first so that its children exist.
QTreeWidgetItem* ChildByText(QTreeWidgetItem* item, const QString& text) {
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == text)
            return item->child(i);
    }
    return nullptr;
}

// The same search over the top-level nodes, used to find the home node by its native path.
QTreeWidgetItem* TopLevelByText(QTreeWidget* tree, const QString& text) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

} // namespace

// Each private slot is a test run by QTest in declaration order. A slot ending in _data supplies
// rows for the slot of the same name, and init and cleanup run around each test.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void installationOkStoresThePathAndWritesTheOptions();
    void installationCancelChangesNothing();
    void installationSuggestionComesFromTheWineRegistry();
    void installationBrowseStartsAtTheTypedFolder();
    void installationReportsAnOptionsFileThatCannotBeWritten();
    void installationSaysWhenAFolderHoldsNoTheaters_data();
    void installationSaysWhenAFolderHoldsNoTheaters();
    void readOnlyFieldsLookReadOnlyAndAreOutOfTheTabOrder();

    void unitsDialogShowsConversionsAndWritesTheChosenUnits_data();
    void unitsDialogShowsConversionsAndWritesTheChosenUnits();
    void unitsDialogOpensOnTheCurrentUnits();

    void languageChoicesListTheTranslationFiles();
    void languageSelectionFollowsTheCurrentLanguage_data();
    void languageSelectionFollowsTheCurrentLanguage();
    void languageDialogsLookInTheApplicationFolder();
    void firstStartDialogKeepsTheChoiceWhenClosed();

    void folderBrowserOpensAlongTheStartingFolder();
    void folderBrowserOkNeedsASelectedFolder();
    void folderBrowserStartingOutsideEveryRootSelectsNothing();
    void folderBrowserListsSubFoldersSortedAndReadsThemAgain();
    void folderBrowserCopesWithFoldersThatCannotBeListed();

    void waitWindowPaintsItsFrameAndMessage();
    void loginReturnsWhatWasTyped();

    void screenshots();

private:
    // Scratch folder owned by one test: init makes a new one and cleanup deletes it with
    // everything below, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> temp_;
    // Path set as CARTAVAL_HOME. It is not created in advance, so an options.ini found there shows
    // that saving created the folder.
    QString appFolder_;
    // Path set as WINEPREFIX. Tests that need a registry write system.reg into it, and the
    // expected suggestion is built under its drive_c folder.
    QString wine_;
    // Path set as HOME and created in init; the folder browser shows it as its second top-level
    // node.
    QString home_;
};

void TestDialogs::init() {
    // A new temporary folder for each test keeps the tests' files apart; QVERIFY stops the test if
    // the folder could not be made.
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    appFolder_ = temp_->filePath(QStringLiteral("app"));
    wine_ = temp_->filePath(QStringLiteral("wine"));
    home_ = temp_->filePath(QStringLiteral("home"));
    // Only home_ is created here; appFolder_ and wine_ stay missing until a test writes into them.
    QDir().mkpath(home_);
    // The environment is set before ResetTestConfig so the fresh configuration is built on these
    // folders. Tests that change CARTAVAL_HOME later call ResetTestConfig again for the same
    // reason.
    qputenv("CARTAVAL_HOME", QFile::encodeName(appFolder_));
    qputenv("WINEPREFIX", QFile::encodeName(wine_));
    qputenv("HOME", QFile::encodeName(home_));
    ResetTestConfig();
}

void TestDialogs::cleanup() {
    // Modal handlers that were set but never used are cancelled, and the configuration is reset,
    // before temp_.reset() deletes the scratch folders.
    CancelPendingModals();
    ResetTestConfig();
    temp_.reset();
}

void TestDialogs::installationOkStoresThePathAndWritesTheOptions() {
    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    // The line edit holds focus once the dialog is shown, so focusWidget finds it; a fresh
    // configuration leaves it empty.
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString());
    // Typed as it stands, accent and all, without a final separator.
    TypeText(edit, QStringLiteral(u"/jeux/Armée AXW1"));
    // Return triggers the default button, which accepts the dialog as OK would.
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The stored path keeps é as the single byte 0xE9 and gets no final separator. The literal is
    // split because in "\xE9e" the e would be read as one more hex digit of the escape.
    QCOMPARE(TestConfig().GetInstallPath(), std::string("/jeux/Arm\xE9"
                                                        "e AXW1"));
    const QByteArray options = ReadAll(QDir(appFolder_).filePath(QStringLiteral("options.ini")));
    // The leading and trailing \r\n make the key match a whole CR LF line of options.ini, not the
    // tail of some longer key.
    QVERIFY2(options.contains("\r\nAXW1InstallPath=/jeux/Arm\xE9"
                              "e AXW1\r\n"),
             options.constData());
}

void TestDialogs::installationCancelChangesNothing() {
    // SetInstallPath alone does not write options.ini, as the last check of this test shows.
    TestConfig().SetInstallPath("/before/");
    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("/before/"));
    edit->setText(QStringLiteral("/after"));
    // Annuler is the cancel button; the edited text must be dropped, not stored.
    ButtonNamed(&dialog, QStringLiteral("Annuler"))->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(TestConfig().GetInstallPath(), std::string("/before/"));
    QVERIFY(!QFile::exists(QDir(appFolder_).filePath(QStringLiteral("options.ini"))));
}

void TestDialogs::installationSuggestionComesFromTheWineRegistry() {
    {
        // Built in its own block before any system.reg exists, and destroyed before the registry
        // is written. It is never shown, so isVisibleTo tells whether each widget would be visible
        // once shown.
        COrvaneDlgInstallation noRegistry(TestConfig());
        QPushButton* use =
            ButtonNamed(&noRegistry, QStringLiteral(u"Définir comme installation à utiliser avec "
                                                    u"le Cartaval"));
        QVERIFY(use);
        // Nothing to offer without a registry entry: the edit field and the browser only.
        QVERIFY(!use->isVisibleTo(&noRegistry));
        // With nothing to suggest, any read-only line, such as one that would show a suggestion,
        // must be hidden.
        for (const QLineEdit* line : noRegistry.findChildren<QLineEdit*>())
            QVERIFY(!line->isReadOnly() || !line->isVisibleTo(&noRegistry));
    }
    // A minimal Wine registry. The registry file escapes each backslash by doubling it, and the
    // C++ literal doubles it again.
    WriteFile(QDir(wine_).filePath(QStringLiteral("system.reg")),
              "WINE REGISTRY Version 2\n\n"
              "[Software\\\\Pellmark Games\\\\Axwing Raiders] 1700000001\n"
              "\"Install Path\"=\"C:\\\\Jeux\\\\AXW1\"\n");
    // C:\Jeux\AXW1 maps to the prefix's drive_c folder: the drive letter is dropped, the
    // separators are turned and a final separator is added, giving <wine_>/drive_c/Jeux/AXW1/.
    const QString expected =
        QDir::toNativeSeparators(wine_ + QStringLiteral("/drive_c/Jeux/AXW1/"));

    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(edit);
    // The suggestion does not fill the field by itself; only the button copies it in.
    QCOMPARE(edit->text(), QString());
    QPushButton* use = ButtonNamed(
        &dialog, QStringLiteral(u"Définir comme installation à utiliser avec le Cartaval"));
    QVERIFY(use && use->isVisibleTo(&dialog) && use->isEnabled());
    use->click();
    QCOMPARE(edit->text(), expected);
    ButtonNamed(&dialog, QStringLiteral("OK"))->click();
    // OK stores the suggested path exactly as it is shown in the field.
    QCOMPARE(QString::fromStdString(TestConfig().GetInstallPath()), expected);
}

void TestDialogs::installationBrowseStartsAtTheTypedFolder() {
    // The typed folder exists and holds a Terrain subfolder for the browser to pick.
    const QString start = temp_->filePath(QStringLiteral("games/axw1"));
    QDir().mkpath(start + QStringLiteral("/Terrain"));
    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(edit);
    edit->setText(start);

    QString selectedAtOpening;
    // The handler acts on the next modal dialog to open, which here is the browser opened by
    // Parcourir below. It records what the browser selected on opening, then expands that item,
    // picks Terrain and accepts.
    OnNextModal([&](QWidget* modal) {
        auto* browser = qobject_cast<CDlgGetPath*>(modal);
        QVERIFY(browser);
        selectedAtOpening = browser->SelectedFolder();
        auto* tree = browser->findChild<QTreeWidget*>();
        tree->currentItem()->setExpanded(true);
        tree->setCurrentItem(ChildByText(tree->currentItem(), QStringLiteral("Terrain")));
        ButtonNamed(browser, QStringLiteral("OK"))->click();
    });
    ButtonNamed(&dialog, QStringLiteral("Parcourir"))->click();

    // The browser opened on the typed folder, given in native separators.
    QCOMPARE(selectedAtOpening, QDir::toNativeSeparators(start));
    QCOMPARE(edit->text(), QDir::toNativeSeparators(start + QStringLiteral("/Terrain")));
    // Browsing only fills the edit field; nothing is stored because the installation dialog is
    // never accepted.
    QCOMPARE(TestConfig().GetInstallPath(), std::string());
}

void TestDialogs::installationReportsAnOptionsFileThatCannotBeWritten() {
    // The application folder cannot be created under a plain file.
    WriteFile(temp_->filePath(QStringLiteral("plain")), "x");
    // "plain" is a regular file, so plain/app can never be created and saving options.ini must
    // fail.
    qputenv("CARTAVAL_HOME", QFile::encodeName(temp_->filePath(QStringLiteral("plain/app"))));
    // Rebuilt so the configuration uses the new CARTAVAL_HOME.
    ResetTestConfig();

    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    qobject_cast<QLineEdit*>(dialog.focusWidget())->setText(QStringLiteral("/jeux/axw1/"));
    QString warning;
    // Accepts the warning box and keeps its text, so the test can go on past the modal box.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        warning = box->text();
        box->accept();
    });
    ButtonNamed(&dialog, QStringLiteral("OK"))->click();

    QVERIFY2(warning.startsWith(QStringLiteral(u"Les options n'ont pas pu être enregistrées.")),
             qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("plain")), "the reason names the folder");
    // A failed save still keeps the path in the configuration and still accepts the dialog; only
    // the warning reports the failure.
    QCOMPARE(TestConfig().GetInstallPath(), std::string("/jeux/axw1/"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDialogs::installationSaysWhenAFolderHoldsNoTheaters_data() {
    // jeu1 and jeu2 hold the theaters folder in two letter cases and are not warned, so the check
    // ignores case. jeu3 exists without it and absent is never made, and both are warned. "-"
    // leaves the field empty, with no warning.
    QTest::addColumn<QString>("relative"); // below the scratch folder; "-" for an empty field
    QTest::addColumn<QString>("terrain");  // folder made inside it, empty for none
    QTest::addColumn<bool>("warned");
    QTest::newRow("TERRAIN") << "jeu1"
                             << "TERRAIN" << false;
    QTest::newRow("Terrain, other case") << "jeu2"
                                         << "Terrain" << false;
    QTest::newRow("no TERRAIN") << "jeu3"
                                << "" << true;
    QTest::newRow("missing folder") << "absent"
                                    << "" << true;
    QTest::newRow("empty field") << "-"
                                 << "" << false;
}

// The warning is shown as the folder is typed, and OK still keeps the folder.
void TestDialogs::installationSaysWhenAFolderHoldsNoTheaters() {
    QFETCH(QString, relative);
    QFETCH(QString, terrain);
    QFETCH(bool, warned);
    // "-" becomes an empty path, so that row stores an empty install path; the other rows name a
    // folder under the scratch folder.
    const QString folder = relative == u'-' ? QString() : temp_->filePath(relative);
    // The absent row makes nothing. With an empty terrain, filePath gives the folder itself, so
    // jeu3 exists but holds no subfolder.
    if (relative != QStringLiteral("absent") && !folder.isEmpty())
        QVERIFY(QDir().mkpath(QDir(folder).filePath(terrain)));
    COrvaneDlgInstallation dialog(TestConfig());
    dialog.show();
    auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
    QVERIFY(edit);
    // Setting another text first makes every row, the empty one included, a real change of text,
    // so the warning reflects the final text even when it is empty.
    edit->setText(QStringLiteral("x"));
    edit->setText(folder);
    bool shown = false;
    // Any label that mentions TERRAIN is the warning. With the dialog shown, isVisible tells
    // whether it is on screen, and the last such label decides.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("TERRAIN")))
            shown = label->isVisible();
    }
    QCOMPARE(shown, warned);
    ButtonNamed(&dialog, QStringLiteral("OK"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK keeps the folder even when a warning is shown.
    QCOMPARE(TestConfig().GetInstallPath(), folder.toStdString());
}

// Fields that only show a value are drawn on the window's colour and skipped by Tab.
void TestDialogs::readOnlyFieldsLookReadOnlyAndAreOutOfTheTabOrder() {
    // The same registry as in the suggestion test, so the installation dialog has a suggestion to
    // display.
    WriteFile(QDir(wine_).filePath(QStringLiteral("system.reg")),
              "WINE REGISTRY Version 2\n\n"
              "[Software\\\\Pellmark Games\\\\Axwing Raiders] 1700000001\n"
              "\"Install Path\"=\"C:\\\\Jeux\\\\AXW1\"\n");
    COrvaneDlgInstallation installation(TestConfig());
    COrvaneDlgUnits units(TestConfig());
    CDlgGetPath browser;
    // All three dialogs are checked without being shown, since only their widgets' settings matter
    // here.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&installation, &units, &browser}) {
        int readOnly = 0;
        for (const QLineEdit* line : dialog->findChildren<QLineEdit*>()) {
            if (!line->isReadOnly())
                continue;
            ++readOnly;
            const char* name = dialog->metaObject()->className();
            // The TabFocus bit must be cleared; other ways of taking focus, such as clicking, are
            // not checked. The class name labels any failure.
            QVERIFY2(!(line->focusPolicy() & Qt::TabFocus), name);
            // Base, the field background, must equal Window, the dialog background, so the field
            // does not look editable.
            QVERIFY2(line->palette().color(QPalette::Base) ==
                         line->palette().color(QPalette::Window),
                     name);
        }
        // Each dialog must hold at least one read-only field, so the checks above cannot pass on
        // an empty loop.
        QVERIFY2(readOnly > 0, dialog->metaObject()->className());
    }
}

void TestDialogs::unitsDialogShowsConversionsAndWritesTheChosenUnits_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("optionsLine");
    // The combo index is 0-based, but options.ini stores it plus 1: kilometres at index 1 is
    // Distance=2 and knots at index 3 is Speed=4, while untouched kinds stay at 1. Each conversion
    // line prints both values with six decimals, e.g. 1 m/s is 1.943844 knots and 1 knot is
    // 0.514444 m/s.
    QTest::newRow("kilometres") << QStringLiteral("Distances") << 1
                                << QStringList{QStringLiteral("1.000000 m = 0.001000 km"),
                                               QStringLiteral("1.000000 km = 1000.000000 m")}
                                << QByteArray("\r\nDistance=2\r\nSpeed=1\r\nAltitude=1\r\n");
    QTest::newRow("knots") << QStringLiteral("Vitesses") << 3
                           << QStringList{QStringLiteral("1.000000 m/s = 1.943844 nd"),
                                          QStringLiteral("1.000000 nd = 0.514444 m/s")}
                           << QByteArray("\r\nDistance=1\r\nSpeed=4\r\nAltitude=1\r\n");
    QTest::newRow("feet") << QStringLiteral("Altitudes") << 1
                          << QStringList{QStringLiteral("1.000000 m = 3.280840 ft"),
                                         QStringLiteral("1.000000 ft = 0.304800 m")}
                          << QByteArray("\r\nDistance=1\r\nSpeed=1\r\nAltitude=2\r\n");
}

void TestDialogs::unitsDialogShowsConversionsAndWritesTheChosenUnits() {
    QFETCH(QString, group);
    QFETCH(int, choice);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, optionsLine);

    COrvaneDlgUnits dialog(TestConfig());
    dialog.show();
    QComboBox* list = UnitList(&dialog, group);
    QVERIFY(list);
    // A fresh configuration starts every kind on its first unit.
    QCOMPARE(list->currentIndex(), 0);
    list->setCurrentIndex(choice);
    // The conversion lines follow the combo box as soon as its index changes, before the dialog
    // closes.
    QCOMPARE(UnitLines(&dialog, group), lines);
    QVERIFY2(!QFile::exists(QDir(appFolder_).filePath(QStringLiteral("options.ini"))),
             "written when the dialog closes");

    // Escape closes the dialog, and options.ini is written all the same.
    QTest::keyClick(&dialog, Qt::Key_Escape); // closing in any way saves
    QVERIFY(!dialog.isVisible());
    const QByteArray options = ReadAll(QDir(appFolder_).filePath(QStringLiteral("options.ini")));
    QVERIFY2(options.contains(optionsLine), options.constData());
}

void TestDialogs::unitsDialogOpensOnTheCurrentUnits() {
    // Unit value 2 is the second entry (combo index 1), kilomètre/heure. Its lines read 1 m/s =
    // 3.6 km/h and the inverse 1/3.6 = 0.277778, with four speed units and three distance units
    // listed.
    TestConfig().SetUnit(MeasureKind::Speed, 2);
    COrvaneDlgUnits dialog(TestConfig());
    QComboBox* speeds = UnitList(&dialog, QStringLiteral("Vitesses"));
    QVERIFY(speeds);
    QCOMPARE(speeds->count(), 4);
    QCOMPARE(speeds->currentText(), QStringLiteral(u"kilomètre/heure"));
    QCOMPARE(UnitLines(&dialog, QStringLiteral("Vitesses")),
             (QStringList{QStringLiteral("1.000000 m/s = 3.600000 km/h"),
                          QStringLiteral("1.000000 km/h = 0.277778 m/s")}));
    QCOMPARE(UnitList(&dialog, QStringLiteral("Distances"))->count(), 3);
    QCOMPARE(UnitList(&dialog, QStringLiteral("Altitudes"))->currentText(),
             QStringLiteral(u"mètre"));
    // Fermer closes the dialog and writes the unchanged choice back as Speed=2.
    ButtonNamed(&dialog, QStringLiteral("Fermer"))->click();
    const QByteArray options = ReadAll(QDir(appFolder_).filePath(QStringLiteral("options.ini")));
    QVERIFY2(options.contains("\r\nSpeed=2\r\n"), options.constData());
}

void TestDialogs::languageChoicesListTheTranslationFiles() {
    const QString first = temp_->filePath(QStringLiteral("first"));
    const QString second = temp_->filePath(QStringLiteral("second"));
    const QString missing = temp_->filePath(QStringLiteral("missing"));
    // When no folder can be read, only the built-in Français is offered, and it is always first.
    QCOMPARE(CLanguageFiles::Choices({missing}), QStringList{QStringLiteral(u"Français")});

    // Files ending in .qm in any letter case count; notes.txt and the folder named Folder.qm do
    // not.
    WriteFile(first + QStringLiteral("/English.qm"), "");
    WriteFile(first + QStringLiteral("/Deutsch.QM"), "");
    WriteFile(first + QStringLiteral("/notes.txt"), "");
    QDir().mkpath(first + QStringLiteral("/Folder.qm"));   // files only
    // english.qm differs from English.qm only in case and is dropped, keeping the name found
    // first, in the earlier folder.
    WriteFile(second + QStringLiteral("/english.qm"), ""); // already listed
    WriteFile(second + QStringLiteral("/Italiano.qm"), "");
    // The missing folder between the two real ones is skipped with no effect. The result here is
    // Français, then Deutsch.QM, English.qm and Italiano.qm.
    QCOMPARE(CLanguageFiles::Choices({first, missing, second}),
             (QStringList{QStringLiteral(u"Français"), QStringLiteral("Deutsch.QM"),
                          QStringLiteral("English.qm"), QStringLiteral("Italiano.qm")}));
}

void TestDialogs::languageSelectionFollowsTheCurrentLanguage_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");
    // The current name is matched against the file names ignoring case, and so is the built-in
    // name. An empty name, as at first start, and a file that is no longer present both fall back
    // to Français.
    QTest::newRow("translation, case ignored")
        << QStringLiteral("english.QM") << QStringLiteral("English.qm");
    QTest::newRow("built-in") << QStringLiteral(u"Français") << QStringLiteral(u"Français");
    QTest::newRow("built-in, case ignored")
        << QStringLiteral(u"FRANÇAIS") << QStringLiteral(u"Français");
    QTest::newRow("first start") << QString() << QStringLiteral(u"Français");
    QTest::newRow("file gone") << QStringLiteral("Klingon.qm") << QStringLiteral(u"Français");
}

void TestDialogs::languageSelectionFollowsTheCurrentLanguage() {
    QFETCH(QString, current);
    QFETCH(QString, selected);
    const QString folder = temp_->filePath(QStringLiteral("Langues"));
    WriteFile(folder + QStringLiteral("/English.qm"), "");
    WriteFile(folder + QStringLiteral("/Deutsch.qm"), "");

    // Both dialogs take the current language and the folders to scan, and they must agree on the
    // list and on the selection.
    COrvaneDlgLanguage language(current, {folder});
    QCOMPARE(language.Languages(),
             (QStringList{QStringLiteral(u"Français"), QStringLiteral("Deutsch.qm"),
                          QStringLiteral("English.qm")}));
    QCOMPARE(language.SelectedLanguage(), selected);
    COrvaneFirstStartDlg firstStart(current, {folder});
    QCOMPARE(firstStart.Languages(), language.Languages());
    QCOMPARE(firstStart.SelectedLanguage(), selected);
    // The user reads language names, not file names.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&language, &firstStart}) {
        // The combo box shows names without the .qm ending, while SelectedLanguage returns the
        // file name.
        const QComboBox* list = dialog->findChild<QComboBox*>();
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        QCOMPARE(shown, (QStringList{QStringLiteral(u"Français"), QStringLiteral("Deutsch"),
                                     QStringLiteral("English")}));
    }
}

void TestDialogs::languageDialogsLookInTheApplicationFolder() {
    WriteFile(appFolder_ + QStringLiteral("/Langues/English.qm"), "");
    // Folders must include the Langues folder of the application folder and the Langues folder
    // beside the executable.
    QVERIFY(CLanguageFiles::Folders(TestConfig().GetAppFolder())
                .contains(QDir(appFolder_).filePath(QStringLiteral("Langues"))));
    QVERIFY(
        CLanguageFiles::Folders(TestConfig().GetAppFolder())
            .contains(
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Langues"))));

    COrvaneDlgLanguage dialog(QStringLiteral("English.qm"),
                              CLanguageFiles::Folders(TestConfig().GetAppFolder()));
    dialog.show();
    QCOMPARE(dialog.SelectedLanguage(), QStringLiteral("English.qm"));
    auto* list = dialog.findChild<QComboBox*>();
    QVERIFY(list && dialog.focusWidget() == list);
    QTest::keyClick(list, Qt::Key_Up); // to "Français", by keyboard
    // Return on the dialog accepts while focus is still on the combo box, and the new choice is
    // kept.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedLanguage(), QStringLiteral(u"Français"));
}

void TestDialogs::firstStartDialogKeepsTheChoiceWhenClosed() {
    const QString folder = temp_->filePath(QStringLiteral("Langues"));
    WriteFile(folder + QStringLiteral("/English.qm"), "");
    COrvaneFirstStartDlg dialog(QString(), {folder});
    dialog.show();
    // Index 1 is English.qm, the only translation, listed after Français.
    dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    // Escape closes this dialog as accepted, not rejected, and keeps the choice made.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedLanguage(), QStringLiteral("English.qm"));
}

void TestDialogs::folderBrowserOpensAlongTheStartingFolder() {
    const QString root = temp_->filePath(QStringLiteral("disk"));
    QDir().mkpath(root + QStringLiteral("/Games/AXW1/Terrain"));
    QDir().mkpath(home_ + QStringLiteral("/Missions/Campagne"));

    // Each case gives the starting path and the folder the browser must select, compared in native
    // separators.
    struct Case {
        QString start;
        QString selected;
    } cases[] = {
        {root + QStringLiteral("/Games/AXW1"), root + QStringLiteral("/Games/AXW1")},
        // A final separator, Windows separators or another letter case reach the same folder.
        {root + QStringLiteral("/Games/AXW1/"), root + QStringLiteral("/Games/AXW1")},
        {QString(root + QStringLiteral("/games/axw1")).replace(QLatin1Char('/'), QLatin1Char('\\')),
         root + QStringLiteral("/Games/AXW1")},
        // The deepest folder that exists on the way.
        {root + QStringLiteral("/Games/AXW2/Terrain"), root + QStringLiteral("/Games")},
        {QStringLiteral("/"), QStringLiteral("/")},
    };
    // A new browser for each case, so no selection carries over; the path field must always show
    // the selected folder.
    for (const Case& c : cases) {
        CDlgGetPath browser;
        browser.SetStartFolder(c.start);
        QCOMPARE(browser.SelectedFolder(), QDir::toNativeSeparators(c.selected));
        auto* path = browser.findChild<QLineEdit*>();
        QCOMPARE(path->text(), browser.SelectedFolder());
    }

    // Inside the home folder the tree opens under the home node.
    CDlgGetPath browser;
    browser.SetStartFolder(home_ + QStringLiteral("/Missions/Campagne"));
    auto* tree = browser.findChild<QTreeWidget*>();
    QTreeWidgetItem* item = tree->currentItem();
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("Campagne"));
    // Campagne sits under Missions, which sits under the top-level home node, not under "/".
    QCOMPARE(item->parent()->parent(), TopLevelByText(tree, QDir::toNativeSeparators(home_)));
    browser.show();
    // Return in the tree accepts the current item, and GetPath returns its path in native
    // separators.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(browser.result(), int(QDialog::Accepted));
    QCOMPARE(browser.GetPath(),
             QDir::toNativeSeparators(home_ + QStringLiteral("/Missions/Campagne")));
}

void TestDialogs::folderBrowserOkNeedsASelectedFolder() {
    CDlgGetPath browser;
    browser.show();
    // Waiting for exposure makes the window active, so the focus checks reflect real focus.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto* tree = browser.findChild<QTreeWidget*>();
    QPushButton* ok = ButtonNamed(&browser, QStringLiteral("OK"));
    QCOMPARE(browser.focusWidget(), tree);
    QVERIFY2(!ok->isEnabled(), "nothing chosen yet");
    // With nothing selected, Return is ignored and the dialog stays open.
    QTest::keyClick(&browser, Qt::Key_Return);
    QVERIFY2(browser.isVisible(), "Enter without a folder does not close");

    QStringList tops;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tops << tree->topLevelItem(i)->text(0);
    // Three fixed roots in order: the file system root, the home folder in native separators, and
    // the network neighbourhood.
    QCOMPARE(tops, (QStringList{QStringLiteral("/"), QDir::toNativeSeparators(home_),
                                QStringLiteral(u"Voisinage Réseau")}));

    // Index 1 is the home node, a real folder, so OK is enabled. Index 2 is the network entry,
    // which disables OK, leaves the path field empty and has no children even when expanded.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(ok->isEnabled());
    QTreeWidgetItem* network = tree->topLevelItem(2);
    tree->setCurrentItem(network);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(browser.findChild<QLineEdit*>()->text(), QString());
    network->setExpanded(true);
    QCOMPARE(network->childCount(), 0);
    // Escape in the tree rejects, and GetPath stays empty.
    QTest::keyClick(tree, Qt::Key_Escape);
    QCOMPARE(browser.result(), int(QDialog::Rejected));
    QCOMPARE(browser.GetPath(), QString());
}

void TestDialogs::folderBrowserStartingOutsideEveryRootSelectsNothing() {
    // A Windows drive path, a relative path and an empty path fall under none of the roots:
    // nothing is selected, OK stays disabled and no root is expanded.
    for (const QString& start :
         {QStringLiteral("Q:\\Jeux\\AXW1"), QStringLiteral("jeux/axw1"), QString()}) {
        CDlgGetPath browser;
        browser.SetStartFolder(start);
        auto* tree = browser.findChild<QTreeWidget*>();
        QVERIFY2(tree->selectedItems().isEmpty(), qPrintable(start));
        QVERIFY(!ButtonNamed(&browser, QStringLiteral("OK"))->isEnabled());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QVERIFY(!tree->topLevelItem(i)->isExpanded());
    }
}

void TestDialogs::folderBrowserListsSubFoldersSortedAndReadsThemAgain() {
    const QString root = temp_->filePath(QStringLiteral("disk"));
    // .cache is hidden, and empty has no subfolders; afile.txt is a plain file and must not
    // appear.
    for (const char* name : {"zeta", "Beta", "alpha", ".cache", "empty"})
        QDir().mkpath(root + QStringLiteral("/top/") + QLatin1String(name));
    WriteFile(root + QStringLiteral("/top/afile.txt"), "not a folder");

    CDlgGetPath browser;
    browser.SetStartFolder(root + QStringLiteral("/top"));
    auto* tree = browser.findChild<QTreeWidget*>();
    QTreeWidgetItem* top = tree->currentItem();
    top->setExpanded(true);
    // Hidden folders are listed too, and the names are sorted ignoring case: .cache, alpha, Beta,
    // empty, zeta.
    QCOMPARE(ChildTexts(top),
             (QStringList{QStringLiteral(".cache"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                          QStringLiteral("empty"), QStringLiteral("zeta")}));

    QTreeWidgetItem* empty = ChildByText(top, QStringLiteral("empty"));
    empty->setExpanded(true);
    QCOMPARE(empty->childCount(), 0);
    // A folder found empty on expansion loses its expand indicator.
    QCOMPARE(empty->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

    // A folder made meanwhile shows at the next expansion.
    QDir().mkpath(root + QStringLiteral("/top/empty/new"));
    // Collapsing and expanding again reads the folder anew, so the folder made after the first
    // listing appears.
    empty->setExpanded(false);
    empty->setExpanded(true);
    QCOMPARE(ChildTexts(empty), QStringList{QStringLiteral("new")});
}

void TestDialogs::folderBrowserCopesWithFoldersThatCannotBeListed() {
    const QString root = temp_->filePath(QStringLiteral("disk"));
    QDir().mkpath(root + QStringLiteral("/top/gone/inside"));
    QDir().mkpath(root + QStringLiteral("/top/locked/inside"));
    // Clearing every permission makes listing this folder fail for a normal user.
    QFile::setPermissions(root + QStringLiteral("/top/locked"), QFileDevice::Permissions());

    CDlgGetPath browser;
    browser.SetStartFolder(root + QStringLiteral("/top"));
    auto* tree = browser.findChild<QTreeWidget*>();
    QTreeWidgetItem* top = tree->currentItem();
    top->setExpanded(true);
    // Removed after top was listed, so gone still has an item in the tree but its folder no longer
    // exists.
    QDir(root + QStringLiteral("/top/gone")).removeRecursively();

    QTreeWidgetItem* gone = ChildByText(top, QStringLiteral("gone"));
    gone->setExpanded(true);
    QCOMPARE(gone->childCount(), 0);
    // The failed listing leaves no children and puts a tooltip on the item, and the item can still
    // be chosen.
    QVERIFY(!gone->toolTip(0).isEmpty());
    tree->setCurrentItem(gone);
    QVERIFY2(ButtonNamed(&browser, QStringLiteral("OK"))->isEnabled(), "still a choice");

    QTreeWidgetItem* locked = ChildByText(top, QStringLiteral("locked"));
    locked->setExpanded(true);
    // The super-user can list a folder without permissions, so the expected count follows what the
    // file system actually allows.
    if (QDir(root + QStringLiteral("/top/locked")).isReadable())
        QCOMPARE(locked->childCount(), 1); // the super-user reads it anyway
    else
        QCOMPARE(locked->childCount(), 0);
    // Permissions are restored so the temporary folder can be listed and deleted at cleanup.
    QFile::setPermissions(root + QStringLiteral("/top/locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestDialogs::waitWindowPaintsItsFrameAndMessage() {
    COrvaneDlgWait wait;
    // The window is shown with ShowNow, not show(), and must then be visible, not modal and
    // without a frame.
    wait.ShowNow();
    QVERIFY(wait.isVisible());
    QVERIFY(!wait.isModal());
    QVERIFY(wait.windowFlags() & Qt::FramelessWindowHint);
    const QImage image = wait.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The window must be large enough that the sample points below fall on separate parts of the
    // frame and the inside.
    QVERIFY(w > 300 && h > 120);

    // The frame is 10 pixels of blue (0, 0, 200) on each side: offset 9 from an edge is still
    // blue, and offset 10 is white.
    const QColor blue(0, 0, 200);
    for (const QPoint p : {QPoint(0, 0), QPoint(9, h / 2), QPoint(w - 1, h - 1), QPoint(w / 2, 9),
                           QPoint(w - 10, h / 4)})
        QCOMPARE(image.pixelColor(p), blue);
    for (const QPoint p : {QPoint(10, h / 2), QPoint(w / 2, 10), QPoint(w - 11, h / 4)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::white));

    // The message starts 10 pixels above the middle: dark pixels below that line, none above.
    auto darkPixelsInRows = [&](int from, int to) {
        // Counts pixels darker than mid grey (qGray below 128) in rows from up to, but not
        // including, to, skipping the 10 frame columns on each side.
        int dark = 0;
        for (int y = from; y < to; ++y)
            for (int x = 10; x < w - 10; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    // From just inside the top frame down to 10 pixels above the middle there is no text; the 30
    // rows below that hold more than 20 dark pixels.
    QCOMPARE(darkPixelsInRows(10, h / 2 - 10), 0);
    QVERIFY(darkPixelsInRows(h / 2 - 10, h / 2 + 20) > 20);
}

void TestDialogs::loginReturnsWhatWasTyped() {
    COrvaneDlgLogin login;
    login.show();
    // Exactly two fields, user name first; the first one has focus when the dialog is shown.
    auto edits = login.findChildren<QLineEdit*>();
    QCOMPARE(edits.size(), 2);
    QCOMPARE(login.focusWidget(), edits[0]);
    TypeText(edits[0], QStringLiteral(u"Pilote Zoé"));
    // Tab moves focus to the password field, which hides what is typed.
    QTest::keyClick(edits[0], Qt::Key_Tab);
    QCOMPARE(login.focusWidget(), edits[1]);
    QCOMPARE(edits[1]->echoMode(), QLineEdit::Password);
    QTest::keyClicks(edits[1], QStringLiteral("s3cret"));
    // Typing does not change UserName; only accepting copies the fields.
    QCOMPARE(login.UserName(), QString()); // only OK copies
    // Return accepts, and both values then come back exactly as typed, non-ASCII letters included.
    QTest::keyClick(edits[1], Qt::Key_Return);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(login.UserName(), QStringLiteral(u"Pilote Zoé"));
    QCOMPARE(login.Password(), QStringLiteral("s3cret"));

    COrvaneDlgLogin cancelled;
    cancelled.show();
    QTest::keyClicks(cancelled.findChild<QLineEdit*>(), QStringLiteral("x"));
    // Escape rejects, so the typed text is never copied.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    QCOMPARE(cancelled.UserName(), QString());
}

// Pictures of every dialog for a person to look at: set CARTAVAL_SCREENSHOT_DIR.
void TestDialogs::screenshots() {
    // Skipped unless the variable names a folder; the folder is created if needed.
    const QString folder = qEnvironmentVariable("CARTAVAL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("CARTAVAL_SCREENSHOT_DIR not set");
    QDir().mkpath(folder);
    // Gives the installation dialog a suggestion to display in its picture.
    WriteFile(QDir(wine_).filePath(QStringLiteral("system.reg")),
              "[Software\\\\Pellmark Games\\\\Axwing Raiders] 1\n"
              "\"Install Path\"=\"C:\\\\Jeux\\\\AXW1\"\n");
    WriteFile(appFolder_ + QStringLiteral("/Langues/English.qm"), "");
    // A path under a Wine prefix, so the installation dialog is pictured with a value in its
    // field.
    TestConfig().SetInstallPath("/home/pilote/.wine/drive_c/Jeux/AXW1/");
    QDir().mkpath(home_ + QStringLiteral("/Jeux/AXW1/Terrain"));

    // Shows the widget and waits until it is exposed, so it is drawn, then saves a PNG named after
    // it; a failed save fails the test.
    auto shoot = [&](QWidget& w, const char* name) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"))));
    };
    COrvaneDlgInstallation installation(TestConfig());
    shoot(installation, "installation");
    COrvaneDlgUnits units(TestConfig());
    shoot(units, "units");
    COrvaneDlgLanguage language(QStringLiteral("English.qm"),
                                CLanguageFiles::Folders(TestConfig().GetAppFolder()));
    shoot(language, "language");
    COrvaneFirstStartDlg firstStart(QString(),
                                    CLanguageFiles::Folders(TestConfig().GetAppFolder()));
    shoot(firstStart, "firststart");
    COrvaneDlgAbout about;
    shoot(about, "about");
    CDlgGetPath browser;
    browser.SetStartFolder(home_ + QStringLiteral("/Jeux/AXW1"));
    shoot(browser, "getpath");
    COrvaneDlgLogin login;
    shoot(login, "login");
    COrvaneEncyclopedie encyclopedia(TestConfig());
    shoot(encyclopedia, "encyclopedie");
    // The wait window is shown with ShowNow and grabbed directly instead of going through shoot.
    COrvaneDlgWait wait;
    wait.ShowNow();
    QVERIFY(wait.grab().save(QDir(folder).filePath(QStringLiteral("wait.png"))));
}

// QTEST_MAIN creates the application object and runs the TestDialogs slots; the moc file included
// below supplies the Q_OBJECT code.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
