// The ground and naval mission dialog and the landing dialog over the "Vallee" installation,
// with a few vehicles and ships of our own (one of them a carrier) and a second, enemy airbase.
// Distances are shown in kilometres and speeds in km/h, so that every field is converted.
#include "config/axw1config.h"
#include "dialogs/orvanedlgchooserunway.h"
#include "dialogs/orvanedlggroundmission.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/messageboxprompter.h"
#include "text/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Becomes the Directory, Nation and Name entries of one numbered [TextureSetNNN] section.
struct TextureSet {
    const char* directory;
    const char* nation;
    const char* name;
};

// A loose ground object: its .ini with the texture sets and its data file with the role and
// the systems that make a carrier.
bool WriteGroundObject(const QString& install, const QString& folder, const QByteArray& fullName,
                       const QByteArray& role, std::initializer_list<TextureSet> textures,
                       std::initializer_list<const char*> systems = {}) {
    const QString base = QStringLiteral("Objects/GroundObject/%1/%1").arg(folder);
    QByteArray ini = "[GroundObjectData]\r\nObjectFullName=" + fullName +
                     "\r\nObjectDataFile=" + folder.toUtf8() + ".dat\r\n";
    // Texture sections are numbered from 1 and padded to three digits: TextureSet001,
    // TextureSet002.
    int n = 0;
    for (const TextureSet& t : textures)
        ini += "\r\n[TextureSet" + QByteArray::number(++n).rightJustified(3, '0') +
               "]\r\nDirectory=" + t.directory + "\r\nNation=" + t.nation + "\r\nName=" + t.name +
               "\r\n";
    QByteArray data = "[MissionData]\r\nGroundObjectRole=" + role + "\r\n";
    n = 0;
    // System sections use the bare number: System1, System2.
    for (const char* system : systems)
        data += "\r\n[System" + QByteArray::number(++n) + "]\r\nSystemType=" + system + "\r\n";
    // The .dat is written only if the .ini was.
    return WriteTestFile(install, base + QStringLiteral(".ini"), ini) &&
           WriteTestFile(install, base + QStringLiteral(".dat"), data);
}

// Two vehicles and two ships; "Porteur" is a carrier.
bool WriteGroundObjects(const QString& install) {
    // Camion has no texture set, so choosing it empties the texture list (okWritesTheCopyInMetres
    // expects count 0).
    return WriteGroundObject(install, QStringLiteral("Camion"), "Camion 6x6", "TRUCK", {}) &&
           WriteGroundObject(
               install, QStringLiteral("Char"), "Char de combat", "TANK",
               {{"Char_Olive", "Lestria", "Vert olive"}, {"Char_Sable", "Korvath", "Sable"}}) &&
           WriteGroundObject(install, QStringLiteral("Cargo"), "Cargo rapide", "CARGO_SHIP",
                             {{"Cargo_Noir", "Korvath", "Coque noire"}}) &&
           WriteGroundObject(install, QStringLiteral("Porteur"), "Porte-avions Porteur", "WARSHIP",
                             {{"Porteur_Gris", "Lestria", "Gris"}}, {"FLIGHT_DECK", "CATAPULT"});
}

// "Base Nord" (friendly) at 100, 200 and "Base Sud" (enemy) at 30000, 1000.
const char* const kTargets = "[TargetArea001]\r\nName=Base Nord\r\nPosition=100,200\r\n"
                             "Alignment=FRIENDLY\r\nTarget[001].Type=Piste\r\n\r\n"
                             "[TargetArea002]\r\nName=Base Sud\r\nPosition=30000,1000\r\n"
                             "Alignment=ENEMY\r\nTarget[001].Type=Piste\r\n";

