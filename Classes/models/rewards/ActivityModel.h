#pragma once

#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Activity.h"
#include "records/ReturnActivity.h"
#include "records/Unset.h"

// An entry of the activity centre's list.
struct QVACTIVITYVIEW {
  QVACTIVITYINFO info;
  bool selected = false;
  bool read = false;
};

// The activity centre, the hall's banners, and the activity for a player who comes back. The device remembers which
// items have been opened; "NTF_UPDATE_ACTIVETY_STATUS" announces that the unread ones may have changed.
class ActivityModel : public Model {
 public:
  ActivityModel() : Model("ActivityModel") {}

  // The two tabs. An item of any other `showtype` is listed among the activities.
  enum ShowType { Notice = 1, Activity = 2 };
  // The values of a comeback task's `rewardstatus`.
  enum RewardStatus { RewardReady = 1, RewardTaken = 2 };

  static bool isCheckShowType(int showType) { return showType == Notice || showType == Activity; }
  static bool isActivityDisplay(int showLevel);

  void init() override;
  void reset() override { state_ = {}; }

  void setActivityInfo(const std::vector<QVACTIVITYINFO>& items);
  // The items of a tab that may be shown.
  std::vector<QVACTIVITYVIEW> getActivityInfo(int tab) const;
  bool isCheckActivityAlias(const std::string& alias) const;
  // The item and the tab on which the centre opens.
  int getPopUpId() const { return state_.popUpId; }
  void setPopUpId(int popUpId) { state_.popUpId = popUpId; }
  int getPopUpShowType() const;
  // The item that a link asked for.
  int getInnerLinkId() const { return state_.innerLinkId; }
  void setInnerLinkId(int innerLinkId) { state_.innerLinkId = innerLinkId; }

  // Marks an item as read.
  void saveRecordActivityInfo(int id);
  bool isCheckActivityId(int id) const;
  // Whether something unread may be shown.
  bool isShowActivityStatus() const { return hasUnread(Activity); }
  bool isShowNoticeStatus() const { return hasUnread(Notice); }
  bool isShowStatus() const { return hasUnread(Activity) || hasUnread(Notice); }

  void setHallActivityInfo(const std::vector<QVHALLACTIVITY>& banners);
  std::vector<QVHALLACTIVITY> getHallActivityInfo() const;

  QVRETURNCONFIG getReturnActivityCfg() const { return state_.comeback; }
  void setReturnActivity(const QVRETURNCONFIG& comeback) { state_.comeback = comeback; }
  // The groups of tasks that this version can show.
  std::vector<QVRETURNITEM> getReturnActivityList() const;
  void setReturnActivityStatus(int taskType, int taskId, int status);
  bool isHaveAwardGet() const;

 private:
  bool hasUnread(ShowType tab) const;
  void saveActivityInfo() const;

  struct State {
    std::vector<QVACTIVITYINFO> items;
    int popUpId = 0;
    int innerLinkId = Unset;
    std::vector<QVHALLACTIVITY> banners;
    QVRETURNCONFIG comeback;
  } state_;
  std::vector<int> readIds_;  // The one opened last at the end.
};
