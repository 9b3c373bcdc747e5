/*
 * Checks how reading, appending, unpacking and settings behave when the data is cut, too large,
 * unreadable or no ordinary file. Files and Gzip refuse with a FileError, while Settings logs a
 * problem and answers with the caller's default. Paths follow the current data directory, so a
 * test that moves it also changes which settings file is read, and has to move it back to see the
 * first one again.
 */
#include "core/core_test.h"
#include "platform/crypto.h"
#include "platform/gzip.h"
#include "platform/settings.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace wf {
namespace {

using FilesTest = CoreTest;

TEST_F(FilesTest, WhatIsNoOrdinaryFileIsRefusedWithoutWaiting) {
    // Opening a pipe that has no writer normally blocks a reader, so a missing check would hang
    // the test here instead of failing it.
    ASSERT_EQ(mkfifo(Files::DataPath("pipe").c_str(), 0600), 0);
    Files::WriteAtomic(Files::DataPath("folder/file"), "12345");
    EXPECT_THROW(Files::Read(Files::DataPath("pipe")), FileError);
    EXPECT_THROW(Files::Read(Files::DataPath("folder")), FileError);
    // The file has five bytes and the limit is four.
    EXPECT_THROW(Files::Read(Files::DataPath("folder/file"), 4), FileError);
}

TEST_F(FilesTest, GzipRefusesCutStreamsAndBombs) {
    const std::string plain(100'000, 'a');
    const std::string packed = Gzip::Compress(plain);
    EXPECT_TRUE(Gzip::IsCompressed(packed));
    EXPECT_EQ(Gzip::Decompress(packed), plain);
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1)), FileError);
    // The packed text is small, so the limit has to apply to the unpacked size: 100,000 bytes
    // against 50,000 allowed.
    EXPECT_THROW(Gzip::Decompress(packed, 50'000), FileError);
}

TEST_F(FilesTest, Md5MatchesThePublishedDigest) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FilesTest, SettingsLastOnceSavedAndABrokenFileIsSetAside) {
    const std::string home = Files::DataDir();
    Settings::SetInt("Sound", 0);
    Settings::SetString("Campaign", "Organic");
    Settings::Save();

    Files::SetDataDir(Files::DataPath("other"));
    // So many nested brackets could exhaust the stack of a parser that recurses for each one.
    Files::WriteAtomic(Files::DataPath("settings.json"), std::string(100'000, '['));
    EXPECT_EQ(Settings::GetInt("Sound", 1), 1);
    EXPECT_EQ(Log::TakeProblems().size(), 1u);
    EXPECT_THAT(Files::List(Files::DataDir()), testing::ElementsAre("settings.json.unreadable"));

    Files::SetDataDir(home);
    EXPECT_EQ(Settings::GetInt("Sound", 1), 0);
    EXPECT_EQ(Settings::GetString("Campaign"), "Organic");
    // The key exists but holds text, so the number asked for falls back to the default 7.
    EXPECT_EQ(Settings::GetInt("Campaign", 7), 7);
}

TEST_F(FilesTest, AnAppendThatDoesNotFitLeavesNoPieceOfItself) {
    const std::string log = Files::DataPath("log.jsonl");
    Files::Append(log, "{\"first\": 1}\n");
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // The default action of this signal ends the process. Ignored, it lets the write fail with an
    // error that Append can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The first line takes 13 bytes and the second 14. At a limit of 20, seven bytes of the second
    // fit before the write fails, and those must be gone again afterwards. The hard limit stays as
    // it was, so the soft one can be raised again.
    const rlimit nearlyFull{20, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::Append(log, "{\"second\": 2}\n"), FileError);
    setrlimit(RLIMIT_FSIZE, &room);
    Files::Append(log, "{\"third\": 3}\n");
    EXPECT_EQ(Files::Read(log), "{\"first\": 1}\n{\"third\": 3}\n");
}

} // namespace
} // namespace wf
