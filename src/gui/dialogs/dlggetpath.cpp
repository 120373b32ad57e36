/*
 * Builds a folder picker on a QTreeWidget whose items carry three values in column 0: a path, a
 * node kind and a flag saying whether the children came from a listing of the folder. The
 * top-level nodes are the file system roots, then the home folder when it is not itself a root,
 * then a network node that can never be chosen. Sub-folders are read only when a node is expanded,
 * and collapsing a node marks it for re-reading. SetStartFolder walks a path down from the deepest
 * matching root, listing and expanding each level. Selection changes drive the path field and the
 * OK button, and accept stores the chosen folder for GetPath.
 */
#include "dialogs/dlggetpath.h"

#include "ids/bitmapids.h"
#include "ids/stringids.h"
#include "platform/uistrings.h"
#include "widgets/bitmaps.h"
#include "widgets/readonlyfield.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data roles, all in column 0. The first holds the folder path as passed to AddFolderNode,
// not in native form. The second holds the NodeKind. The third is true once the children reflect a
// listing of the folder.
constexpr int kPathRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kListedRole = Qt::UserRole + 2;

// "/" and "\" both separate; names only, the root's own part (a drive "C:") included.
QStringList PathParts(const QString& path) {
    // Backslashes become slashes before splitting, so "C:\Games\Maps" gives "C:", "Games" and
    // "Maps". SkipEmptyParts drops the empty pieces around a leading or trailing slash, so "/"
    // alone gives an empty list.
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The child of `item` named `name`: the exact spelling first, else one that differs only by
// case (a path typed or stored the Windows way).
QTreeWidgetItem* ChildNamed(QTreeWidgetItem* item, const QString& name) {
    // Only the first case-insensitive match is remembered, and the scan goes on in case a later
    // child matches exactly. Null comes back when neither kind of match exists.
    QTreeWidgetItem* caseless = nullptr;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->text(0) == name)
            return child;
        if (!caseless && child->text(0).compare(name, Qt::CaseInsensitive) == 0)
            caseless = child;
    }
    return caseless;
}

