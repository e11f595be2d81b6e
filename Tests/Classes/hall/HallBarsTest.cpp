#include <gtest/gtest.h>

#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Stage.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "hall/bars/NavBannerHome.h"
#include "hall/bars/NavBannerPanel.h"
#include "hall/bars/NavButtons.h"
#include "hall/bars/NavModulePanel.h"
#include "hall/rooms/RoomSelectLayer.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/SignModel.h"
#include "models/session/RemoteModel.h"

namespace {

std::vector<NavBtnInfo> withIds(const std::vector<int>& ids) {
  std::vector<NavBtnInfo> entries;
  for (const int id : ids) entries.push_back({.picture = "", .label = std::to_string(id), .id = id});
  return entries;
}

std::vector<int> idsOf(const std::vector<NavBtnInfo>& entries) {
  std::vector<int> ids;
  for (const NavBtnInfo& entry : entries) ids.push_back(entry.id);
  return ids;
}

}  // namespace

TEST(RoomListText, EntryRangesInTenThousands) {
  const struct {
    int64_t least, most;
    const char* text;
  } cases[] = {
      {20000, -1, "2万以上"},  {1000, -1, "1000以上"},    {15000, 50000, "1.5万~5万"}, {500, 20000, "500~2万"},
      {500, 3000, "500~3000"}, {9999, 10000, "9999~1万"}, {10000, 12345, "1万~1.2万"}, {0, -1, "0以上"},
  };
  for (const auto& [least, most, text] : cases) {
    EXPECT_EQ(RoomSelectLayer::getQdouText(least, most), text) << least << " " << most;
  }
}

// The top bar lays its buttons from the right edge, and keeps clear of the title in the middle.
TEST(TopBar, FitsBesideTheTitle) {
  const float title = 300, cell = 70;
  EXPECT_EQ(NavBannerPanel::getMaxBtnNum(5, 1024, 1, 1, 1, title, cell), 5);
  EXPECT_EQ(NavBannerPanel::getMaxBtnNum(5, 800, 800.f / 1024, 1, 1, title, cell), 3);
  EXPECT_EQ(NavBannerPanel::getMaxBtnNum(4, 2340, 2.28f, 1.4f, 1.4f, title, cell), 4);
  EXPECT_EQ(NavBannerPanel::getMaxBtnNum(5, 400, 0.4f, 1, 1, title, cell), 1);
}

TEST(TopBar, WhatDoesNotFitGoesBehindMore) {
  const std::vector<NavBtnInfo> entries = withIds({14, 13, 12, 11, 10});
  EXPECT_EQ(idsOf(NavBannerPanel::getCurBtmBtnInfo(entries, 5)), (std::vector<int>{14, 13, 12, 11, 10}));
  EXPECT_TRUE(NavBannerPanel::getReorganizeBtnInfo(entries, 5).empty());
  EXPECT_EQ(idsOf(NavBannerPanel::getCurBtmBtnInfo(entries, 3)), (std::vector<int>{14, 13, 15}));
  EXPECT_EQ(idsOf(NavBannerPanel::getReorganizeBtnInfo(entries, 3)), (std::vector<int>{12, 11, 10}));
}

// The answer leaves room for "更多": one fewer than the faces that fit.
TEST(BottomBar, FitsFromTheLeftEdge) {
  const std::vector<float> faces(9, 120);
  EXPECT_EQ(NavModulePanel::getMaxBtnNum(faces, 2000, 1, 1, 1), 9);
  // 10 + 120 and 2 a face: the seventh ends at 862, the eighth at 984.
  EXPECT_EQ(NavModulePanel::getMaxBtnNum(faces, 900, 1, 1, 1), 6);
  EXPECT_EQ(NavModulePanel::getMaxBtnNum({500}, 400, 1, 1, 1), -1);
}

TEST(BottomBar, CustomerServiceStaysOnTheBar) {
  const std::vector<NavBtnInfo> entries = withIds({2, 3, 5, 4, 9, 1, 6, 0, 7});
  EXPECT_EQ(idsOf(NavModulePanel::getCurBtmBtnInfo(entries, 9)), (std::vector<int>{2, 3, 5, 4, 9, 1, 6, 0, 7}));
  EXPECT_EQ(idsOf(NavModulePanel::getCurBtmBtnInfo(entries, 6)), (std::vector<int>{2, 3, 5, 4, 9, 7, 8}));
  EXPECT_EQ(idsOf(NavModulePanel::getReorganizeBtnInfo(entries, 6)), (std::vector<int>{1, 6, 0}));
}

// The welfare button's glow takes a new pose on the loops' beat, also while something beside it moves, as the hall's
// carousel does beside a board opened over the hall, rather than in every frame of that movement.
class BottomBarGlow : public ViewFixture {};

TEST_F(BottomBarGlow, PosesOnTheBeatWhileSomethingBesideItMoves) {
  show(NavModulePanel::create());
  wait(2);
  EXPECT_LE(framesDrawingMoreThanAMovement(60), engine::Stage::LoopsPerSecond + 1);
}

namespace {

class TopBarLook : public ViewFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  TopBarLook() : ViewFixture(GetParam()) {}
};

