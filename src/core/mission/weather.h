#pragma once
// [Weather]: cloud layers, fog, contrails and wind, all text. Its keys are looked up after a
// bare LF, unlike the other fixed sections.
#include "text/keyvalue.h"

#include <string>

class CWeather {
public:
    std::string WeatherType;
    std::string WeatherAlt;
    std::string WeatherThickness;
    std::string HasHighLayer;
    std::string HighLayerAlt;
    std::string FogAmount;
    std::string ContrailAlt;
    std::string StartWindSpeed;
    std::string StartWindDirection;
    std::string WindGustingAmount;

    // Appends "\r\n[Weather]\r\n" and the key lines.
    void AppendText(std::string& out) const;
    void Read(const BodyView& body);
};
