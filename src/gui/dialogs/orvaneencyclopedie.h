#pragma once
// "Encyclopédie relative à l'installation actuelle de AXW1": what the current installation
// holds, read-only. The tree on the left lists the aircraft, the vehicles and the ships (the
// carriers marked), the theaters with their target areas and targets, the nations and the
// squadrons; the list on the right shows the details of the selected entry (for an aircraft
// its roles, loadouts and paint schemes). "Fermer" closes it.
//
// Filled from the configuration's catalogs. What costs a read of the installation is read
// when it is first asked for: an aircraft's files when it is selected, a theater's target
// areas when its item is expanded (a theater that cannot be read says so in a message box).
// Changes nothing, neither in the installation nor in the options. `config` must outlive
// the dialog.
#include <QDialog>

#include <memory>
#include <vector>

class CAXW1Config;
class CTheater;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class COrvaneEncyclopedie : public QDialog {
    Q_OBJECT
public:
    // What an item of the tree stands for.
    enum class Kind { Group, Aircraft, GroundObject, Theater, Area, Target, Nation, Squadron };

    explicit COrvaneEncyclopedie(const CAXW1Config& config, QWidget* parent = nullptr);
    ~COrvaneEncyclopedie() override;

    QTreeWidget* Tree() const { return tree_; }
    QListWidget* List() const { return list_; }
    static Kind KindOf(const QTreeWidgetItem* item);

private:
    void FillTree();
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, Kind kind,
                             int index = -1);
    void AddAircraft();
    void AddGroundObjects();
    void AddTheaters();
    void AddFlightLists();
    // The target areas of a theater's item, read at its first expansion.
    void LoadTheater(QTreeWidgetItem* item);
    void ShowDetails(QTreeWidgetItem* item);
    QStringList DetailsOf(const QTreeWidgetItem* item) const;
    const CTheater* TheaterOf(const QTreeWidgetItem* item) const;

    const CAXW1Config& config_;
    QTreeWidget* tree_;
    QListWidget* list_;
    QStringList aircraft_;
    QStringList theaterNames_;
    // One per theater item, null until it is read.
    std::vector<std::unique_ptr<CTheater>> theaters_;
};
