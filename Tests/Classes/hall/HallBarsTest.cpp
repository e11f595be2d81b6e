#include <gtest/gtest.h>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/bars/NavBannerPanel.h"
#include "hall/bars/NavButtons.h"
#include "models/rewards/SignModel.h"
#include "models/session/RemoteModel.h"
#include "hall/bars/NavModulePanel.h"
#include "hall/rooms/RoomSelectLayer.h"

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

namespace {

class TopBarLook : public ViewFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  TopBarLook() : ViewFixture(GetParam()) {}
};

// The sign-in's red dot, while today's is not done, leaves the day of the month and the caption on its picture clear.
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
  const engine::Rect picture = button->worldBounds();
  for (const Node* part : {dot, day}) {
    const engine::Rect box = part->worldBounds();
    EXPECT_TRUE(box.left() >= picture.left() - 1 && box.right() <= picture.right() + 1 &&
                box.bottom() >= picture.bottom() - 1 && box.top() <= picture.top() + 1)
        << "beyond the picture: " << part->describe().picture << part->describe().text;
  }
  shot(str_format("top_bar_%dx%d", int(GetParam().width), int(GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Windows, TopBarLook,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
