#pragma once
// The one conversion pair between the model's Windows-1252 bytes and Qt's text.
#include <QString>

#include <string>
#include <string_view>

QString FromModel(std::string_view cp1252);
// Characters Windows-1252 cannot hold become '?'.
std::string ToModel(const QString& text);
