/*
 * Runs the picture loaders, the file loader and the uploader against a loopback HTTP server, with
 * their caches in a temporary folder. A test sets the server's replies, starts a load and calls
 * finishHttpRequests to let the transfers end. It then compares three records: the events heard,
 * the paths the server was asked for, and the nodes or files left behind. The events tell whether
 * a load was reported, and the paths whether the network or the cache served it.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Sprite.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/StageFixture.h"
#include "Tests/support/TemporaryFolder.h"
#include "records/User.h"
#include "util/EventWrapper.h"
#include "web/FileLoader.h"
#include "web/ImageLoader.h"
#include "web/ImageUploader.h"
#include "web/WebImageDownloader.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// compressBound gives the largest size the packed text can take; compress then puts the real size
// into the same variable, and the rest of the buffer is cut off.
std::string deflated(const std::string& text) {
  uLongf size = compressBound(text.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
  return packed.substr(0, size);
}

}  // namespace

class Downloads : public StageFixture {
 protected:
  Downloads() {
    files::setWritableFolder(data.path());
    for (const char* name : {"A", "B", "C", "DONE", "FAILED"}) {
      // The name is joined with the event's text, so an event that carries an address is heard as
      // "DONE" plus that address, and one without as the bare name.
      listener.addEventListener(name, [this](Event* event) { heard.push_back(event->name() + event->asString()); });
    }
  }

  // The path of a new picture file.
  std::string picture(int width, int height) {
    // The file is named after the width alone, so a second picture of the same width replaces the
    // first.
    const std::string path = data.path() + std::to_string(width) + ".png";
    EXPECT_TRUE(Image(width, height, colors::Red).save(path));
    return path;
  }
  std::string pictureBytes() { return files::read(picture(200, 200)).value(); }
  Node* container() { return show(make<Node>()); }

  // Members are destroyed in reverse order, so the loaders and the listener go before the server,
  // and the folder goes last.
  TemporaryFolder data;
  LoopbackHttpServer server;
  EventWrapper listener;
  std::vector<std::string> heard;
  ImageLoader pictures;
  FileLoader fileLoader;
};

TEST_F(Downloads, OneDownloadServesAllWhoWaitAndThenTheCacheDoes) {
  server.reply("/face", pictureBytes());
  const std::string url = server.url("/face");
  Node* scaled = container();
  // The 10-pixel placeholder is there at once, before any reply. The size asked for is 100x50, but
  // the square picture of 200 keeps its shape: both scales are 100/200, not 50/200 for the height.
  pictures.loadImage(scaled, url, {0, 1}, picture(10, 10), "A", {100, 50});
  pictures.loadImage(container(), url, {}, "", "B");
  EXPECT_EQ(scaled->children().at(0)->size().width, 10);
  finishHttpRequests();

  ASSERT_EQ(scaled->childCount(), 1);
  const Node* shown = scaled->children()[0];
  EXPECT_THAT(std::tuple(shown->size().width, shown->scaleX(), shown->scaleY(), shown->anchor().y),
              FieldsAre(200, 0.5f, 0.5f, 1));
  // Nothing is awaited after this call, so "C" is heard before loadImage returns, straight from
  // the cache.
  pictures.loadImage(container(), url, {}, "", "C");
  EXPECT_THAT(heard, ElementsAre("A", "B", "C"));
  EXPECT_THAT(server.paths(), SizeIs(1));
  EXPECT_TRUE(files::exists(data.path() + "imgcache/" + md5Hex(url)));
  EXPECT_EQ(std::filesystem::status(data.path() + "imgcache").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Downloads, FivePicturesLoadAtOnceAndTheScriptsOnlyOne) {
  server.replyToOthers(pictureBytes());
  // Seven different addresses, as equal ones would share a download and hide the limit. Five are
  // under way and two wait for a free place.
  for (int i = 0; i < 7; ++i) pictures.loadImage(container(), server.url("/" + std::to_string(i)), {}, "", "A");
  EXPECT_EQ(http().pendingCount(), 5);
  finishHttpRequests();
  EXPECT_THAT(heard, SizeIs(7));

  WebImageDownloader scripts;
  Node* stretched = container();
  // These addresses were loaded above by the other loader, yet a request still goes out for them
  // here.
  scripts.loadImage(container(), server.url("/0"));
  scripts.loadImage(stretched, server.url("/1"), {}, "", {100, 50});
  EXPECT_EQ(http().pendingCount(), 1);
  finishHttpRequests();
  // This loader stretches to the size asked for: 50/200 in height, whatever the scale in width.
  EXPECT_EQ(stretched->children().at(0)->scaleY(), 0.25f);
}

TEST_F(Downloads, AFailingPictureIsTriedThreeTimesAndLeavesThePlaceholder) {
  server.reply("/face", "no picture");
  // The first try gets a good picture with status 500, which must fail for its status; the next
  // two get text that is no picture. That makes the three requests.
  server.replyOnce("/face", {pictureBytes(), 500});
  Node* node = container();
  pictures.loadImage(node, server.url("/face"), {}, picture(10, 10), "A");
  finishHttpRequests();
  EXPECT_THAT(server.paths(), SizeIs(3));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(node->children().at(0)->size().width, 10);

  server.replyOnce("/face", "no picture");
  // The second try succeeds, so a failure before it does not reach the listener.
  server.replyOnce("/face", pictureBytes());
  pictures.loadImage(node, server.url("/face"), {}, "", "A");
  finishHttpRequests();
  EXPECT_THAT(heard, ElementsAre("A"));

  Node* local = container();
  // The file exists and is a good picture, yet a file address is not loaded and the placeholder
  // stays.
  pictures.loadImage(local, "file://" + picture(200, 200), {}, picture(10, 10), "B");
  finishHttpRequests();
  EXPECT_THAT(heard, ElementsAre("A"));
  EXPECT_EQ(local->children().at(0)->size().width, 10);

  // A player without a picture keeps the placeholder, and the log does not call that an error.
  std::string logged;
  log::setObserver([&](log::Level, const std::string& line) { logged += line + "\n"; });
  Node* faceless = container();
  pictures.loadImage(faceless, "", {}, picture(10, 10), "C");
  // The observer writes to a local variable, so it has to be taken off before the test ends.
  log::setObserver(nullptr);
  EXPECT_EQ(faceless->children().at(0)->size().width, 10);
  EXPECT_THAT(logged, testing::AllOf(testing::HasSubstr("no address"), testing::Not(testing::HasSubstr("error"))));
  EXPECT_THAT(heard, ElementsAre("A"));
}

// A picture as large as the allowance lets through, shown small, reaches OpenGL no larger than the window shows it.
TEST_F(Downloads, ALargePictureShownSmallHoldsNoMoreThanItShows) {
  server.reply("/banner", files::read(picture(2048, 2048)).value());
  Node* small = container();
  pictures.loadImage(small, server.url("/banner"), {}, "", "A", {100, 100});
  finishHttpRequests();
  ASSERT_EQ(small->childCount(), 1);
  pixel(0, 0);
  const Size held = static_cast<Sprite*>(small->children()[0])->texture()->sizeInOpenGL();
  // Rules out passing merely because nothing has reached OpenGL yet.
  EXPECT_GT(held.width, 0);
  EXPECT_LE(held.width, 256);
  EXPECT_LE(held.height, 256);
}

// A picture, downloaded or from the cache, is readied for OpenGL as it comes, so that a page that turns into view with
// it later, as a carousel's next one, shows it in a frame that decodes nothing.
TEST_F(Downloads, APictureIsReadiedAsItComesRatherThanWhenItIsFirstShown) {
  server.reply("/page", pictureBytes());
  const std::string cachedUrl = server.url("/cached");
  ASSERT_TRUE(files::makeFolder(data.path() + "imgcache/"));
  // The cache names a picture by the MD5 of its address. The server has no reply set for this one,
  // so the picture can only come from this file.
  ASSERT_TRUE(files::write(data.path() + "imgcache/" + md5Hex(cachedUrl), files::read(picture(30, 20)).value()));
  stage().draw();
  for (const std::string& url : {server.url("/page"), cachedUrl}) {
    Node* page = container();
    // Hidden while it loads, the page is not drawn, so drawing cannot be what readies the picture.
    page->setVisible(false);
    pictures.loadImage(page, url, {}, "", "A");
    finishHttpRequests();
    step();
    page->setVisible(true);
    stage().draw();
    EXPECT_EQ(renderer().stats().decoded, 0) << url;
    EXPECT_FALSE(static_cast<Sprite*>(page->children().at(0))->texture()->sizeInOpenGL().isEmpty()) << url;
  }
  EXPECT_THAT(heard, ElementsAre("A", "A"));
}

// A head picture comes from any server: only a PNG or JPEG within the allowance is shown, and none is decoded on the
// frames' thread.
TEST_F(Downloads, AHostileHeadPictureLeavesThePlaceholder) {
  // One column wider than the 2048x2048 picture that is accepted at the end of the test.
  const std::string large = files::read(picture(2049, 2048)).value();
  for (const std::string& bytes :
       {hostile::svg(), hostile::jpegSignatureBefore(hostile::svg()), hostile::gif(), hostile::bmp(), hostile::webp(),
        hostile::jpeg(0xC9, 30000, 30000), hostile::jpegOfManyScans(2048, 58333), large}) {
    server.reply("/face", bytes);
    Node* node = container();
    pictures.loadImage(node, server.url("/face"), {}, picture(10, 10), "A");
    finishHttpRequests();
    EXPECT_THAT(heard, IsEmpty());
    ASSERT_EQ(node->childCount(), 1);
    EXPECT_EQ(node->children().at(0)->size().width, 10);
  }
  // The same address now brings a picture of exactly the largest size accepted, which also shows
  // that the refusals before it are not remembered.
  server.reply("/face", files::read(picture(2048, 2048)).value());
  Node* node = container();
  pictures.loadImage(node, server.url("/face"), {}, picture(10, 10), "A");
  finishHttpRequests();
  EXPECT_THAT(heard, ElementsAre("A"));
  EXPECT_EQ(node->children().at(0)->size().width, 2048);
}

// A cached picture that has been damaged on disk, cut short or overwritten, is fetched again instead of hiding the
// placeholder for good.
TEST_F(Downloads, ADamagedCachedPictureIsFetchedAgain) {
  server.reply("/face", pictureBytes());
  const std::string url = server.url("/face");
  const std::string cached = data.path() + "imgcache/" + md5Hex(url);
  ASSERT_TRUE(files::makeFolder(data.path() + "imgcache/"));
  // Forty bytes are kept, so the file exists under the right name but cannot be a whole picture.
  // The one request counted below proves that it was not taken as good.
  ASSERT_TRUE(files::write(cached, pictureBytes().substr(0, 40)));
  Node* node = container();
  pictures.loadImage(node, url, {}, picture(10, 10), "A");
  finishHttpRequests();
  EXPECT_THAT(server.paths(), SizeIs(1));
  EXPECT_THAT(heard, ElementsAre("A"));
  ASSERT_EQ(node->childCount(), 1);
  EXPECT_EQ(node->children()[0]->size().width, 200);
}

TEST_F(Downloads, AContainerIsHeldWhileItWaitsUntilTheLoaderIsCleared) {
  server.reply("/face", pictureBytes());
  const RefPtr<Node> node = makeOwned<Node>();
  pictures.loadImage(node, server.url("/face"), {}, "", "A");
  // One reference is the test's and one the loader's, which keeps the container alive until its
  // picture comes.
  EXPECT_EQ(node->referenceCount(), 2);
  pictures.clear();
  EXPECT_EQ(node->referenceCount(), 1);
  // The reply may still arrive after the clearing, but it must neither add a child nor send an
  // event.
  finishHttpRequests();
  EXPECT_EQ(node->childCount(), 0);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Downloads, AFileIsFetchedOnceAndInflatedWithinItsBound) {
  const std::string replay(1000, 'r');
  server.reply("/abc.rec", deflated(replay));
  const std::string url = server.url("/abc.rec");
  // Before the download there is no file, and the answer is empty text.
  EXPECT_EQ(fileLoader.getFileDataFromPath(url, 1000), "");
  fileLoader.loadFile(url, "DONE", "FAILED");
  finishHttpRequests();
  // Served from the cache: "DONE" is heard a second time while the server has seen a single
  // request.
  fileLoader.loadFile(url, "DONE", "FAILED");

  EXPECT_THAT(heard, ElementsAre("DONE" + url, "DONE" + url));
  EXPECT_THAT(server.paths(), SizeIs(1));
  EXPECT_EQ(fileLoader.getSavePath(url), data.path() + "filecache/" + md5Hex(url) + ".rec");
  // Written aside and renamed: nothing but the file is left behind, and the folder is its owner's alone.
  std::vector<std::string> cached;
  for (const auto& entry : std::filesystem::directory_iterator(data.path() + "filecache")) {
    cached.push_back(entry.path().string());
  }
  EXPECT_THAT(cached, ElementsAre(fileLoader.getSavePath(url)));
  EXPECT_EQ(std::filesystem::status(data.path() + "filecache").permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(fileLoader.getFileDataFromPath(url, 1000), replay);
  // The bound is on the inflated size. The replay has 1000 bytes, so a bound of 999 gives nothing
  // at all rather than the first 999 bytes.
  EXPECT_EQ(fileLoader.getFileDataFromPath(url, 999), "");
}

TEST_F(Downloads, FilesThatCannotBeHad) {
  server.reply("/bare", "data");
  for (const std::string& url :
       {std::string(), server.url("/bare"), server.url("/missing.rec"), "file://" + picture(1, 1)}) {
    heard.clear();
    fileLoader.loadFile(url, "DONE", "FAILED");
    finishHttpRequests();
    EXPECT_THAT(heard, ElementsAre("FAILED")) << url;
  }
  EXPECT_THAT(server.paths(), ElementsAre("/missing.rec"));

  // A plain file takes the folder's name, so the download succeeds but cannot be stored. This
  // failure carries the address, unlike those above.
  files::write(data.path() + "filecache", "a file where the folder should be");
  server.reply("/a.rec", "data");
  fileLoader.loadFile(server.url("/a.rec"), "DONE", "FAILED");
  finishHttpRequests();
  EXPECT_EQ(heard.back(), "FAILED" + server.url("/a.rec"));
}

TEST_F(Downloads, AnUploadIsAlwaysAnswered) {
  QVIMGUPLOAD answer;
  // The payload is copied because the answer is looked at after the event has gone by.
  listener.addEventListener("UPLOADED", [&answer](Event* event) { answer = *event->payload<QVIMGUPLOAD>(); });
  const std::string bytes = pictureBytes();
  const auto upload = [&](const LoopbackHttpServer::Reply& reply) {
    // A code that no reply here brings, so that an upload left unanswered cannot pass with the
    // previous answer.
    answer = {.code = 12345};
    server.reply("/upload", reply);
    ImageUploader::getInstance()->upload(bytes, server.url("/upload"), "UPLOADED");
    finishHttpRequests();
    return answer;
  };
  // A reply without a code counts as success, code 0.
  EXPECT_THAT(upload(R"({"avatarurl": "u"})"), FieldsAre(0, "", "", IsEmpty(), "u", ""));
  EXPECT_EQ(server.requests().at(0).body, bytes);
  EXPECT_THAT(upload(R"({"code": -100, "reason": "r", "options": {"a": "b"}})"),
              FieldsAre(-100, "r", "", SizeIs(1), "", ""));
  // Whatever is not a JSON object sent with a good status becomes -10: an error status even with
  // valid JSON, an empty body, a page of HTML, a list.
  for (const LoopbackHttpServer::Reply& reply : {LoopbackHttpServer::Reply("{}", 500), {""}, {"<html>"}, {"[]"}}) {
    EXPECT_EQ(upload(reply).code, -10) << reply.body;
  }
}
