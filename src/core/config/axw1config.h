#pragma once
// The editor's configuration: the user's options (language, installation path, update check
// at start-up, target icon size, units of measure, which target categories the map shows) and
// the catalogs read from the simulator installation. The application owns one and hands it
// to the frame, views and dialogs that need it; tools and tests build their own.
//
// The options live in `options.ini` in the application folder, read when the object is
// created and written whole after the option dialogs. Model texts (language, installation
// path, categories) are Windows-1252 bytes, stored in the file as they stand.
// Used from the user-interface thread only.
#include "catalog/aircraftcatalog.h"
#include "catalog/flightlistcatalog.h"
#include "catalog/groundobjectcatalog.h"
#include "install/measureunits.h"
#include "theater/targettypeoptions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CIniFile;

class CAXW1Config final : public TargetTypeOptions {
public:
    // One target category of the map and its show value as decimal text ("1" shown, "0" not).
    struct TargetType {
        std::string category;
        std::string value;
    };
    // Target categories in their order, found without regard to case through an index (a
    // theater may bring tens of thousands); the first of two equal categories is found.
    class TargetTypeList {
    public:
        TargetType* Find(std::string_view category);
        const TargetType* Find(std::string_view category) const;
        void Add(TargetType entry);
        const std::vector<TargetType>& Entries() const { return entries_; }

    private:
        std::vector<TargetType> entries_;
        std::unordered_map<std::string, size_t> index_; // upper-case category -> entry
    };

    // Defaults, the unit table, the options file of `appFolder`, then the installation's
    // catalogs. Tests build one on a temporary folder.
    explicit CAXW1Config(std::filesystem::path appFolder);

    // CARTAVAL_HOME when set; otherwise $XDG_CONFIG_HOME/cartaval, ~/.config/cartaval.
    static std::filesystem::path AppFolderFromEnvironment();

    const std::filesystem::path& GetAppFolder() const { return appFolder_; }
    std::filesystem::path GetOptionsPath() const { return appFolder_ / "options.ini"; }
    // Where the installation scan writes its trace.
    std::filesystem::path GetLogPath() const { return appFolder_ / "log.txt"; }

    const std::string& GetInstallPath() const { return installPath_; }
    // The installed theaters, one folder name of the Terrain folder per "\r\n"-ended line.
    std::string GetTheaterList() const;
    // Stores `path` exactly as given and reads the installation's catalogs again from it.
    void SetInstallPath(const std::string& path);
    const std::string& GetLanguage() const { return language_; }
    void SetLanguage(const std::string& name) { language_ = name; }
    bool GetUpdateAtStartUp() const { return updateAtStartUp_; }
    void SetUpdateAtStartUp(bool update) { updateAtStartUp_ = update; }
    int GetTargetsIconSizePercent() const { return targetsIconSizePercent_; }
    void SetTargetsIconSizePercent(int percent) { targetsIconSizePercent_ = percent; }
    // True when the options file named neither a language nor an installation.
    bool IsFirstStart() const { return isFirstStart_; }

    // The category's value (case ignored), the general list first, then the custom one; 0 when
    // neither lists it.
    int GetTargetTypeValue(std::string_view category) const override;
    // Writes into the first matching entry (general list first); an unknown category is
    // appended to the custom list.
    void SetTargetTypeValue(std::string_view category, int value) override;
    const std::vector<TargetType>& GetGeneralTargetTypes() const {
        return generalTargetTypes_.Entries();
    }
    const std::vector<TargetType>& GetCustomTargetTypes() const {
        return customTargetTypes_.Entries();
    }

    // Reads options.ini of the application folder; a missing file reads as empty.
    void ReadOptions();
    // Writes options.ini atomically, creating the folder. Returns an empty string on success,
    // otherwise a message (UTF-8); a failed save leaves the previous file as it was. A category
    // that would not read back as written (holding "=", "[" or a line end) is left out of the
    // file, with a line in the log.
    [[nodiscard]] std::string SaveOptions() const;
    // The complete text SaveOptions writes, CR LF line ends.
    std::string OptionsText() const;

    // "ProductName" and "FileVersion" (case ignored) of this program; empty for other keys.
    std::string GetVersionInfo(std::string_view key) const;

    // Aircraft are read on demand from the current installation.
    std::string GetAircraftList() const { return Aircraft().GetAircraftList(); }
    AircraftDetailsResult ReadAircraftDetails(std::string_view type) const {
        return Aircraft().ReadAircraftDetails(type);
    }
    // Ground objects, nations, squadrons, callsigns and formations, read at creation and on
    // every change of installation.
    const CGroundObjectCatalog& GetGroundObjects() const { return groundObjects_; }
    const CFlightListCatalog& GetFlightLists() const { return flightLists_; }
    std::string GetVehicleList() const { return groundObjects_.GetVehicleList(); }
    std::string GetShipList() const { return groundObjects_.GetShipList(); }
    std::string GetGroundObjectTextures(std::string_view name) const {
        return groundObjects_.GetGroundObjectTextures(name);
    }
    int IsShip(std::string_view name) const { return groundObjects_.IsShip(name) ? 1 : 0; }
    int IsCarrier(std::string_view name) const { return groundObjects_.IsCarrier(name) ? 1 : 0; }
    std::string GetCallsignList() const { return flightLists_.GetCallsignList(); }
    std::string GetFormationList() const { return flightLists_.GetFormationList(); }

    // Units of measure, one current unit per kind (MeasureKind).
    float MetresToDisplay(int kind, double value) const {
        return units_.MetresToDisplay(kind, value);
    }
    float DisplayToMetres(int kind, double value) const {
        return units_.DisplayToMetres(kind, value);
    }
    const MeasureUnits& GetUnits() const { return units_; }
    std::string GetUnitSymbol(int kind) const { return units_.GetUnitSymbol(kind); }
    std::string GetUnitName(int kind) const { return units_.GetUnitName(kind); }
    std::string GetUnitNames(int kind) const { return units_.GetUnitNames(kind); }
    void SetUnit(int kind, int n) { units_.SetUnit(kind, n); }
    int GetUnitIndex(int kind) const { return units_.GetUnitIndex(kind); }

private:
    // Empties and reads again the ground objects, nations, squadrons, callsigns and
    // formations of the installation, at creation and on every change of installation.
    void ReloadInstallationCatalogs();
    CAircraftCatalog Aircraft() const { return CAircraftCatalog(installPath_); }

    void ReadGeneralOptions(const CIniFile& ini);
    void ReadMeasureUnits(const CIniFile& ini);
    void LogUnstorableCategories() const;

    std::filesystem::path appFolder_;
    std::string installPath_;
    std::string language_;
    bool updateAtStartUp_ = false;
    int targetsIconSizePercent_ = 100;
    bool isFirstStart_ = false;
    MeasureUnits units_;
    TargetTypeList generalTargetTypes_;
    TargetTypeList customTargetTypes_;
    CGroundObjectCatalog groundObjects_;
    CFlightListCatalog flightLists_;
};
