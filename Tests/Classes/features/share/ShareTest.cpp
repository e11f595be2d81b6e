#include <filesystem>

#include "Engine/core/Files.h"
#include "Tests/support/ViewFixture.h"
#include "features/share/ShareImageLayer.h"
#include "features/share/ShareLayer.h"

namespace {

namespace fs = std::filesystem;
using AndroidLayer = desktop::AndroidLayer;

class ShareTest : public ViewFixture {
 protected:
  ~ShareTest() override {
    ShareImageLayer::getInstance()->hide();
    ShareLayer::getInstance()->hide();
  }

  const AndroidLayer::Call* lastCall(const std::string& method) const {
    const auto& calls = android.calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
      if (call->method == method) return &*call;
    }
    return nullptr;
  }

  const std::vector<SOCIALPLATFORM> platforms{SOCIALPLATFORM::WeChat, SOCIALPLATFORM::QQ, SOCIALPLATFORM::Weibo};
};

TEST_F(ShareTest, AScreenshotIsSavedPreviewedAndSharedAsAFile) {
  show(label("我赢了", 40))->setPosition(win::center());
  ShareLayer::getInstance()->showScreenshotShare(platforms, "SHARED", "CAPTURED", SHARETYPE::Picture, true);
  // A second request while the first one runs is ignored.
  ShareImageLayer::getInstance()->show(nullptr, true, false, "AGAIN", true);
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
  EXPECT_EQ(share->arguments.at(2).asInt(), 0);
  EXPECT_FALSE(sees("icon/share/qq.png"));
  EXPECT_FALSE(ShareImageLayer::getInstance()->isShowing());
}

TEST_F(ShareTest, TheComposerCanStartAgainAfterItsSceneWasReplaced) {
  ShareLayer::getInstance()->showScreenshotShare(platforms, "", "", SHARETYPE::Picture, true);
  ASSERT_TRUE(ShareImageLayer::getInstance()->isShowing());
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
  tap(engine::Vec2{win::width() / 2, win::height() - 10});
  wait(0.3F);
  EXPECT_FALSE(sees("分享到"));
  EXPECT_FALSE(lastCall("shareText"));
  EXPECT_FALSE(recorder.saw("SHARED"));
}

}  // namespace
