// Test plug-ins, one source built in several variants by compile definitions:
//   TP_TITLE=<word>        title; items read "<title> élément <i>" (UTF-8)
//   TP_ITEMS=<n>           what NumberOfMenus returns (may be 0, negative or huge)
//   TP_REFUSE_TITLE        MenuTitle returns 0
//   TP_EMPTY_TITLE         MenuTitle succeeds with an empty title
//   TP_OMIT_MENU_FUNCTION  the MenuFunction export is missing
//   TP_UNRULY              MenuTitle fills the whole buffer with "é" and writes no NUL;
//                          MenuText refuses odd items
// MenuFunction(i) appends "<title>:<i>" to the file named by CARTAVAL_TEST_PLUGIN_LOG.
#include "cartaval_plugin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define TP_STRING2(x) #x
#define TP_STRING(x) TP_STRING2(x)

namespace {

const char* const kTitle = TP_STRING(TP_TITLE);

unsigned char Copy(const char* text, char* buffer, int size) {
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text);
    return 1;
}

} // namespace

CARTAVAL_PLUGIN_API int CARTAVAL_PLUGIN_CALL NumberOfMenus(void) {
    return TP_ITEMS;
}

CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuTitle(char* buffer, int size) {
#if defined(TP_REFUSE_TITLE)
    (void)buffer;
    (void)size;
    return 0;
#elif defined(TP_EMPTY_TITLE)
    (void)size;
    buffer[0] = '\0';
    return 1;
#elif defined(TP_UNRULY)
    for (int i = 0; i < size; ++i)
        buffer[i] = static_cast<char>(i % 2 == 0 ? 0xC3 : 0xA9);
    return 1;
#else
    return Copy(kTitle, buffer, size);
#endif
}

CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuText(int index, char* buffer, int size) {
#if defined(TP_UNRULY)
    if (index % 2 != 0)
        return 0;
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%s \xC3\xA9l\xC3\xA9ment %d", kTitle, index);
    return Copy(text, buffer, size);
}

#if !defined(TP_OMIT_MENU_FUNCTION)
CARTAVAL_PLUGIN_API void CARTAVAL_PLUGIN_CALL MenuFunction(int index) {
    const char* path = std::getenv("CARTAVAL_TEST_PLUGIN_LOG");
    if (path == nullptr)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s:%d\n", kTitle, index);
        std::fclose(file);
    }
}
#endif
