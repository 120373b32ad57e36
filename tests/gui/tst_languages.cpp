// The English translation as built (Langues/English.qm): it loads, it covers the string
// table, and the main frame switches to it and back at run time.
#include "app/languagefiles.h"
#include "app/leftview.h"
#include "app/mainframe.h"
#include "app/orvaneapp.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlgabout.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlglanguage.h"
#include "dialogs/orvanedlglogin.h"
#include "dialogs/orvanedlgunits.h"
#include "dialogs/orvanefirststartdlg.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/stringtable.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString kEnglishQm = QStringLiteral(ENGLISH_QM);

// String-table texts that read the same in English.
const int kSameInEnglish[] = {StringId::ZoomWord, StringId::ProductVersion,
                              StringId::StartListDistance, StringId::LandingListDistance};

// What a translation must keep of its source: the printf arguments in order and the line
// breaks, since the callers fill the one and the layout relies on the other.
QStringList Skeleton(const QString& text) {
    // Matches each %s, %d, %i and %% and every single \r or \n, in order of appearance, so "A
    // %s\r\nB %d" gives ["%s", "\r", "\n", "%d"]. Other printf forms and Qt's %1 are not matched
    // and so are not compared. The expression is static because it runs once per string-table id.
    static const QRegularExpression marks(QStringLiteral("%[sdi%]|\\r|\\n"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marks.globalMatch(text))
        found << m.captured();
    return found;
}

// Texts of `texts` that share their mnemonic with an earlier one.
QStringList MnemonicClashes(const QStringList& texts) {
    // Maps each mnemonic to the latest text that had it; insert overwrites, so three texts X, Y, Z
    // sharing a key report "X / Y" and "Y / Z" rather than two pairs against X.
    QHash<QChar, QString> seen;
    QStringList clashes;
    for (const QString& text : texts) {
        const QChar key = Mnemonic(text);
        // A text with no mnemonic never clashes and never blocks a later one.
        if (key.isNull())
            continue;
        if (seen.contains(key))
            clashes << seen[key] + QStringLiteral(" / ") + text;
        seen.insert(key, text);
    }
    return clashes;
}

// Keeps the actions' order and drops separators, so a menu's list holds only real entries and can
// be compared to an exact list of titles.
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

// Every text of a dialog that can carry a mnemonic.
QStringList DialogTexts(const QWidget& dialog) {
    // findChildren searches recursively, so texts in nested layouts and sub-widgets count too;
    // buttons come first, then labels, then group box titles, which only decides the order of any
    // clash report.
    QStringList texts;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

} // namespace

// Every test gets a fresh temporary home holding a copy of the English file and an options file
// naming the built-in language. So each test starts in French unless it installs English or writes
// other options. cleanup undoes the translator and the application the test created.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void englishFileLoads();
    void everyStringTableTextHasItsEnglishText();
    void mnemonicsAreUniqueInEnglishDialogs();
    void aboutBoxNamesTheProductInTheInterfaceLanguage();
    void frameSwitchesToEnglishAndBack();
    void configuredLanguageIsUsedAtStartUp_data();
    void configuredLanguageIsUsedAtStartUp();

private:
    void WriteOptions(const QByteArray& language);
    QByteArray OptionsText() const;
    void InstallEnglish();
    void Start();

    // The per-test home that CARTAVAL_HOME points at; replacing it in init deletes the previous
    // test's directory.
    std::unique_ptr<QTemporaryDir> home_;
    // Set only by InstallEnglish; while set, the application holds a pointer to it.
    std::unique_ptr<QTranslator> translator_;
    // Set only by Start; the tests that build dialogs directly leave it empty.
    std::unique_ptr<COrvaneApp> app_;
};

