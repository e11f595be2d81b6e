/*
 * Follows sharing from the request to the call that reaches the platform layer, where the
 * arguments of shareImage, sharePage and shareText are recorded. ShareLayer offers the platforms,
 * ShareImageLayer captures the screen or a view into a file, and ShareLinkLayer turns a link's
 * picture into one of these shares. The first two are single instances shared by all tests, so
 * their state has to be reset in between. A capture runs over several frames, which is why tests
 * wait before they look for its file or its events.
 */
#include <chrono>
#include <filesystem>

#include "Engine/core/Base64.h"
#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/render/Image.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/ViewFixture.h"
#include "features/share/ShareImageLayer.h"
#include "features/share/ShareLayer.h"
#include "features/share/ShareLinkLayer.h"

namespace {

namespace fs = std::filesystem;
using AndroidLayer = desktop::AndroidLayer;

class ShareTest : public ViewFixture {
 protected:
  // Both layers outlive the fixture, and a capture still running would make the next test's
  // request be ignored. This body runs before ViewFixture is destroyed, so the stage is still
  // there when they hide.
  ~ShareTest() override {
    ShareImageLayer::getInstance()->hide();
    ShareLayer::getInstance()->hide();
  }

  // Searches from the newest call backwards and returns null if the method was never called. The
  // pointer leads into android's own list, not to a copy.
  const AndroidLayer::Call* lastCall(const std::string& method) const {
    const auto& calls = android.calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
      if (call->method == method) return &*call;
    }
    return nullptr;
  }

  const std::vector<SOCIALPLATFORM> platforms{SOCIALPLATFORM::WeChat, SOCIALPLATFORM::QQ, SOCIALPLATFORM::Weibo};

  // A small picture in Base64, as a link carries it inline.
  static std::string inlinePicture() {
    // The picture goes through a real PNG file, so the Base64 text holds bytes that an image
    // decoder accepts.
    const std::string path = engine::files::writableFolder() + "made.png";
    EXPECT_TRUE(engine::Image(60, 40, engine::colors::Red).save(path));
    return engine::encodeBase64(engine::files::read(path).value_or(""));
  }
  // The cache name is the MD5 of the image field as it was sent, the Base64 text or the address,
  // and not of the decoded picture. Tests use this to find a kept file or to put one in place.
  static std::string cachePathOf(const std::string& image) {
    return engine::files::writableFolder() + "imgcache/" + engine::md5Hex(image);
  }
  // In these tests imageType 0 carries the picture inline and 1 gives its address. Mode 1 shares
  // the picture itself, while mode 0 goes through a screenshot.
  static QVSHAREITEM linkPicture(int imageType, const std::string& image, int mode, int displayType = 0) {
    return {.imageType = imageType,
            .displayType = displayType,
            .mode = mode,
            .image = image,
            .finishevent = "SHARED",
            .closeevent = ShareLinkLayer::CloseEvent};
  }
};

TEST_F(ShareTest, AScreenshotIsSavedPreviewedAndSharedAsAFile) {
  show(label("我赢了", 40))->setPosition(win::center());
  ShareLayer::getInstance()->showScreenshotShare(platforms, "SHARED", "CAPTURED", SHARETYPE::Picture, true);
  // A second request while the first one runs is ignored.
  ShareImageLayer::getInstance()->show(nullptr, true, false, "AGAIN", true);
  // Long enough for the capture to finish. The counts of exactly one below also show that the
  // ignored request did not run afterwards.
  wait(1.2F);
  const fs::path file = fs::path(engine::files::writableFolder()) / ShareImageLayer::FileName;
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(recorder.count("NTF_SCREENSHOTS_END"), 1);
  EXPECT_EQ(recorder.count("CAPTURED"), 1);
  EXPECT_FALSE(recorder.saw("AGAIN"));
  EXPECT_TRUE(shows("icon/share/qq.png"));
  EXPECT_FALSE(sees("保存到相册"));
  tap("icon/share/qq.png");
  const AndroidLayer::Call* share = lastCall("shareImage");
  ASSERT_TRUE(share);
  EXPECT_EQ(share->arguments.at(0).asInt(), static_cast<int>(SOCIALPLATFORM::QQ));
  EXPECT_EQ(share->arguments.at(1).asString(), file.string());
  // The last argument tells what the one before it is: 0 for a file on the device, 1 for an
  // address.
  EXPECT_EQ(share->arguments.at(2).asInt(), 0);
  EXPECT_FALSE(sees("icon/share/qq.png"));
  EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());
}

