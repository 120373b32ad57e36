/*
 * Generates the whole installation into an OutputTree. It prepares the folder, writes both
 * theaters, the object and flight data, and then two missions built on the same theater builders.
 * The marker is written last. Any exception clears the tree and its message becomes the returned
 * error.
 */
#include "demoinstall.h"

#include "demomissions.h"
#include "flightdatawriter.h"
#include "objectwriter.h"
#include "outputtree.h"
#include "theaterbuilder.h"
#include "theaterdesign.h"
#include "theaterwriter.h"

#include <exception>

std::string DemoInstall::MarkerText() {
    // The literals are split where a hex escape would otherwise swallow the following hex-digit
    // letter.
    return "Installation de d\xE9monstration du Cartaval, produite par make-demo-install.\r\n"
           "Tous les noms sont invent\xE9s. Ce dossier est vid\xE9 et r\xE9\xE9"
           "crit \xE0 chaque "
           "g\xE9n\xE9ration.\r\n";
}

std::string DemoInstall::Write(const std::filesystem::path& root) {
    OutputTree tree(root);
    if (std::string error = tree.Prepare(); !error.empty())
        return error;
    try {
        // The builders are kept as named objects because the missions are built from them after
        // their theaters are written.
        const TheaterBuilder valmerie(ValmerieDesign());
        TheaterWriter(valmerie).WriteTo(tree);
        const TheaterBuilder ostrande(OstrandeDesign());
        TheaterWriter(ostrande).WriteTo(tree);
        ObjectWriter::WriteTo(tree);
        FlightDataWriter::WriteTo(tree);
        tree.Write(DemoMissions::kRichFile, DemoMissions::Rich(valmerie));
        tree.Write(DemoMissions::kSmallFile, DemoMissions::Small(ostrande));
        // Last, so that an interrupted run is never taken for a complete one.
        tree.Write(OutputTree::kMarker, MarkerText());
    } catch (const std::exception& e) {
        tree.Clear();
        return e.what();
    }
    return {};
}