void TestLanguages::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // Set before anything reads the configuration, so options, language files and window state all
    // land in the temporary home.
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    // The installation dialog looks for a suggestion in the Wine registry.
    qputenv("WINEPREFIX", home_->filePath(QStringLiteral("wine")).toUtf8());
    QVERIFY(QDir(home_->path()).mkpath(QStringLiteral("Langues")));
    // QFile::copy refuses to overwrite, which a fresh directory per test guarantees it never has
    // to.
    QVERIFY(QFile::copy(kEnglishQm, home_->filePath(QStringLiteral("Langues/English.qm"))));
    // The built-in language, so the application starts with French texts such as "&Fichier" unless
    // a test writes other options.
    WriteOptions("Fran\xE7"
                 "ais");
}

void TestLanguages::cleanup() {
    // The application is destroyed before the translator is removed. removeTranslator comes before
    // the reset so the application never keeps a pointer to a deleted translator.
    app_.reset();
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    ResetTestConfig();
}

// An installation path is set, so no first-start or missing-installation box comes up.
void TestLanguages::WriteOptions(const QByteArray& language) {
    QFile options(home_->filePath(QStringLiteral("options.ini")));
    QVERIFY(options.open(QIODevice::WriteOnly));
    // CRLF line ends; the installation path gets a trailing slash and points at the home itself.
    options.write("[GeneralOptions]\r\nlanguage=" + language +
                  "\r\nAXW1InstallPath=" + home_->path().toUtf8() + "/\r\n");
    options.close();
    ResetTestConfig();
}

QByteArray TestLanguages::OptionsText() const {
    QFile options(home_->filePath(QStringLiteral("options.ini")));
    // An unreadable file yields an empty array, so a later contains() check fails instead of the
    // test crashing.
    return options.open(QIODevice::ReadOnly) ? options.readAll() : QByteArray();
}

void TestLanguages::InstallEnglish() {
    translator_ = std::make_unique<QTranslator>();
    QVERIFY(translator_->load(kEnglishQm));
    // installTranslator needs an already loaded file; a failed load stops the test before it is
    // installed.
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
}

void TestLanguages::Start() {
    app_ = std::make_unique<COrvaneApp>();
    QCOMPARE(app_->Start({QStringLiteral("cartaval")}, false), -1);
}

void TestLanguages::englishFileLoads() {
    QTranslator english;
    QVERIFY(english.load(kEnglishQm));
    QCOMPARE(english.language(), QStringLiteral("en_US"));
    // Lookups take a context and the French source text, so this checks that both the CMainFrame
    // and StringTable contexts made it into the file.
    QCOMPARE(english.translate("CMainFrame", "&Fichier"), QStringLiteral("&File"));
    QCOMPARE(english.translate("StringTable", "Greffons"), QStringLiteral("Plug-ins"));
}

void TestLanguages::everyStringTableTextHasItsEnglishText() {
    InstallEnglish();
    int checked = 0;
    // Scans the whole 16-bit id range; an id whose table text is empty counts as unused and is
    // skipped.
    for (int id = 0; id <= 0xFFFF; ++id) {
        const std::string& model = text::LoadString(id);
        if (model.empty())
            continue;
        ++checked;
        const QString french = FromModel(model);
        const QString english = UiString(id);
        const QString where = QStringLiteral("string %1: %2").arg(id).arg(english);
        // Ids listed in kSameInEnglish are exempt only from the must-differ check; they still need
        // a non-empty English text with the same skeleton.
        if (std::find(std::begin(kSameInEnglish), std::end(kSameInEnglish), id) ==
            std::end(kSameInEnglish))
            QVERIFY2(english != french, qPrintable(where));
        QVERIFY2(!english.isEmpty(), qPrintable(where));
        // For example, French "%s\n" against English "%s %d" fails, because ["%s", "\n"] differs
        // from ["%s", "%d"].
        QVERIFY2(Skeleton(english) == Skeleton(french), qPrintable(where));
    }
    // Guards against a vacuous pass: with an empty string table the loop would check nothing.
    QVERIFY(checked > 30);
    // Texts with arguments come out whole.
    QCOMPARE(UiFormat(StringId::SaveChanges, {QStringLiteral("Alpha")}),
             QStringLiteral("The mission Alpha has been modified.\n"
                            "Do you want to save the changes?"));
}

