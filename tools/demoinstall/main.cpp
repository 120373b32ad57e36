// make-demo-install DIR: writes the demo installation the editor opens out of the box.
#include "demoinstall.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // Exactly one argument is required. The usage text goes to stderr; a help request exits with 0
    // and a wrong argument count exits with 2.
    if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << "usage: make-demo-install DIR\n"
                     "Writes a complete demo installation of the simulator (theaters, map\n"
                     "images, aircraft, ground objects, flight data, demo missions) into DIR.\n"
                     "DIR must be empty, missing, or an earlier demo installation.\n";
        return argc == 2 ? 0 : 2;
    }
    // An empty string from Write means success; any other string is the message printed before
    // exiting with 1.
    const std::string error = DemoInstall::Write(argv[1]);
    if (!error.empty()) {
        std::cerr << "make-demo-install: " << error << '\n';
        return 1;
    }
    return 0;
}
