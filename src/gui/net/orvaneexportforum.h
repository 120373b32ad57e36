#pragma once
// "Export de mission": posts the current mission to one of the two forums (0 Bravo7, 1 Delta9).
// Shows the mission name (from the document's title), a description to write, the required
// add-ons paragraph (read-only) and, when the map capture "screenshot.bmp" of the program's
// folder could be converted to "screenshot.png", the picture beside the form with the box that
// adds it to the post. "Poster !" runs the export behind the wait window, reports the outcome
// and closes the dialog. The PNG lives only while the dialog does.
// The document and the configuration must outlive the dialog.
#include <QDialog>

#include <memory>

class CAXW1Config;
class CForumPoster;
class COrvaneDoc;
class MessageBoxPrompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class COrvaneExportForum : public QDialog {
    Q_OBJECT
public:
    COrvaneExportForum(COrvaneDoc& doc, const CAXW1Config& config, int forum,
                       QWidget* parent = nullptr);
    ~COrvaneExportForum() override;

    // Empty when the capture could not be converted.
    const QString& ImagePath() const { return imagePath_; }
    QCheckBox* PictureBox() const { return pictureBox_; }
    // Milliseconds without data after which an exchange fails.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    void accept() override;
    // While the export runs, "Annuler" (or closing) stops it instead of closing the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    QString AddonsText() const;
    bool PreparePicture();

    COrvaneDoc& doc_;
    const CAXW1Config& config_;
    int forum_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    QLineEdit* nameEdit_;
    QPlainTextEdit* descriptionEdit_;
    QPlainTextEdit* addonsEdit_;
    QCheckBox* pictureBox_;
    QLabel* picture_;
    QPushButton* postButton_ = nullptr;
    CForumPoster* running_ = nullptr; // while "Poster !" runs
    QString imagePath_;
    bool pictureMessagePending_ = false;
    int timeoutMs_ = 20000;
};
