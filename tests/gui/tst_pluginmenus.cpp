/*
 * Drives CPluginMenus over throwaway application folders whose "Greffons" subfolder holds copies
 * of built test plug-in libraries, then checks the menu bar, each plug-in's pop-up and the command
 * ids handed out. Each test starts from a bar already holding the frame's two menus, loads through
 * a table, and compares titles and "text=id" strings gathered by the helpers below. Which plug-in
 * function ran is read back from a log file whose path goes to the plug-ins through an environment
 * variable set once in initTestCase. TakeCalls drains and deletes that file, and init drains it
 * before every test so calls never carry over. The last test goes through CMainFrame to see the
 * same loading and reloading across a language switch.
 */
#include "app/mainframe.h"
#include "app/pluginmenus.h"
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every plug-in library a test can drop into a "Greffons" folder, by the name the test gives.
struct PluginCopy {
    // Path of a built library to copy; name is the file name it gets inside Greffons, which sets
    // its place in the load order and the title shown when the plug-in gives none.
    const char* source = nullptr;
    QString name;
};

// `baseName` with this platform's library suffix.
QString Lib(const char* baseName) {
    // The pattern's first character is dropped and the rest appended, so a pattern of the form
    // "*.ext" turns "a_trois" into "a_trois.ext".
    return QString::fromLatin1(baseName) + PluginLibrary::FileNamePattern().mid(1);
}

// An application folder with a "Greffons" folder holding copies of the given libraries.
std::unique_ptr<QTemporaryDir> AppFolderWith(const QList<PluginCopy>& plugins) {
    // The folder and its copies are deleted when the returned pointer goes, so each test keeps it
    // alive while the table loads from it.
    auto folder = std::make_unique<QTemporaryDir>();
    QDir(folder->path()).mkdir(QStringLiteral("Greffons"));
    // File names inside Greffons decide the load order, which is why tests prefix them with a_,
    // b_, c_ and so on.
    const QDir greffons(folder->filePath(QStringLiteral("Greffons")));
    for (const PluginCopy& plugin : plugins)
        QFile::copy(QString::fromUtf8(plugin.source), greffons.filePath(plugin.name));
    return folder;
}

// Plants a file under a library name whose content is not a library. QVERIFY here returns only
// from this helper; the failure is still recorded against the running test.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Texts of the widget's top-level actions in order: menu titles for a QMenuBar, plug-in titles for
// the Greffons menu.
QStringList MenuTitles(const QWidget* menuOwner) {
    QStringList titles;
    for (const QAction* action : menuOwner->actions())
        titles << action->text();
    return titles;
}

// Pop-up of the plug-in with this title, or null if none matches; with repeated titles the first
// wins. PluginsMenu is used unchecked, so call it only after something loaded.
QMenu* PopUp(const CPluginMenus& table, const QString& title) {
    for (QAction* action : table.PluginsMenu()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// "text=id" for each item of a plug-in's pop-up.
QStringList Items(const QMenu* popup) {
    QStringList items;
    // data() carries the command id the table gave the item; an action with no data reads as 0.
    for (const QAction* action : popup->actions())
        items << QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt());
    return items;
}

} // namespace

// Lets QList<PluginCopy> be a QTest data column.
Q_DECLARE_METATYPE(PluginCopy)

class TestPluginMenus : public QObject {
    Q_OBJECT
private:
    // Lives for the whole run, so the log path stays valid from one test to the next.
    QTemporaryDir logFolder_;
    QString logPath_;

    // Lines the test plug-ins wrote since the last call, i.e. which MenuFunction ran.
    QStringList TakeCalls() {
        QFile log(logPath_);
        // No log file means no plug-in ran since the last drain, giving an empty list.
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QStringList calls = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        log.close();
        // Deleting the file after reading is what makes each call counted once.
        log.remove();
        return calls;
    }