// A friendly flight of five waypoints starting at 400, 600 (500 m from Base Nord), a flight of
// neither side and an enemy one on Base Sud; a friendly carrier (its side in mixed case), an
// enemy carrier and a friendly cargo ship; an enemy column of tanks.
const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "Position=400,600,1000\r\nCarrierBased=TRUE\r\n"
    "Waypoint[01].Position=1000,1000,1000\r\nWaypoint[01].Command=WAYPOINT\r\n"
    "Waypoint[02].Position=2000,1000,1000\r\nWaypoint[02].Command=WAYPOINT\r\n"
    "Waypoint[03].Position=3000,1000,1000\r\nWaypoint[03].Command=WAYPOINT\r\n"
    "Waypoint[04].Position=4000,1000,1000\r\nWaypoint[04].Command=WAYPOINT\r\n"
    "Waypoint[05].Position=5000,1000,1000\r\nWaypoint[05].Command=WAYPOINT\r\n\r\n"
    "[AircraftMission002]\r\nName=Bravo\r\nAircraftType=Vautour\r\nAlignment=NEUTRAL\r\n\r\n"
    "[AircraftMission003]\r\nName=Delta\r\nAircraftType=Vautour\r\nAlignment=ENEMY\r\n"
    "Position=30000,1000,2000\r\n\r\n"
    "[GroundMission001]\r\nName=Flotte\r\nGroundObjectType=Porteur\r\nAlignment=Friendly\r\n"
    "Position=8000,9000,0\r\nHeading=270\r\nNavalObject=TRUE\r\nCarrier=TRUE\r\n\r\n"
    "[GroundMission002]\r\nName=Escadre\r\nGroundObjectType=Porteur\r\nAlignment=ENEMY\r\n"
    "Position=20000,9000,0\r\nNavalObject=TRUE\r\nCarrier=TRUE\r\n\r\n"
    "[GroundMission003]\r\nName=Ravitailleur\r\nGroundObjectType=Cargo\r\n"
    "Alignment=friendly\r\nPosition=7000,7000,0\r\nHeading=0\r\nNavalObject=TRUE\r\n"
    "Carrier=FALSE\r\n"
    "Texture=Cargo_Noir\r\n\r\n"
    "[GroundMission004]\r\nName=Colonne\r\nGroundObjectType=Char\r\nAlignment=ENEMY\r\n"
    "FormationType=USTank\r\nSize=4\r\nHeading=90\r\nSpeed=10\r\nStaticMission=true\r\n"
    "Position=12345.6,7000,2500\r\nTexture=Char_Sable\r\n"
    "Waypoint[01].Position=13000,7000,0\r\nWaypoint[01].Command=WAYPOINT\r\n";

template <typename T> T* Field(const QWidget& dialog, const char* name) {
    // Looks the widget up by object name. The warning names a missing field before the caller
    // dereferences the null.
    T* field = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!field)
        qWarning("no field %s", name);
    return field;
}

QStringList Entries(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

QStringList Row(const QTreeWidgetItem* item) {
    // The three columns of a landing list row: place, distance, coordinates.
    return {item->text(0), item->text(1), item->text(2)};
}

void Choose(QComboBox* combo, const QString& entry) {
    // QVERIFY leaves only this helper when the entry is missing. The test is marked failed, but
    // the caller goes on.
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
}

template <typename Predicate> bool AnyLabel(const QWidget& dialog, Predicate predicate) {
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // True if any label of the dialog matches, for checks of pictures or prompts that have no
    // object name.
    return std::any_of(labels.cbegin(), labels.cend(), predicate);
}

QPushButton* OkButton(const QWidget& dialog) {
    // Takes the first QDialogButtonBox found and its standard OK button.
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

class TestGroundLandingDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsFollowTheNavalFlag_data();
    void listsFollowTheNavalFlag();
    void openingShowsTheMissionInDisplayUnits();
    void textureOfTheUnitType_data();
    void textureOfTheUnitType();
    void numberAndFormationGoTogether_data();
    void numberAndFormationGoTogether();
    void okWritesTheCopyInMetres();
    void okWithoutAnEditWritesOnlyANewMission_data();
    void okWithoutAnEditWritesOnlyANewMission();
    void aMissingFieldIsNamedAndTakesTheFocus_data();
    void aMissingFieldIsNamedAndTakesTheFocus();
    void cancelAfterAnEditAsks_data();
    void cancelAfterAnEditAsks();
    void theCarrierFlagFollowsTheShipType_data();
    void theCarrierFlagFollowsTheShipType();
    void aNewNavalMissionIsCheckedThenReturned();

    void landingListsTheSidesBasesThenCarriers_data();
    void landingListsTheSidesBasesThenCarriers();
    void landingIsAppendedAfterTheLastWaypoint_data();
    void landingIsAppendedAfterTheLastWaypoint();
    void landingWaitsForARow();
    void aSideWithNowhereToLandIsTold();

    void mnemonicsInFrenchAndEnglish();

private:
    const CMission* MissionNamed(const std::string& name) const;
    // dynamic_cast followed by a dereference: the name must belong to a ground mission, or to an
    // aircraft mission for Flight.
    const CGroundMission& Ground(const std::string& name) const {
        return *dynamic_cast<const CGroundMission*>(MissionNamed(name));
    }
    const CAircraftMission& Flight(const std::string& name) const {
        return *dynamic_cast<const CAircraftMission*>(MissionNamed(name));
    }

    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

void TestGroundLandingDialogs::initTestCase() {
    KeepAwayFromTheUser(sandbox_.path());
}

// The order is needed: installation, targets and ground objects come first, then the options with
// Distance=2 and Speed=2 (kilometres and km/h). After that the config is reloaded, and only then
// is the document read and moved onto the theater built from that config.
void TestGroundLandingDialogs::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    const QString install = home_->filePath(QStringLiteral("install"));
    QVERIFY(WriteValleeInstallation(home_->path()));
    QVERIFY(WriteTestFile(install, QStringLiteral("TERRAIN/Vallee/Cibles.ini"), kTargets));
    QVERIFY(WriteGroundObjects(install));
    QVERIFY(WriteFrenchOptions(home_->path(), install,
                               "\r\n[MeasureUnits]\r\nDistance=2\r\nSpeed=2\r\n"));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
    doc_->ReadMissionText(kMission);
    ConfigInstallation installation(TestConfig());
    // Any box raised while the theater is changed is shown with no parent.
    MessageBoxPrompter prompter(nullptr);
    QVERIFY(doc_->ChangeTheater("Vallee", installation, prompter));
}

// The document goes before the config is reset.
void TestGroundLandingDialogs::cleanup() {
    CancelPendingModals();
    doc_.reset();
    ResetTestConfig();
}

const CMission* TestGroundLandingDialogs::MissionNamed(const std::string& name) const {
    // Linear search by name. qFatal aborts the whole run, not just one test, when no mission
    // matches.
    for (const auto& mission : doc_->Missions()) {
        if (mission->Name == name)
            return mission.get();
    }
    qFatal("no mission %s", name.c_str());
}

// ---- Ground and naval mission dialog ----

void TestGroundLandingDialogs::listsFollowTheNavalFlag_data() {
    QTest::addColumn<QString>("mission");
    QTest::addColumn<int>("naval");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("formations");
    QTest::addColumn<QStringList>("units");
    // Ground lists the TRUCK and TANK objects with six formations. Naval lists the CARGO_SHIP and
    // WARSHIP objects with two.
    QTest::newRow("ground") << "Colonne" << 0 << "Mission terrestre"
                            << QStringList{"USTank",     "USAD",        "SovietAD",
                                           "SovietTank", "TruckConvoy", "Single"}
                            << QStringList{"Camion (Camion 6x6)", "Char (Char de combat)"};
    QTest::newRow("naval") << "Ravitailleur" << 1 << "Mission navale"
                           << QStringList{"ShipConvoy", "Single"}
                           << QStringList{"Cargo (Cargo rapide)", "Porteur (Porte-avions Porteur)"};
}

void TestGroundLandingDialogs::listsFollowTheNavalFlag() {
    QFETCH(QString, mission);
    QFETCH(int, naval);
    // The arguments after the mission are the naval flag (0 ground, 1 naval) and whether the
    // mission is new.
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), Ground(mission.toStdString()), naval,
                                   false);
    QFETCH(QString, title);
    QFETCH(QStringList, formations);
    QFETCH(QStringList, units);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(Entries(Field<QComboBox>(dialog, "formation")), formations);
    QCOMPARE(Entries(Field<QComboBox>(dialog, "unitType")), units);
    // The picture across the top.
    QVERIFY(
        AnyLabel(dialog, [](const QLabel* l) { return l->pixmap().size() == QSize(585, 256); }));
}

