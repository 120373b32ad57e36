#include "dialogs/orvaneencyclopedie.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

COrvaneEncyclopedie::COrvaneEncyclopedie(QWidget* parent)
    : QDialog(parent), tree_(new QTreeWidget), list_(new QListWidget) {
    setWindowTitle(tr("Encyclopédie relative à l'installation actuelle de AXW1"));
    tree_->header()->hide();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tree_);
    splitter->addWidget(list_);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(640, 420);
    tree_->setFocus();
}
