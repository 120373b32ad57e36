#pragma once
// Suggests the simulator's installation folder from the registry the simulator's installer
// filled in. Without a Windows registry we read the one Wine keeps for its prefix
// (system.reg, which holds HKEY_LOCAL_MACHINE) and map the Windows path it names into that
// prefix. The suggestion is only shown to the user, who may type or browse another folder;
// nothing checks that the folder exists or holds an installation.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

class InstallPathSuggestion {
public:
    // The simulator's key under HKEY_LOCAL_MACHINE (also looked up in the 32-bit view
    // "Software\Wow6432Node\...") and the value naming its folder.
    static constexpr std::string_view kKeyUnderSoftware = "Pellmark Games\\Axwing Raiders";
    static constexpr std::string_view kValueName = "Install Path";

    // $WINEPREFIX when set, else ~/.wine; empty when neither can be known.
    static std::filesystem::path DefaultWinePrefix();

    // The folder named by "Install Path" in `prefix`/system.reg, mapped into the prefix
    // ("C:\..." to drive_c, other drives through dosdevices) and ending with a separator;
    // empty when the file, the key or a string value is missing or the drive is not mapped.
    // The text is Windows-1252 like every path of the model, or the UTF-8 bytes on disk when
    // the code page cannot hold a character of it.
    static std::string FromWinePrefix(const std::filesystem::path& prefix);

    // FromWinePrefix(DefaultWinePrefix()), or empty.
    static std::string Read();

    // The value of `valueName` (case ignored) in the first of `keys` (case ignored) that holds
    // it as a string in the Wine registry file text `regText`; empty when none does.
    // Only string values ("..." or str(2):"...") count; Wine keeps strings that do not end
    // with a NUL in hex form, and those are refused as the registry read refuses them.
    // The value is UTF-8.
    static std::string FindStringValue(std::string_view regText,
                                       std::initializer_list<std::string_view> keys,
                                       std::string_view valueName);

    // Maps an absolute Windows path (UTF-8) into `prefix`; the result is UTF-8, empty when
    // the path cannot be mapped.
    static std::string MapWindowsPath(const std::filesystem::path& prefix,
                                      std::string_view windowsPath);
};
