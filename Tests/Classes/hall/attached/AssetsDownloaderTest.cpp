/*
 * Runs the downloader against a loopback HTTP server and a temporary folder, then checks both the
 * error code it reports and what is left on disk. The fixture's download() starts one task, drives
 * the HTTP requests until the success or the error callback has ended it, and returns what the
 * callbacks noted; entries() then shows whether anything was left beside the result. Replies and
 * files already in place must be set up before download() is called, because the request goes out
 * inside it. The last test checks the path helpers without a transfer.
 */
#include <gmock/gmock.h>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "Tests/Classes/hall/attached/Zips.h"
#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/TemporaryFolder.h"
#include "hall/attached/AssetsDownloader.h"

namespace {

using testing::ElementsAre;

// The single top folder matches the package folder that download() sets, and the default digest is
// computed from these very bytes.
const std::string Package = zipOf({{"game/", ""}, {"game/version.manifest", R"({"version": "2"})"}});

struct Outcome {
  bool ended = false;
  // A task that never ended would also leave -1 here, so download() checks `ended` before it
  // returns.
  int error = -1;  // -1 for success.
  std::vector<double> received;
};

class AssetsDownloaderTest : public testing::Test {
 protected:
  AssetsDownloaderTest() {
    engine::log::setObserver([this](engine::log::Level, const std::string& line) { logged += line + "\n"; });
  }
  // The observer captures this fixture, so it must be taken off before the fixture is gone.
  ~AssetsDownloaderTest() override { engine::log::setObserver(nullptr); }

  // Downloads into the folder, with the digest of `Package` unless told otherwise, and waits for the result.
  Outcome download(const std::string& url, const std::string& file, const std::string& digest = "",
                   const std::function<void(AssetsDownloader*)>& meanwhile = nullptr) {
    // The callbacks hold this by reference, so the function must not return before one of them has
    // ended the task.
    Outcome outcome;
    engine::RefPtr<AssetsDownloader> task = AssetsDownloader::create();
    task->setTag(7);
    task->setPackageFolder("game");
    // A test that serves other bytes must pass their digest, or the download fails on the digest
    // before it reaches what the test is about.
    task->setExpectedDigest(digest.empty() ? engine::sha256Hex(Package) : digest);
    task->setProgressCallback([&](double, double received, int tag, AssetsDownloader*) {
      EXPECT_EQ(tag, 7);
      outcome.received.push_back(received);
    });
    task->setSuccessCallback([&](int, AssetsDownloader*) { outcome.ended = true; });
    task->setErrorCallback([&](int code, int, AssetsDownloader*) {
      outcome.ended = true;
      outcome.error = code;
    });
    task->downloadAsync(url, folder.path() + file, "");
    // Runs after the start and before the wait, so it can act on a transfer that is still under
    // way.
    if (meanwhile) meanwhile(task);
    EXPECT_TRUE(finishHttpRequestsUntil([&] { return outcome.ended; }));
    EXPECT_TRUE(task->isStopped());
    return outcome;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename());
    // The directory iterator gives no fixed order, so the names are sorted to compare with a list.
    // Only the top level is read.
    std::sort(names.begin(), names.end());
    return names;
  }

  LoopbackHttpServer server;
  TemporaryFolder folder;
  std::string logged;
};

TEST_F(AssetsDownloaderTest, AListedPackageReplacesTheGamesFolderWhole) {
  engine::files::makeFolder(folder.path() + "game");
  engine::files::write(folder.path() + "game/old.lua", "old");
  server.reply("/p.zip", Package);
  const Outcome outcome = download(server.url("/p.zip"), "abc.zip");
  EXPECT_EQ(outcome.error, -1);
  ASSERT_FALSE(outcome.received.empty());
  EXPECT_EQ(outcome.received.back(), static_cast<double>(Package.size()));
  // Neither abc.zip nor a working file may stay beside the folder; old.lua gone shows that the
  // folder was replaced, not merged.
  EXPECT_THAT(entries(), ElementsAre("game"));
  EXPECT_EQ(engine::files::read(folder.path() + "game/version.manifest"), R"({"version": "2"})");
  EXPECT_FALSE(engine::files::exists(folder.path() + "game/old.lua"));
}

TEST_F(AssetsDownloaderTest, AFileOfAnotherKindIsStoredAsItCame) {
  server.reply("/picture.PNG", "bytes");
  // "bytes" is no zip, so any attempt to unpack it would end in an error. The folder res does not
  // exist yet and has to be made on the way.
  EXPECT_EQ(download(server.url("/picture.PNG"), "res/a.ZIP", engine::sha256Hex("bytes")).error, -1);
  EXPECT_EQ(engine::files::read(folder.path() + "res/a.ZIP"), "bytes");
}

