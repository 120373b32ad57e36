// The encyclopedia over the demo installation and over a small broken one: what it lists,
// what it reads only when asked, and that it leaves the options alone.
#include "config/axw1config.h"
#include "dialogs/orvaneencyclopedie.h"
#include "guitestsupport.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Folder of the demo installation, fixed when the test is built; listsTheDemoInstallation adds a
// trailing slash before it writes it as the install path.
const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);

// Matches a top-level group by its exact first-column title and returns nullptr when none matches.
// Callers that go on to dereference the result, such as the childCount checks on "Nations", assume
// the group is present.
QTreeWidgetItem* Group(const QTreeWidget* tree, const QString& title) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == title)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Returns the first child whose text starts with start, so "Albatrane (" finds the ship without
// spelling out its type suffix. A null parent yields nullptr, which lets Child(Group(...)) be
// chained even when the group is absent.
QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& start) {
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0).startsWith(start))
            return parent->child(i);
    }
    return nullptr;
}

// Each row is trimmed, so the comparisons ignore any leading indentation the dialog puts on detail
// lines.
QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text().trimmed();
    return lines;
}

} // namespace

class TestEncyclopedia : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole test case, with the sandbox that lives as long as the test object.
    void initTestCase() { KeepAwayFromTheUser(sandbox_.path()); }
    // A new home folder for every test. CARTAVAL_HOME is set before any test reads its config, so
    // options.ini and the other files written here belong only to this test.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    }
    // Closes any modal a failed check left open before the config is reset, so the next test
    // starts with no dialog pending.
    void cleanup() {
        CancelPendingModals();
        ResetTestConfig();
    }

    void listsTheDemoInstallation() {
        UseInstallation(kDemo + u'/');
        // Size taken before the dialog exists. It is compared again after a theater has been
        // opened and shown, to prove that browsing leaves the options alone.
        const auto customBefore = TestConfig().GetCustomTargetTypes().size();
        COrvaneEncyclopedie dialog(TestConfig());
        QTreeWidget* tree = dialog.Tree();
        QCOMPARE(ChildTexts(Group(tree, QStringLiteral("Avions"))),
                 (QStringList{"Ardane", "Belvix", "Corsane", "Dravik", "Essan", "Fyrel"}));
        QTreeWidgetItem* carrier =
            Child(Group(tree, QStringLiteral("Navires")), QStringLiteral("Albatrane ("));
        QVERIFY(carrier);
        QVERIFY2(carrier->text(0).endsWith(QStringLiteral("porte-avions")),
                 qPrintable(carrier->text(0)));
        QVERIFY(Child(Group(tree, QStringLiteral("Véhicules")), QStringLiteral("Sarnet (")));
        // Albatrane is a ship, so it is listed under Navires and must be absent from Véhicules.
        QVERIFY(!Child(Group(tree, QStringLiteral("Véhicules")), QStringLiteral("Albatrane")));
        QTreeWidgetItem* theaters = Group(tree, QStringLiteral("Théâtres"));
        QCOMPARE(ChildTexts(theaters), (QStringList{"Ostrande", "Valmerie"}));
        QVERIFY(Group(tree, QStringLiteral("Nations"))->childCount() > 0);
        QVERIFY(Group(tree, QStringLiteral("Escadrons"))->childCount() > 0);

        // A theater is read when it is opened, and its areas list their targets.
        QTreeWidgetItem* valmerie = theaters->child(1);
        // The theater starts with no children. Its file is read only when the item is expanded,
        // which is why the count goes from zero to positive across setExpanded.
        QCOMPARE(valmerie->childCount(), 0);
        valmerie->setExpanded(true);
        QVERIFY(valmerie->childCount() > 0);
        QVERIFY(valmerie->child(0)->childCount() > 0);
        // First target of the first area; selecting it fills the detail list, whose first line
        // names the target.
        tree->setCurrentItem(valmerie->child(0)->child(0));
        QVERIFY2(Lines(dialog.List()).first().startsWith(QStringLiteral("Cible : ")),
                 qPrintable(Lines(dialog.List()).join(u'|')));
        tree->setCurrentItem(valmerie);
        QVERIFY(Lines(dialog.List())
                    .contains(QStringLiteral("Nom complet : Valmerie - Côte de "
                                             "l'Ouest")));
        // Looking at a theater does not add its categories to the options.
        QCOMPARE(TestConfig().GetCustomTargetTypes().size(), customBefore);

        // An aircraft: its roles, loadouts and paint schemes.
        tree->setCurrentItem(
            Child(Group(tree, QStringLiteral("Avions")), QStringLiteral("Corsane")));
        // Rows of the detail list after the aircraft is selected. Every expected heading and role
        // must appear as a whole trimmed line.
        const QStringList lines = Lines(dialog.List());
        for (const QString& expected : {QStringLiteral("Rôles :"), QStringLiteral("Emports :"),
                                        QStringLiteral("FleetDefense"), QStringLiteral("AntiShip"),
                                        QStringLiteral("Textures :")})
            QVERIFY2(lines.contains(expected), qPrintable(expected + u'|' + lines.join(u'|')));
        // The paint scheme must be listed exactly once among the textures.
        QVERIFY2(lines.filter(QStringLiteral("Corsane_Marine")).size() == 1,
                 qPrintable(lines.join(u'|')));
        tree->setCurrentItem(carrier);
        QVERIFY(Lines(dialog.List()).contains(QStringLiteral("Genre : Porte-avions")));
    }

    // A theater whose target file is gone is reported when opened and stays empty.
    void unreadableTheaterIsReportedWhenOpened() {
        // Builds the small installation and then deletes its target file, so the theater is listed
        // but cannot be read.
        QVERIFY(WriteValleeInstallation(home_->path()));
        QVERIFY(
            QFile::remove(home_->filePath(QStringLiteral("install/TERRAIN/Vallee/Cibles.ini"))));
        // Reloaded after the removal, so the dialog is built over the installation as it now
        // stands.
        ResetTestConfig();
        COrvaneEncyclopedie dialog(TestConfig());
        QTreeWidgetItem* vallee =
            Child(Group(dialog.Tree(), QStringLiteral("Théâtres")), QStringLiteral("Vallee"));
        QVERIFY(vallee);
        QString text;
        // Armed before expansion: the failure box opens during setExpanded, and the text is
        // checked right after that call returns.
        AnswerNextBox(QMessageBox::Ok, &text);
        vallee->setExpanded(true);
        QVERIFY(!text.isEmpty());
        QCOMPARE(vallee->childCount(), 0);
        // This installation has an Avions group with no aircraft in it.
        QCOMPARE(Group(dialog.Tree(), QStringLiteral("Avions"))->childCount(), 0);
    }

private:
    // Writes options.ini in the test's home folder with CRLF lines, the language value in Latin-1,
    // and folder as AXW1InstallPath, then resets the config so the new file is read.
    void UseInstallation(const QString& folder) {
        QVERIFY(WriteTestFile(home_->path(), QStringLiteral("options.ini"),
                              "[GeneralOptions]\r\nlanguage=Fran\xE7"
                              "ais\r\nAXW1InstallPath=" +
                                  folder.toUtf8() + "\r\n"));
        ResetTestConfig();
    }

    // Kept for the whole test case and handed to KeepAwayFromTheUser in initTestCase.
    QTemporaryDir sandbox_;
    // Replaced in each init; the previous temporary folder and everything in it go with the old
    // pointer.
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_MAIN(TestEncyclopedia)
#include "tst_encyclopedia.moc"
