# Where an installed tree keeps the program's files: the GNU layout under the prefix. The editor
# finds its shared folders from its own place through the relative paths below, so the same
# variables serve the install rules (packaging/) and the code (src/gui/app/installedlayout.cpp).
include(GNUInstallDirs)

# The name the desktop knows the editor by: the desktop entry, the AppStream component and the
# application icon are all named after it.
set(CARTAVAL_APP_ID "org.cartaval.Cartaval")
# The type given to .msn files (the simulator's mission files) and its icon's name.
set(CARTAVAL_MISSION_MIME_TYPE "application/x-axw1-mission")

# Translations ("Langues"), the demo installation: architecture-independent data.
set(CARTAVAL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/cartaval")
# Plug-in libraries ("Greffons") are machine code, so they live under the library folder.
set(CARTAVAL_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/cartaval")

# The same folders as seen from the installed executable ("../share/cartaval").
file(RELATIVE_PATH CARTAVAL_BIN_TO_DATADIR "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_FULL_DATADIR}/cartaval")
file(RELATIVE_PATH CARTAVAL_BIN_TO_LIBDIR "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_FULL_LIBDIR}/cartaval")
