#pragma once
// What the air and ground waypoint dialogs share: they show one waypoint of a mission copy at
// a time, step with "<" and ">" and save into the copy as they go.
//
// - Stepping: "<" on the first waypoint and ">" on the last do nothing. With unsaved changes
//   the step question (Yes/No/Cancel) comes first: Yes saves and steps, No steps and drops
//   the changes, Cancel stays on the waypoint with its changes.
// - OK saves the waypoint shown when it was changed, then closes.
// - Cancel (the button, Escape, the window's close button) with unsaved changes asks the
//   cancel question (warning icon, Yes/No/Cancel); only Yes closes. Waypoints saved while
//   stepping stay saved: AnySaved() tells the subclass that its copy is to be handed back.
//
// A number field whose text was not edited keeps its model value on save: a value shown in
// feet or knots and read back would otherwise drift a little at each save, and an empty field
// of the file would become "0".
#include <QDialog>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class CAXW1Config;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

class CWaypointDialogBase : public QDialog {
    Q_OBJECT
public:
    // The 0-based place of the waypoint shown; -1 for a mission without waypoints.
    int CurrentIndex() const { return index_; }
    bool IsModified() const { return modified_; }

    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }

    void accept() override;
    void reject() override;

protected:
    // `saveQuestion` is asked before stepping away from changes, `cancelQuestion` before
    // Cancel drops them (string ids). `startIndex` is brought into the mission's waypoints.
    // `config` (units of measure) must outlive the dialog. The subclass builds its controls
    // and then shows the first waypoint with ShowCurrent.
    CWaypointDialogBase(const CAXW1Config& config, int waypointCount, int startIndex,
                        int saveQuestion, int cancelQuestion, QWidget* parent);

    // "<", "N°", ">" in one row.
    QBoxLayout* CreateStepRow();
    // The OK and Cancel buttons in one row.
    QBoxLayout* CreateButtonRow();

    // One row of `grid`: the caption (with its field as buddy; none when empty), the axis
    // name ("X"; none when empty), a number field and the display unit of `kind`
    // (MeasureKind). The field takes digits, a point, a sign and an exponent only (the file's
    // numbers); any edit marks the waypoint changed.
    QLineEdit* AddNumberRow(QGridLayout* grid, int row, const QString& caption, const QString& axis,
                            int kind);
    // Shows `metres` in the display unit of `kind` (MeasureKind) as "%.10g", or "%f" when
    // `fixed`, and remembers the text as the field's untouched one.
    void ShowNumber(QLineEdit* field, int kind, double metres, bool fixed);
    // What a save writes for the field: the model's value when its text was not edited,
    // otherwise the text read in display units and converted to metres.
    double ReadCoordinate(const QLineEdit* field, int kind, double model) const;
    // The same for a field the model holds as text, written with 10 significant digits.
    std::string ReadNumberText(const QLineEdit* field, int kind, const std::string& model) const;
    // The display unit's symbol of `kind`.
    QString UnitSymbol(int kind) const;

    // A drop-down list of `commands`.
    QComboBox* CreateCommandList(const QStringList& commands);
    // Selects `command` in the list (case ignored). A command the list does not offer is
    // shown as an extra entry, so that saving the waypoint keeps it.
    void SelectCommand(QComboBox* list, const std::string& command);

    // Set by the controls' edits; ignored while a waypoint is being shown.
    void MarkModified();
    bool AnySaved() const { return saved_; }

    // Shows the current waypoint (ShowWaypoint) and clears the changed flag.
    void ShowCurrent();
    // Saves it (SaveWaypoint), clears the changed flag and notes that the copy changed.
    void SaveCurrent();
    virtual void ShowWaypoint(int index) = 0;
    virtual void SaveWaypoint(int index) = 0;

private:
    void Step(int delta);

    struct NumberField {
        QLineEdit* field;
        QString shown;
    };

    bool Untouched(const QLineEdit* field) const;

    const CAXW1Config& config_;
    int count_;
    int commandCount_ = 0;
    int index_;
    int saveQuestion_;
    int cancelQuestion_;
    bool modified_ = false;
    bool saved_ = false;
    bool showing_ = false;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLineEdit* number_ = nullptr;
    std::vector<NumberField> numbers_;
};
