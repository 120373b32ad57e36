#pragma once
// Helpers shared by the widget tests.
#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class CAXW1Config;
class QMenu;
class QMenuBar;
class QTreeWidgetItem;
class QWidget;

// The mnemonic letter of a text ("Save &As..." gives 'a'), lower case; a null character when
// there is none ("&&" is a plain ampersand).
QChar Mnemonic(const QString& text);

// The texts of an item's children, in order.
QStringList ChildTexts(const QTreeWidgetItem* item);

// What is wrong with the keyboard mnemonics of `menu`'s items (and of its sub-menus, the
// plug-in menu excepted): an item without one, two items sharing one. Empty when all is well.
QString MnemonicProblems(const QMenu* menu);
// The same for the menu bar's titles and every menu under them.
QString MnemonicProblems(const QMenuBar* bar);
// The same for a dialog: two captions or buttons sharing a mnemonic, a button without one (OK
// and Cancel excepted, Enter and Escape are theirs, and the texts of `exempt`), a field's
// caption without one, a caption with one but no field to go to.
QString MnemonicProblems(const QWidget* dialog, const QStringList& exempt = {});

// Runs `act` on the next modal window as soon as it shows (polled from the event loop for at
// most 10 s; queue it before the call that opens the window). A dialog that `act` leaves open
// is rejected, so a failing test cannot hang.
void OnNextModal(std::function<void(QWidget*)> act);

// Answers the next message box with `button` (or, when the box has no such button, with its
// escape button); its text goes to `text` when given.
void AnswerNextBox(QMessageBox::StandardButton button, QString* text = nullptr);

// Keeps a test process away from the user's own settings: Qt's (the file dialog's last
// folder), the Wine prefix the installation dialog reads, all under `folder`.
void KeepAwayFromTheUser(const QString& folder);

// Drops the OnNextModal waits still pending, so that a window a test expected in vain is not
// looked for during the next test. For each test's cleanup.
void CancelPendingModals();

// Writes `content` to `root`/`relative`, creating the folders; false when it cannot.
bool WriteTestFile(const QString& root, const QString& relative, const QByteArray& content);

// One theater, "Vallee", in the installation folder `install`: one friendly target area,
// "Base Nord", and its one target, a "Piste" (SMALL_RUNWAY), and a map picture (level 2, 400 x 300
// green pixels for 40 x 30 km: 100 metres a pixel). False when a file cannot be written.
bool WriteValleeTheater(const QString& install);

// The options file of the application folder `home`: French, the installation at `install`
// (so that no first-start question comes up), then `more` as it stands.
bool WriteFrenchOptions(const QString& home, const QString& install, const QByteArray& more = {});

// An application folder `home` with an options file (French) whose installation is
// `home`/install, holding the "Vallee" theater above.
bool WriteValleeInstallation(const QString& home);

// While it lives, answers every message box that comes up with OK, or its escape button when
// it has no OK (polled from the event loop), noting its text and whether it was plain text.
class BoxAnswerer {
public:
    BoxAnswerer();
    // Counts the boxes still to come: Done() once `count` more have been answered.
    void Expect(int count) { expected_ = texts.size() + count; }
    bool Done() const { return texts.size() >= expected_; }

    QStringList texts;
    bool allPlainText = true;
    // Runs as each box comes up, before it is answered.
    std::function<void()> onBox;

private:
    void Poll();
    QTimer timer_;
    qsizetype expected_ = 0;
};

// The options the widget tests hand to the editor, read from $CARTAVAL_HOME at the first call
// after ResetTestConfig (which each test's set-up and clean-up call).
CAXW1Config& TestConfig();
void ResetTestConfig();
