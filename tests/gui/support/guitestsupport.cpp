/*
 * Helpers for GUI tests. The mnemonic checks on menus and dialogs return a text with one line per
 * problem, or an empty text when there is none. Modal dialogs and message boxes are answered
 * automatically by timers that poll QApplication::activeModalWidget. Other helpers write a fake
 * installation and options file into a test folder. OnNextModal timers are named children of qApp,
 * so CancelPendingModals can find and stop them, while a BoxAnswerer polls for as long as it
 * exists. TestConfig builds one shared configuration from the environment on first use, and
 * ResetTestConfig drops it so the next call builds it again.
 */
#include "guitestsupport.h"

#include "config/axw1config.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

// Only direct children are read, and only their column 0 text.
QStringList ChildTexts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// "&&" is an escaped literal ampersand and is skipped; the first single "&" yields the following
// character in lower case. For example, "Save && &Quit" gives 'q', and a trailing lone "&" gives a
// null QChar.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

namespace {

// Hidden actions and separators are ignored. A duplicate is reported against the first action that
// took the key, and problems found in a submenu carry that submenu's title as their location.
QString ActionProblems(const QString& where, const QList<QAction*>& actions) {
    QString problems;
    QHash<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = Mnemonic(action->text());
        if (key.isNull())
            problems += where + QStringLiteral(": no mnemonic on ") + action->text() + u'\n';
        else if (taken.contains(key))
            problems += where + QStringLiteral(": ") + taken[key] + QStringLiteral(" and ") +
                        action->text() + QStringLiteral(" share ") + key + u'\n';
        else
            taken.insert(key, action->text());
        if (action->menu() && action->menu()->objectName() != QStringLiteral("pluginsMenu"))
            problems += MnemonicProblems(action->menu());
    }
    return problems;
}

const QString kModalPoller = QStringLiteral("OnNextModalPoller");

// The button a box is answered with when the one asked for is not on it: the escape button
// (Cancel, No), so that a wrong guess in a test fails the test instead of crashing it.
QAbstractButton* ButtonOrEscape(QMessageBox* box, QMessageBox::StandardButton button) {
    if (QAbstractButton* wanted = box->button(button))
        return wanted;
    if (QAbstractButton* escape = box->escapeButton())
        return escape;
    // This may return null; AnswerNextBox then clicks nothing, and Poll rejects the box.
    return box->defaultButton();
}
} // namespace

QString MnemonicProblems(const QMenu* menu) {
    return ActionProblems(menu->title(), menu->actions());
}

QString MnemonicProblems(const QMenuBar* bar) {
    return ActionProblems(QStringLiteral("menu bar"), bar->actions());
}

// A label with a buddy must have a mnemonic, and a label with a mnemonic must have a buddy.
// Buttons need a mnemonic unless their text is OK, Annuler, Cancel or one of `exempt`. Duplicate
// keys are searched across labels and buttons together.
QString MnemonicProblems(const QWidget* dialog, const QStringList& exempt) {
    QString problems;
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        const bool has = !Mnemonic(label->text()).isNull();
        if (label->buddy() && !has)
            problems += QStringLiteral("no mnemonic: ") + label->text() + u'\n';
        if (has && !label->buddy())
            problems += QStringLiteral("no buddy: ") + label->text() + u'\n';
        texts << label->text();
    }
    const QStringList plain =
        QStringList{QStringLiteral("OK"), QStringLiteral("Annuler"), QStringLiteral("Cancel")} +
        exempt;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (Mnemonic(button->text()).isNull() && !plain.contains(button->text()))
            problems += QStringLiteral("no mnemonic: ") + button->text() + u'\n';
        texts << button->text();
    }
    QHash<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar key = Mnemonic(text);
        if (key.isNull())
            continue;
        if (taken.contains(key))
            problems += taken[key] + QStringLiteral(" / ") + text + u'\n';
        // insert overwrites, so when three texts share a key, the third is reported against the
        // second.
        taken.insert(key, text);
    }
    return problems;
}

// The timer polls every 20 ms and waits up to 10 s for a modal widget to appear, then gives up
// silently. After `act` runs, a QDialog that is still visible is rejected, so it cannot block the
// test's event loop.
void OnNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(kModalPoller);
    // Held by shared_ptr so that the copied lambda keeps the start time alive.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, started, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && started->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal)
            return;
        act(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start(20);
}

