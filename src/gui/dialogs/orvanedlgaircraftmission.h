#pragma once
// "Ajout d'une mission aérienne": edits one air mission (aircraft, callsign, formation, role,
// side, loadout, start in the air or on the ground at an airbase or aboard a carrier, heading,
// speed, nation, and the additional information: chances, start delay, paint scheme, squadron,
// training, supplies, aircraft number).
//
// The dialog never writes the document: it edits a deep copy of `mission` and, after OK with
// changes (always after OK for a new mission, `isNew`), hands the copy over through
// TakeResult for the caller to put in the document in one operation. Cancel, or OK without
// changes, leaves nothing to write. OK with a required field empty keeps the dialog open,
// names the field and gives it the focus. Cancel after changes asks 5024 first.
//
// `doc`, `config` and `mission` must outlive the dialog.
#include "dialogs/airmissioncontrols.h"

#include <QDialog>
#include <QPixmap>

#include <memory>

class CAXW1Config;
class CAircraftMission;
class COrvaneDoc;

class COrvaneDlgAircraftMission : public QDialog {
    Q_OBJECT
public:
    COrvaneDlgAircraftMission(const COrvaneDoc& doc, const CAXW1Config& config,
                              const CAircraftMission& mission, bool isNew,
                              QWidget* parent = nullptr);
    ~COrvaneDlgAircraftMission() override;

    // The edited copy after OK with something to write, otherwise null. Call once, after exec.
    std::unique_ptr<CAircraftMission> TakeResult();

    // The dialog's height without and with the additional information group.
    static constexpr int CollapsedHeight = 508;
    static constexpr int ExpandedHeight = 678;

    const CAirMissionControls& Controls() const { return c_; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Initialisation, in its order.
    void Initialise();
    void ShowUnitSymbols();
    void FillCatalogLists();
    void ShowPosition();
    void SelectAircraftType();
    void SelectAlignment();
    void SelectFlightFields();
    void ShowSpeedAndHeading();
    void FillNations();
    void FillSquadrons();
    void ShowStartTime();
    void SelectSquadron();
    void ShowAdditionalFields();
    void SelectNation();
    void SelectTexture();

    void ConnectChanges();
    void SetModified() { modified_ = true; }
    void FitStartListToHeight();
    void ApplyEnablingRule();
    void ShowMoreInformation(bool shown);
    void ReadAircraftDetails();
    void FillStartPositions();
    void FormationChosen();
    void SizeChosen();
    void NationChosen();

    // OK: false (the field named and focused) when a required field is empty.
    bool CheckRequiredFields();
    void PrepareGroundStart();
    void PrepareAirStart();
    void WriteFlightFields();
    void WriteAdditionalFields();

    const COrvaneDoc& doc_;
    const CAXW1Config& config_;
    const CAircraftMission& original_;
    std::unique_ptr<CAircraftMission> copy_;
    const bool isNew_;
    QPixmap picture_;
    CAirMissionControls c_;
    int width_ = 0;
    bool modified_ = false;
    bool written_ = false;
    // A squadron index the catalog does not reach, kept unless another squadron is chosen.
    bool keepSquadron_ = false;
};