// The sign-in's red dot, while today's is not done, leaves the day of the month on its picture clear.
TEST_P(TopBarLook, TheSignInsDotLeavesTheDayClear) {
  app->remoteModel->setOnline(true);
  app->signModel->setSignDataInfo({});
  ASSERT_FALSE(app->signModel->hasSigned());
  NavBannerPanel* bar = show(NavBannerPanel::create());
  engine::events().dispatch("NTF_SIGNINFO_UPDATE");
  step();
  const Node* button = nullptr;
  bar->walk([&](Node& node) {
    if (node.tag() == NavButton::SignIn && dynamic_cast<engine::MenuItem*>(&node)) button = &node;
  });
  ASSERT_NE(button, nullptr);
  const Node* dot = nullptr;
  const Node* day = nullptr;
  for (const Node* child : button->children()) {
    if (child->describe().picture == "bg/bg_tip_update.png") dot = child;
    if (child->describe().text.size() == 2) day = child;
  }
  ASSERT_NE(dot, nullptr);
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(dot->isShown());
  const engine::Rect common = dot->worldBounds().intersection(day->worldBounds());
  EXPECT_TRUE(common.size.width <= 2 || common.size.height <= 2)
      << "the dot at " << dot->worldBounds().center().y << " and the day at " << day->worldBounds().center().y;
  // The dot may stand out over the picture's corner, as far as the gap to the neighbouring divider allows; the day
  // stays on the picture.
  const engine::Rect picture = button->worldBounds();
  const float unit = picture.size.width / button->width();
  const engine::Rect window{{0, 0}, {GetParam().width, GetParam().height}};
  const engine::Rect cell{picture.origin - engine::Vec2{10 * unit, 10 * unit},
                          {picture.size.width + 20 * unit, picture.size.height + 20 * unit}};
  for (const auto& [part, room] : {std::pair{dot, cell.intersection(window)}, std::pair{day, picture}}) {
    const engine::Rect box = part->worldBounds();
    EXPECT_TRUE(box.left() >= room.left() - 1 && box.right() <= room.right() + 1 && box.bottom() >= room.bottom() - 1 &&
                box.top() <= room.top() + 1)
        << "beyond its room: " << part->describe().picture << part->describe().text;
  }
  shot(str_format("top_bar_%dx%d", int(GetParam().width), int(GetParam().height)));
}

// The buttons of the home banner's bar, and the title's frame between the two halves of the banner.
struct HomeBanner {
  std::vector<const Node*> buttons;
  const Node* title = nullptr;
};

HomeBanner findBanner(const Node& banner) {
  HomeBanner found;
  const_cast<Node&>(banner).walk([&](Node& node) {
    if (dynamic_cast<engine::MenuItem*>(&node) && node.tag() >= NavButton::Settings &&
        node.tag() <= NavButton::TopMore && node.tag() != NavButton::Help) {
      found.buttons.push_back(&node);
    }
    if (node.describe().picture == "bg/bg_title_bg.png") found.title = &node;
  });
  return found;
}

// Where the title's picture is opaque, across its middle row.
engine::Rect plaqueOf(const Node& title) {
  const std::optional<engine::Image> image =
      engine::Image::decode(engine::files::read("bg/bg_title_bg.png").value_or(""));
  const engine::Rect box = title.worldBounds();
  if (!image) return box;
  int left = image->width, right = -1;
  for (int column = 0; column < image->width; ++column) {
    if (image->at(column, image->height / 2).a < 128) continue;
    left = std::min(left, column);
    right = column;
  }
  const float perPixel = box.size.width / static_cast<float>(image->width);
  return {{box.left() + left * perPixel, box.bottom()}, {(right + 1 - left) * perPixel, box.size.height}};
}

const Node* dotOf(const Node& button) {
  for (const Node* child : button.children()) {
    if (child->describe().picture == "bg/bg_tip_update.png") return child;
  }
  return nullptr;
}

// No button of the bar lies on the title's frame, and each red dot, shown or not, sits at the same place on its
// button: on the upper right of the disc, above the caption.
TEST_P(TopBarLook, ButtonsClearTheTitleAndCarryTheirDotsAlike) {
  app->exclusiveGiftModel->setDisplay(true);
  NavBannerHome* banner = show(NavBannerHome::create());
  step();
  const HomeBanner found = findBanner(*banner);
  ASSERT_NE(found.title, nullptr);
  ASSERT_GE(found.buttons.size(), 3u);
  const engine::Rect title = plaqueOf(*found.title);
  std::optional<engine::Vec2> dotFromCorner;
  for (const Node* button : found.buttons) {
    const engine::Rect box = button->worldBounds();
    EXPECT_GE(box.left(), title.right()) << "button " << button->tag() << " lies on the title's frame";
    const Node* dot = dotOf(*button);
    ASSERT_NE(dot, nullptr) << "button " << button->tag();
    const engine::Vec2 offset = dot->worldBounds().center() - engine::Vec2{box.right(), box.top()};
    if (!dotFromCorner) dotFromCorner = offset;
    EXPECT_NEAR(offset.x, dotFromCorner->x, 0.5f) << "button " << button->tag();
    EXPECT_NEAR(offset.y, dotFromCorner->y, 0.5f) << "button " << button->tag();
  }
  for (const NavBtnInfo& entry : NavBannerPanel::getBtnInfo()) {
    EXPECT_TRUE(pictureSize(entry.picture) == pictureSize("bg/bg_icon_mail.png"))
        << entry.picture << " is not laid out as its neighbours";
  }
  shot(str_format("home_banner_%dx%d", int(GetParam().width), int(GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Windows, TopBarLook,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