TEST_F(ShareTest, TheComposerCanStartAgainAfterItsSceneWasReplaced) {
  ShareLayer::getInstance()->showScreenshotShare(platforms, "", "", SHARETYPE::Picture, true);
  ASSERT_TRUE(ShareImageLayer::getInstance()->isShowing());
  // The scene is replaced in the middle of a capture. If the composer still counted as showing
  // after that, the next request would be ignored as a second one and CAPTURED would never come.
  engine::stage().replaceScene(make<Scene>());
  step(2);
  EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());
  ShareLayer::getInstance()->showScreenshotShare(platforms, "", "CAPTURED", SHARETYPE::Picture, true);
  wait(1.2F);
  EXPECT_TRUE(recorder.saw("CAPTURED"));
}

TEST_F(ShareTest, APageGoesToThePlatformThatIsPicked) {
  QVSHAREINFO page{.title = "标题", .content = "内容", .redirecturl = "https://example.com/p", .thumburl = "t.png"};
  ShareLayer::getInstance()->showContentShare(platforms, page, SHARETYPE::WebPage, "SHARED");
  wait(0.3F);
  EXPECT_TRUE(shows("分享到"));
  tap("icon/share/sina.png");
  wait(0.3F);
  EXPECT_FALSE(sees("分享到"));
  EXPECT_TRUE(lastCall("sharePage"));
}

TEST_F(ShareTest, ATouchAboveTheBarClosesThePanelAndSharesNothing) {
  ShareLayer::getInstance()->showContentShare(platforms, {}, SHARETYPE::Text, "SHARED");
  wait(0.3F);
  // Ten below the window's top edge, well away from the bar at the bottom.
  tap(engine::Vec2{win::width() / 2, win::height() - 10});
  wait(0.3F);
  EXPECT_FALSE(sees("分享到"));
  EXPECT_FALSE(lastCall("shareText"));
  EXPECT_FALSE(recorder.saw("SHARED"));
}

TEST_F(ShareTest, AnInlineLinkPictureIsKeptThenPreviewedAndSharedAsTheFile) {
  const std::string picture = inlinePicture();
  // The reference keeps the layer alive after it has left the stage, so that its parent can still
  // be read.
  const RefPtr<ShareLinkLayer> layer = show(ShareLinkLayer::create(linkPicture(0, picture, 1, 1)));
  step(2);
  EXPECT_TRUE(fs::exists(cachePathOf(picture)));
  // The picture's own preview replaces the layer, and offers the album as well.
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_TRUE(shows("保存到相册"));
  shot("share_link_picture");
  tap("icon/share/qq.png");
  const AndroidLayer::Call* share = lastCall("shareImage");
  ASSERT_TRUE(share);
  EXPECT_EQ(share->arguments.at(1).asString(), cachePathOf(picture));
  EXPECT_EQ(share->arguments.at(2).asInt(), 0);
}