void TestLanguages::mnemonicsAreUniqueInEnglishDialogs() {
    InstallEnglish();
    COrvaneDlgInstallation installation(TestConfig());
    COrvaneDlgUnits units(TestConfig());
    COrvaneDlgLogin login;
    COrvaneDlgLanguage language(QStringLiteral("English.qm"),
                                CLanguageFiles::Folders(TestConfig().GetAppFolder()));
    COrvaneFirstStartDlg firstStart(QStringLiteral("English.qm"),
                                    CLanguageFiles::Folders(TestConfig().GetAppFolder()));
    // All five dialogs are built after English is installed, so their texts are the English ones.
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{
             &installation, &units, &login, &language, &firstStart}) {
        const QStringList texts = DialogTexts(*dialog);
        QVERIFY2(MnemonicClashes(texts).isEmpty(),
                 qPrintable(MnemonicClashes(texts).join(QStringLiteral(", "))));
        // Each dialog must also offer at least one mnemonic; a failure is reported by the dialog's
        // window title.
        QVERIFY2(std::any_of(texts.begin(), texts.end(),
                             [](const QString& t) { return !Mnemonic(t).isNull(); }),
                 qPrintable(dialog->windowTitle()));
    }
    QCOMPARE(login.windowTitle(), QStringLiteral("Log In"));
    QCOMPARE(units.windowTitle(), QStringLiteral("Units of Measure"));
}

void TestLanguages::aboutBoxNamesTheProductInTheInterfaceLanguage() {
    // Builds a new about box on every call, so each call reflects whichever translator is
    // installed at that moment.
    auto labels = [] {
        const COrvaneDlgAbout about;
        QStringList texts;
        for (const QLabel* l : about.findChildren<QLabel*>())
            texts << l->text();
        return texts;
    };
    QVERIFY(labels().contains(QStringLiteral("Le Cartaval")));
    InstallEnglish();
    QVERIFY2(labels().contains(QStringLiteral("Cartaval")), qPrintable(labels().join(u'|')));
    QVERIFY(!labels().contains(QStringLiteral("Le Cartaval")));
}

