/*
 * Checks that stored preferences survive reopening, a killed process, damaged files and a full
 * disk. Each test has a temporary folder of its own and works on the one global store, which is
 * open for one folder at a time. Changes collect in memory and reach the write-ahead log at the
 * end of a frame or on an explicit commit, so the tests run frames or reopen the store before they
 * look at the result.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct PrefsTest : testing::Test {
    // Closing first makes the reads that follow come from the files and not from values still in
    // memory.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(folder.Path());
    }
    TempDir folder;
};

TEST_F(PrefsTest, KeysKeepTheirTypeAndTheDeviceIdOutlivesAWipe) {
    Prefs::Open(folder.Path());
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the id it refers to is read again after a reopen
    const std::string device = Prefs::DeviceId();
    Prefs::SetInt("number", -7);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("number"), -7);
    // A key read as the other type gives the caller's fallback, with no conversion: the text "12"
    // read as a number yields 3.
    EXPECT_EQ(Prefs::GetString("number", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
    EXPECT_TRUE(Prefs::HasKey("empty"));

    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("number"));
    EXPECT_EQ(Prefs::DeviceId(), device);
}

TEST_F(PrefsTest, AKillKeepsWholeFramesOnly) {
    const auto playAndDie = [this] {
        Prefs::Open(folder.Path());
        Prefs::SetInt("gold", 90);
        Prefs::SetInt("goods", 1);
        RunFrames(1);
        // No frame ends after this change, so it must be lost, while the 90 and the 1 set before
        // the frame are kept together. SIGKILL cannot be caught, so no cleanup gets a chance to
        // save it.
        Prefs::SetInt("gold", 80);
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, which leaves the store of this process closed until the
    // next line.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    Prefs::Open(folder.Path());
    EXPECT_EQ(Prefs::GetInt("gold"), 90);
    EXPECT_EQ(Prefs::GetInt("goods"), 1);
}

TEST_F(PrefsTest, AFrameWithoutChangesTouchesNoFile) {
    Prefs::Open(folder.Path());
    Prefs::SetInt("gold", 1);
    RunFrames(1);
    const auto logged = std::filesystem::file_size(folder / "save.db-wal");
    // Setting the value a key already has must not add to the log.
    Prefs::SetInt("gold", 1);
    RunFrames(3);
    EXPECT_EQ(std::filesystem::file_size(folder / "save.db-wal"), logged);
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const char* rubbish : {"the first damage", "the second damage"}) {
        Prefs::Close();
        Files::Write(folder / "save.db", rubbish);
        Prefs::Open(folder.Path());
    }
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(Files::Read(folder / "save.db.damaged-1"), "the first damage");
    EXPECT_EQ(Files::Read(folder / "save.db.damaged-2"), "the second damage");
    Prefs::SetInt("gold", 5);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(PrefsTest, ACommitThatFindsTheDiskFullIsReportedAndTriedAgain) {
    Clock::Simulate({});
    Prefs::Open(folder.Path());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // With the soft limit at the log's present size, the next append fails. The hard limit stays
    // as it was, so that the soft one can be raised again.
    const rlimit full{std::filesystem::file_size(folder / "save.db-wal"), limit.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("gold", 5);
    EXPECT_FALSE(Prefs::Commit());
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(Log::ErrorCount(), 1);

    Clock::Advance(3);
    // The value is not set again, so the failed commit must have kept it as pending.
    EXPECT_TRUE(Prefs::Commit());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(PrefsTest, ADeviceIdThatCannotBeReadIsNotReplaced) {
    // Reading this file gives nothing. An id written by replacing the file would turn the link
    // into a regular file, which the last check would notice.
    std::filesystem::create_symlink("/dev/null", folder / "device-id");
    EXPECT_THAT([this] { Prefs::Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("device-id")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "device-id"));
}

TEST_F(PrefsTest, AFolderThatIsTakenOrUnwritableIsRefused) {
    Prefs::Open(folder.Path());
    EXPECT_THAT([this] { Prefs::Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
    // save.db is a regular file, so no folder can be made below it.
    EXPECT_THAT([this] { Prefs::Open(folder / "save.db/below"); },
                ThrowsMessage<Files::WriteError>(HasSubstr("cannot make the data folder")));
}

}  // namespace
}  // namespace bellhop
