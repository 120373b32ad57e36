#pragma once
// What a demo theater is meant to be, written by hand: its names and size, the relief, the
// nations and the places (target areas) with their rough whereabouts. The planner turns the
// rough positions into exact ones that suit each kind of place on the generated relief.
// Texts are Windows-1252 bytes.
#include "terrain.h"

#include <string>
#include <vector>

enum class PlaceKind {
    LargeAirfield,
    MediumAirfield,
    SmallAirfield,
    EwRadar,
    SamSite,
    CommandPost,
    City,
    Town,
    Port,
    Factory,
    ChemicalPlant,
    Refinery,
    PowerPlant,
    Depot,
    Bridge,
};

struct NationDef {
    std::string name;        // the key used by target areas and missions
    std::string displayName; // shown in the dialogs
    std::string alignment;   // "FRIENDLY", "ENEMY" or "NEUTRAL"
};

struct PlaceDef {
    PlaceKind kind;
    std::string name;
    int nation;  // index into the theater's nations
    double u, v; // rough position, normalised (v to the north)
};

struct TheaterDesign {
    std::string name;     // folder and file names
    std::string fullName; // TERRAINFULLNAME
    std::string title;    // map cartouche: capital letters, digits, spaces
    double metres = 0.0;  // width and height of the square theater
    TerrainStyle style;
    double riverThreshold = 700.0; // cells of rain that make a river on the 512 grid
    std::vector<NationDef> nations;
    std::vector<PlaceDef> places;
    // True: target types, targets, nations and map images only inside the .cat archive.
    bool archived = false;
    int mapLevels = 2; // the highest level is 2048 pixels square, each lower one half
};

// The two demo theaters.
TheaterDesign ValmerieDesign();
TheaterDesign OstrandeDesign();
