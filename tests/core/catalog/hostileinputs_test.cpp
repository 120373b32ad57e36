// Small hostile installation files: each reader's result, and what reading it cost, counted
// through the reader's own results (sections, bodies, areas, targets, blocks), stay within a
// stated multiple of the input.
#include "config/axw1config.h"
#include "install/catfile.h"
#include "catalog/flightlistcatalog.h"
#include "install/inifile.h"
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "catwriter.h"
#include "ids/stringids.h"
#include "io/fileio.h"
#include "msntext.h"
#include "recordingprompter.h"
#include "tempdir.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "text/readbudget.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

CIniFile Ini(std::string text) {
    CIniFile ini;
    ini.SetText(std::move(text));
    return ini;
}

std::string Repeat(std::string_view piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

size_t BodyBytes(const std::vector<CIniFile::Section>& sections) {
    size_t bytes = 0;
    for (const auto& s : sections)
        bytes += s.name.size() + s.body.size();
    return bytes;
}

class MapTargetTypes final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view category) const override {
        const auto it = values.find(text::ToUpper(category));
        return it == values.end() ? 0 : it->second;
    }
    void SetTargetTypeValue(std::string_view category, int value) override {
        values[text::ToUpper(category)] = value;
    }
    std::unordered_map<std::string, int> values;
};

// A theater "H" of three loose files.
struct HostileTheater {
    explicit HostileTheater(const std::string& types, const std::string& targets) {
        dir.Write("Terrain/H/H.ini", IniSection("Terrain", {"TargetFile=H_Targets.ini"}));
        dir.Write("Terrain/H/H_types.INI", types);
        dir.Write("Terrain/H/H_Targets.ini", targets);
        theater.SetName("H");
        loaded = theater.Load(dir.Path().string(), options, prompter);
    }
    TempDir dir;
    MapTargetTypes options;
    RecordingPrompter prompter;
    CTheater theater;
    bool loaded = false;
};

} // namespace

// N times CR LF "[" and one "]": every header but the last reaches the next one before any
// "]", so none has a name; listing costs one pass, and the names never hold more than the text.
TEST(HostileIni, HeadersWithoutTheirBracketListNothing) {
    const std::string text = Repeat("\r\n[", 4000) + "]";
    const CIniFile ini = Ini(text);
    EXPECT_EQ(ini.GetSectionNames(), "");
    EXPECT_TRUE(ini.GetSections().empty());

    // Well-formed headers around them are still listed, and names stay inside their line.
    const CIniFile mixed = Ini("[A]\r\nk=1\r\n[B\r\n[C]\r\nk=2" + Repeat("\r\n[", 100) + "]");
    EXPECT_EQ(mixed.GetSectionNames(), "A\nC\n");
    EXPECT_LE(mixed.GetSectionNames().size(), mixed.Text().size());
}

// One squadron with a long value and thousands of copies of its header: every copy reads the
// first body again, so the list stops before the bodies read pass 4 x the text + 1 MiB.
TEST(HostileIni, CopiedHeadersStopBeforeTheyCostTooMuch) {
    const std::string first = "[Squadron001]\r\nName=" + std::string(100000, 'x') + "\r\n";
    const std::string text = first + Repeat("\r\n[Squadron001]", 20000) + "\r\n";
    const CIniFile ini = Ini(text);
    const auto sections = ini.GetSections();
    EXPECT_LT(sections.size(), 20001u);
    EXPECT_GT(sections.size(), 10u);
    EXPECT_LE(BodyBytes(sections), 4 * text.size() + CIniFile::kSectionBudgetSlack);

    // Through the catalog: as many squadrons as sections read, each with the first's name.
    TempDir dir;
    dir.Write("PilotData/SquadronList.ini", text);
    CFlightListCatalog lists;
    lists.LoadSquadrons(dir.Path().string());
    ASSERT_EQ(lists.GetSquadrons().size(), sections.size());
    EXPECT_EQ(lists.GetSquadrons().back().name.size(), 100000u);
}

