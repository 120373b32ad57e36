#pragma once
// Folder paths between the model and the widgets. The model keeps paths as Windows-1252 bytes
// like its other texts, except a path the code page cannot hold, which keeps the UTF-8 bytes
// of the name on disk (the installation reader finds either form). Converting such a path
// with FromModel/ToModel alone would show it garbled or turn its letters into '?'.
#include <QString>

#include <string>

QString PathFromModel(const std::string& path);
std::string PathToModel(const QString& path);
