/*
 * Cartaval plug-in interface.
 *
 * A plug-in is a shared library ("*.so" on Linux, "*.dll" on Windows, "*.dylib" on macOS)
 * placed in a folder named "Greffons", either in the editor's application folder
 * ($CARTAVAL_HOME, else ~/.config/cartaval) or beside the editor's executable. At start-up,
 * and again after every change of interface language, the editor loads each library it finds
 * there (application folder first, in file-name order; a file name already loaded from the
 * application folder is not loaded again from the executable's folder) and adds one pop-up
 * per plug-in to its "Greffons" menu, at the end of the menu bar.
 *
 * The library exports four plain C functions, declared below; define them with
 * CARTAVAL_PLUGIN_API so that they are exported with C linkage and the C calling convention.
 * A library lacking one of them, or whose MenuTitle returns 0, is ignored. Libraries are never
 * unloaded while the editor runs.
 *
 * Command ids: the editor numbers the items of all plug-ins from 40000 to 40099, in loading
 * order. A plug-in with n items reserves the n ids following the previous plug-in's; item i
 * has id first + i, and choosing it calls MenuFunction(i). Items that would get an id beyond
 * 40099 are not created (a plug-in loaded when no id is left gets an empty pop-up). A negative
 * NumberOfMenus counts as 0.
 *
 * Texts are UTF-8. The editor hands each call a zero-filled buffer of `size` bytes (256
 * today; always use `size`, never assume it). Write at most `size` bytes, the terminating NUL
 * included: a text that does not fit is to be cut to its first `size` - 1 bytes, at a
 * character boundary, followed by NUL. The editor reads up to the first NUL and, whatever the
 * plug-in wrote, forces the buffer's last byte to NUL, so a missing terminator shows at most
 * `size` - 1 bytes; a multi-byte character cut at the end is dropped. Writing beyond `size`
 * bytes corrupts the editor's memory and must never happen.
 *
 * All four functions are called on the editor's user-interface thread, one at a time. They
 * must not throw C++ exceptions or call longjmp across the interface.
 */
#ifndef CARTAVAL_PLUGIN_H
#define CARTAVAL_PLUGIN_H

#if defined(_WIN32) || defined(__CYGWIN__)
#define CARTAVAL_PLUGIN_EXPORT __declspec(dllexport)
#define CARTAVAL_PLUGIN_CALL __cdecl
#else
#define CARTAVAL_PLUGIN_EXPORT __attribute__((visibility("default")))
#define CARTAVAL_PLUGIN_CALL
#endif

#ifdef __cplusplus
#define CARTAVAL_PLUGIN_API extern "C" CARTAVAL_PLUGIN_EXPORT
#else
#define CARTAVAL_PLUGIN_API CARTAVAL_PLUGIN_EXPORT
#endif

/* The size of the text buffer the editor passes to MenuTitle and MenuText. */
#define CARTAVAL_PLUGIN_TEXT_SIZE 256

/* How many items the plug-in's pop-up has: n, the items being 0 to n - 1. */
CARTAVAL_PLUGIN_API int CARTAVAL_PLUGIN_CALL NumberOfMenus(void);

/* Writes the pop-up's title into `buffer` (`size` bytes, empty on entry). Returns non-zero
 * when the title was written; 0 makes the editor ignore the plug-in. */
CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuTitle(char* buffer, int size);

/* Writes the text of item `index` (0 to n - 1) into `buffer` (`size` bytes, empty on entry).
 * Returns non-zero when written; on 0 the item is left out, its id stays reserved. */
CARTAVAL_PLUGIN_API unsigned char CARTAVAL_PLUGIN_CALL MenuText(int index, char* buffer, int size);

/* Runs item `index` (0 to n - 1), chosen by the user. */
CARTAVAL_PLUGIN_API void CARTAVAL_PLUGIN_CALL MenuFunction(int index);

/* The entry points as the editor resolves them by name. */
typedef int(CARTAVAL_PLUGIN_CALL* CartavalNumberOfMenusFn)(void);
typedef unsigned char(CARTAVAL_PLUGIN_CALL* CartavalMenuTitleFn)(char* buffer, int size);
typedef unsigned char(CARTAVAL_PLUGIN_CALL* CartavalMenuTextFn)(int index, char* buffer, int size);
typedef void(CARTAVAL_PLUGIN_CALL* CartavalMenuFunctionFn)(int index);

#endif /* CARTAVAL_PLUGIN_H */