// Kilometres and km/h; the lists select the mission's values, the texture its entry.
void TestGroundLandingDialogs::openingShowsTheMissionInDisplayUnits() {
    const CAXW1Config& config = TestConfig();
    COrvaneDlgGroundMission dialog(*doc_, config, Ground("Colonne"), 0, false);
    QCOMPARE(Field<QComboBox>(dialog, "unitType")->currentText(),
             QStringLiteral("Char (Char de combat)"));
    QCOMPARE(Field<QLineEdit>(dialog, "name")->text(), QStringLiteral("Colonne"));
    QCOMPARE(Field<QComboBox>(dialog, "alignment")->currentText(), QStringLiteral("ENEMY"));
    QCOMPARE(Field<QComboBox>(dialog, "size")->currentText(), QStringLiteral("4"));
    QCOMPARE(Field<QComboBox>(dialog, "formation")->currentText(), QStringLiteral("USTank"));
    QVERIFY(Field<QCheckBox>(dialog, "static")->isChecked()); // "true", any case
    QCOMPARE(Entries(Field<QComboBox>(dialog, "texture")),
             (QStringList{"Char_Olive (Lestria - Vert olive)", "Char_Sable (Korvath - Sable)"}));
    // Char_Sable is the second texture set of Char, so index 1 is selected.
    QCOMPARE(Field<QComboBox>(dialog, "texture")->currentIndex(), 1);
    // Ten significant digits of the kilometres; "%f" of the km/h.
    const QString x = Field<QLineEdit>(dialog, "x")->text();
    // 12345.6 m shows as 12.3456 km.
    QVERIFY2(x.startsWith(QStringLiteral("12.3456")), qPrintable(x));
    QCOMPARE(x, QString::fromStdString(text::FormatSignificant10(
                    config.MetresToDisplay(MeasureKind::Distance, 12345.6))));
    // Stored Speed=10 is shown as 10 × 3.6 = 36 km/h, formatted with six decimals.
    QCOMPARE(Field<QLineEdit>(dialog, "speed")->text(), QStringLiteral("36.000000"));
    // Heading is shown as stored, with no conversion.
    QCOMPARE(Field<QLineEdit>(dialog, "heading")->text(), QStringLiteral("90"));
}

