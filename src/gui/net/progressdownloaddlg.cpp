/*
 * Builds the download progress window, whose every way of being dismissed ends up in the
 * cancelRequested signal. The bar starts at zero on a range of 0 to 1 until SetRange gives the
 * download's step count.
 */
#include "net/progressdownloaddlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CProgressDownloadDlg::CProgressDownloadDlg(QWidget* parent)
    : QDialog(parent), bar_(new QProgressBar(this)) {
    setWindowTitle(tr("Téléchargement en cours"));
    setWindowModality(Qt::ApplicationModal);
    auto* text = new QLabel(
        tr("Merci de bien vouloir patienter pendant le téléchargement de la mise à jour."), this);
    text->setWordWrap(true);
    // A range of 0 to 1 is used instead of 0 to 0, which Qt draws as a busy indicator, until the
    // headers give the size.
    bar_->setRange(0, 1);
    bar_->setValue(0);
    auto* cancel = new QPushButton(tr("Annuler"), this);
    // Annuler goes through reject, the same path as Escape and closing the window.
    connect(cancel, &QPushButton::clicked, this, &CProgressDownloadDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
}

void CProgressDownloadDlg::ShowNow() {
    show();
    repaint();
    // Handles the pending events except user input, so the window is painted before the blocking
    // download starts while no click gets through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CProgressDownloadDlg::SetRange(int steps) {
    bar_->setRange(0, steps);
}

void CProgressDownloadDlg::SetPosition(int step) {
    // Clamps to the maximum, so step 12 on a range of 10 shows 10; QProgressBar ignores a value
    // outside its range.
    bar_->setValue(std::min(step, bar_->maximum()));
}

// The window stays up until the caller has stopped the transfer and closes it.
void CProgressDownloadDlg::reject() {
    emit cancelRequested();
}
