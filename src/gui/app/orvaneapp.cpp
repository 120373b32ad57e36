#include "app/orvaneapp.h"

#include "widgets/bitmaps.h"
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "app/languagefiles.h"
#include "dialogs/orvanedlgabout.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlglanguage.h"
#include "dialogs/orvanedlgunits.h"
#include "dialogs/orvaneencyclopedie.h"
#include "dialogs/orvanefirststartdlg.h"
#include "ids/bitmapids.h"
#include "ids/commandids.h"
#include "document/orvanedoc.h"
#include "platform/qtext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSplashScreen>
#include <QTimer>

#include <iostream>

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
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Editeur de missions pour AXW1 et QVL."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption capture(
        QStringLiteral("capture-window"),
        tr("Enregistre une image de la fenêtre principale dans FICHIER, puis quitte."),
        QStringLiteral("FICHIER"));
    parser.addOption(capture);
    parser.addPositionalArgument(QStringLiteral("mission"), tr("Mission (.msn) à ouvrir."),
                                 QStringLiteral("[FICHIER.msn]"));
    if (!parser.parse(arguments)) {
        std::cerr << parser.errorText().toStdString() << '\n';
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::cout << "Cartaval " << QCoreApplication::applicationVersion().toStdString() << '\n';
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::cerr << tr("Une seule mission peut être ouverte.").toStdString() << '\n';
        return 2;
    }
    if (showSplash)
        ShowSplash();
    CAXW1Config& config = GetConfig();
    InstallLanguage(FromModel(config.GetLanguage()));
    doc_ = std::make_unique<COrvaneDoc>();
    doc_->SetGroundCatalog(&config.GetGroundObjects());
    frame_ = std::make_unique<CMainFrame>(*doc_);
    connect(frame_.get(), &CMainFrame::languageChangeRequested, this, &COrvaneApp::InstallLanguage);
    connect(frame_.get(), &CMainFrame::firstStartRequested, this, &COrvaneApp::OnFirstStart);
    connect(frame_.get(), &CMainFrame::commandTriggered, this, &COrvaneApp::OnCommand);
    if (files.isEmpty())
        doc_->NewDocument();
    else
        frame_->OpenPath(QFileInfo(files.first()).absoluteFilePath());
    frame_->show();
    if (parser.isSet(capture))
        CaptureAndQuit(parser.value(capture));
    return -1;
}

bool COrvaneApp::InstallLanguage(const QString& language) {
    if (translatorInstalled_) {
        QCoreApplication::removeTranslator(&translator_);
        translatorInstalled_ = false;
    }
    if (!language.isEmpty() && !language.contains(CLanguageFiles::BuiltIn())) {
        for (const QString& folder : CLanguageFiles::Folders()) {
            const QString file = QDir(folder).filePath(language);
            if (QFileInfo::exists(file) && translator_.load(file)) {
                translatorInstalled_ = QCoreApplication::installTranslator(&translator_);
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

// The splash goes after its time, or at the first key or mouse press, which it swallows.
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

void COrvaneApp::OnFirstStart() {
    COrvaneFirstStartDlg dialog(FromModel(GetConfig().GetLanguage()), frame_.get());
    dialog.exec();
    frame_->SwitchLanguage(dialog.SelectedLanguage());
}

void COrvaneApp::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::Language: {
        COrvaneDlgLanguage dialog(FromModel(GetConfig().GetLanguage()), frame_.get());
        if (dialog.exec() == QDialog::Accepted)
            frame_->SwitchLanguage(dialog.SelectedLanguage());
        break;
    }
    case CommandId::Installations: {
        COrvaneDlgInstallation dialog(frame_.get());
        if (dialog.exec() == QDialog::Accepted)
            frame_->InstallationChanged();
        break;
    }
    case CommandId::Units: {
        COrvaneDlgUnits dialog(frame_.get());
        dialog.exec();
        doc_->DisplaySettingsChanged();
        break;
    }
    case CommandId::Encyclopedia: {
        COrvaneEncyclopedie dialog(frame_.get());
        dialog.exec();
        break;
    }
    case CommandId::AppAbout: {
        COrvaneDlgAbout dialog(frame_.get());
        dialog.exec();
        break;
    }
    default:
        break;
    }
}