    // The plug-in menus of a bar that already has the frame's own menus.
    static std::unique_ptr<QMenuBar> FrameMenuBar() {
        // These two menus play the frame's own; tests check the Greffons menu is appended after
        // them and removed without touching them.
        auto bar = std::make_unique<QMenuBar>();
        bar->addMenu(QStringLiteral("&Fichier"));
        bar->addMenu(QStringLiteral("&?"));
        return bar;
    }

private slots:
    void initTestCase() {
        QVERIFY(logFolder_.isValid());
        logPath_ = logFolder_.filePath(QStringLiteral("calls.txt"));
        // Hands the log path to the test plug-ins through the environment before any of them is
        // loaded.
        qputenv("CARTAVAL_TEST_PLUGIN_LOG", logPath_.toLocal8Bit());
    }

    // Drops lines left over from an earlier test so this test's TakeCalls sees only its own calls.
    void init() { TakeCalls(); }

    // Three ways to end up with nothing loaded: no Greffons folder, an empty one, or one whose
    // every library is skipped.
    void nothingToLoadAddsNoMenu_data() {
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<QList<PluginCopy>>("plugins");
        QTest::newRow("no Greffons folder") << false << QList<PluginCopy>{};
        QTest::newRow("empty Greffons folder") << true << QList<PluginCopy>{};
        QTest::newRow("only skipped plug-ins")
            << true
            << QList<PluginCopy>{{TEST_PLUGIN_NO_FUNCTION, Lib("incomplet")},
                                 {TEST_PLUGIN_REFUSES_TITLE, Lib("refus")}};
    }
    void nothingToLoadAddsNoMenu() {
        QFETCH(bool, withFolder);
        QFETCH(QList<PluginCopy>, plugins);
        // An empty folder with no Greffons, used as the application folder when withFolder is
        // false.
        QTemporaryDir bare;
        const auto appFolder = AppFolderWith(plugins);
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), withFolder ? appFolder->path() : bare.path());
        // With nothing loaded the bar keeps only its own menus, no Greffons menu is made, and even
        // the first id, 40000, is not owned.
        QCOMPARE(MenuTitles(bar.get()), (QStringList{"&Fichier", "&?"}));
        QVERIFY(table.PluginsMenu() == nullptr);
        QVERIFY(table.Plugins().empty());
        QVERIFY(!table.Dispatch(40000));
    }

    // Loaded in file-name order; skipped files take no ids; the empty plug-in keeps its pop-up.
    void pluginsGetConsecutiveIdsUnderGreffons() {
        // Worked ids: a_trois takes 40000 to 40002; b_incomplet and d_refus are skipped and take
        // none; c_vide asks for none and so starts at 40003 with count 0; the broken e_casse is
        // skipped; f_deux then also starts at 40003 and takes 40003 and 40004.
        const auto appFolder = AppFolderWith({{TEST_PLUGIN_THREE, Lib("a_trois")},
                                              {TEST_PLUGIN_NO_FUNCTION, Lib("b_incomplet")},
                                              {TEST_PLUGIN_EMPTY, Lib("c_vide")},
                                              {TEST_PLUGIN_REFUSES_TITLE, Lib("d_refus")},
                                              {TEST_PLUGIN_TWO, Lib("f_deux")}});
        // Sorts between d_refus and f_deux; loading must pass over it and carry on with the next
        // file.
        WriteFile(appFolder->filePath("Greffons/" + Lib("e_casse")), "not a library");
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), appFolder->path());

        QCOMPARE(MenuTitles(bar.get()), (QStringList{"&Fichier", "&?", "&Greffons"}));
        // The Greffons menu is appended last on the bar and is the same menu the table reports.
        QCOMPARE(bar->actions().last()->menu(), table.PluginsMenu());
        QCOMPARE(MenuTitles(table.PluginsMenu()), (QStringList{"Trois", "Vide", "Deux"}));
        QCOMPARE(Items(PopUp(table, "Trois")),
                 (QStringList{"Trois élément 0=40000", "Trois élément 1=40001",
                              "Trois élément 2=40002"}));
        QVERIFY(PopUp(table, "Vide")->actions().isEmpty());
        QCOMPARE(Items(PopUp(table, "Deux")),
                 (QStringList{"Deux élément 0=40003", "Deux élément 1=40004"}));

        QCOMPARE(table.Plugins().size(), size_t(3));
        // Plugins() lists only loaded plug-ins: index 1 is Vide, whose first id equals Deux's
        // because it took none.
        QCOMPARE(table.Plugins()[1].firstCommandId, 40003);
        QCOMPARE(table.Plugins()[1].commandCount, 0);
        QCOMPARE(table.Plugins()[2].firstCommandId, 40003);
        QCOMPARE(table.Plugins()[2].commandCount, 2);
    }

    void commandsReachTheOwningPlugin() {
        const auto appFolder =
            AppFolderWith({{TEST_PLUGIN_THREE, Lib("a_trois")}, {TEST_PLUGIN_TWO, Lib("b_deux")}});
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), appFolder->path());

        // Trois owns 40000 to 40002 and Deux 40003 to 40004; the index passed is the id minus the
        // owner's first id, so 40003 is Deux item 0 and 40002 is Trois item 2.
        QVERIFY(table.Dispatch(40003));
        QCOMPARE(TakeCalls(), QStringList{"Deux:0"});
        QVERIFY(table.Dispatch(40002));
        QCOMPARE(TakeCalls(), QStringList{"Trois:2"});
        // Triggering the menu item reaches the plug-in by the same routing as Dispatch: 40004 is
        // Deux item 1.
        PopUp(table, "Deux")->actions().at(1)->trigger();
        QCOMPARE(TakeCalls(), QStringList{"Deux:1"});

        // 39999 lies below the range, 40005 just past Deux's last id, 40099 and 40100 at and
        // beyond the last id any plug-in could get; none is owned, so nothing is called.
        for (int unowned : {39999, 40005, 40099, 40100}) {
            QVERIFY2(!table.Dispatch(unowned), qPrintable(QString::number(unowned)));
        }
        QVERIFY(TakeCalls().isEmpty());
    }

    // A language switch puts a new menu bar on the frame and loads the plug-ins again.
    void reloadStartsAgainAt40000() {
        const auto appFolder =
            AppFolderWith({{TEST_PLUGIN_THREE, Lib("a_trois")}, {TEST_PLUGIN_TWO, Lib("b_deux")}});
        auto oldBar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(oldBar.get(), appFolder->path());
        // Loading twice onto the same bar leaves a single Greffons menu.
        table.LoadPlugins(oldBar.get(), appFolder->path());
        QCOMPARE(MenuTitles(oldBar.get()), (QStringList{"&Fichier", "&?", "&Greffons"}));

        auto newBar = FrameMenuBar();
        // Loading onto a new bar takes the Greffons menu off the old one, restarts ids at 40000
        // and keeps two entries, not four.
        table.LoadPlugins(newBar.get(), appFolder->path());
        QCOMPARE(MenuTitles(oldBar.get()), (QStringList{"&Fichier", "&?"}));
        QCOMPARE(MenuTitles(newBar.get()), (QStringList{"&Fichier", "&?", "&Greffons"}));
        QCOMPARE(table.Plugins().size(), size_t(2));
        QCOMPARE(Items(PopUp(table, "Deux")),
                 (QStringList{"Deux élément 0=40003", "Deux élément 1=40004"}));

        // Each plug-in is called once per command, not once per load.
        QVERIFY(table.Dispatch(40000));
        QCOMPARE(TakeCalls(), QStringList{"Trois:0"});

        // Menus rebuilt when the old bar was already gone.
        oldBar.reset();
        // Passes only if the reload does not touch the destroyed bar, whose Greffons menu went
        // with it.
        table.LoadPlugins(newBar.get(), appFolder->path());
        QCOMPARE(MenuTitles(newBar.get()), (QStringList{"&Fichier", "&?", "&Greffons"}));
    }

    void closingRemovesTheMenusAndForgetsTheCommands() {
        const auto appFolder = AppFolderWith({{TEST_PLUGIN_TWO, Lib("deux")}});
        auto bar = FrameMenuBar();
        auto table = std::make_unique<CPluginMenus>();
        table->LoadPlugins(bar.get(), appFolder->path());
        // Clear takes the menu off the bar and forgets the ids, so 40000 is no longer dispatched.
        table->Clear();
        QCOMPARE(MenuTitles(bar.get()), (QStringList{"&Fichier", "&?"}));
        QVERIFY(!table->Dispatch(40000));

        table->LoadPlugins(bar.get(), appFolder->path());
        // Destroying a table with plug-ins loaded also takes its menu off the bar.
        table.reset();
        QCOMPARE(MenuTitles(bar.get()), (QStringList{"&Fichier", "&?"}));
    }

    // A plug-in asking for more ids than are left gets the rest, up to 40099; the next one
    // gets an empty pop-up. Its title filled the buffer with no terminator.
    void idsStopAt40099() {
        const auto appFolder = AppFolderWith(
            {{TEST_PLUGIN_UNRULY, Lib("a_envahissant")}, {TEST_PLUGIN_TWO, Lib("b_deux")}});
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), appFolder->path());

        // Worked size: each "é" is two UTF-8 bytes, so 127 of them make 254 bytes; the 255th byte
        // would start a 128th one that cannot be completed.
        const QString title(127, QChar(0xE9)); // 255 bytes kept, the cut "é" dropped
        QCOMPARE(MenuTitles(table.PluginsMenu()), (QStringList{title, "Deux"}));
        const QList<QAction*> items = PopUp(table, title)->actions();
        // 100 ids with every odd item refused leaves 50 items, the even ids 40000, 40002 up to
        // 40098.
        QCOMPARE(items.size(), 50); // odd items refused
        QCOMPARE(items.first()->data().toInt(), 40000);
        QCOMPARE(items.last()->data().toInt(), 40098);
        QVERIFY(PopUp(table, "Deux")->actions().isEmpty());
        // 40000 to 40099 inclusive is 100 ids, all there are, so Deux is left with none and an
        // empty pop-up.
        QCOMPARE(table.Plugins()[0].commandCount, 100);
        QCOMPARE(table.Plugins()[1].commandCount, 0);

        // A refused item keeps its id: the plug-in still owns it.
        QVERIFY(table.Dispatch(40099));
        // 99 is the item index, 40099 minus the plug-in's first id 40000.
        QCOMPARE(TakeCalls(), QStringList{"Envahissant:99"});
    }

    void negativeCountTakesNoIdsAndEmptyTitleShowsTheFileName() {
        const auto appFolder = AppFolderWith(
            {{TEST_PLUGIN_NEGATIVE, Lib("a_negatif")}, {TEST_PLUGIN_THREE, Lib("b_trois")}});
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), appFolder->path());
        // An empty title falls back to the file name without its suffix; the negative count takes
        // no ids, so Trois still starts at 40000.
        QCOMPARE(MenuTitles(table.PluginsMenu()), (QStringList{"a_negatif", "Trois"}));
        QCOMPARE(table.Plugins()[0].commandCount, 0);
        QCOMPARE(Items(PopUp(table, "Trois")).first(), QStringLiteral("Trois élément 0=40000"));
    }

    // The application folder comes first; its file names hide the same names further on.
    void earlierFolderWinsOnTheSameFileName() {
        const auto first = AppFolderWith({{TEST_PLUGIN_THREE, Lib("commun")}});
        const auto second =
            AppFolderWith({{TEST_PLUGIN_TWO, Lib("commun")}, {TEST_PLUGIN_EMPTY, Lib("autre")}});
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPluginsFrom(bar.get(),
                              {first->filePath("Greffons"), second->filePath("Greffons")});
        // "commun" from the first folder is Trois and hides the Deux library of the same name in
        // the second; "autre" there is still loaded, as Vide.
        QCOMPARE(MenuTitles(table.PluginsMenu()), (QStringList{"Trois", "Vide"}));
        QCOMPARE(CPluginMenus::PluginFolders(first->path()).first(), first->filePath("Greffons"));
    }

    void examplePluginWritesItsLines() {
        QTemporaryDir logs;
        const QString log = logs.filePath(QStringLiteral("exemple.txt"));
        // The example plug-in logs to its own variable, separate from the test plug-ins' log.
        qputenv("CARTAVAL_EXAMPLE_PLUGIN_LOG", log.toLocal8Bit());
        const auto appFolder = AppFolderWith({{EXAMPLE_PLUGIN, Lib("exemple")}});
        auto bar = FrameMenuBar();
        CPluginMenus table;
        table.LoadPlugins(bar.get(), appFolder->path());
        QCOMPARE(Items(PopUp(table, "Exemple")),
                 (QStringList{"Dire &bonjour=40000", "Compter les appels=40001"}));

        for (QAction* item : PopUp(table, "Exemple")->actions())
            item->trigger();
        // Triggering the second item again gives "Appel 2", so the example plug-in keeps its count
        // between calls while it stays loaded.
        PopUp(table, "Exemple")->actions().at(1)->trigger();
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("Bonjour de l'exemple\nAppel 1\nAppel 2\n"));
        // Unset so no later test writes into this folder's log.
        qunsetenv("CARTAVAL_EXAMPLE_PLUGIN_LOG");
    }

    // The main window loads the plug-ins of its application folder, routes their commands and
    // loads them again, from 40000, after a change of language.
    void frameLoadsItsPluginsAndReloadsThemOnALanguageSwitch() {
        QTemporaryDir logs;
        const QString log = logs.filePath(QStringLiteral("exemple.txt"));
        qputenv("CARTAVAL_EXAMPLE_PLUGIN_LOG", log.toLocal8Bit());
        const auto appFolder = AppFolderWith({{EXAMPLE_PLUGIN, Lib("exemple")}});
        // Options and CARTAVAL_HOME point the frame's configuration at this folder, and
        // ResetTestConfig makes TestConfig read it again.
        QVERIFY(WriteFrenchOptions(appFolder->path(), appFolder->path()));
        qputenv("CARTAVAL_HOME", appFolder->path().toUtf8());
        ResetTestConfig();
        COrvaneDoc doc;
        auto frame = std::make_unique<CMainFrame>(doc, TestConfig());
        auto examplePopUp = [&frame]() -> QMenu* {
            const QList<QAction*> menus = frame->menuBar()->actions();
            if (menus.isEmpty() || menus.last()->text() != QStringLiteral("&Greffons"))
                return nullptr;
            const QList<QAction*> popups = menus.last()->menu()->actions();
            return popups.isEmpty() ? nullptr : popups.first()->menu();
        };
        // Each round checks the pop-up ids start at 40000, calls the first item once and switches
        // language, which rebuilds the menus; two rounds give two "Bonjour" lines, one per
        // trigger.
        for (int round = 0; round < 2; ++round) {
            QMenu* popup = examplePopUp();
            QVERIFY(popup);
            QCOMPARE(Items(popup),
                     (QStringList{"Dire &bonjour=40000", "Compter les appels=40001"}));
            popup->actions().first()->trigger();
            frame->SwitchLanguage(QStringLiteral(u"Français"));
        }
        frame.reset();
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("Bonjour de l'exemple\nBonjour de l'exemple\n"));
        qunsetenv("CARTAVAL_EXAMPLE_PLUGIN_LOG");
        ResetTestConfig();
    }
};

QTEST_MAIN(TestPluginMenus)
#include "tst_pluginmenus.moc"
