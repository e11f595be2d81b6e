/*
 * Holds the activities and notices, the hall banners and the comeback tasks in state_ and hands
 * out filtered copies of them. New activities and banners replace the old list whole, and an event
 * then tells the views to ask again. The ids of entries already read are kept apart in readIds_:
 * init() loads them, each newly read entry stores them again, and getActivityInfo() joins them to
 * the entries. Show levels are checked when a list is read, not when it arrives, so a changed
 * profile setting applies from the next call.
 */
#include "models/rewards/ActivityModel.h"

#include <algorithm>

#include "config/Profile.h"
#include "goujiLocalProtocol.pb.h"
#include "models/Lookup.h"
#include "models/StoredRecord.h"

namespace {

constexpr auto ReadIdsKey = "RecordActivityId";
constexpr int LastComebackTaskType = 4;

// Any show type other than Notice falls under Activity, so each entry belongs to exactly one of
// the two tabs.
int tabOf(const QVACTIVITYINFO& item) {
  return item.showtype == ActivityModel::Notice ? ActivityModel::Notice : ActivityModel::Activity;
}

}  // namespace

bool ActivityModel::isActivityDisplay(int showLevel) { return showLevel == 0 || profile::isActivityEnabled(); }

void ActivityModel::init() {
  // Cleared before the record is looked for, so that a missing record leaves no ids from an
  // earlier call.
  readIds_.clear();
  const auto record = loadRecord<ActivityVector>(ReadIdsKey);
  if (!record) return;
  for (const ActivityInfo& item : record->activity_vector()) readIds_.push_back(item.activity_id());
}

void ActivityModel::setActivityInfo(const std::vector<QVACTIVITYINFO>& items) {
  state_.items = items;
  dispatchEvent("NTF_UPDATE_ACTIVETY_STATUS");
}

std::vector<QVACTIVITYVIEW> ActivityModel::getActivityInfo(int tab) const {
  std::vector<QVACTIVITYVIEW> entries;
  for (const QVACTIVITYINFO& item : state_.items) {
    if (tabOf(item) == tab && isActivityDisplay(item.showlevel))
      entries.push_back({.info = item, .read = isCheckActivityId(item.id)});
  }
  return entries;
}

bool ActivityModel::isCheckActivityAlias(const std::string& alias) const {
  const QVACTIVITYINFO* item = findBy(state_.items, &QVACTIVITYINFO::alias, alias);
  return item && isActivityDisplay(item->showlevel);
}

int ActivityModel::getPopUpShowType() const {
  for (const QVACTIVITYINFO& item : state_.items) {
    // The pop-up entry decides only if its show type is accepted and it may be displayed;
    // otherwise the tabs below decide.
    if (item.id == state_.popUpId && isCheckShowType(item.showtype) && isActivityDisplay(item.showlevel))
      return item.showtype;
  }
  // Notice is chosen only when there are entries and none falls under Activity. An empty list
  // gives Activity.
  const bool onlyNotices = !state_.items.empty() && !findBy(state_.items, tabOf, int{Activity});
  return onlyNotices ? Notice : Activity;
}

void ActivityModel::saveRecordActivityInfo(int id) {
  // Removing the id first keeps it from appearing twice: with 3, 5, 7 stored, reading 5 gives 3,
  // 7, 5.
  std::erase(readIds_, id);
  readIds_.push_back(id);
  saveActivityInfo();
  dispatchEvent("NTF_UPDATE_ACTIVETY_STATUS");
}

void ActivityModel::saveActivityInfo() const {
  ActivityVector record;
  for (int id : readIds_) record.add_activity_vector()->set_activity_id(id);
  saveRecord(ReadIdsKey, record);
}

bool ActivityModel::isCheckActivityId(int id) const { return contains(readIds_, id); }

bool ActivityModel::hasUnread(ShowType tab) const {
  // A tab without visible entries has nothing unread, because all_of is true for an empty list.
  return !std::ranges::all_of(getActivityInfo(tab), &QVACTIVITYVIEW::read);
}

void ActivityModel::setHallActivityInfo(const std::vector<QVHALLACTIVITY>& banners) {
  state_.banners = banners;
  dispatchEvent("NTF_SHOW_HALL_ACTIVITY_VIEW");
}

std::vector<QVHALLACTIVITY> ActivityModel::getHallActivityInfo() const {
  return filtered(state_.banners, [](const QVHALLACTIVITY& banner) { return isActivityDisplay(banner.showlevel); });
}

std::vector<QVRETURNITEM> ActivityModel::getReturnActivityList() const {
  return filtered(state_.comeback.items, [](const QVRETURNITEM& group) {
    // Groups outside the types 1 to 4 are left out of the copy but stay in state_.
    return group.tasktype >= 1 && group.tasktype <= LastComebackTaskType;
  });
}

// An unknown type or task changes nothing. No event is sent, so a view that shows the task has to
// be refreshed by the caller.
void ActivityModel::setReturnActivityStatus(int taskType, int taskId, int status) {
  QVRETURNITEM* group = findBy(state_.comeback.items, &QVRETURNITEM::tasktype, taskType);
  if (!group) return;
  if (auto* task = findBy(group->tasks, &QVRETURNTASKITEM::taskid, taskId)) task->rewardstatus = status;
}

bool ActivityModel::isHaveAwardGet() const {
  for (const QVRETURNITEM& group : state_.comeback.items) {
    if (findBy(group.tasks, &QVRETURNTASKITEM::rewardstatus, int{RewardReady})) return true;
  }
  return false;
}
