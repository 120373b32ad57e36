/*
 * Writes and reads the [Weather] section through one table pairing each key with its text member,
 * so a key added to the table is both written and read in the same order.
 */
#include "mission/weather.h"

namespace {
constexpr TextField<CWeather> kFields[] = {
    {"WeatherType=", &CWeather::WeatherType},
    {"WeatherAlt=", &CWeather::WeatherAlt},
    {"WeatherThickness=", &CWeather::WeatherThickness},
    {"HasHighLayer=", &CWeather::HasHighLayer},
    {"HighLayerAlt=", &CWeather::HighLayerAlt},
    {"FogAmount=", &CWeather::FogAmount},
    {"ContrailAlt=", &CWeather::ContrailAlt},
    {"StartWindSpeed=", &CWeather::StartWindSpeed},
    {"StartWindDirection=", &CWeather::StartWindDirection},
    {"WindGustingAmount=", &CWeather::WindGustingAmount},
};
} // namespace

void CWeather::AppendText(std::string& out) const {
    // The leading CR LF starts the header on a line of its own after whatever out already holds.
    out += "\r\n[Weather]\r\n";
    AppendTextFields(out, *this, kFields);
}

void CWeather::Read(const BodyView& body) {
    ReadTextFields(*this, kFields, body, "\n");
}
