#include <gtest/gtest.h>

#include "hall/bars/NavBannerPanel.h"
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
