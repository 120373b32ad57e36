/*
 * Runs the capture sub-command. It parses the words, opens the mission against the installation
 * through a throw-away CliSession, starts an offscreen Qt application and loads the theater's map
 * picture. MapCapturer then draws the map and writes the image. Exit status is 2 when the words do
 * not parse, 1 for any later failure and 0 when a file was written. The GUI object is made before
 * the picture and the drawing objects, and, being declared before them, is destroyed after them.
 */
#include "capturecommand.h"

#include "clisession.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "map/mapcapturer.h"
#include "map/mapframedrawer.h"
#include "map/mapimagefile.h"
#include "platform/mappicture.h"
#include "platform/surface.h"
#include "streamprompter.h"
#include "theater/theater.h"

#include <QGuiApplication>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

const char* const kUsage =
    "usage: cartaval-cli capture MISSION.msn --install DIR -o FILE [--view WxH]\n";

// A larger window would only cost memory: the capture is 768 x 512 whatever the size.
constexpr int kLargestView = 8192;

// The 1024 x 768 defaults hold when --view is absent; mission and output stay empty until parsed,
// and ParseArgs rejects either left empty.
struct CaptureArgs {
    std::string mission;
    std::string install; // Windows-1252
    std::string output;
    int width = 1024;
    int height = 768;
};

// "WxH", each a whole number from 1 to kLargestView.
bool ParseView(const std::string& text, int& width, int& height) {
    // Example: "1024x768" gives x = 4, width from "1024" and height from "768"; "1x2x3" fails
    // because the parse of "2x3" stops before its end, and "0x5" or "-5x5" fail the range test.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto number = [](const char* begin, const char* end, int& value) {
        const auto [at, ec] = std::from_chars(begin, end, value);
        return ec == std::errc() && at == end && value >= 1 && value <= kLargestView;
    };
    const char* s = text.data();
    return number(s, s + x, width) && number(s + x + 1, s + text.size(), height);
}

// Takes the words by value because TakeInstall removes "--install DIR" from them. A second "-o"
// finds output already set, is not a positional word, and is rejected; a repeated --view
// overwrites the first; a second positional word, or a flag given last with no value, fails as
// well.
std::optional<CaptureArgs> ParseArgs(std::vector<std::string> args) {
    CaptureArgs parsed;
    const auto install = TakeInstall(args);
    if (!install)
        return std::nullopt;
    parsed.install = *install;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "-o" && hasValue && parsed.output.empty())
            parsed.output = args[++i];
        else if (args[i] == "--view" && hasValue) {
            if (!ParseView(args[++i], parsed.width, parsed.height))
                return std::nullopt;
        } else if (parsed.mission.empty() && !args[i].starts_with("-"))
            parsed.mission = args[i];
        else
            return std::nullopt;
    }
    if (parsed.mission.empty() || parsed.output.empty())
        return std::nullopt;
    return parsed;
}

// The GUI application the drawing needs, on the platform that needs no display.
class OffscreenGui {
public:
    // The variable is set before the application is constructed, since Qt picks its platform then;
    // this overrides whatever the environment held.
    OffscreenGui() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_.emplace(argc_, argv_);
    }

private:
    // Static storage because a Qt application keeps argc and argv for its whole life; argc_ is
    // declared before app_, so it is initialised before the application takes a reference to it.
    static inline char name_[] = "cartaval-cli";
    static inline char* argv_[] = {name_, nullptr};
    int argc_ = 1;
    std::optional<QGuiApplication> app_;
};

// The theater's picture as the map view loads it; message 5065 when there is none.
bool LoadPicture(const COrvaneDoc& doc, const CAXW1Config& config, MapPicture& picture,
                 Prompter& prompter) {
    const CTheater& theater = doc.Theater();
    // A missing image file and one that fails to load end in the same message, which names the
    // theater's tile name format.
    const auto file = MapImageFile::Find(theater, config.GetInstallPath(), config.GetAppFolder());
    if (file && picture.Load(QString::fromStdString(file->Path().string())))
        return true;
    prompter.Message(StringId::MapNotShown, {theater.GetTileNameFormat()});
    return false;
}

// Only Written gives 0; each of the other three outcomes reports on standard error, one of them
// through the prompter, and gives 1.
int Report(MapCapturer::Outcome outcome, const std::string& error, Prompter& prompter) {
    switch (outcome) {
    case MapCapturer::Outcome::Written:
        return 0;
    case MapCapturer::Outcome::TooSmall:
        prompter.Message(StringId::CaptureTooSmall, {});
        break;
    case MapCapturer::Outcome::NoMission:
        std::cerr << "cartaval-cli: aucune mission à capturer ; rien n'a été écrit.\n";
        break;
    case MapCapturer::Outcome::WriteFailed:
        std::cerr << "cartaval-cli: " << error << '\n';
        break;
    }
    return 1;
}

} // namespace

int CaptureCommand(const std::vector<std::string>& argsIn) {
    const std::optional<CaptureArgs> args = ParseArgs(argsIn);
    if (!args) {
        std::cerr << kUsage;
        return 2;
    }
    if (!InstallFolderExists(args->install))
        return 1;
    CliSession session(args->install);
    StreamPrompter prompter(std::cerr);
    COrvaneDoc doc;
    ConfigInstallation installation(session.Config());
    if (!doc.OpenFile(args->mission, installation, prompter))
        return 1;
    // Started only once the mission has opened, so a bad mission or installation fails before any
    // GUI application exists.
    const OffscreenGui gui;
    MapPicture picture;
    if (!LoadPicture(doc, session.Config(), picture, prompter))
        return 1;
    const CTheater& theater = doc.Theater();
    // The view size from --view, or 1024 x 768 by default, is combined with the picture's pixel
    // size and the theater's size.
    MapGeometry geometry = LoadedMapGeometry(picture.Width(), picture.Height(), theater.GetWidth(),
                                             theater.GetHeight(), args->width, args->height);
    // What a new map view starts with: every label shown, the options' target icon size.
    MapDisplay display;
    display.targetsIconSizePercent = session.Config().GetTargetsIconSizePercent();
    MapFrameDrawer drawer;
    Surface backBuffer;
    MapCapturer capturer(drawer, picture, backBuffer, doc, session.Config());
    std::string error;
    const auto outcome = capturer.Capture(geometry, display, nullptr, args->output, error);
    return Report(outcome, error, prompter);
}
