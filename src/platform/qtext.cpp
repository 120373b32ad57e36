/*
 * Converts between the model's Windows-1252 strings and QString through UTF-8, in both directions,
 * using text::Cp1252ToUtf8 and text::Utf8ToCp1252.
 */
#include "platform/qtext.h"

#include "text/codepage.h"

QString FromModel(std::string_view cp1252) {
    const std::string utf8 = text::Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToModel(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return text::Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}