// The one-pass lookup gives each listed section the body GetSection gives it.
TEST(HostileIni, ListedSectionsAgreeWithOneByOneLookup) {
    const CIniFile ini =
        Ini("x [B]\r\nearly\r\n" + IniSection("A", {"k=1", "v=[w]"}) + IniSection("B", {"b=2"}) +
            IniSection("A", {"k=again"}) + "[]\r\n" + IniSection("Last", {"z=9"}));
    const auto sections = ini.GetSections();
    ASSERT_EQ(sections.size(), 4u);
    const char* names[] = {"A", "B", "A", "Last"};
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].name, names[i]);
        EXPECT_EQ(sections[i].body, ini.GetSection(names[i]));
    }
    EXPECT_EQ(sections[1].body, "\r\nearly\r\n"); // "[B]" first stands in the middle of a line
    EXPECT_EQ(ini.ValueIn(sections[2].body, "k"), "1");
}

// One area of many targets and hundreds of copies of its header: the copies stop once the
// bodies and the areas and targets made (at their size) pass the budget; message 5904 says so
// and the theater still loads.
TEST(HostileTheaterFiles, CopiedAreaHeadersStopAtTheBudget) {
    std::string area = "[TargetArea001]\r\nName=Big\r\n";
    for (int i = 1; i <= 5000; ++i)
        area += "Target[" + text::FormatPadded(i, 3) + "].Type=T\r\n";
    const std::string targets = area + Repeat("\r\n[TargetArea001]", 200) + "\r\n";
    HostileTheater t(IniSection("TargetType001", {"Name=T", "TargetType=TOWER"}), targets);
    ASSERT_TRUE(t.loaded);
    const auto& areas = t.theater.GetTargetAreas();
    ASSERT_GE(areas.size(), 1u);
    EXPECT_LT(areas.size(), 201u);
    size_t made = 0;
    for (const auto& a : areas) {
        EXPECT_EQ(a->targets.size(), 5000u);
        made += a->targets.size() * sizeof(CTarget) + sizeof(CTargetArea);
    }
    // Within the budget, give or take the one area read last.
    const size_t oneArea = made / areas.size();
    EXPECT_LE(made, ReadBudget(targets.size()).Limit() + oneArea);
    ASSERT_EQ(t.prompter.shown.size(), 1u);
    EXPECT_EQ(t.prompter.shown[0].id, StringId::TheaterRepeatedSections);
    EXPECT_NE(t.prompter.shown[0].text.find("H r\xE9p\xE8tent"), std::string::npos);
    EXPECT_NE(t.prompter.shown[0].text.find("[TargetArea001]"), std::string::npos);

    // A few copies of a small area read as before: every copy is an area, and nothing is said.
    HostileTheater few(IniSection("TargetType001", {"Name=T", "TargetType=TOWER"}),
                       area.substr(0, area.find("Target[011]")) + Repeat("\r\n[TargetArea001]", 3) +
                           "\r\n");
    EXPECT_EQ(few.theater.GetTargetAreas().size(), 4u);
    EXPECT_TRUE(few.prompter.shown.empty());
}

// Thousands of distinct categories all reach the options, each once, and are found again
// without regard to case.
TEST(HostileTheaterFiles, ManyCategoriesAreRegisteredThroughTheIndex) {
    TempDir app;
    CAXW1Config config(app.Path());
    std::string types;
    for (int i = 0; i < 20000; ++i)
        types += IniSection("TargetType" + std::to_string(i),
                            {"Name=T" + std::to_string(i), "TargetType=cat_" + std::to_string(i)});
    TempDir dir;
    dir.Write("Terrain/H/H.ini", IniSection("Terrain", {"TargetFile=H_Targets.ini"}));
    dir.Write("Terrain/H/H_types.INI", types);
    dir.Write("Terrain/H/H_Targets.ini", "[TargetArea001]\r\nTarget[001].Type=T7\r\n");
    CTheater theater;
    theater.SetName("H");
    RecordingPrompter prompter;
    ASSERT_TRUE(theater.Load(dir.Path().string(), config, prompter));
    EXPECT_EQ(config.GetCustomTargetTypes().size(), 20000u);
    config.SetTargetTypeValue("CAT_19999", 1);
    EXPECT_EQ(config.GetTargetTypeValue("Cat_19999"), 1);
    EXPECT_EQ(config.GetCustomTargetTypes().back().value, "1");
    EXPECT_EQ(theater.GetTargetAreas()[0]->targets[0]->category, "cat_7");
}

