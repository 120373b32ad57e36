#include "widgets/modelpath.h"

#include "platform/qtext.h"
#include "text/codepage.h"

#include <QStringDecoder>

namespace {

bool HasNonAscii(const std::string& s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

// Valid UTF-8 that Windows-1252 cannot hold is a name kept as it is on disk; anything else is
// Windows-1252, since the model would have stored a name the code page holds that way.
bool IsDiskUtf8(const std::string& s) {
    if (!HasNonAscii(s))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    if (decoder.hasError())
        return false;
    return text::Cp1252ToUtf8(text::Utf8ToCp1252(s)) != s;
}

} // namespace

QString PathFromModel(const std::string& path) {
    if (IsDiskUtf8(path))
        return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    return FromModel(path);
}

std::string PathToModel(const QString& path) {
    std::string cp1252 = ToModel(path);
    if (FromModel(cp1252) == path)
        return cp1252;
    const QByteArray utf8 = path.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}
