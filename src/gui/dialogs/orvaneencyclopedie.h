#pragma once
// "Encyclopédie relative à l'installation actuelle de AXW1": a tree of subjects on the left,
// a list on the right and "Fermer". The dialog fills neither; whoever opens it may fill them
// through Tree() and List() before running it modally. Changes nothing.
#include <QDialog>

class QListWidget;
class QTreeWidget;

class COrvaneEncyclopedie : public QDialog {
    Q_OBJECT
public:
    explicit COrvaneEncyclopedie(QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    QListWidget* List() const { return list_; }

private:
    QTreeWidget* tree_;
    QListWidget* list_;
};
