#include "views/orvaneviewweather.h"

#include "document/orvanedoc.h"
#include "platform/qtext.h"
#include "text/bytes.h"
#include "widgets/formpage.h"
#include "widgets/singlelinevalidator.h"
#include "widgets/wheelguard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The weather types the simulator knows, as stored in the file.
const char* const kWeatherTypes[] = {"CLEAR",    "SCATTERED", "BROKEN",
                                     "OVERCAST", "INCLEMENT", "RANDOM"};

// Values are short numbers: the fields need not span the window.
constexpr int kEditCharacters = 14;

} // namespace

COrvaneViewWeather::COrvaneViewWeather(COrvaneDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
    BuildLayout();
    doc_.AddObserver(this);
    Fill();
}

COrvaneViewWeather::~COrvaneViewWeather() {
    doc_.RemoveObserver(this);
}

void COrvaneViewWeather::BuildLayout() {
    auto* group = new QGroupBox(tr("Météo"));
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto addRow = [form](const QString& label, QWidget* field) {
        auto* text = new QLabel(label);
        text->setBuddy(field);
        form->addRow(text, field);
    };

    weatherType_ = new QComboBox;
    for (const char* type : kWeatherTypes)
        weatherType_->addItem(QString::fromLatin1(type));
    addRow(tr("&Type de temps"), weatherType_);
    connect(weatherType_, &QComboBox::currentIndexChanged, this,
            &COrvaneViewWeather::OnWeatherTypeChanged);

    const std::pair<QString, std::string CWeather::*> rows[] = {
        {tr("Altitude de départ de la &couche nuageuse"), &CWeather::WeatherAlt},
        {tr("E&paisseur de la couche nuageuse"), &CWeather::WeatherThickness},
        {tr("&Brouillard"), &CWeather::FogAmount},
        {tr("Altitude de départ de la formation des trainées de co&ndensation"),
         &CWeather::ContrailAlt},
        {tr("&Direction initiale du vent"), &CWeather::StartWindDirection},
        {tr("&Vitesse initiale du vent"), &CWeather::StartWindSpeed},
        {tr("&Rafales de vent"), &CWeather::WindGustingAmount},
    };
    for (const auto& [label, field] : rows) {
        auto* edit = new QLineEdit;
        edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * kEditCharacters);
        // QLineEdit keeps the line ends of a pasted text; the file cannot hold them.
        edit->setValidator(new SingleLineValidator(edit));
        addRow(label, edit);
        edits_.push_back({field, edit});
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { Write(field, ToModel(text)); });
    }

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group, 0, Qt::AlignLeft);
    pageLayout->addStretch(1);
    SetScrollingPage(*this, page);
    setFocusProxy(weatherType_);
    (new WheelGuard(this))->Guard(weatherType_);
}

QLineEdit* COrvaneViewWeather::EditFor(std::string CWeather::*field) const {
    for (const FieldEdit& e : edits_) {
        if (e.field == field)
            return e.edit;
    }
    return nullptr;
}

// A new mission came in (new, opened, or another view reset the document): show it.
void COrvaneViewWeather::OnDocumentChanged(const DocumentChange& change) {
    if (!writing_ && (change.kind == ChangeKind::Everything || change.kind == ChangeKind::Weather))
        Fill();
}

// The type list selects the first type that begins with the stored text; an unknown text
// selects none, and the document keeps it until the user picks a type. An empty text selects
// none too, although every type begins with it: a file without a weather type leaves the
// simulator its own default, and showing CLEAR would suggest a value the file does not hold.
void COrvaneViewWeather::Fill() {
    filling_ = true;
    int selected = -1;
    const std::string& stored = doc_.Weather().WeatherType;
    for (int i = 0; i < weatherType_->count() && !stored.empty(); ++i) {
        const std::string_view type = kWeatherTypes[i];
        if (type.size() >= stored.size() &&
            text::EqualsNoCase(type.substr(0, stored.size()), stored)) {
            selected = i;
            break;
        }
    }
    weatherType_->setCurrentIndex(selected);
    for (const FieldEdit& e : edits_)
        e.edit->setText(FromModel(doc_.Weather().*(e.field)));
    filling_ = false;
}

void COrvaneViewWeather::OnWeatherTypeChanged(int index) {
    if (index >= 0)
        Write(&CWeather::WeatherType, kWeatherTypes[index]);
}

void COrvaneViewWeather::Write(std::string CWeather::*field, std::string value) {
    if (filling_)
        return;
    writing_ = true;
    doc_.SetWeatherText(field, std::move(value));
    writing_ = false;
}
