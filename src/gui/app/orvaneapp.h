#pragma once
// The application: start-up (command line, splash, configuration, language, main frame,
// opening the mission named on the command line) and shutdown. One per process.
#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>

class CAXW1Config;
class CMainFrame;
class COrvaneDoc;
class QSplashScreen;

class COrvaneApp : public QObject {
    Q_OBJECT
public:
    COrvaneApp();
    ~COrvaneApp() override;

    // Parses `arguments` (the program name first). Returns -1 to go on with the event loop,
    // or the exit code when the command line asked for something else (--help, --version)
    // or was wrong. `showSplash` is false in tests.
    int Start(const QStringList& arguments, bool showSplash = true);

    CMainFrame* Frame() const { return frame_.get(); }
    bool SplashShown() const { return splash_ != nullptr; }
    COrvaneDoc& Document() const { return *doc_; }
    // The options, owned here from Start on.
    CAXW1Config& Config() const { return *config_; }

    // Uses the translations of `language` ("Français" or empty: the built-in French texts;
    // otherwise a .qm file of the "Langues" folders). A file that cannot be loaded leaves the
    // built-in texts, silently. Returns whether a translation is in use.
    bool InstallLanguage(const QString& language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSplash();
    void CloseSplash();
    void CaptureAndQuit(const QString& file);
    void InstallQtTranslation(const QString& locale);

    // Created by Start, before the document and the frame that use it.
    std::unique_ptr<CAXW1Config> config_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    QTranslator translator_;
    bool translatorInstalled_ = false;
    QTranslator qtTranslator_;
    QSplashScreen* splash_ = nullptr;
};
