#pragma once
// "Afficher / masquer des unités": the document's missions in a tree of check boxes, by kind
// (air, ground, naval) and side, each ticked when the map shows it. "Tout afficher" and
// "Tout masquer" tick or clear every mission; "Fermer" writes every mission's flag into the
// document as one edit and closes. Escape and the window's close button leave the document as
// it was.
//
// The missions are read once, when the dialog is built; the dialog is shown modally, so the
// document keeps them meanwhile (and skips any it no longer holds when the flags are written).
#include <QDialog>

#include <vector>

class CMission;
class COrvaneDoc;
class QTreeWidget;
class QTreeWidgetItem;

class COrvaneShowHideUnitsDlg : public QDialog {
    Q_OBJECT
public:
    // `doc` must outlive the dialog.
    explicit COrvaneShowHideUnitsDlg(COrvaneDoc& doc, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    // The mission an item stands for; null for the kind and side items.
    const CMission* MissionOf(const QTreeWidgetItem* item) const;

    // "Fermer": every mission's flag from its tick, in one edit of the document.
    void accept() override;

private:
    struct MissionItem {
        QTreeWidgetItem* item;
        const CMission* mission;
    };

    void BuildTree();
    QTreeWidgetItem* AddGroup(QTreeWidgetItem* parent, const QString& text);
    void TickAll(bool shown);

    COrvaneDoc& doc_;
    QTreeWidget* tree_;
    std::vector<MissionItem> missionItems_;
};