void TestGroundLandingDialogs::textureOfTheUnitType_data() {
    QTest::addColumn<QString>("texture");
    QTest::addColumn<bool>("newType");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("written");
    // An empty texture selects nothing and writes empty. An uninstalled texture is kept through an
    // edit of the name, but is lost once the unit type is chosen again.
    QTest::newRow("empty: none selected") << "" << false << -1 << "";
    QTest::newRow("listed") << "Char_Sable" << false << 1 << "Char_Sable";
    QTest::newRow("not installed: kept") << "Char_Camo" << false << -1 << "Char_Camo";
    QTest::newRow("not installed, type chosen again") << "Char_Camo" << true << -1 << "";
}

// The texture list is the unit type's; a texture it does not hold is not lost by an edit of
// another field.
void TestGroundLandingDialogs::textureOfTheUnitType() {
    QFETCH(QString, texture);
    QFETCH(bool, newType);
    QFETCH(int, selected);
    QFETCH(QString, written);
    // Built by hand so each row controls Texture. UnitType Char always gives the two Char
    // textures.
    CGroundMission mission;
    mission.UnitType = "Char";
    mission.Texture = texture.toStdString();
    mission.Name = "Colonne";
    mission.Alignment = "ENEMY";
    mission.Heading = "0";
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), mission, 0, false);
    const QComboBox* list = Field<QComboBox>(dialog, "texture");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), selected);
    // Editing the name counts as a change, so accept yields a result even though the mission is
    // not new.
    Field<QLineEdit>(dialog, "name")->setText(QStringLiteral("Colonne Sud"));
    if (newType) {
        // Choosing another type and back reloads the texture list, with nothing selected.
        Choose(Field<QComboBox>(dialog, "unitType"), QStringLiteral("Camion (Camion 6x6)"));
        Choose(Field<QComboBox>(dialog, "unitType"), QStringLiteral("Char (Char de combat)"));
    }
    dialog.accept();
    const std::unique_ptr<CGroundMission> edited = dialog.TakeResult();
    QVERIFY(edited);
    QCOMPARE(QString::fromStdString(edited->Texture), written);
}

void TestGroundLandingDialogs::numberAndFormationGoTogether_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("formation");
    // Number 1 forces Single and Single forces number 1. Other numbers keep the formation, and
    // other formations keep the number.
    QTest::newRow("number 1 forces Single") << "size"
                                            << "1"
                                            << "1"
                                            << "Single";
    QTest::newRow("number 3 keeps the formation") << "size"
                                                  << "3"
                                                  << "3"
                                                  << "USTank";
    QTest::newRow("number 16 keeps the formation") << "size"
                                                   << "16"
                                                   << "16"
                                                   << "USTank";
    QTest::newRow("Single forces number 1") << "formation"
                                            << "Single"
                                            << "1"
                                            << "Single";
    QTest::newRow("another formation keeps the number") << "formation"
                                                        << "SovietAD"
                                                        << "4"
                                                        << "SovietAD";
}

// The column of tanks: 4 x USTank.
void TestGroundLandingDialogs::numberAndFormationGoTogether() {
    QFETCH(QString, list);
    QFETCH(QString, choice);
    QFETCH(QString, size);
    QFETCH(QString, formation);
    // Starts from 4 × USTank, then changes one list and reads both.
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), Ground("Colonne"), 0, false);
    Choose(Field<QComboBox>(dialog, list.toLatin1().constData()), choice);
    QCOMPARE(Field<QComboBox>(dialog, "size")->currentText(), size);
    QCOMPARE(Field<QComboBox>(dialog, "formation")->currentText(), formation);
}

