#include "platform/uistrings.h"

#include "platform/qtext.h"
#include "text/stringtable.h"

#include <QCoreApplication>

#include <vector>

QString UiString(int id) {
    const QByteArray source = FromModel(text::LoadString(id)).toUtf8();
    return QCoreApplication::translate("StringTable", source.constData());
}

// Texts and arguments live in Windows-1252 like the rest of the interface's data, so the
// core's formatter serves here too.
QString UiFormat(int id, const QStringList& args) {
    std::vector<std::string> modelArgs;
    for (const QString& a : args)
        modelArgs.push_back(ToModel(a));
    return FromModel(text::FormatText(ToModel(UiString(id)), modelArgs));
}
