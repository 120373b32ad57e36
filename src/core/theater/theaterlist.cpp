/*
 * Joins the installation's Terrain sub-folder names into one string, each ending in "\r\n".
 */
#include "theater/theaterlist.h"

#include "install/installfs.h"

std::string GetTheaterList(std::string_view installPath) {
    std::string list;
    for (const std::string& name : InstallFs(std::string(installPath)).ListFolders("Terrain")) {
        list += name;
        list += "\r\n";
    }
    return list;
}
