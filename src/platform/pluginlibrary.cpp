#include "platform/pluginlibrary.h"

#include <QLibrary>

#include <array>
#include <cstring>

namespace {

// Length of `text` without a multi-byte UTF-8 character left incomplete at its end, as a
// plug-in cutting a long text to the buffer may leave.
size_t WithoutCutCharacter(const char* text, size_t length) {
    size_t lead = length;
    while (lead > 0 && length - lead < 3 &&
           (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return length;
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    size_t expected = 1;
    if ((first & 0xE0) == 0xC0)
        expected = 2;
    else if ((first & 0xF0) == 0xE0)
        expected = 3;
    else if ((first & 0xF8) == 0xF0)
        expected = 4;
    const size_t present = length - lead + 1;
    return present < expected ? lead - 1 : length;
}

// Runs `fill(buffer, size)` on a zero-filled buffer and reads the text it left, whatever the
// plug-in did with the terminator.
template <typename Fill> std::optional<QString> ReadText(Fill fill) {
    std::array<char, CARTAVAL_PLUGIN_TEXT_SIZE> buffer{};
    if (fill(buffer.data(), static_cast<int>(buffer.size())) == 0)
        return std::nullopt;
    buffer.back() = '\0';
    const size_t length = WithoutCutCharacter(buffer.data(), std::strlen(buffer.data()));
    return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(length));
}

} // namespace

QString PluginLibrary::FileNamePattern() {
#if defined(Q_OS_WIN)
    return QStringLiteral("*.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("*.dylib");
#else
    return QStringLiteral("*.so");
#endif
}

bool PluginLibrary::Load(const QString& fullPath) {
    path_ = fullPath;
    // Never unloaded: the QLibrary going out of scope leaves the library in memory.
    QLibrary library(fullPath);
    if (!library.load())
        return false;
    const auto numberOfMenus =
        reinterpret_cast<CartavalNumberOfMenusFn>(library.resolve("NumberOfMenus"));
    const auto menuText = reinterpret_cast<CartavalMenuTextFn>(library.resolve("MenuText"));
    const auto menuTitle = reinterpret_cast<CartavalMenuTitleFn>(library.resolve("MenuTitle"));
    const auto menuFunction =
        reinterpret_cast<CartavalMenuFunctionFn>(library.resolve("MenuFunction"));
    if (!numberOfMenus || !menuText || !menuTitle || !menuFunction)
        return false;
    numberOfMenus_ = numberOfMenus;
    menuText_ = menuText;
    menuTitle_ = menuTitle;
    menuFunction_ = menuFunction;
    return true;
}

int PluginLibrary::NumberOfMenus() const {
    const int count = numberOfMenus_();
    return count < 0 ? 0 : count;
}

std::optional<QString> PluginLibrary::MenuTitle() const {
    return ReadText([this](char* buffer, int size) { return menuTitle_(buffer, size); });
}

std::optional<QString> PluginLibrary::MenuText(int index) const {
    return ReadText(
        [this, index](char* buffer, int size) { return menuText_(index, buffer, size); });
}

void PluginLibrary::MenuFunction(int index) const {
    menuFunction_(index);
}