TEST_F(AssetsDownloaderTest, FailuresLeaveTheInstalledGameAndNoLeftovers) {
  engine::files::makeFolder(folder.path() + "game");
  engine::files::write(folder.path() + "game/version.manifest", "installed");
  const std::string besides = zipOf({{"game/", ""}, {"game/a.lua", "x"}, {"other.lua", "y"}});
  // The name begins with the package folder but resolves to one level above the folder it is
  // unpacked in, which is why the test ends by looking for evil.lua up there.
  const std::string climbing = zipOf({{"game/../../evil.lua", "x"}});
  struct Case {
    const char* name;
    std::string url;
    std::string digest;
    int error;
  };
  server.reply("/besides.zip", besides);
  server.reply("/climbing.zip", climbing);
  server.reply("/garbage.zip", "this is not a zip");
  server.reply("/p.zip", Package);
  server.reply("/moved.zip", LoopbackHttpServer::Reply("", 304));
  // Only a package that matches its digest gets as far as unpacking. The UNPACK_FAILED cases
  // therefore bring the digest of their own bytes, while a wrong digest counts as a failed
  // transfer. An empty digest here stands for that of `Package`.
  const Case cases[] = {
      {"missing", server.url("/none.zip"), "", AssetsDownloader::TRANSFER_FAILED},
      {"not modified", server.url("/moved.zip"), "", AssetsDownloader::TRANSFER_FAILED},
      {"another digest", server.url("/p.zip"), std::string(64, '0'), AssetsDownloader::TRANSFER_FAILED},
      {"more than its folder", server.url("/besides.zip"), engine::sha256Hex(besides), AssetsDownloader::UNPACK_FAILED},
      {"leaving its folder", server.url("/climbing.zip"), engine::sha256Hex(climbing), AssetsDownloader::UNPACK_FAILED},
      {"not a zip", server.url("/garbage.zip"), engine::sha256Hex("this is not a zip"),
       AssetsDownloader::UNPACK_FAILED},
      {"no url", "", "", AssetsDownloader::TRANSFER_FAILED},
      {"no extension", server.url("/package"), "", AssetsDownloader::TRANSFER_FAILED},
      {"not http", "file:///etc/passwd.zip", "", AssetsDownloader::TRANSFER_FAILED},
  };
  // The cases share one folder, so the installed manifest has to outlive each failure in turn.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(download(test.url, "abc.zip", test.digest).error, test.error);
    EXPECT_THAT(entries(), ElementsAre("game"));
    EXPECT_EQ(engine::files::read(folder.path() + "game/version.manifest"), "installed");
  }
  EXPECT_FALSE(engine::files::exists(folder.path() + "../evil.lua"));
}

TEST_F(AssetsDownloaderTest, AFileThatCannotBeWrittenFails) {
  engine::files::write(folder.path() + "res", "a file where a folder should be");
  server.reply("/a.png", "bytes");
  EXPECT_EQ(download(server.url("/a.png"), "res/a.png", engine::sha256Hex("bytes")).error,
            AssetsDownloader::TRANSFER_FAILED);
}

TEST_F(AssetsDownloaderTest, AStoppedTransferFails) {
  // The reply is held back before the download starts, so the stop is sure to come while the
  // request is open; the release then lets the transfer run to its end.
  server.hold("/p.zip");
  server.reply("/p.zip", Package);
  const Outcome outcome = download(server.url("/p.zip"), "abc.zip", "", [this](AssetsDownloader* task) {
    ASSERT_TRUE(server.waitForRequests(1));
    task->setStop(true);
    server.release("/p.zip");
  });
  EXPECT_EQ(outcome.error, AssetsDownloader::TRANSFER_FAILED);
  EXPECT_TRUE(entries().empty());
}

// An extension counts only after the last slash: the dot in "a.b/c" belongs to a folder, so the
// result is empty. basename cuts at the last slash or backslash and keeps what comes before it, so
// "a/b/" gives "a/b".
TEST(AssetsDownloaderPaths, SplitLikeTheOwnersExpect) {
  EXPECT_EQ(AssetsDownloader::getExtension("a/b.zip"), ".zip");
  EXPECT_EQ(AssetsDownloader::getExtension("a.b/c"), "");
  EXPECT_EQ(AssetsDownloader::getExtension("a.tar.gz"), ".gz");
  EXPECT_EQ(AssetsDownloader::basename("a/b/"), "a/b");
  EXPECT_EQ(AssetsDownloader::basename("a\\b"), "a");
  EXPECT_EQ(AssetsDownloader::basename("plain"), "plain");
}

}  // namespace
