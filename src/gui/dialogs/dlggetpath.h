#pragma once
// "Parcourir": a modal folder browser. The top-level nodes are the file system roots (on
// Linux "/") and the home folder, then the network node "Voisinage Réseau", which has no
// children and cannot be chosen. Folders list their sub-folders when expanded (sorted, hidden
// ones included, re-read at every expansion); a folder that cannot be read simply has none.
//
// Usage: SetStartFolder(path), exec(); after OK, GetPath() is the chosen folder (native
// separators, no final separator except for a root). "OK" is enabled only while a folder is
// selected. Changes nothing on disk or in the options.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgGetPath : public QDialog {
    Q_OBJECT
public:
    explicit CDlgGetPath(QWidget* parent = nullptr);

    // Opens the tree along `folder` ("/" or "\" separated) and selects the deepest existing
    // folder on the way; a folder under no root (a relative path, an unknown drive) selects
    // nothing. May be called before or after the dialog is shown.
    void SetStartFolder(const QString& folder);

    // The chosen folder, set when the dialog closes with OK; empty before.
    const QString& GetPath() const { return path_; }

    // The full path of the selected node, or empty when it is none or the network node.
    QString SelectedFolder() const;

    void accept() override;

private:
    enum NodeKind { FolderNode, NetworkNode };

    void AddTopLevelNodes();
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, const QString& text,
                                   const QString& path);
    // Replaces the node's children by its folder's sub-folders.
    void ListChildren(QTreeWidgetItem* item);
    void OnExpanded(QTreeWidgetItem* item);
    void OnCollapsed(QTreeWidgetItem* item);
    void OnSelectionChanged();
    QTreeWidgetItem* RootFor(const QString& folder, QStringList& rest) const;

    QLineEdit* pathLine_;
    QTreeWidget* tree_;
    QPushButton* okButton_;
    QString path_;
};
