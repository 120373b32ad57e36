#pragma once
// One ground object of the installation (a vehicle or a ship), as the ground-object scan
// reads it from the object's folder, its .ini file and its data file.
#include <string>

struct GroundObjectInfo {
    std::string name;        // the folder name
    std::string fullName;    // ObjectFullName
    std::string dataFile;    // ObjectDataFile, relative to the object's folder
    std::string role;        // GroundObjectRole of the data file
    std::string textureSets; // "DIRECTORY (NATION - NAME)\r\n" per texture set
    int isShip = 0;
    int isCarrier = 0;
};
