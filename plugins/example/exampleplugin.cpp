// An example plug-in for the Cartaval editor: a pop-up "Exemple" with two items that each
// append one line to a text file. The file is named by the environment variable
// CARTAVAL_EXAMPLE_PLUGIN_LOG; without it the lines go to standard error.
//
// Build it as a shared library and drop it in a "Greffons" folder (see cartaval_plugin.h).
#include "cartaval_plugin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kTitle = "Exemple";
const char* const kItems[] = {"Dire &bonjour", "Compter les appels"};
const int kItemCount = 2;

int itemCalls = 0;

// Copies `text` (UTF-8) into the editor's buffer, cut to `size` - 1 bytes if it must be. The
// texts above are ASCII, so a cut never splits a character.
unsigned char CopyText(const char* text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    std::strncpy(buffer, text, static_cast<size_t>(size) - 1);
    buffer[size - 1] = '\0';
    return 1;
}

void WriteLine(const char* line) {
    const char* path = std::getenv("CARTAVAL_EXAMPLE_PLUGIN_LOG");
    FILE* file = path != nullptr && path[0] != '\0' ? std::fopen(path, "a") : nullptr;
    std::fprintf(file != nullptr ? file : stderr, "%s\n", line);
    if (file != nullptr)
        std::fclose(file);
}

} // namespace

CARTAVAL_PLUGIN_API int CARTAVAL_PLUGIN_CALL NumberOfMenus(void) {
    return kItemCount;
}

CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuTitle(char* buffer, int size) {
    return CopyText(kTitle, buffer, size);
}

CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuText(int index, char* buffer, int size) {
    if (index < 0 || index >= kItemCount)
        return 0;
    return CopyText(kItems[index], buffer, size);
}

CARTAVAL_PLUGIN_API void CARTAVAL_PLUGIN_CALL MenuFunction(int index) {
    if (index == 0) {
        WriteLine("Bonjour de l'exemple");
    } else if (index == 1) {
        char line[64];
        std::snprintf(line, sizeof line, "Appel %d", ++itemCalls);
        WriteLine(line);
    }
}
