/*
 * Checks that the string table returns its Windows-1252 bytes unchanged and an empty string for an
 * unknown id, and that FormatText fills only %s, %i and %d in order and turns %% into %.
 */
#include "ids/stringids.h"
#include "text/stringtable.h"

#include <gtest/gtest.h>

TEST(StringTable, HoldsWindows1252Bytes) {
    EXPECT_EQ(text::LoadString(StringId::UntitledMission), "Nouvelle Mission");
    EXPECT_EQ(text::LoadString(StringId::ClientFlightNeeded), "Veuillez sp\xE9"
                                                              "cifier la mission cliente.");
    EXPECT_EQ(text::LoadString(999999), "");
}

TEST(StringTable, FormatsOnlyWhatItUnderstands) {
    EXPECT_EQ(text::FormatText("a %s b %s", {"1", "2"}), "a 1 b 2");
    EXPECT_EQ(text::FormatText("%s %s", {"only"}), "only ");
    EXPECT_EQ(text::FormatText("100%% %n %x %", {}), "100% %n %x %");
    EXPECT_EQ(text::FormatText("%i-%d", {"3", "4"}), "3-4");
}
