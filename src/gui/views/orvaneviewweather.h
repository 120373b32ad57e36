#pragma once
// "Informations météorologiques": the form view in which the user edits the mission's weather.
// Values are text, shown and stored exactly as typed; every change goes into the document at
// once, through its operations.
//
// Registers with the document as an observer and refills when another view brings in a new
// mission (a general update); the document must outlive the view. Programmatic changes made
// while filling never write.
#include "document/documentobserver.h"
#include "mission/weather.h"

#include <QWidget>

#include <string>
#include <vector>

class COrvaneDoc;
class QComboBox;
class QLineEdit;

class COrvaneViewWeather : public QWidget, public DocumentObserver {
    Q_OBJECT
public:
    explicit COrvaneViewWeather(COrvaneDoc& doc, QWidget* parent = nullptr);
    ~COrvaneViewWeather() override;

    void OnDocumentChanged(const DocumentChange& change) override;

    // The controls, for the tests.
    QComboBox* WeatherTypeList() const { return weatherType_; }
    // The edit field of one weather field, or null when the view does not show it.
    QLineEdit* EditFor(std::string CWeather::*field) const;

private:
    struct FieldEdit {
        std::string CWeather::*field;
        QLineEdit* edit;
    };

    void BuildLayout();
    void Fill();
    void OnWeatherTypeChanged(int index);
    void Write(std::string CWeather::*field, std::string value);

    COrvaneDoc& doc_;
    bool filling_ = false;
    bool writing_ = false; // this view is writing: it shows the value already
    QComboBox* weatherType_ = nullptr;
    std::vector<FieldEdit> edits_;
};
