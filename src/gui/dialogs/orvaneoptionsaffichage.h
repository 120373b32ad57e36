#pragma once
// "Options d'affichage": which target categories the map draws and how large their icons are.
// The standard and the custom categories of the options are listed with a check box each
// (ticked when the category's value is 1), the icon size on a slider of ten steps from 10 %
// to 100 %. OK writes every tick (1 or 0) and the size back into the options and saves the
// options file, reporting a failed write; Annuler, Escape and the close button change
// nothing.
//
// A category is listed once: an entry that repeats an earlier category (case ignored), say a
// custom entry also standard, is left out, since reads and writes of the options reach the
// first entry only and a second box would silently undo the first.
#include "config/axw1config.h"

#include <QDialog>

#include <string>
#include <unordered_set>
#include <vector>

class QLabel;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

class COrvaneOptionsAffichage : public QDialog {
    Q_OBJECT
public:
    // `config` must outlive the dialog.
    explicit COrvaneOptionsAffichage(CAXW1Config& config, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    QSlider* Slider() const { return slider_; }
    // The label showing the size the slider stands at ("50%").
    QLabel* SizeLabel() const { return sizeLabel_; }

    void accept() override;

private:
    struct CategoryItem {
        QTreeWidgetItem* item;
        std::string category; // as the options hold it (Windows-1252)
    };

    QWidget* CreateSizeGroup();
    void AddCategories(const QString& title, const std::vector<CAXW1Config::TargetType>& types,
                       std::unordered_set<std::string>& listed);
    void ShowSize(int position);

    CAXW1Config& config_;
    QTreeWidget* tree_;
    QSlider* slider_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    std::vector<CategoryItem> categoryItems_;
};
