/*
 * Builds the forum export dialog and runs one export from it. The constructor fills the form from
 * the document, converts the map capture to PNG and decides whether the picture box is offered.
 * accept() gathers the form into a ForumPostForm and runs a CForumPoster behind the wait window,
 * and reject() cancels that poster while it runs. The two share running_, which points at the
 * poster (a local of accept) only while Post runs, so reject must test it before closing anything.
 * The destructor removes the PNG written by PreparePicture.
 */
#include "net/orvaneexportforum.h"

#include "config/axw1config.h"
#include "dialogs/orvanedlgwait.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "net/forumposter.h"
#include "net/forumtexts.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Joins a file name onto the program folder from the configuration, so "screenshot.png" gives the
// folder path followed by /screenshot.png.
QString AppFile(const CAXW1Config& config, const char* name) {
    return QDir(QString::fromStdString(config.GetAppFolder().string())).filePath(name);
}

// Collects the UnitType of each mission in the order given, one entry per mission with duplicates
// kept; an empty list gives an empty vector.
template <class Mission>
std::vector<std::string> UnitTypes(const std::vector<const Mission*>& missions) {
    std::vector<std::string> types;
    for (const Mission* m : missions)
        types.push_back(m->UnitType);
    return types;
}

} // namespace

COrvaneExportForum::COrvaneExportForum(COrvaneDoc& doc, const CAXW1Config& config, int forum,
                                       QWidget* parent)
    : QDialog(parent), doc_(doc), config_(config), forum_(forum),
      prompter_(std::make_unique<MessageBoxPrompter>(this)), nameEdit_(new QLineEdit(this)),
      descriptionEdit_(new QPlainTextEdit(this)), addonsEdit_(new QPlainTextEdit(this)),
      pictureBox_(new QCheckBox(tr("Ajouter une copie &réduite de la carte du théâtre"), this)),
      picture_(new QLabel(this)) {
    setWindowTitle(tr("Export de mission"));
    BuildForm();
    // The name field starts from the document's title, and the user may still edit it.
    nameEdit_->setText(FromModel(MissionNameFromTitle(doc_.Title())));
    addonsEdit_->setPlainText(AddonsText());
    // Without a picture the box is unchecked and disabled and the preview hidden, so the form can
    // never ask for one; the message saying so waits for the first show.
    const bool havePicture = PreparePicture();
    pictureBox_->setChecked(havePicture);
    pictureBox_->setEnabled(havePicture);
    picture_->setVisible(havePicture);
    pictureMessagePending_ = !havePicture;
    // The preview follows the box, and the fixed size constraint resizes the dialog when the
    // picture appears or disappears.
    connect(pictureBox_, &QCheckBox::toggled, picture_, &QWidget::setVisible);
}

COrvaneExportForum::~COrvaneExportForum() {
    // imagePath_ is set only after a successful write, so a failed conversion leaves nothing to
    // remove.
    if (!imagePath_.isEmpty())
        QFile::remove(imagePath_);
}

void COrvaneExportForum::BuildForm() {
    // Tab moves the focus out of the text boxes instead of inserting a tab character.
    descriptionEdit_->setTabChangesFocus(true);
    // The add-ons paragraph is computed from the document and is not typed by the user.
    addonsEdit_->setReadOnly(true);
    addonsEdit_->setTabChangesFocus(true);
    auto* explanation = new QLabel(
        tr("Le paragraphe suivant sera ajouté à la fin de votre description de la mission. Il "
           "spécifie la liste des Addons nécessaires à l'utilisation de la mission."),
        this);
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("&Nom de la mission"), nameEdit_);
    form->addRow(tr("&Description de la mission"), descriptionEdit_);
    auto* addonsLabel = new QLabel(tr("&Addons requis"), this);
    // The label is added as its own row widget, so the buddy is what lets the & shortcut in
    // "&Addons requis" focus the read-only box.
    addonsLabel->setBuddy(addonsEdit_);
    form->addRow(explanation);
    form->addRow(addonsLabel, addonsEdit_);
    form->addRow(pictureBox_);

    auto* buttons = new QDialogButtonBox(this);
    postButton_ = buttons->addButton(tr("&Poster !"), QDialogButtonBox::AcceptRole);
    postButton_->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    // Accepted goes to this class's accept(), so "Poster !" runs the export before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &COrvaneExportForum::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(picture_, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameEdit_->setMinimumWidth(360);
}

QString COrvaneExportForum::AddonsText() const {
    // The paragraph depends on the forum, the mission map and the unit types of every air and
    // ground mission.
    return FromModel(AddonsParagraph(forum_, doc_.Header().MissionMap,
                                     UnitTypes(doc_.AirMissions()),
                                     UnitTypes(doc_.GroundMissions())));
}

// The capture left by the map view, as PNG (the format is chosen by the extension).
bool COrvaneExportForum::PreparePicture() {
    // A missing or unreadable capture gives a null image, and the dialog then offers no picture.
    QImageReader reader(AppFile(config_, "screenshot.bmp"));
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QString png = AppFile(config_, "screenshot.png");
    // A failed write leaves imagePath_ empty, so the post goes without a picture.
    if (!QImageWriter(png).write(image))
        return false;
    imagePath_ = png;
    // The preview shows the capture at its own size beside the form.
    picture_->setPixmap(QPixmap::fromImage(image));
    return true;
}

void COrvaneExportForum::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag is cleared before scheduling so a later show does not repeat the message; the
    // zero-delay timer lets the dialog appear before the message box opens over it.
    if (pictureMessagePending_) {
        pictureMessagePending_ = false;
        QTimer::singleShot(0, this,
                           [this] { prompter_->Message(StringId::MapPictureUnavailable, {}); });
    }
}

void COrvaneExportForum::accept() {
    // A second accept arriving while the export runs is ignored.
    if (running_)
        return;
    // Line breaks become CRLF, so "a\nb" is sent as "a\r\nb"; a picture is asked for only when the
    // box is checked and the PNG exists.
    ForumPostForm form{forum_,
                       ToModel(nameEdit_->text()),
                       ToModel(descriptionEdit_->toPlainText().replace('\n', "\r\n")),
                       ToModel(addonsEdit_->toPlainText().replace('\n', "\r\n")),
                       pictureBox_->isChecked() && !imagePath_.isEmpty(),
                       imagePath_};
    // The server settings are loaded anew at each post.
    const ServerSettings servers = ServerSettings::Load(config_.GetAppFolder());
    CForumPoster poster(doc_, servers, *prompter_, this);
    poster.SetTimeout(timeoutMs_);
    poster.SetAllowUserInput(true); // "Annuler" stops the export
    // running_ points at the local poster only until it is reset below, so reject() can reach it;
    // the pointer must never outlive the poster.
    running_ = &poster;
    postButton_->setEnabled(false);
    bool posted = false;
    {
        // The wait window lives only for the inner block, so it closes before the outcome message
        // is shown.
        COrvaneDlgWait wait(this);
        wait.ShowNow();
        posted = poster.Post(form);
    }
    running_ = nullptr;
    // The outcome is reported and the dialog closes whether or not the post went through.
    prompter_->Message(posted ? StringId::MissionPosted : StringId::MissionNotPosted, {});
    QDialog::accept();
}

void COrvaneExportForum::reject() {
    // While an export runs, Annuler or closing the window cancels the poster instead of closing
    // the dialog; Post then returns false and accept closes the dialog.
    if (running_)
        running_->Cancel();
    else
        QDialog::reject();
}