// Every field goes into the copy; the document keeps its mission until the caller hands the
// copy over. A new unit type brings its own textures, none chosen.
void TestGroundLandingDialogs::okWritesTheCopyInMetres() {
    const CGroundMission& original = Ground("Colonne");
    // original is a reference into the document. The last checks prove it is unchanged.
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), original, 0, false);
    QComboBox* texture = Field<QComboBox>(dialog, "texture");
    Choose(Field<QComboBox>(dialog, "unitType"), QStringLiteral("Camion (Camion 6x6)"));
    QCOMPARE(texture->count(), 0);
    Choose(Field<QComboBox>(dialog, "unitType"), QStringLiteral("Char (Char de combat)"));
    QCOMPARE(texture->count(), 2);
    // After the type changes, the Char textures come back with none chosen.
    QCOMPARE(texture->currentIndex(), -1);
    Choose(texture, QStringLiteral("Char_Olive (Lestria - Vert olive)"));
    Field<QLineEdit>(dialog, "name")->setText(QStringLiteral("Colonne Est"));
    Choose(Field<QComboBox>(dialog, "alignment"), QStringLiteral("FRIENDLY"));
    // 1.5 km and 2.25 km are written as 1500 m and 2250 m. The height, which the dialog does not
    // edit, stays at 2500.
    Field<QLineEdit>(dialog, "x")->setText(QStringLiteral("1.5"));
    Field<QLineEdit>(dialog, "y")->setText(QStringLiteral("2.25"));
    Field<QLineEdit>(dialog, "heading")->setText(QStringLiteral("180"));
    Field<QLineEdit>(dialog, "speed")->setText(QStringLiteral("72"));
    Field<QCheckBox>(dialog, "static")->setChecked(false);
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const std::unique_ptr<CGroundMission> edited = dialog.TakeResult();
    QVERIFY(edited);
    QCOMPARE(edited->UnitType, std::string("Char"));
    QCOMPARE(edited->Texture, std::string("Char_Olive"));
    QCOMPARE(edited->Name, std::string("Colonne Est"));
    QCOMPARE(edited->Alignment, std::string("FRIENDLY"));
    QCOMPARE(edited->FormationType, std::string("USTank"));
    QCOMPARE(edited->Size, std::string("4"));
    QCOMPARE(edited->Heading, std::string("180"));
    // The unchecked box is written as upper-case FALSE.
    QCOMPARE(edited->StaticMission, std::string("FALSE"));
    QCOMPARE(edited->Position, (Point3{1500.0, 2250.0, 2500.0}));
    // 72 km/h ÷ 3.6 = 20 m/s. The tolerance allows for how the string is formatted.
    QVERIFY2(std::abs(text::AtoF(edited->Speed) - 20.0) < 1e-4, edited->Speed.c_str());
    QCOMPARE(edited->NavalObject, 0);
    QCOMPARE(edited->IconId, CGroundMission().IconId); // friendly ground unit now
    // The waypoint of the original goes into the copy.
    QCOMPARE(edited->Waypoints.size(), size_t(1));
    // TakeResult hands the copy over only once. A second call yields null.
    QVERIFY(!dialog.TakeResult());
    QCOMPARE(original.Name, std::string("Colonne"));
    QCOMPARE(original.Position.x, 12345.6);
}

void TestGroundLandingDialogs::okWithoutAnEditWritesOnlyANewMission_data() {
    QTest::addColumn<bool>("isNew");
    QTest::newRow("existing mission") << false;
    QTest::newRow("new mission") << true;
}

// A field that is not touched keeps the stored value exactly, unrounded by the units.
void TestGroundLandingDialogs::okWithoutAnEditWritesOnlyANewMission() {
    QFETCH(bool, isNew);
    // OK with no edit: an existing mission gives no result, while a new one gives a copy.
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), Ground("Colonne"), 0, isNew);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::unique_ptr<CGroundMission> copy = dialog.TakeResult();
    QCOMPARE(bool(copy), isNew);
    if (copy) {
        // The stored values come back unchanged. 12345.6 is not rounded through its kilometre
        // display.
        QCOMPARE(copy->Position, (Point3{12345.6, 7000.0, 2500.0}));
        QCOMPARE(copy->Speed, std::string("10"));
        // Stored as "true", written as "TRUE".
        QCOMPARE(copy->StaticMission, std::string("TRUE"));
    }
}

void TestGroundLandingDialogs::aMissingFieldIsNamedAndTakesTheFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::newRow("unit type") << "unitType"
                               << "Type d'unité";
    QTest::newRow("name") << "name"
                          << "Nom";
    QTest::newRow("side") << "alignment"
                          << "Alignement";
    QTest::newRow("number") << "size"
                            << "Nombre";
    QTest::newRow("formation") << "formation"
                               << "Type de formation";
    // x and y share the Position caption, so the hint names the same field for both.
    QTest::newRow("x") << "x"
                       << "Position";
    QTest::newRow("y") << "y"
                       << "Position";
    QTest::newRow("heading") << "heading"
                             << "Cap initial (N = 0, E = 90, S = 180, O = 270)";
    QTest::newRow("speed") << "speed"
                           << "Vitesse initiale";
}

