/*
 * Holds the built-in texts as UTF-8 literals keyed by string id, serves them as Windows-1252
 * bytes, and fills their placeholders with a minimal printf-like substituter. The id-to-text map
 * is built on the first call to LoadString and kept for the rest of the process; FormatString
 * chains LoadString into FormatText. An unknown id yields a shared empty string, so callers can
 * always hold a reference. FormatText walks the format once and never looks at argument types, so
 * every placeholder is filled with text the caller has already formatted.
 */
#include "text/stringtable.h"

#include "ids/stringids.h"
#include "text/codepage.h"

#include <unordered_map>

namespace text {
namespace {

// One row of the source table: an id from the StringId constants and a pointer to a string
// literal, which lets the whole array be constexpr.
struct Entry {
    int id;
    const char* utf8;
};

// Written in UTF-8 here for readability; converted once to Windows-1252 on first use.
constexpr Entry kEntries[] = {
    {StringId::NetworkNeighbourhood, "Voisinage Réseau"},
    {StringId::TargetAreas, "Zones Cibles"},
    {StringId::AlliedGroup, "Alliées"},
    {StringId::EnemyGroup, "Ennemies"},
    {StringId::AirMissionsGroup, "Missions Aériennes"},
    {StringId::GroundMissionsGroup, "Missions Terrestres"},
    {StringId::ZoomWord, "Zoom"},
    {StringId::ConfirmDeleteMissionTree, "Etes vous sûr de vouloir supprimer la mission %s ?"},
    {StringId::NewVersionAvailable,
     "Une nouvelle version est disponible. \nVoulez-vous effectuer la mise à jour maintenant ?"},
    {StringId::InstallPathNeeded,
     "Veuillez spécifier le chemin d'accès vers une installation de AXW1 ou QVL\nafin de pouvoir "
     "utiliser correctement le Cartaval."},
    {StringId::UnitMetre, "mètre"},
    {StringId::UnitKilometre, "kilomètre"},
    {StringId::UnitNauticalMile, "mile nautique international"},
    {StringId::UnitMetrePerSecond, "mètre/seconde"},
    {StringId::UnitKilometrePerHour, "kilomètre/heure"},
    {StringId::UnitMilePerHour, "mile"},
    {StringId::UnitKnot, "noeud"},
    {StringId::UnitFoot, "pied"},
    {StringId::StartListBases, "Bases et porte-avions"},
    {StringId::StartListDistance, "Distance"},
    {StringId::StartListCoordinates, "Coordonnées"},
    {StringId::StartListHeading, "Orientation"},
    {StringId::AircraftDetailsError,
     "Attention! Une erreur s'est produite lors de la récupération des informations "
     "additionnelles.\nL'avion n'est peut-être pas correctement installé."},
    {StringId::ConfirmCancelAirMission,
     "Attention! Les changements que vous avez effectué vont être perdus.\nVoulez-vous vraiment annuler ?"},
    {StringId::LandingPrompt, "Terminer le vol %s par un atterrissage à :"},
    {StringId::UnitsAirMissions, "Missions Aériennes"},
    {StringId::LandingListBases, "Bases et porte-avions"},
    {StringId::LandingListCoordinates, "Coordonnées"},
    {StringId::LandingListDistance, "Distance"},
    {StringId::NavalMissionTitle, "Mission navale"},
    {StringId::GroundMissionTitle, "Mission terrestre"},
    {StringId::ConfirmCancelGroundMission,
     "Attention! Les changements que vous avez effectué vont être perdus.\nVoulez-vous vraiment annuler ?"},
    {StringId::PleaseWait, "Veuillez patienter quelques instants..."},
    {StringId::SaveWaypointChanges,
     "Vous avez modifié des paramètres pour le Waypoint actuel.\nVoulez-vous sauvegarder les changements ?"},
    {StringId::FriendlyGroundMissions, "Missions terrestres alliées"},
    {StringId::EnemyGroundMissions, "Missions terrestres ennemies"},
    {StringId::FriendlyAirMissions, "Missions aériennes alliées"},
    {StringId::EnemyAirMissions, "Missions aériennes ennemies"},
    {StringId::ObjectivePointWithoutTarget,
     "Ce waypoint est défini comme un OBJECTIVE_POINT mais vous n'avez pas sélectionné de cible "
     "dans la liste."},
    {StringId::ConfirmCancelWaypoint,
     "Attention! Les changements que vous avez effectué vont être perdus.\nVoulez-vous vraiment annuler ?"},
    {StringId::SaveGroundWaypointChanges,
     "Vous avez modifié des paramètres pour le Waypoint actuel.\nVoulez-vous sauvegarder les changements ?"},
    {StringId::ConfirmCancelGroundWaypoint,
     "Attention! Les changements que vous avez effectué vont être perdus.\nVoulez-vous vraiment annuler ?"},
    {StringId::TheaterNotInstalled,
     "La mission que vous souhaitez ouvrir utilise le terrain %s, or ce terrain n'est pas installé "
     "sur la version de AXW1/QVL actuellement sélectionnée."},
    {StringId::ObjectiveNotSpecified,
     "La cible de la mission %s %s n'est pas spécifiée dans le fichier."},
    {StringId::ObjectiveMissing, "La cible de la mission %s %s n'existe pas."},
    {StringId::ClientFlightNeeded, "Veuillez spécifier la mission cliente."},
    {StringId::FileComment, "// ### Mission créée avec l'éditeur \"%s\" version \"%s\". ###\r\n"},
    {StringId::StandardTargetTypes, "Types de cibles standards"},
    {StringId::CustomTargetTypes, "Types de cibles spécifiques"},
    {StringId::UnitsGroundMissions, "Missions Terrestres"},
    {StringId::UnitsNavalMissions, "Missions Navales"},
    {StringId::UnitsAllied, "Alliées"},
    {StringId::UnitsEnemy, "Ennemies"},
    {StringId::BadStartDate,
     "La date de la mission est incorrecte (%s).\nLe format de la date dans le fichier .msn doit "
     "être \"MM/DD/YYYY\"."},
    {StringId::MapNotShown,
     "Impossible d'afficher la carte.\nVeuillez vérifier que le terrain soit correctement "
     "installé\n et que les fichiers images soient présents.\nLe fichier %s est manquant."},
    {StringId::BadStartTime,
     "L'heure de début de la mission est incorrecte (%s).\nLe format de l'heure dans le fichier "
     ".msn doit être \"HH:mm:ss\"."},
    {StringId::ConfirmDeleteWaypoint, "Etes vous sûr de vouloir supprimer ce point de vol ?"},
    {StringId::ConfirmDeleteMissionMap, "Etes vous sûr de vouloir supprimer la mission %s ?"},
    {StringId::PluginsMenu, "Greffons"},
    {StringId::ObjectiveLostOnSave,
     "L'objectif de la mission %s n'existe pas.\nVeuillez vérifier la cible de la mission sur son "
     "Waypoint Objectif.\nToutefois, l'enregistrement de la mission continue."},
    {StringId::UpdateCheckError, "Erreur lors de la recherche d'une nouvelle version."},
    {StringId::MissionPosted, "La mission a été postée avec succès!"},
    {StringId::MissionNotPosted, "La mission n'a pas été postée!"},
    {StringId::ForumIdentified, "Vous êtes correctement identifié."},
    {StringId::ForumNotIdentified,
     "Vous n'avez pas pu être identifié sur le forum.\nVeuillez vérifier votre inscription et vos "
     "paramètres d'identification."},
    {StringId::ImagePosted,
     "L'image a été correctement postée sur Snapdepot à l'adresse suivante :\n%s"},
    {StringId::ImageNotPosted,
     "L'image n'a pas pu être postée sur Snapdepot.\nVoulez-vous toutefois poursuivre la "
     "publication de la mission sur le forum ?"},
    {StringId::MapPictureUnavailable,
     "Vous ne pouvez pas poster actuellement la carte du Théâtre.\nPour pouvoir néanmoins le "
     "faire, veuillez :\n1- fermer cette fenêtre,\n2- basculer sur la carte du Théâtre,\n3- "
     "revenir à la fenêtre des informations générales,\n4- appuyer à nouveau sur le bouton "
     "d'export vers le forum."},
    {StringId::NewVersionAsk,
     "Une nouvelle version est disponible. \nVoulez-vous effectuer la mise à jour maintenant ?"},
    {StringId::VersionUpToDate,
     "Votre version du Cartaval est à jour. Aucune mise à jour n'est actuellement disponible."},
    {StringId::ProductName, "Le Cartaval"},
    {StringId::ProductVersion, "2006 SR2"},
    {StringId::UntitledMission, "Nouvelle Mission"},
    {StringId::TheaterNotLoaded,
     "Le théâtre %s n'a pas été chargé. Il semble être absent ou mal installé."},
    {StringId::CaptureTooSmall,
     "La capture de la carte du Théâtre nécessite une taille minimale en largeur et en hauteur de "
     "la fenêtre de 512 pixels.\nVeuillez agrandir cette fenêtre pour réaliser la capture."},
    {StringId::CannotOpenFile, "Impossible d'ouvrir le fichier %s.\n%s"},
    {StringId::CannotSaveFile,
     "Impossible d'enregistrer la mission dans le fichier %s.\n%s\nLe fichier existant n'a pas "
     "été modifié."},
    {StringId::SaveChanges,
     "La mission %s a été modifiée.\nVoulez-vous enregistrer les modifications ?"},
    {StringId::RepeatedSections,
     "Le fichier répète trop de fois les mêmes sections : la lecture s'est arrêtée à la section "
     "[%s].\nLes sections suivantes n'ont pas été lues."},
    {StringId::TheaterRepeatedSections,
     "Les fichiers du théâtre %s répètent trop de fois les mêmes sections : la lecture s'est "
     "arrêtée à la section [%s].\nLes sections suivantes de ce fichier n'ont pas été lues."},
    {StringId::SectionHeaderInValue,
     "Un champ de la mission contient l'en-tête de section [%s] ou un saut de ligne.\nLe fichier "
     "est enregistré tel quel, mais la section [%s] ne sera pas relue comme elle a été écrite."},
    {StringId::ServerNotConfigured,
     "Le serveur %s n'est pas configuré.\nIndiquez son adresse dans le fichier %s."},
    {StringId::UpdateDownloadFailed,
     "La mise à jour n'a pas pu être téléchargée :\n%s\nAucun fichier n'a été conservé et "
     "l'éditeur continue."},
    {StringId::InstallerNotStarted,
     "Le programme d'installation %s n'a pas pu être démarré.\nIl reste disponible dans le "
     "dossier %s."},
    {StringId::MapPictureTooLarge,
     "L'image de la carte est trop volumineuse pour être postée (%s octets, %s au plus).\nElle "
     "n'a pas été envoyée."},
};

// A function-local static initialised by a lambda: the language runs the conversion once, even
// when the first calls come from several threads, and every later call returns the same map.
const std::unordered_map<int, std::string>& Table() {
    static const std::unordered_map<int, std::string> table = [] {
        std::unordered_map<int, std::string> t;
        // emplace keeps the first row for an id. Rows with identical texts but different ids, such
        // as the several cancel confirmations, each get their own converted copy.
        for (const Entry& e : kEntries)
            t.emplace(e.id, Utf8ToCp1252(e.utf8));
        return t;
    }();
    return table;
}

} // namespace

// The returned reference points into the static map or at the static empty string. Both outlive
// every caller, and the map is never changed after it is built, so the reference stays valid.
const std::string& LoadString(int id) {
    // Static so that the not-found case can return a reference rather than a temporary.
    static const std::string empty;
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

// Scans the format byte by byte with a running argument index. Example: format "Mission %s (%d%%)"
// with args {"A"} gives "Mission A (%)": "%s" takes "A", "%d" finds no argument and adds nothing,
// and "%%" gives one "%".
std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    // Room for the format plus some argument text; this is only a hint, since the string grows
    // past it if needed.
    out.reserve(format.size() + 64);
    // Index of the next argument to consume; it keeps counting placeholders past args.size().
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Ordinary bytes are copied as they are. A "%" in the last position has no conversion
        // character after it, so it is copied as a literal too.
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        // The character after "%" is read only after the bound check above, so it always lies
        // inside the format.
        const char conversion = format[i + 1];
        if (conversion == '%') {
            out += '%';
        } else if (conversion == 's' || conversion == 'd' || conversion == 'i') {
            // Arguments are appended without being rescanned, so a "%" inside an argument stays
            // literal. A missing argument adds nothing, but the index still advances.
            if (next < args.size())
                out += args[next];
            ++next;
        } else {
            // An unknown conversion such as "%x" or "%5s" copies only the "%". The character after
            // it is handled on the next pass as ordinary text, so "%5s" comes out unchanged.
            out += c;
            continue;
        }
        // Skips the conversion character that was consumed together with the "%".
        ++i;
    }
    return out;
}

// An unknown id formats the empty string, so the result is empty whatever the arguments are.
std::string FormatString(int id, const std::vector<std::string>& args) {
    return FormatText(LoadString(id), args);
}

} // namespace text
