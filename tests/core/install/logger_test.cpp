/*
 * Tests the log writer. Each Log call appends its text plus CR LF and reaches the file at once,
 * Open empties any earlier file and creates missing folders, and Log writes nothing unless Open
 * succeeded.
 */
#include "install/logger.h"
#include "io/fileio.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

std::string Contents(const std::filesystem::path& p) {
    return io::ReadWholeFile(p).bytes;
}

} // namespace

TEST(Logger, LinesEndWithCrLfAndNothingIsAdded) {
    TempDir dir;
    const auto path = dir.Path() / "log.txt";
    {
        CLogger log;
        log.SetFileName(path);
        ASSERT_TRUE(log.Open());
        log.Log("Nouveau Ground Unit : T-72");
        log.Log("\tROLE : TANK");
        // CR LF is appended even to text that already ends with one, and to empty text, so this
        // call and the next each add a blank line.
        log.Log("already ended\r\n");
        log.Log("");
        // Each line is in the file at once, before the logger goes away.
        EXPECT_EQ(Contents(path), "Nouveau Ground Unit : T-72\r\n\tROLE : TANK\r\nalready "
                                  "ended\r\n\r\n\r\n");
    }
    EXPECT_EQ(Contents(path), "Nouveau Ground Unit : T-72\r\n\tROLE : TANK\r\nalready "
                              "ended\r\n\r\n\r\n");
}

TEST(Logger, EveryOpenStartsANewFile) {
    TempDir dir;
    // The older file's contents are discarded, not appended to, and the second Open likewise
    // discards the first scan.
    const auto path = dir.Write("log.txt", "an older scan\r\n");
    for (const char* line : {"first scan", "second scan"}) {
        CLogger log;
        log.SetFileName(path);
        ASSERT_TRUE(log.Open());
        log.Log(line);
    }
    EXPECT_EQ(Contents(path), "second scan\r\n");
}

TEST(Logger, CreatesAMissingFolder) {
    TempDir dir;
    const auto path = dir.Path() / "new" / "folder" / "log.txt";
    CLogger log;
    log.SetFileName(path);
    ASSERT_TRUE(log.Open());
    log.Log("x");
    log.Close();
    EXPECT_EQ(Contents(path), "x\r\n");
}

TEST(Logger, WithoutAnOpenFileLinesAreIgnored) {
    TempDir dir;
    CLogger unnamed;
    EXPECT_FALSE(unnamed.Open());
    unnamed.Log("lost");

    // A name that cannot be created: a regular file stands where the folder should be.
    dir.Write("blocker", "file");
    CLogger blocked;
    blocked.SetFileName(dir.Path() / "blocker" / "log.txt");
    // A regular file stands where the folder should be, so Open fails and leaves the logger
    // closed.
    EXPECT_FALSE(blocked.Open());
    EXPECT_FALSE(blocked.IsOpen());
    blocked.Log("lost");

    // Named but not opened: nothing is written.
    CLogger notOpened;
    notOpened.SetFileName(dir.Path() / "log.txt");
    notOpened.Log("lost");
    // Naming a file creates nothing; only Open does.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "log.txt"));
}
