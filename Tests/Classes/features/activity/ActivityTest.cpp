/*
 * Tests the activity centre with two activities and two notices: which entry it opens on, when
 * entries count as read, and which links a tap on the picture follows. Each test puts the entries
 * and the pop-up id into the model before creating the layer, then checks the layer's selection,
 * the model's unread state and the recorded events.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/activity/ActivityLayer.h"
#include "models/rewards/ActivityModel.h"

namespace {

// The link content is the same for every entry, so linkKind alone decides whether the link is
// followed.
QVACTIVITYINFO entry(int id, int kind, int linkKind = 0) {
  QVACTIVITYINFO info;
  info.id = id;
  info.showtype = kind;
  info.title = "条目" + std::to_string(id);
  info.link.contenttype = linkKind;
  info.link.content = "21";
  return info;
}

class ActivityTest : public ViewFixture {
 protected:
  ActivityLayer* open(int popUpId) {
    app->activityModel->setActivityInfo({entry(1, ActivityModel::Activity, 3), entry(2, ActivityModel::Activity),
                                         entry(3, ActivityModel::Notice, 1), entry(4, ActivityModel::Notice)});
    app->activityModel->setPopUpId(popUpId);
    ActivityLayer* layer = show(ActivityLayer::create());
    wait(0.5F);
    return layer;
  }
  void tapPicture() { tap(find("bg/bg_hollow_rect.png")->worldBounds().center()); }
};

TEST_F(ActivityTest, ItOpensOnThePopUpNoticeAndMarksItRead) {
  // Marks notice 3 as read beforehand, leaving 4 as the last unread one.
  app->activityModel->saveRecordActivityInfo(3);
  ActivityLayer* layer = open(4);
  EXPECT_EQ(layer->shownKind(), ActivityModel::Notice);
  EXPECT_EQ(layer->selected().info.id, 4);
  EXPECT_TRUE(app->activityModel->isCheckActivityId(4));
  EXPECT_FALSE(app->activityModel->isShowNoticeStatus()) << "it was the last unread notice";
  EXPECT_TRUE(app->activityModel->isShowActivityStatus());

  tap("活动");
  EXPECT_EQ(layer->shownKind(), ActivityModel::Activity);
  EXPECT_EQ(layer->selected().info.id, 1) << "another tab opens on its first entry";
  tap("条目2");
  EXPECT_EQ(layer->selected().info.id, 2);
  // Switching the tab showed entry 1 and the tap showed entry 2, so no unread activity is left.
  EXPECT_FALSE(app->activityModel->isShowActivityStatus());
}

TEST_F(ActivityTest, OnlyAPageOrAnInnerLinkIsFollowedAndClosesTheCentre) {
  // Entry 3 has a link of kind 1. The activity tab then opens on entry 1, whose kind 3 is
  // followed.
  open(3);
  tapPicture();
  EXPECT_FALSE(recorder.saw("EVT_LINK_INFO")) << "a link of kind 1 leads nowhere";
  EXPECT_TRUE(sees("条目3"));
  tap("活动");
  tapPicture();
  EXPECT_TRUE(recorder.saw("EVT_LINK_INFO"));
  wait(0.1F);
  EXPECT_FALSE(sees("条目1"));
}

TEST_F(ActivityTest, ADragOnThePictureDoesNotFollowItsLink) {
  // Entry 1 has a link that a plain tap would follow, so the missing event is due to the drag.
  open(1);
  const engine::Vec2 middle = find("bg/bg_hollow_rect.png")->worldBounds().center();
  drag(middle, middle + engine::Vec2{0, 120});
  EXPECT_FALSE(recorder.saw("EVT_LINK_INFO"));
}

}  // namespace