// A member larger than a block is copied block by block: memory holds one block whatever the
// member's size, and the copy is exact.
TEST(HostileArchives, ExtractionCopiesBlockByBlock) {
    TempDir dir;
    std::string big(3 * CCatFile::kCopyBlock + 123, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 + i / 4096);
    CatWriter().Add("small.txt", "abc").Add("BIG.BIN", big).WriteTo(dir.Path() / "a.cat");
    fs::create_directories(dir.Path() / "out");
    CCatFile cat;
    ASSERT_TRUE(cat.Open(dir.Path() / "a.cat"));
    ASSERT_TRUE(cat.ExtractToFolder("big.bin", dir.Path() / "out"));
    EXPECT_EQ(cat.BlocksCopied(), 4u);
    EXPECT_TRUE(Slurp(dir.Path() / "out" / "big.bin") == big);
    ASSERT_TRUE(cat.ExtractToFolder("small.txt", dir.Path() / "out"));
    EXPECT_EQ(cat.BlocksCopied(), 5u);
    EXPECT_EQ(Slurp(dir.Path() / "out" / "small.txt"), "abc");
}

// The options are read in one pass per line whatever the line holds, and a category that
// would not read back as written is kept out of the file, with a line in the log.
TEST(HostileOptions, LongLinesOfBracketsAndUnstorableCategories) {
    TempDir app;
    const std::string path = Repeat("[", 100000) + "x]" + Repeat(" ", 100000);
    app.Write("options.ini", Crlf({"[GeneralOptions]", "AXW1InstallPath=" + path,
                                   "UpdateAtStartUp=1", "", "[CustomTargetTypes]", "DEPOT [A]=0"}));
    CAXW1Config config(app.Path());
    EXPECT_EQ(config.GetInstallPath(), path);
    ASSERT_EQ(config.GetCustomTargetTypes().size(), 1u);

    config.SetTargetTypeValue("B=1", 1);
    config.SetTargetTypeValue("LINE\nBREAK", 1);
    config.SetTargetTypeValue("KEPT", 0);
    ASSERT_EQ(config.SaveOptions(), "");
    const std::string saved = Slurp(app.Path() / "options.ini");
    EXPECT_EQ(saved.substr(saved.find("[CustomTargetTypes]")), "[CustomTargetTypes]\r\nKEPT=0\r\n");
    const std::string log = Slurp(config.GetLogPath());
    EXPECT_NE(log.find("\"B=1\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"DEPOT [A]\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"LINE\nBREAK\""), std::string::npos) << log;

    // What was saved reads back and saves the same bytes.
    CAXW1Config again(app.Path());
    EXPECT_EQ(again.OptionsText(), saved);
}

// Random options, saved, read back and saved again, give the same bytes. Categories may hold
// anything; the language and the installation path are one line each.
TEST(HostileOptions, RandomOptionsRoundTrip) {
    std::mt19937 rng(11);
    const std::string line = "aZ09 _-.\\/:;,=[]\t\xE9";
    const std::string any = line + "\r\n\x01";
    const auto word = [&](size_t most, const std::string& alphabet) {
        std::string w;
        for (size_t n = rng() % (most + 1); n > 0; --n)
            w += alphabet[rng() % alphabet.size()];
        return w;
    };
    for (int round = 0; round < 40; ++round) {
        TempDir app;
        std::string first;
        {
            CAXW1Config config(app.Path());
            config.SetLanguage(word(8, line));
            config.SetInstallPath(word(12, line));
            config.SetTargetsIconSizePercent(static_cast<int>(rng() % 100) + 1);
            for (int i = 0; i < 10; ++i)
                config.SetTargetTypeValue(word(6, any), static_cast<int>(rng() % 3));
            ASSERT_EQ(config.SaveOptions(), "");
            first = Slurp(app.Path() / "options.ini");
        }
        CAXW1Config read(app.Path());
        ASSERT_EQ(read.SaveOptions(), "");
        EXPECT_EQ(Slurp(app.Path() / "options.ini"), first) << "round " << round;
    }
}