void AnswerNextBox(QMessageBox::StandardButton button, QString* text) {
    // The box text is stored before the click. A modal that is not a QMessageBox is left to
    // OnNextModal, which rejects it if it is a visible QDialog.
    OnNextModal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        if (text)
            *text = box->text();
        if (QAbstractButton* answer = ButtonOrEscape(box, button))
            answer->click();
    });
}

void KeepAwayFromTheUser(const QString& folder) {
    // The configuration folder and the wine prefix are moved into `folder`, so a test never reads
    // or writes the user's own. This must happen before anything resolves these paths.
    qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(QStringLiteral("config")).toUtf8());
    qputenv("WINEPREFIX", QDir(folder).filePath(QStringLiteral("wine")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}

void CancelPendingModals() {
    // FindDirectChildrenOnly matches the way OnNextModal parents its timers directly to qApp.
    for (QTimer* timer : qApp->findChildren<QTimer*>(kModalPoller, Qt::FindDirectChildrenOnly)) {
        timer->stop();
        timer->deleteLater();
    }
}

bool WriteTestFile(const QString& root, const QString& relative, const QByteArray& content) {
    const QString path = QDir(root).filePath(relative);
    // Parent folders of `relative` are created first; for example, "TERRAIN/Vallee/Cibles.ini"
    // creates root/TERRAIN/Vallee. The call succeeds only when the whole content is written.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool WriteValleeTheater(const QString& install) {
    // The map picture: 400 x 300 pixels over 40 x 30 km, green.
    QImage map(400, 300, QImage::Format_RGB32);
    map.fill(QColor(0, 128, 0));
    const QString mapPath =
        QDir(install).filePath(QStringLiteral("TERRAIN/Vallee/Vallee_Map2.bmp"));
    // The && chain stops at the first failure and leaves the files already written in place.
    return QDir().mkpath(QFileInfo(mapPath).path()) && map.save(mapPath, "BMP") &&
           WriteTestFile(install, QStringLiteral("TERRAIN/Vallee/Vallee_types.INI"),
                         "[TargetType001]\r\nName=Piste\r\nTargetType=SMALL_RUNWAY\r\n") &&
           WriteTestFile(install, QStringLiteral("TERRAIN/Vallee/Vallee.INI"),
                         "[Terrain]\r\nTerrainFullName=La Vallee\r\nTargetFile=Cibles.ini\r\n\r\n"
                         "[Map]\r\nFileNameFormat=Vallee_Map%d.bmp\r\nWidth=40000\r\n"
                         "Height=30000\r\n") &&
           WriteTestFile(install, QStringLiteral("TERRAIN/Vallee/Cibles.ini"),
                         "[TargetArea001]\r\nName=Base Nord\r\nPosition=100,200\r\n"
                         "Alignment=FRIENDLY\r\nTarget[001].Type=Piste\r\n");
}

bool WriteFrenchOptions(const QString& home, const QString& install, const QByteArray& more) {
    // The literal is split after \xE7 because otherwise the following "a" would be read as part of
    // the hex escape. The install path is written with a trailing "/", and `more` is appended
    // after it.
    return WriteTestFile(home, QStringLiteral("options.ini"),
                         "[GeneralOptions]\r\nlanguage=Fran\xE7"
                         "ais\r\nAXW1InstallPath=" +
                             install.toUtf8() + "/\r\n" + more);
}

bool WriteValleeInstallation(const QString& home) {
    const QString install = QDir(home).filePath(QStringLiteral("install"));
    return WriteFrenchOptions(home, install) && WriteValleeTheater(install);
}

BoxAnswerer::BoxAnswerer() {
    // Polls every 10 ms for as long as the object lives, because timer_ is a member.
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    texts << box->text();
    // Stays true only if every box seen so far used plain-text format.
    allPlainText = allPlainText && box->textFormat() == Qt::PlainText;
    if (onBox)
        onBox();
    // Clicks Ok, or otherwise the escape or default button; a box with none of these is rejected.
    if (QAbstractButton* answer = ButtonOrEscape(box, QMessageBox::Ok))
        answer->click();
    else
        box->reject();
}

namespace {
std::unique_ptr<CAXW1Config>& TestConfigHolder() {
    // A function-local static, created on first use, which ResetTestConfig can destroy.
    static std::unique_ptr<CAXW1Config> config;
    return config;
}
} // namespace

CAXW1Config& TestConfig() {
    auto& config = TestConfigHolder();
    if (!config)
        config = std::make_unique<CAXW1Config>(CAXW1Config::AppFolderFromEnvironment());
    return *config;
}

void ResetTestConfig() {
    TestConfigHolder().reset();
}