// OK with the field emptied: the dialog stays open, says which field and goes to it; once the
// field is filled again OK closes.
void TestGroundLandingDialogs::aMissingFieldIsNamedAndTakesTheFocus() {
    QFETCH(QString, field);
    QFETCH(QString, caption);
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), Ground("Colonne"), 0, false);
    dialog.show();
    auto* emptied = dialog.findChild<QWidget*>(field);
    QVERIFY(emptied);
    QString before;
    // A line edit is cleared. A combo is set to index -1, which leaves no current entry.
    if (auto* line = qobject_cast<QLineEdit*>(emptied)) {
        before = line->text();
        line->clear();
    } else if (auto* list = qobject_cast<QComboBox*>(emptied)) {
        before = list->currentText();
        list->setCurrentIndex(-1);
    }
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    const QLabel* hint = Field<QLabel>(dialog, "hint");
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Champ obligatoire : ") + caption);
    // The emptied field takes the focus, not the OK button.
    QCOMPARE(dialog.focusWidget(), emptied);
    QVERIFY(!dialog.TakeResult());

    // The field is filled again with what it showed, combos by the same text.
    if (auto* line = qobject_cast<QLineEdit*>(emptied))
        line->setText(before);
    else
        Choose(qobject_cast<QComboBox*>(emptied), before);
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.TakeResult());
}

void TestGroundLandingDialogs::cancelAfterAnEditAsks_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    // With no edit, Escape closes without asking. After an edit only Yes closes, and No or Cancel
    // keep the dialog open.
    QTest::newRow("no edit: no question") << false << QMessageBox::NoButton << true;
    QTest::newRow("edit, yes") << true << QMessageBox::Yes << true;
    QTest::newRow("edit, no") << true << QMessageBox::No << false;
    QTest::newRow("edit, cancel") << true << QMessageBox::Cancel << false;
}

void TestGroundLandingDialogs::cancelAfterAnEditAsks() {
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), Ground("Colonne"), 0, false);
    dialog.show();
    // Without an edit, a box that should not come is answered all the same, and noted.
    std::optional<BoxAnswerer> unexpected;
    QString question;
    // A warning, and a stray Enter keeps the changes.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    if (edited) {
        // Unchecking Static counts as an edit.
        Field<QCheckBox>(dialog, "static")->setChecked(false);
        OnNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            question = box->text();
            icon = box->icon();
            defaultButton = box->standardButton(box->defaultButton());
            // The scripted answer is clicked after the question's text, icon and default button
            // have been recorded.
            box->button(answer)->click();
        });
    } else {
        unexpected.emplace();
    }
    // Escape takes the dialog's cancel path, which asks only when there was an edit.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(!dialog.isVisible(), closes);
    if (unexpected)
        QVERIFY2(unexpected->texts.isEmpty(), qPrintable(unexpected->texts.join(u'|')));
    if (edited) {
        QCOMPARE(question, QStringLiteral("Attention! Les changements que vous avez effectué "
                                          "vont être perdus.\nVoulez-vous vraiment annuler ?"));
        QCOMPARE(icon, QMessageBox::Warning);
        // No is the default, so a stray Enter keeps the changes.
        QCOMPARE(defaultButton, QMessageBox::No);
    }
    QVERIFY(!dialog.TakeResult());
}

void TestGroundLandingDialogs::theCarrierFlagFollowsTheShipType_data() {
    QTest::addColumn<QString>("mission");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("carrier");
    QTest::addColumn<QStringList>("landingRows");
    // The cargo ship given the carrier type becomes a carrier and joins Alpha's list after Flotte.
    // Flotte given the cargo type drops out, leaving only Base Nord.
    QTest::newRow("a cargo ship becomes a carrier")
        << "Ravitailleur"
        << "Porteur (Porte-avions Porteur)" << 1
        << QStringList{"Base Nord", "Flotte (Porteur)", "Ravitailleur (Porteur)"};
    QTest::newRow("a carrier becomes a cargo ship")
        << "Flotte"
        << "Cargo (Cargo rapide)" << 0 << QStringList{"Base Nord"};
}

// The flag comes from the catalog when the type is saved, and a friendly flight's landing
// dialog then offers (or no longer offers) the ship.
void TestGroundLandingDialogs::theCarrierFlagFollowsTheShipType() {
    QFETCH(QString, mission);
    QFETCH(QString, type);
    QFETCH(int, carrier);
    QFETCH(QStringList, landingRows);
    const CGroundMission& ship = Ground(mission.toStdString());
    // Naval flag 1, so the ship types are offered.
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), ship, 1, false);
    Choose(Field<QComboBox>(dialog, "unitType"), type);
    dialog.accept();
    std::unique_ptr<CGroundMission> edited = dialog.TakeResult();
    QVERIFY(edited);
    QCOMPARE(edited->Carrier, carrier);
    QCOMPARE(edited->NavalObject, 1);
    // The edited copy takes the ship's place in the document. The landing dialog reads the
    // document, so without this step the list would not change.
    QVERIFY(doc_->ReplaceMission(&ship, std::move(edited)));

    COrvaneDlgChooseRunway landing(*doc_, Flight("Alpha"));
    QStringList rows;
    for (int i = 0; i < landing.List()->topLevelItemCount(); ++i)
        rows << landing.List()->topLevelItem(i)->text(0);
    QCOMPARE(rows, landingRows);
}