void TestLanguages::frameSwitchesToEnglishAndBack() {
    Start();
    CMainFrame* frame = app_->Frame();
    auto menuTitles = [frame] { return ActionTexts(frame->menuBar()->actions()); };
    auto groups = [frame] { return ChildTexts(frame->LeftView()->topLevelItem(0)); };
    // A form view's mnemonics share Alt with the menu bar: no letter may lead to two places.
    auto checkFormMnemonics = [&] {
        for (int view : {CommandId::ViewInfos, CommandId::ViewWeather}) {
            frame->Action(view)->trigger();
            const QStringList texts = DialogTexts(*frame->RightView()) + menuTitles();
            QVERIFY2(MnemonicClashes(texts).isEmpty(),
                     qPrintable(MnemonicClashes(texts).join(QStringLiteral(", "))));
        }
    };
    QCOMPARE(menuTitles().first(), QStringLiteral("&Fichier"));
    QCOMPARE(groups().first(), QStringLiteral("Zones Cibles"));

    // English is chosen by its file name, and French later by the language name; the same call
    // handles both kinds of value.
    frame->SwitchLanguage(QStringLiteral("English.qm"));
    QCOMPARE(menuTitles(),
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                          QStringLiteral("T&ools"), QStringLiteral("&Help")}));
    QCOMPARE(frame->Action(CommandId::FileSaveAs)->text(), QStringLiteral("Save &As..."));
    QCOMPARE(frame->Action(CommandId::ViewMap)->toolTip(),
             QStringLiteral("Map of the theater of operations"));
    QCOMPARE(groups(), (QStringList{QStringLiteral("Target Areas"), QStringLiteral("Air Missions"),
                                    QStringLiteral("Ground Missions")}));
    QCOMPARE(ChildTexts(frame->LeftView()->topLevelItem(0)->child(1)),
             (QStringList{QStringLiteral("Allied"), QStringLiteral("Enemy")}));
    QCOMPARE(frame->MapToolBar()->windowTitle(), QStringLiteral("Map"));
    // The date picker's calendar speaks the interface's language.
    auto dateLanguage = [frame] {
        frame->Action(CommandId::ViewInfos)->trigger();
        const auto* date = frame->RightView()->findChild<QDateEdit*>();
        // AnyLanguage when the view has no date field, so the comparison fails with a readable
        // value instead of dereferencing null.
        return date ? date->locale().language() : QLocale::AnyLanguage;
    };
    QCOMPARE(dateLanguage(), QLocale::English);
    // A mission without a file is untitled in the interface's language.
    QCOMPARE(frame->LeftView()->topLevelItem(0)->text(0), QStringLiteral("New Mission"));
    QVERIFY(frame->windowTitle().startsWith(QStringLiteral("New Mission")));
    // Within each menu a letter leads to one item only, and every item has one.
    QVERIFY2(MnemonicClashes(menuTitles()).isEmpty(), qPrintable(menuTitles().join(u' ')));
    QCOMPARE(MnemonicProblems(frame->menuBar()), QString());
    // Every QMenu under the menu bar is checked on its own, since a letter only has to be unique
    // within its menu.
    for (const QMenu* menu : frame->menuBar()->findChildren<QMenu*>()) {
        const QStringList items = ActionTexts(menu->actions());
        QVERIFY2(MnemonicClashes(items).isEmpty(),
                 qPrintable(MnemonicClashes(items).join(QStringLiteral(", "))));
    }
    checkFormMnemonics();
    // The switch is written straight to the options file, with the file's CRLF line ends, under
    // the English file's name.
    QVERIFY(OptionsText().contains("\r\nlanguage=English.qm\r\n"));

    frame->SwitchLanguage(QStringLiteral(u"Français"));
    QCOMPARE(menuTitles().first(), QStringLiteral("&Fichier"));
    QCOMPARE(frame->Action(CommandId::FileSaveAs)->text(), QStringLiteral("En&registrer sous..."));
    QCOMPARE(groups().first(), QStringLiteral("Zones Cibles"));
    QCOMPARE(frame->MapToolBar()->windowTitle(), QStringLiteral("Carte"));
    QCOMPARE(dateLanguage(), QLocale::French);
    checkFormMnemonics();
    QVERIFY(OptionsText().contains("\r\nlanguage=Fran\xE7"
                                   "ais\r\n"));
}

void TestLanguages::configuredLanguageIsUsedAtStartUp_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("yesButton");
    const QString fichier = QStringLiteral("&Fichier");
    const QString oui = QStringLiteral("&Oui");
    // The first two rows are valid choices. An empty name, a file that is not there and a file
    // that does not load all leave the application in French, both for its own texts and for Qt's.
    QTest::newRow("English") << QByteArray("English.qm") << QStringLiteral("&File")
                             << QStringLiteral("&Yes");
    QTest::newRow("built-in") << QByteArray("Fran\xE7"
                                            "ais")
                              << fichier << oui;
    QTest::newRow("empty") << QByteArray() << fichier << oui;
    QTest::newRow("missing file") << QByteArray("Klingon.qm") << fichier << oui;
    QTest::newRow("damaged file") << QByteArray("Broken.qm") << fichier << oui;
}

void TestLanguages::configuredLanguageIsUsedAtStartUp() {
    QFETCH(QByteArray, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, yesButton);
    // Written for every row so the "damaged file" row finds an existing file that is not a
    // translation; the other rows never look at it.
    QFile broken(home_->filePath(QStringLiteral("Langues/Broken.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    // Must come before Start, since the language is read at start-up.
    WriteOptions(language);
    Start();
    QCOMPARE(ActionTexts(app_->Frame()->menuBar()->actions()).first(), fileMenu);
    // Qt's own texts follow (Debian package qt6-translations-l10n).
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yesButton);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