TEST_F(ShareTest, ALinkPictureByAddressIsSharedByItsAddress) {
  const std::string address = "https://example.com/poster.png";
  ASSERT_TRUE(engine::files::makeFolder(engine::files::writableFolder() + "imgcache/"));
  // The picture is put where the cache keeps it for this address, so the test needs no answer from
  // the network.
  ASSERT_TRUE(engine::Image(60, 40, engine::colors::Blue).save(cachePathOf(address)));
  show(ShareLinkLayer::create(linkPicture(1, address, 1)));
  step(2);
  // With displayType 0 the album is not offered; the inline test above passes 1 and finds it.
  EXPECT_FALSE(sees("保存到相册"));
  tap("icon/share/sina.png");
  const AndroidLayer::Call* share = lastCall("shareImage");
  ASSERT_TRUE(share);
  // Although a local copy exists, the platform is given the address, with 1 to mark it as such.
  EXPECT_EQ(share->arguments.at(1).asString(), address);
  EXPECT_EQ(share->arguments.at(2).asInt(), 1);
}

TEST_F(ShareTest, ALinkPictureOfOtherModesIsSharedAsAScreenshotWithIt) {
  const RefPtr<ShareLinkLayer> layer = show(ShareLinkLayer::create(linkPicture(0, inlinePicture(), 0)));
  step(2);
  EXPECT_TRUE(ShareImageLayer::getInstance()->isShowing());
  wait(1.2F);
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_TRUE(shows("icon/share/qq.png"));
  EXPECT_TRUE(fs::exists(fs::path(engine::files::writableFolder()) / ShareImageLayer::FileName));
}

TEST_F(ShareTest, AViewSharedAfterALinkPictureGoesAsItsOwnFile) {
  const std::string address = "https://example.com/poster.png";
  const std::string earlier = engine::files::writableFolder() + "earlier.png";
  ASSERT_TRUE(engine::Image(60, 40, engine::colors::Blue).save(earlier));
  // This preview sets an address and the type 1, then closes unshared. The view shared next must
  // not inherit either of them.
  ShareLayer::getInstance()->showCreateViewShare(earlier, platforms, 1, address, "", "");
  step();
  tap(engine::Vec2{5, 5});  // Closes the preview unshared.
  Node* view = show(label("我赢了", 40));
  view->setPosition(win::center());
  ShareLayer::getInstance()->showCaptureViewShare(view, false, platforms, SHARETYPE::Picture, "SHARED");
  wait(0.3F);
  tap("icon/share/qq.png");
  // Here the platform is picked first and the capture follows, so the long wait comes after the
  // tap and not before it.
  wait(1.2F);
  const AndroidLayer::Call* share = lastCall("shareImage");
  ASSERT_TRUE(share);
  EXPECT_EQ(share->arguments.at(1).asString(),
            (fs::path(engine::files::writableFolder()) / ShareImageLayer::FileName).string());
  EXPECT_EQ(share->arguments.at(2).asInt(), 0);
}

// A link's picture is decoded as the layer opens, on the frames' thread: anything but a PNG or JPEG that decodes
// quickly comes to nothing at once.
TEST_F(ShareTest, ALinkPictureThatIsNoPictureClosesItsLayerAndSharesNothing) {
  for (const std::string& bytes :
       {std::string("<html>not found</html>"), hostile::svg(), hostile::jpegSignatureBefore(hostile::svg()),
        hostile::bmp(), hostile::gif(), hostile::webp(), hostile::jpegOfManyScans(2048, 58333)}) {
    // The first twelve bytes name the failing case, since the whole text may be long or binary.
    SCOPED_TRACE(bytes.substr(0, 12));
    const std::string notAPicture = engine::encodeBase64(bytes);
    // The clock starts before the layer is created, because decoding happens while it opens;
    // encoding the bytes is left out of the measured time.
    const auto started = std::chrono::steady_clock::now();
    const RefPtr<ShareLinkLayer> layer = show(ShareLinkLayer::create(linkPicture(0, notAPicture, 1)));
    step(2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // Rejected bytes must not stay in the cache, where a later link with the same text would find
    // them.
    EXPECT_FALSE(fs::exists(cachePathOf(notAPicture)));
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());
  }
}

}  // namespace
