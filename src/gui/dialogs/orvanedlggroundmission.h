#pragma once
// "Mission terrestre" / "Mission navale": edits a ground or naval mission (unit type, name,
// side, number, formation, texture, static flag, position, heading and speed) on a deep copy of
// the mission. The document is never written here: after exec(), TakeResult() hands the edited
// copy back (after OK with changes, or after OK on a new mission) and the caller gives it to the
// document in one operation. Cancel with changes asks first (5032); only Yes closes.
//
// Positions and speeds are shown in the configuration's display units; the copy holds metres,
// and a converted field left as it was shown keeps the mission's exact value (as does a
// texture missing from the installation, until another is chosen).
// OK with a required field empty keeps the dialog open, names the field and puts the focus on
// it. The naval flag (1 naval, 0 ground) decides the title, the picture, the unit list and the
// formations, and is stored into the copy; a naval mission's carrier flag follows its type.
#include <QDialog>

#include <memory>

class CAXW1Config;
class CGroundMission;
class COrvaneDoc;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class COrvaneDlgGroundMission : public QDialog {
    Q_OBJECT
public:
    // `config` must outlive the dialog; `mission` is copied at once and not kept. `isNew`: the
    // mission is not in the document yet, so OK hands the copy back even without an edit.
    COrvaneDlgGroundMission(const COrvaneDoc& doc, const CAXW1Config& config,
                            const CGroundMission& mission, int naval, bool isNew,
                            QWidget* parent = nullptr);
    ~COrvaneDlgGroundMission() override;

    // The edited copy, icons refreshed; null when nothing is to be written. Once.
    std::unique_ptr<CGroundMission> TakeResult();

    void accept() override;
    void reject() override;

private:
    void CreateControls();
    void AddFields(QGridLayout& grid);
    void AddUnitFields(QGridLayout& grid);
    void AddPlaceFields(QGridLayout& grid);
    QComboBox* NewList(const char* name);
    QLineEdit* NewField(const char* name, bool textToFile);
    QLabel* AddCaption(QGridLayout& grid, int row, int column, const QString& text, QWidget* buddy,
                       int span = 1);
    QWidget* WithUnit(QLineEdit* field, int kind);
    void ConnectEdits();
    void FillLists();
    void ShowMission();
    void SelectUnitType(const QString& type);
    void UnitTypeChanged();
    void FormationChanged();
    void SizeChanged();
    void Modified();
    // The first required field left empty (its caption and control), or null.
    QWidget* MissingField(QString& caption) const;
    double ToMetres(int kind, const QString& text) const;
    void WriteCopy();

    const CAXW1Config& config_;
    std::unique_ptr<CGroundMission> copy_;
    std::unique_ptr<CGroundMission> result_;
    int naval_;
    bool isNew_;
    bool modified_ = false;
    // A texture or another unit type was chosen: the texture is the list's from now on.
    bool textureChosen_ = false;
    // The converted fields as ShowMission wrote them.
    struct {
        QString x, y, speed;
    } shown_;

    QComboBox* unitType_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* alignment_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* formation_ = nullptr;
    QCheckBox* static_ = nullptr;
    QComboBox* texture_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* heading_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLabel* hint_ = nullptr;
};
