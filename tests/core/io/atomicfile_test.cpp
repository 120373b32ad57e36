// Saves keep what the file was: its permission bits, the link that leads to it, a name as long
// as the system allows, and the system's reason when they fail.
#include "io/atomicfile.h"
#include "io/fileio.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// The names in a folder, so that a test can see that no temporary file was left behind.
size_t EntryCount(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(AtomicFile, ReplacedFileKeepsItsPermissionBits) {
    TempDir dir;
    const fs::path file = dir.Write("private.msn", "old");
    const fs::perms modes[] = {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_all | fs::perms::group_read,
                               fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::others_read};
    for (const fs::perms mode : modes) {
        fs::permissions(file, mode, fs::perm_options::replace);
        ASSERT_EQ(io::WriteFileAtomic(file, "new"), "");
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(Slurp(file), "new");
    }
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(AtomicFile, SymbolicLinksAreWrittenThroughToTheirTarget) {
    TempDir dir;
    const fs::path target = dir.Write("real/mission.msn", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    fs::create_directory(dir.Path() / "links");
    const fs::path relative = dir.Path() / "links" / "relative.msn";
    fs::create_symlink("../real/mission.msn", relative);
    const fs::path chained = dir.Path() / "chained.msn";
    fs::create_symlink(relative, chained);

    ASSERT_EQ(io::WriteFileAtomic(chained, "through two links"), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(chained)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(relative)));
    EXPECT_EQ(Slurp(target), "through two links");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntryCount(dir.Path() / "real"), 1u);
    EXPECT_EQ(EntryCount(dir.Path() / "links"), 1u);

    // A link to a file not yet there creates it where the link points.
    const fs::path dangling = dir.Path() / "dangling.msn";
    fs::create_symlink("real/new.msn", dangling);
    ASSERT_EQ(io::WriteFileAtomic(dangling, "created"), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_EQ(Slurp(dir.Path() / "real" / "new.msn"), "created");

    // A loop of links is refused with a message, and nothing is written.
    fs::create_symlink("loop-b", dir.Path() / "loop-a");
    fs::create_symlink("loop-a", dir.Path() / "loop-b");
    EXPECT_NE(io::WriteFileAtomic(dir.Path() / "loop-a", "x"), "");
}

// The temporary name does not grow with the destination's: a name that fits, fits.
TEST(AtomicFile, LongestNamesStillSave) {
    TempDir dir;
    for (const size_t length : {240u, 255u}) {
        const fs::path file = dir.Path() / (std::string(length - 4, 'n') + ".msn");
        ASSERT_EQ(io::WriteFileAtomic(file, "first"), "") << length;
        ASSERT_EQ(io::WriteFileAtomic(file, "second"), "") << length;
        EXPECT_EQ(Slurp(file), "second");
    }
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

TEST(AtomicFile, FailuresGiveTheSystemsReasonAndLeaveNothingBehind) {
    TempDir dir;
    // No such folder: the temporary file cannot be created.
    const std::string missing = io::WriteFileAtomic(dir.Path() / "absent" / "m.msn", "x");
    EXPECT_NE(missing.find(std::strerror(ENOENT)), std::string::npos) << missing;
    // A folder in the way.
    fs::create_directory(dir.Path() / "folder.msn");
    EXPECT_NE(io::WriteFileAtomic(dir.Path() / "folder.msn", "x").find("dossier"),
              std::string::npos);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);

    // A full device, reached through a link: written in place (a device is never replaced),
    // and the write fails with the device's own reason.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const fs::path full = dir.Path() / "full.msn";
    fs::create_symlink("/dev/full", full);
    const std::string error = io::WriteFileAtomic(full, std::string(1 << 16, 'x'));
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

// Written in pieces, as archive members are: nothing is in place until Commit, and an object
// dropped before it leaves the old file as it was.
TEST(AtomicFile, PiecesAreInPlaceOnlyAfterCommit) {
    TempDir dir;
    const fs::path file = dir.Write("member.bin", "old");
    {
        io::AtomicFile out(file);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(out.Write("abc"));
        EXPECT_EQ(Slurp(file), "old");
    }
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
    io::AtomicFile out(file);
    ASSERT_TRUE(out.Open());
    ASSERT_TRUE(out.Write("abc"));
    ASSERT_TRUE(out.Write("def"));
    ASSERT_TRUE(out.Commit());
    EXPECT_EQ(Slurp(file), "abcdef");
}

// A file of tens of megabytes lands in memory asked for in large pages; the hint must leave
// every byte as read, and a room made for more keeps what the buffer already held.
TEST(AtomicFile, LargeFilesReadBackWhole) {
    TempDir dir;
    std::string bytes(20u << 20, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    const fs::path file = dir.Path() / "large.msn";
    ASSERT_EQ(io::WriteFileAtomic(file, bytes), "");
    const io::ReadResult read = io::ReadWholeFile(file);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.bytes == bytes);

    std::string grown = bytes.substr(0, 3u << 20);
    io::ReserveText(grown, 40u << 20);
    EXPECT_GE(grown.capacity(), 40u << 20);
    grown.append(bytes, 3u << 20);
    EXPECT_TRUE(grown == bytes);
}
