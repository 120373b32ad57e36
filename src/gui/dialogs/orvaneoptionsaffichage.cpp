/*
 * Edits two display options held in config_: whether each target category is shown, as one check
 * box per category, and the size of target icons, as a slider in tenths of the full size. The
 * constructor only reads the current values into the tree and the slider. accept writes every
 * category's state and the size, then saves the options, while Cancel leaves config_ as it was.
 */
#include "dialogs/orvaneoptionsaffichage.h"

#include "app/saveoptions.h"
#include "ids/stringids.h"
#include "map/targeticons.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/bytes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The slider's steps are tenths of the full icon size.
constexpr int kFirstStep = 1;
constexpr int kLastStep = 10;
constexpr int kPercentPerStep = 10;

} // namespace

COrvaneOptionsAffichage::COrvaneOptionsAffichage(CAXW1Config& config, QWidget* parent)
    : QDialog(parent), config_(config), tree_(new QTreeWidget(this)) {
    setWindowTitle(tr("Options d'affichage"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setMinimumSize(360, 420);
    // Holds the upper-cased names already added across both groups, so a custom category that
    // repeats a standard one, in any case, is shown once, under the standard group.
    std::unordered_set<std::string> listed;
    AddCategories(UiString(StringId::StandardTargetTypes), config_.GetGeneralTargetTypes(), listed);
    AddCategories(UiString(StringId::CustomTargetTypes), config_.GetCustomTargetTypes(), listed);
    tree_->expandAll();
    // The first group is current, so the keyboard starts at the top of the tree.
    tree_->setCurrentItem(tree_->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addWidget(CreateSizeGroup());
    layout->addWidget(buttons);
    tree_->setFocus();
}

// One group item, then one check box per category not listed yet.
void COrvaneOptionsAffichage::AddCategories(const QString& title,
                                            const std::vector<CAXW1Config::TargetType>& types,
                                            std::unordered_set<std::string>& listed) {
    auto* group = new QTreeWidgetItem(tree_, {title});
    // Group items get no check box; only category items are user-checkable.
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    for (const CAXW1Config::TargetType& type : types) {
        // insert reports false for a name already listed, which is then skipped.
        if (!listed.insert(text::ToUpper(type.category)).second)
            continue;
        auto* item = new QTreeWidgetItem(group, {FromModel(type.category)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Only the value 1 counts as shown, and any other value starts unchecked; accept writes
        // back only 1 or 0.
        const bool shown = config_.GetTargetTypeValue(type.category) == 1;
        item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
        // Keeps the category as spelled in the configuration, which accept passes back unchanged.
        categoryItems_.push_back({item, type.category});
    }
}

// The caption and the current size above the slider, the end sizes at its two ends.
QWidget* COrvaneOptionsAffichage::CreateSizeGroup() {
    auto* group = new QWidget(this);
    slider_ = new QSlider(Qt::Horizontal, group);
    slider_->setRange(kFirstStep, kLastStep);
    slider_->setSingleStep(1);
    // Single and page steps of 1 make every key press move the slider by one tenth.
    slider_->setPageStep(1);
    slider_->setTickInterval(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    // A size the slider cannot show (0 after a first start, or above 100 %) stands at the
    // nearest end.
    slider_->setValue(
        std::clamp(config_.GetTargetsIconSizePercent() / kPercentPerStep, kFirstStep, kLastStep));
    auto* caption = new QLabel(tr("&Taille des icônes symbolisant les cibles"), group);
    caption->setBuddy(slider_);
    sizeLabel_ = new QLabel(group);
    sizeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Labels an end of the slider with its percentage and the side in pixels from TargetIconSide;
    // for example, step 1 gives 10%.
    auto endLabel = [this, group](int step) {
        const int percent = step * kPercentPerStep;
        return new QLabel(tr("%1% (%2 pixels)").arg(percent).arg(TargetIconSide(percent)), group);
    };

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(sizeLabel_, 0, 2);
    grid->addWidget(endLabel(kFirstStep), 1, 0);
    grid->addWidget(slider_, 1, 1);
    grid->addWidget(endLabel(kLastStep), 1, 2);
    grid->setColumnStretch(1, 1);
    // setValue ran before this connection, so ShowSize is called once by hand to fill the label.
    connect(slider_, &QSlider::valueChanged, this, &COrvaneOptionsAffichage::ShowSize);
    ShowSize(slider_->value());
    return group;
}

void COrvaneOptionsAffichage::ShowSize(int position) {
    // The label shows only the percentage: step 7 shows "70%".
    sizeLabel_->setText(QStringLiteral("%1%").arg(position * kPercentPerStep));
}

void COrvaneOptionsAffichage::accept() {
    for (const CategoryItem& c : categoryItems_)
        config_.SetTargetTypeValue(c.category, c.item->checkState(0) == Qt::Checked ? 1 : 0);
    // Only multiples of 10 are stored: a size of 55 % is read as step 5 and saved back as 50.
    config_.SetTargetsIconSizePercent(slider_->value() * kPercentPerStep);
    // The options are saved before QDialog::accept closes the dialog.
    SaveOptionsReporting(config_, this);
    QDialog::accept();
}
