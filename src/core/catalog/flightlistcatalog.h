#pragma once
// The nations, squadrons, callsigns and formation types of an installation, offered by the
// air-mission dialog. Each list has one source file, loose in the installation or else a
// member of Flight\MissionData.cat; the loose file always wins. A file missing from both
// leaves its list empty. Lists keep file order.
//
//   nations     Flight\Nations.ini          sections Nation... (not NationData): Name, DisplayName
//   squadrons   PilotData\SquadronList.ini  sections Squadron...: Name, DisplayName, Nation
//   callsigns   Flight\CallSignsUS.lst      every line of DefaultCallsign, CallsignSet001..006
//   formations  Flight\formation.ini        sections FormationType...: Name
//
// Owned by the configuration object, which loads every list at its creation and again after
// each change of installation. Used from one thread.
#include "catalog/nationinfo.h"
#include "catalog/squadroninfo.h"

#include <string>
#include <vector>

class CFlightListCatalog {
public:
    // Each Load replaces its list with the one of `installPath`.
    void LoadNations(const std::string& installPath);
    void LoadSquadrons(const std::string& installPath);
    void LoadCallsigns(const std::string& installPath);
    void LoadFormations(const std::string& installPath);
    void Clear();

    const std::vector<NationInfo>& GetNations() const { return nations_; }
    const std::vector<SquadronInfo>& GetSquadrons() const { return squadrons_; }
    const std::vector<std::string>& GetCallsigns() const { return callsigns_; }
    const std::vector<std::string>& GetFormations() const { return formations_; }
    // The entries, each followed by "\n".
    std::string GetCallsignList() const;
    std::string GetFormationList() const;

private:
    std::vector<NationInfo> nations_;
    std::vector<SquadronInfo> squadrons_;
    std::vector<std::string> callsigns_;
    std::vector<std::string> formations_;
};