// Compares path components ignoring case: ["C:", "Games"] starts with ["c:"]. Every list starts
// with an empty prefix, which is how the "/" root, which has no parts, matches any absolute path.
bool StartsWithParts(const QStringList& parts, const QStringList& prefix) {
    if (prefix.size() > parts.size())
        return false;
    for (int i = 0; i < prefix.size(); ++i) {
        if (parts[i].compare(prefix[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// One cell of the folder icon strip, cut at FolderIconWidth per cell.
QIcon FolderStripIcon(int cell) {
    return QIcon(LoadBitmapCell(BitmapId::FolderIcons, cell, FolderIconWidth));
}

// Listing a large folder can take a moment.
class WaitCursor {
public:
    // The cursor is pushed in the constructor and popped in the destructor, so it comes back even
    // on an early return. Copying is deleted so that each push is paired with exactly one pop.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// OK starts disabled and only OnSelectionChanged enables it. The tree takes the focus last so that
// keyboard navigation works at once.
CDlgGetPath::CDlgGetPath(QWidget* parent)
    : QDialog(parent), pathLine_(new QLineEdit(this)), tree_(new QTreeWidget(this)) {
    setWindowTitle(tr("Parcourir"));
    MakeReadOnlyField(*pathLine_);
    tree_->header()->hide();
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setAccessibleName(tr("Dossiers"));

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    okButton_->setDefault(true);
    okButton_->setEnabled(false);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // accepted goes to the overridden accept, which keeps the dialog open while no folder is
    // selected.
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgGetPath::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pathLine_);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(420, 460);

    // Expansion triggers the lazy listing and collapse clears the listed flag. Selection, not the
    // current item, drives the path field and OK.
    connect(tree_, &QTreeWidget::itemExpanded, this, &CDlgGetPath::OnExpanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &CDlgGetPath::OnCollapsed);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &CDlgGetPath::OnSelectionChanged);
    AddTopLevelNodes();
    tree_->setFocus();
}

void CDlgGetPath::AddTopLevelNodes() {
    QStringList roots;
    // Each root keeps its absolute path ("/" or "C:/") as data and shows it with native
    // separators. Only "/" gets the root picture; every other drive gets the fixed-drive picture.
    for (const QFileInfo& drive : QDir::drives()) {
        const QString path = drive.absoluteFilePath();
        roots << path;
        AddFolderNode(nullptr, QDir::toNativeSeparators(path), path)
            ->setIcon(0, FolderStripIcon(path == QLatin1String("/") ? FolderIcon::Root
                                                                    : FolderIcon::Fixed));
    }
    // Home is added only when it is not exactly one of the roots, so a home equal to a root is not
    // listed twice.
    const QString home = QDir::homePath();
    if (!roots.contains(home))
        AddFolderNode(nullptr, QDir::toNativeSeparators(home), home)
            ->setIcon(0, FolderStripIcon(FolderIcon::Home));

    // The network node has no path and has the kind NetworkNode, so OnExpanded, SelectedFolder and
    // RootFor all pass it by. With its indicator hidden it never looks expandable.
    auto* network = new QTreeWidgetItem(tree_, {UiString(StringId::NetworkNeighbourhood)});
    network->setData(0, kKindRole, NetworkNode);
    network->setIcon(0, FolderStripIcon(FolderIcon::Network));
    network->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QTreeWidgetItem* CDlgGetPath::AddFolderNode(QTreeWidgetItem* parent, const QString& text,
                                            const QString& path) {
    // A null parent makes the item a top-level item of the tree.
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(tree_, {text});
    item->setData(0, kPathRole, path);
    item->setData(0, kKindRole, FolderNode);
    // The node is not listed yet, so its first expansion calls ListChildren.
    item->setData(0, kListedRole, false);
    item->setIcon(0, FolderStripIcon(FolderIcon::FolderClosed));
    // Whether it has sub-folders is known only once listed.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void CDlgGetPath::ListChildren(QTreeWidgetItem* item) {
    // takeChildren detaches the old items and qDeleteAll frees them, since the parent owns them
    // until they are taken.
    const WaitCursor wait;
    qDeleteAll(item->takeChildren());
    const QString path = item->data(0, kPathRole).toString();
    const QDir dir(path);
    // Lists only sub-folders, hidden ones included, without "." and "..", ordered by name with
    // case ignored and the locale's collation. A missing or unreadable folder yields an empty
    // list, so the node ends up childless.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                            QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& name : names)
        AddFolderNode(item, name, dir.filePath(name));
    // From now on the indicator follows the real children, so an empty folder loses its expand
    // arrow.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    item->setData(0, kListedRole, true);
    // An empty tooltip clears an earlier warning once the folder can be read again.
    item->setToolTip(0, dir.isReadable() ? QString() : tr("Ce dossier ne peut pas être lu."));
}

void CDlgGetPath::OnExpanded(QTreeWidgetItem* item) {
    // Only folder nodes are listed; the network node has no kind FolderNode and so is never read.
    if (item->data(0, kKindRole).toInt() != FolderNode)
        return;
    // Skipped when the node is already listed, for instance by SetStartFolder just before it
    // expanded the node.
    if (!item->data(0, kListedRole).toBool())
        ListChildren(item);
    if (item->parent()) // the top-level nodes keep their drive or home picture
        item->setIcon(0, FolderStripIcon(FolderIcon::FolderOpen));
}

// The next expansion reads the folder again, so that new folders appear.
void CDlgGetPath::OnCollapsed(QTreeWidgetItem* item) {
    // The old children stay in place until the next expansion, when ListChildren replaces them.
    // The network node only has its flag touched, because the icon change checks the kind.
    item->setData(0, kListedRole, false);
    if (item->parent() && item->data(0, kKindRole).toInt() == FolderNode)
        item->setIcon(0, FolderStripIcon(FolderIcon::FolderClosed));
}

// Selection, not the current item: the view makes its first node current (unselected) when
// it gets the focus, which must not offer "OK".
void CDlgGetPath::OnSelectionChanged() {
    // Empty when nothing is selected or when the network node is, so the field and the button
    // always agree.
    const QString folder = SelectedFolder();
    okButton_->setEnabled(!folder.isEmpty());
    pathLine_->setText(folder);
}

QString CDlgGetPath::SelectedFolder() const {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    // Takes the first selected item as the folder; with nothing selected the result is empty.
    const QTreeWidgetItem* item = selected.isEmpty() ? nullptr : selected.first();
    if (!item || item->data(0, kKindRole).toInt() != FolderNode)
        return {};
    // Returns native separators, so "C:/Games" comes back as "C:\Games" on Windows.
    return QDir::toNativeSeparators(item->data(0, kPathRole).toString());
}

// The root (or home) node holding `folder`, the deepest one when several do; `rest` receives
// the names below it.
QTreeWidgetItem* CDlgGetPath::RootFor(const QString& folder, QStringList& rest) const {
    // Backslashes are converted before the absolute-path test, so a path written with backslashes
    // is judged and split like its slashed form. A relative path returns null and leaves `rest`
    // untouched.
    QString slashed = folder;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(slashed))
        return nullptr;
    const QStringList parts = PathParts(slashed);
    QTreeWidgetItem* best = nullptr;
    qsizetype bestDepth = -1;
    // The deepest matching root wins. With "/" and "/home/user" both at the top level,
    // "/home/user/maps" picks the home node (2 parts) over "/" (0 parts) and leaves `rest` as
    // ["maps"]. bestDepth starts at -1 so that even a root with no parts beats it.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        if (top->data(0, kKindRole).toInt() != FolderNode)
            continue;
        const QStringList rootParts = PathParts(top->data(0, kPathRole).toString());
        if (StartsWithParts(parts, rootParts) && rootParts.size() > bestDepth) {
            best = top;
            bestDepth = rootParts.size();
        }
    }
    // `rest` holds the names after the root's own parts, and it is written only when a root
    // matched.
    if (best)
        rest = parts.mid(bestDepth);
    return best;
}

void CDlgGetPath::SetStartFolder(const QString& folder) {
    QStringList rest;
    QTreeWidgetItem* node = RootFor(folder, rest);
    // A path under no root clears the selection, which also disables OK through
    // OnSelectionChanged.
    if (!node) {
        tree_->clearSelection();
        return;
    }
    // Each level is listed if needed and then expanded before the next name is looked up.
    // setExpanded fires OnExpanded, which does not list again because the flag is already set. An
    // unknown name stops the walk at the deepest folder found.
    for (const QString& name : rest) {
        if (!node->data(0, kListedRole).toBool())
            ListChildren(node);
        node->setExpanded(true);
        QTreeWidgetItem* child = ChildNamed(node, name);
        if (!child)
            break;
        node = child;
    }
    // The deepest node reached becomes the current item and is scrolled into view.
    tree_->setCurrentItem(node);
    tree_->scrollToItem(node);
}

void CDlgGetPath::accept() {
    // The check is repeated here because accept can also be reached through the default button's
    // Enter key. With no folder selected the dialog stays open and path_ keeps its old value.
    const QString folder = SelectedFolder();
    if (folder.isEmpty())
        return;
    path_ = folder;
    QDialog::accept();
}