// A new naval mission as the map makes it: OK checks the fields; filled, it is returned with
// its naval and carrier flags and the position it was made at.
void TestGroundLandingDialogs::aNewNavalMissionIsCheckedThenReturned() {
    CGroundMission made;
    made.Position = {5000.0, 6000.0, 2500.0};
    made.StaticMission = "FALSE";
    COrvaneDlgGroundMission dialog(*doc_, TestConfig(), made, 1, true);
    dialog.show();
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Field<QLabel>(dialog, "hint")->text(),
             QStringLiteral("Champ obligatoire : Type d'unité"));
    Choose(Field<QComboBox>(dialog, "unitType"), QStringLiteral("Porteur (Porte-avions Porteur)"));
    Field<QLineEdit>(dialog, "name")->setText(QStringLiteral("Groupe"));
    Choose(Field<QComboBox>(dialog, "alignment"), QStringLiteral("FRIENDLY"));
    Field<QLineEdit>(dialog, "heading")->setText(QStringLiteral("45"));
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    const std::unique_ptr<CGroundMission> result = dialog.TakeResult();
    QVERIFY(result);
    QCOMPARE(result->NavalObject, 1);
    QCOMPARE(result->Carrier, 1);
    QCOMPARE(result->UnitType, std::string("Porteur"));
    QCOMPARE(result->Size, std::string("1"));
    QCOMPARE(result->FormationType, std::string("Single"));
    QCOMPARE(result->Position, made.Position);
    QCOMPARE(result->Speed, std::string("0"));
}

// ---- Landing dialog ----

void TestGroundLandingDialogs::landingListsTheSidesBasesThenCarriers_data() {
    QTest::addColumn<QString>("flight");
    QTest::addColumn<QList<QStringList>>("rows");
    // Distance in metres from the flight's position: Alpha at (400, 600) is √(300² + 400²) = 500
    // from Base Nord, and √(7600² + 8400²) ≈ 11327.842 from Flotte. Delta sits on Base Sud at 0
    // and is √(10000² + 8000²) ≈ 12806.248 from Escadre.
    QTest::newRow("friendly")
        << "Alpha"
        << QList<QStringList>{{"Base Nord", "500.000", "100.000000 , 200.000000"},
                              {"Flotte (Porteur)", "11327.842", "8000.000000 , 9000.000000"}};
    QTest::newRow("enemy") << "Delta"
                           << QList<QStringList>{
                                  {"Base Sud", "0.000", "30000.000000 , 1000.000000"},
                                  {"Escadre (Porteur)", "12806.248", "20000.000000 , 9000.000000"}};
}

// Metres throughout, whatever the display units; the cargo ship is no carrier.
void TestGroundLandingDialogs::landingListsTheSidesBasesThenCarriers() {
    QFETCH(QString, flight);
    QFETCH(QList<QStringList>, rows);
    // Only bases and carriers of the flight's own side are listed, bases before carriers. Flotte's
    // mixed-case "Friendly" still counts as friendly, and the friendly cargo ship is left out.
    COrvaneDlgChooseRunway dialog(*doc_, Flight(flight.toStdString()));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Définir l'atterrissage"));
    const QString prompt = QStringLiteral("Terminer le vol %1 par un atterrissage à :").arg(flight);
    QVERIFY(AnyLabel(dialog, [&prompt](const QLabel* l) { return l->text() == prompt; }));
    const QTreeWidget* list = dialog.List();
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Bases et porte-avions"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Distance"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Coordonnées"));
    QList<QStringList> shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown << Row(list->topLevelItem(i));
    QCOMPARE(shown, rows);
    // At least the usual widths, and nothing cut.
    const int usual[] = {150, 80, 150};
    for (int column = 0; column < 3; ++column) {
        QVERIFY(list->columnWidth(column) >= usual[column]);
        for (const QStringList& row : rows)
            QVERIFY2(list->fontMetrics().horizontalAdvance(row[column]) < list->columnWidth(column),
                     qPrintable(row[column]));
    }
    // isVisibleTo is used because the dialog is never shown here. The note stays hidden whenever
    // rows exist.
    QVERIFY(!Field<QLabel>(dialog, "emptyNote")->isVisibleTo(&dialog));
}

void TestGroundLandingDialogs::landingIsAppendedAfterTheLastWaypoint_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("carrierBased");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Row 0 is the base, giving CarrierBased FALSE. Row 1 is the carrier, giving TRUE. The landing
    // points take the chosen place's coordinates.
    QTest::newRow("Enter on the airbase") << 0 << false << "FALSE" << 100.0 << 200.0;
    QTest::newRow("double click on the carrier") << 1 << true << "TRUE" << 8000.0 << 9000.0;
}

