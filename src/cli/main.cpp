// cartaval-cli: headless commands on the editor's core (and "capture", which draws with the
// editor's map drawer on Qt's offscreen platform: see capturecommand.h).
#include "catcommands.h"
#include "installcommands.h"
#include "missioncommands.h"
#include "routecommands.h"
#ifdef CARTAVAL_CLI_CAPTURE
#include "capturecommand.h"
#endif

#include <iostream>
#include <string>
#include <vector>

namespace {

// The full help text, printed by help on standard output and after any unusable command line on
// standard error; the exit codes it lists are the ones main and the command handlers return.
const char* const kUsage =
    "usage: cartaval-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  rewrite INPUT.msn -o OUTPUT.msn\n"
    "      Reads a mission as the editor opens it and writes it back as the editor saves it.\n"
    "      Messages the editor would show are printed on standard error as\n"
    "      \"<string id>: <text>\". Exit code 0 when OUTPUT was written.\n"
    "  info INPUT.msn\n"
    "      Prints a summary: header, client flight, each mission with its kind, side,\n"
    "      type and number of waypoints.\n"
    "  routes MISSION.msn [--distance-unit N]\n"
    "      The map's route labels, for each visible mission in file order: a line\n"
    "      \"mission<TAB>NAME (SIZE x TYPE)\", then one line per waypoint with its place\n"
    "      (from 1), its Command, the leg length in metres (%.3f), the distance label and\n"
    "      the time label exactly as the map writes them (empty when it writes none),\n"
    "      separated by tabs. N is the distance unit: 1 metre (default), 2 kilometre,\n"
    "      3 nautical mile.\n"
    "  cat list ARCHIVE\n"
    "      Lists a .CAT archive's directory, one line per member: name, offset and size,\n"
    "      separated by tabs, in directory order. In names, control characters and bytes\n"
    "      that Windows-1252 leaves undefined are shown as \\t, \\n, \\r or \\xHH, and a\n"
    "      backslash as \\\\.\n"
    "  cat extract ARCHIVE MEMBER FOLDER\n"
    "      Copies one member (name matched without regard to case) to FOLDER/MEMBER.\n"
    "      Exit code 0 when it was written.\n"
    "  catalog --install DIR [--aircraft TYPE]\n"
    "      Lists what the dialogs offer from the installation DIR: theaters, aircraft types,\n"
    "      vehicles, ships (carriers marked), nations, squadrons, callsigns, formations;\n"
    "      with --aircraft, that type's texture sets, roles and loadouts.\n"
    "  theater --install DIR NAME\n"
    "      Loads the theater NAME: full name, size, files, target types, every target area\n"
    "      with its targets, the runway list and the nation list. Exit code 1 when the\n"
    "      theater cannot be loaded (its message on standard error).\n"
    "  check MISSION.msn --install DIR\n"
    "      Opens the mission as the editor does with DIR as installation (theater check,\n"
    "      client flight, objectives), prints every message on standard error and tells\n"
    "      whether it could be saved. Exit code 0 when its theater is installed and it has\n"
    "      a client flight.\n"
    "  capture MISSION.msn --install DIR -o FILE [--view WxH]\n"
    "      The editor's map capture of the mission: the map zoomed onto every mission,\n"
    "      cropped to 512 x 512, beside a panel with the whole theater and the air\n"
    "      missions; 768 x 512 pixels, the picture the editor's map view of WxH client\n"
    "      pixels (default 1024x768, at least 512x512) writes on F9. FILE is a 24-bit\n"
    "      BMP, or PNG when its name ends in \".png\". No display is needed: the command\n"
    "      runs Qt on its \"offscreen\" platform, set by itself. Exit code 0 when FILE\n"
    "      was written; 1, with the reason on standard error, when the mission cannot be\n"
    "      opened, its map is missing, it has no mission or the view is too small.\n"
    "  help | --help | -h\n"
    "      Shows this text.\n"
    "\n"
    "Messages go to standard error: the editor's own as \"<string id>: <text>\" (the text\n"
    "may run over several lines), this tool's as \"cartaval-cli: <text>\". Output is UTF-8.\n"
    "\n"
    "Exit status:\n"
    "  0  the command did its work (messages may still have been printed)\n"
    "  1  it could not: a file or folder that cannot be read or written, a member or\n"
    "     theater not found, a mission that cannot be saved or captured; catalog, theater,\n"
    "     check and capture also when DIR is not a folder\n"
    "  2  the command line is wrong (the usage is printed on standard error), or capture\n"
    "     in a build without the editor\n"
    "\n"
    "The manual page cartaval-cli(1) says more.\n";

} // namespace

// Dispatches the first argument to one command handler, which gets the remaining arguments and
// whose return value becomes the exit status.
int main(int argc, char** argv) {
    // The program name is dropped, so args holds only what the user typed.
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no command at all, the usage goes to standard error and the exit status is 2, as for
    // any other wrong command line.
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // The command is copied before erasing, so handlers receive exactly the arguments after it;
    // e.g. "cat list A.CAT" passes {"list", "A.CAT"}.
    const std::string command = args.front();
    args.erase(args.begin());
    // Help is the one case that prints the usage on standard output with status 0, since the user
    // asked for it; anything after the help word is ignored.
    if (command == "help" || command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // Command names are compared exactly, so letter case matters: "Info" is an unknown command.
    if (command == "rewrite")
        return RewriteCommand(args);
    if (command == "info")
        return InfoCommand(args);
    if (command == "routes")
        return RoutesCommand(args);
    if (command == "cat")
        return CatCommand(args);
    if (command == "catalog")
        return CatalogCommand(args);
    if (command == "theater")
        return TheaterCommand(args);
    if (command == "check")
        return CheckCommand(args);
    // The name is recognised in every build, so a build without the drawing code reports the
    // reason instead of calling the command unknown.
    if (command == "capture") {
#ifdef CARTAVAL_CLI_CAPTURE
        return CaptureCommand(args);
#else
        // Status 2 here matches the usage's exit-status list, which gives 2 for capture in a build
        // without the editor.
        std::cerr << "cartaval-cli: capture needs the editor's drawing, not built here "
                     "(configured with CARTAVAL_GUI=OFF)\n";
        return 2;
#endif
    }
    // The unknown name is quoted before the usage so that a mistyped command is easy to see; the
    // status is 2 as for any wrong command line.
    std::cerr << "cartaval-cli: unknown command \"" << command << "\"\n\n" << kUsage;
    return 2;
}
