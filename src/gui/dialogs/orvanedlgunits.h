#pragma once
// "Gestion des unités de mesure": the units in which distances, speeds and altitudes are
// shown. Each list changes the configuration's current unit of its kind at once
// (SetUnit of the options) and the two lines below it show the conversion both ways.
// However it is closed ("Fermer", Escape, the window's close button) the dialog writes the
// options file, reporting a failed write in a message box. No result.
#include <QDialog>

#include <array>

class CAXW1Config;
class QComboBox;
class QGroupBox;
class QLineEdit;

class COrvaneDlgUnits : public QDialog {
    Q_OBJECT
public:
    // `config` must outlive the dialog.
    explicit COrvaneDlgUnits(CAXW1Config& config, QWidget* parent = nullptr);

    void done(int result) override;

private:
    struct KindControls {
        QComboBox* list = nullptr;
        QLineEdit* toUnit = nullptr;   // "1.000000 m = ... km"
        QLineEdit* fromUnit = nullptr; // "1.000000 km = ... m"
    };

    QGroupBox* CreateGroup(int kind, const QString& title, const QString& label);
    void Choose(int kind, int index);
    void Refresh(int kind);

    std::array<KindControls, 3> controls_;
    CAXW1Config& config_;
};
