#include "app/orvaneapp.h"

#include "app/commandline.h"
#include "app/languagefiles.h"
#include "app/mainframe.h"
#include "app/startuplog.h"
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "ids/bitmapids.h"
#include "ids/commandids.h"
#include "platform/qtext.h"
#include "widgets/bitmaps.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSplashScreen>
#include <QTimer>

namespace {
constexpr int kSplashMs = 6000;
}

COrvaneApp::COrvaneApp() = default;

COrvaneApp::~COrvaneApp() {
    CloseSplash();
    frame_.reset();
    if (translatorInstalled_)
        QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::removeTranslator(&qtTranslator_);
}

int COrvaneApp::Start(const QStringList& arguments, bool showSplash) {
    const CCommandLine commandLine(arguments);
    if (commandLine.EarlyExit() >= 0)
        return commandLine.EarlyExit();
    if (showSplash)
        ShowSplash();
    config_ = std::make_unique<CAXW1Config>(CAXW1Config::AppFolderFromEnvironment());
    CAXW1Config& config = *config_;
    InstallLanguage(FromModel(config.GetLanguage()));
    doc_ = std::make_unique<COrvaneDoc>();
    doc_->SetGroundCatalog(&config.GetGroundObjects());
    frame_ = std::make_unique<CMainFrame>(*doc_, config);
    connect(frame_.get(), &CMainFrame::languageChangeRequested, this, &COrvaneApp::InstallLanguage);
    doc_->NewDocument();
    if (!commandLine.Mission().isEmpty()) {
        const QString path = QFileInfo(commandLine.Mission()).absoluteFilePath();
        // Without an installation its theater cannot be found: the mission waits until the
        // user has had the chance to choose one.
        if (config.GetInstallPath().empty())
            frame_->OpenAfterStartChecks(path);
        else
            frame_->OpenPath(path);
    }
    frame_->show();
    if (!commandLine.CaptureFile().isEmpty())
        CaptureAndQuit(commandLine.CaptureFile());
    return -1;
}

bool COrvaneApp::InstallLanguage(const QString& language) {
    if (translatorInstalled_) {
        QCoreApplication::removeTranslator(&translator_);
        translatorInstalled_ = false;
    }
    const QStringList folders = CLanguageFiles::Folders(config_->GetAppFolder());
    qCDebug(lcStartup).noquote() << "language folders:" << folders.join(QStringLiteral(", "));
    qCDebug(lcStartup).noquote() << "languages:"
                                 << CLanguageFiles::Choices(folders).join(QStringLiteral(", "));
    if (!language.isEmpty() && !language.contains(CLanguageFiles::BuiltIn())) {
        for (const QString& folder : folders) {
            const QString file = QDir(folder).filePath(language);
            if (QFileInfo::exists(file) && translator_.load(file)) {
                translatorInstalled_ = QCoreApplication::installTranslator(&translator_);
                qCDebug(lcStartup).noquote() << "translation:" << file;
                break;
            }
        }
    }
    InstallQtTranslation(translatorInstalled_ ? translator_.language() : QStringLiteral("fr"));
    return translatorInstalled_;
}

// Qt's own texts (standard buttons, file dialogs, edit menus of text fields) in the language
// of the interface; without Qt's translation files they stay in English. The default locale
// follows too, so that the date picker's calendar names months and days in that language
// (open windows are told to take the new default, and their widgets with them).
void COrvaneApp::InstallQtTranslation(const QString& locale) {
    QLocale::setDefault(QLocale(locale));
    for (QWidget* window : QApplication::topLevelWidgets())
        window->unsetLocale();
    QCoreApplication::removeTranslator(&qtTranslator_);
    if (qtTranslator_.load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator_);
}

// The splash goes after its time, at the first key or mouse press, which it swallows, or when
// a modal window (a message box, a dialog) is about to show, which it must not hide.
void COrvaneApp::ShowSplash() {
    const QPixmap picture = LoadBitmap(BitmapId::Splash);
    if (picture.isNull())
        return;
    splash_ = new QSplashScreen(picture, Qt::WindowStaysOnTopHint);
    splash_->show();
    // The configuration scan that follows blocks the loop: paint the picture now.
    splash_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    qApp->installEventFilter(this);
    QTimer::singleShot(kSplashMs, this, &COrvaneApp::CloseSplash);
}

void COrvaneApp::CloseSplash() {
    if (!splash_)
        return;
    qApp->removeEventFilter(this);
    splash_->close();
    splash_->deleteLater();
    splash_ = nullptr;
    if (frame_)
        frame_->update();
}

bool COrvaneApp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no shortcut runs: the key then comes as a key press, below.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        CloseSplash();
        return true;
    case QEvent::Show:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->isWindow() && widget->isModal() && widget != splash_)
            CloseSplash();
        return QObject::eventFilter(watched, event);
    default:
        return QObject::eventFilter(watched, event);
    }
}

// For documentation and checks: the window as the user sees it once start-up has settled.
void COrvaneApp::CaptureAndQuit(const QString& file) {
    QTimer::singleShot(1500, this, [this, file] {
        CloseSplash();
        const bool saved = frame_->grab().save(file);
        QCoreApplication::exit(saved ? 0 : 1);
    });
}
