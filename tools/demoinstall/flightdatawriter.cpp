/*
 * Turns the demo catalogue's nations, squadrons, callsign sets and formations into INI texts and
 * packs four of them into the flight-data archive. It then writes the squadron list a second time
 * as a loose file, this time with the update-only squadrons included. Each builder is a static
 * function that only returns text, so WriteTo decides just the entry names and where each text
 * goes.
 */
#include "flightdatawriter.h"

#include "catalogdesign.h"
#include "catwriter.h"
#include "initext.h"
#include "outputtree.h"
#include "text/numbers.h"

std::string FlightDataWriter::NationsIni() {
    const auto nations = DemoNations();
    IniText ini;
    ini.Section("NationData").Key("NumNations", std::to_string(nations.size()));
    int n = 0;
    for (const auto& [name, displayName] : nations) {
        // Sections are numbered from 1 in list order, because the counter is incremented before
        // use.
        ini.Section("Nation" + text::FormatPadded(++n, 3))
            .Key("Name", name)
            .Key("DisplayName", displayName);
    }
    return ini.Text();
}

std::string FlightDataWriter::SquadronsIni(bool withUpdates) {
    IniText ini;
    int n = 0;
    for (const SquadronDef& s : DemoSquadrons()) {
        // A skipped squadron does not use up a number, so the section numbers stay without gaps in
        // both lists.
        if (s.onlyInUpdate && !withUpdates)
            continue;
        ini.Section("Squadron" + text::FormatPadded(++n, 3))
            .Key("Name", s.name)
            .Key("DisplayName", s.displayName)
            .Key("Nation", s.nation);
    }
    return ini.Text();
}

std::string FlightDataWriter::CallsignsLst() {
    IniText ini;
    for (const CallsignSet& set : DemoCallsigns()) {
        ini.Section(set.section);
        for (const std::string& name : set.names)
            ini.Line(name);
    }
    return ini.Text();
}

std::string FlightDataWriter::FormationsIni() {
    IniText ini;
    int n = 0;
    for (const std::string& f : DemoFormations()) {
        ini.Section("FormationType" + text::FormatPadded(++n, 3))
            .Key("Name", f)
            .Key("Spacing", "150.0");
    }
    return ini.Text();
}

void FlightDataWriter::WriteTo(const OutputTree& tree) {
    CatWriter archive;
    archive.Add("Nations.ini", NationsIni());
    // The archive gets the list without the update-only squadrons, and the loose file written last
    // carries the full one.
    archive.Add("SquadronList.ini", SquadronsIni(false));
    archive.Add("CallSignsUS.lst", CallsignsLst());
    archive.Add("formation.ini", FormationsIni());
    tree.Write("Flight/MissionData.cat", archive.Bytes());
    tree.Write("PilotData/SquadronList.ini", SquadronsIni(true));
}
