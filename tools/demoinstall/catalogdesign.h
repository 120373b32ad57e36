#pragma once
// The demo installation's aircraft, ground objects, nations, squadrons, callsigns and
// formations, as data. All names are invented; texts are Windows-1252 bytes.
#include <string>
#include <vector>

struct TextureDef {
    std::string directory;
    std::string name;
    std::string nation;
};

struct LoadoutDef {
    std::string name; // the section name, which is what missions refer to
    std::vector<std::string> stations;
};

struct AircraftDef {
    std::string type; // folder name
    std::string fullName;
    std::string primaryRoles;   // comma-separated
    std::string secondaryRoles; // comma-separated
    std::vector<TextureDef> textures;
    std::vector<LoadoutDef> loadouts;
    bool dataInArchive = false;    // data file only inside ObjectData.cat
    bool loadoutInArchive = false; // loadout file only inside ObjectData.cat
    bool carrierCapable = false;
};

struct SystemDef {
    std::string section;
    std::string systemType;
};

struct GroundObjectDef {
    std::string name; // folder name
    std::string fullName;
    std::string role;
    std::vector<TextureDef> textures;
    std::vector<SystemDef> systems;
    bool dataInArchive = false;
    double maxSpeed = 10.0; // metres per second
};

struct SquadronDef {
    std::string name;
    std::string displayName;
    std::string nation;
    bool onlyInUpdate = false; // listed in PilotData's list, not in the archive's older one
};

struct CallsignSet {
    std::string section;
    std::vector<std::string> names;
};

std::vector<AircraftDef> DemoAircraft();
std::vector<GroundObjectDef> DemoGroundObjects();
// Every nation of both theaters: name, display name.
std::vector<std::pair<std::string, std::string>> DemoNations();
std::vector<SquadronDef> DemoSquadrons();
std::vector<CallsignSet> DemoCallsigns();
std::vector<std::string> DemoFormations();