// Alpha has five waypoints: the landing is 6, 7 and 8, on the place chosen, on the ground.
void TestGroundLandingDialogs::landingIsAppendedAfterTheLastWaypoint() {
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(QString, carrierBased);
    QFETCH(double, x);
    QFETCH(double, y);
    const CAircraftMission& alpha = Flight("Alpha");
    COrvaneDlgChooseRunway dialog(*doc_, alpha);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.List();
    if (doubleClick) {
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        // As a mouse gives it: a press and a release, then the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    } else {
        // Home, then one Down per row index, then Return accepts the current row.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::unique_ptr<CAircraftMission> landed = dialog.TakeResult();
    QVERIFY(landed);
    QCOMPARE(landed->CarrierBased, carrierBased.toStdString());
    // Alpha's 5 waypoints plus 3 landing points.
    QCOMPARE(landed->Waypoints.size(), size_t(8));
    for (size_t i = 0; i < 5; ++i)
        QCOMPARE(landed->Waypoints[i]->Text(), alpha.Waypoints[i]->Text());
    const Point3 place{x, y, 0.0};
    const std::pair<const char*, const char*> landing[] = {
        {"APPROACH", "120"}, {"LAND_LINEUP", "100"}, {"LAND_TOUCHDOWN", "60"}};
    for (size_t i = 0; i < 3; ++i) {
        const CWaypoint& w = *landed->Waypoints[5 + i];
        // Numbering continues from the last waypoint: 6, 7, 8.
        QCOMPARE(w.Number, int(6 + i));
        QCOMPARE(w.Command, std::string(landing[i].first));
        QCOMPARE(w.Speed, std::string(landing[i].second));
        QCOMPARE(w.Position, place);
        // Every landing point is at ground height, not an objective, and has size 500.
        QCOMPARE(w.Objective, std::string("FALSE"));
        QCOMPARE(w.Size, std::string("500"));
    }
    QCOMPARE(alpha.Waypoints.size(), size_t(5)); // the document waits for the caller
    // The copy changed its CarrierBased flag, but the document's flight still reads TRUE.
    QCOMPARE(alpha.CarrierBased, std::string("TRUE"));
}

// The OK button does nothing until a row is chosen.
void TestGroundLandingDialogs::landingWaitsForARow() {
    COrvaneDlgChooseRunway dialog(*doc_, Flight("Alpha"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The list has the focus on show, so arrow keys and Enter work at once.
    QCOMPARE(dialog.focusWidget(), dialog.List());
    QPushButton* ok = OkButton(dialog);
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.TakeResult());
    // Row 1 is Flotte, the carrier, so the result reads CarrierBased TRUE.
    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(1));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.TakeResult()->CarrierBased, std::string("TRUE"));
}

void TestGroundLandingDialogs::aSideWithNowhereToLandIsTold() {
    // Bravo is NEUTRAL, and no base or carrier has that side.
    COrvaneDlgChooseRunway dialog(*doc_, Flight("Bravo"));
    dialog.show();
    QCOMPARE(dialog.List()->topLevelItemCount(), 0);
    const QLabel* note = Field<QLabel>(dialog, "emptyNote");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Aucune base ni porte-avions pour ce camp."));
    QVERIFY(!OkButton(dialog)->isEnabled());
    // Return on the empty list must not accept.
    QTest::keyClick(dialog.List(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    dialog.reject();
    QVERIFY(!dialog.TakeResult());
}

// Every caption leads to its own field, in French and in English.
void TestGroundLandingDialogs::mnemonicsInFrenchAndEnglish() {
    // Declared outside the loop, so the translator stays installed through the English round and
    // is removed once at the end.
    QTranslator english;
    for (const bool inEnglish : {false, true}) {
        if (inEnglish) {
            // The English translation file whose path is fixed when the test is built.
            QVERIFY(english.load(QStringLiteral(ENGLISH_QM)));
            QVERIFY(QCoreApplication::installTranslator(&english));
        }
        // Both the ground and the naval form of the dialog are checked in each language.
        for (const int naval : {0, 1}) {
            COrvaneDlgGroundMission ground(*doc_, TestConfig(), Ground("Colonne"), naval, false);
            QVERIFY2(MnemonicProblems(&ground).isEmpty(), qPrintable(MnemonicProblems(&ground)));
        }
        COrvaneDlgChooseRunway landing(*doc_, Flight("Alpha"));
        QVERIFY2(MnemonicProblems(&landing).isEmpty(), qPrintable(MnemonicProblems(&landing)));
        if (inEnglish) {
            QCOMPARE(landing.windowTitle(), QStringLiteral("Set the landing"));
            QCOMPARE(Field<QLabel>(landing, "emptyNote")->text(),
                     QStringLiteral("No airbase or carrier for this side."));
        }
    }
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestGroundLandingDialogs)
#include "tst_groundlandingdialogs.moc"
