// Reads the options of the application folder given, as the editor does at start-up, and
// prints what it found.
#include "config/axw1config.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: readoptions APP_FOLDER\n");
        return 2;
    }
    CAXW1Config config(argv[1]);
    std::printf("custom categories: %zu, language length %zu\n",
                config.GetCustomTargetTypes().size(), config.GetLanguage().size());
}
