#pragma once
// "Téléchargement en cours": a message, a progress bar and "Annuler", shown application-modal
// while the installer downloads. "Annuler" (or Escape, or closing the window) asks for the
// download to stop through cancelRequested(); the caller ends the transfer.
#include <QDialog>

class QProgressBar;

class CProgressDownloadDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProgressDownloadDlg(QWidget* parent = nullptr);

    // Shows the window and paints it at once.
    void ShowNow();
    void SetRange(int steps);
    void SetPosition(int step);
    const QProgressBar* Bar() const { return bar_; }

signals:
    void cancelRequested();

public slots:
    void reject() override;

private:
    QProgressBar* bar_;
};
