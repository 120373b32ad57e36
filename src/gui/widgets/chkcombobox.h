#pragma once
// A drop-down list whose entries carry check marks. In the dropped-down list a left click toggles
// the entry under the mouse, the space bar toggles the entry with the keyboard focus and a right
// click checks every entry (or, when all are already checked, unchecks them all). The list never
// keeps a selection and stays open while the user ticks. The closed control shows, and Text()
// returns, the checked entries' texts joined with "|"; every toggle emits SelectionChanged with
// the identifier given at construction.
//
// A plain QWidget child; the entries live in its own model.
#include <QComboBox>
#include <QString>

class QStandardItemModel;

class CChkComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit CChkComboBox(int id = 0, QWidget* parent = nullptr);

    int Id() const { return m_id; }
    // Replaces the entries, all unchecked, by the parts of a "|"-separated text.
    void SetEntries(const QString& entries);
    // Checks exactly the entries named in a "|"-separated text; a name found among no entry
    // checks nothing.
    void SetCheckedText(const QString& checked);
    // The checked entries' texts, in list order, joined with "|".
    QString Text() const { return m_text; }
    bool IsChecked(int row) const;
    // Toggles one entry, as a click on it does.
    void Toggle(int row);
    // Checks all entries when one is unchecked, else unchecks all, as a right click does.
    void ToggleAll();

signals:
    void SelectionChanged(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetChecked(int row, bool checked);
    void Rebuild();
    bool HandleMouse(QEvent* event);

    int m_id;
    QStandardItemModel* m_model;
    QString m_text;
};
