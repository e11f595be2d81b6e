#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "models/FigureStamps.h"
#include "models/Model.h"
#include "records/Family.h"
#include "records/Prop.h"

// One of my props that can be exchanged for family copper.
struct QVCOPPERCONFIG {
  int propid = 0;
  int64_t num = 0;       // What I hold: seconds of a timed prop, else a count.
  int familycopper = 0;  // For each unit.
};

// My package of props, and what using them costs. Changes are announced by "UPDATE_INT_EXP_PACKAGE".
//
// The figure of a timed prop is its seconds left, which run down on the device clock. Memberships are props too, but
// are not kept here: receiving one has the membership fetched again.
class PropsDataModel : public Model {
 public:
  PropsDataModel() : Model("PropsDataModel") {}

  void reset() override { state_ = {}; }

  // Zero, false or empty for a prop that I do not hold.
  int64_t getPropItemNumByPropId(int id) const { return listed(id).num; }
  int getPropItemTimeByPropId(int id) const;
  bool isPropForzen(int id) const { return listed(id).status; }
  std::string getPropTitle(int id) const { return listed(id).title; }
  std::string getPropDesc(int id) const { return listed(id).displaydesc; }
  // The prop's built-in default when I do not hold it.
  tagQVPROPINFO getPropDataFromPropId(int id) const;
  // These two first bring the seconds of every prop up to date.
  std::vector<tagQVPROPINFO> getValidPropsData();
  int getPropTimeLeft(int id);
  // The most valuable holding first.
  std::vector<QVCOPPERCONFIG> getFamilyPropInfo(const std::vector<QVFAMILYEXCHANGE>& exchanges) const;

  void setIntExpInfo(const std::vector<tagQVPROPINFO>& props);
  // `stamp` is the device time at which the figure was read, or 0: one older than the last applied is dropped.
  void updatePropInfo(int id, int64_t count, int seconds = 0, uint64_t stamp = 0);
  // An empty list has the whole package fetched again.
  void updatePropInfo(const std::vector<QVPROPITEM>& items, uint64_t stamp);
  void updatePropNum(const std::vector<QVPROPNUM>& nums, uint64_t stamp = 0);
  void increaseIntExpByItemID(int id, int64_t count);
  void decreaseIntExpByItemID(int id) { decreasePropsByItemID(id, 1); }
  void decreasePropsByItemID(int id, int64_t count);
  // Marks these props as paused.
  void updatePropInfo(const std::vector<int>& pausedIds);
  // Have the package fetched again, quietly or to be shown.
  void updatePropInfoSilent() const;
  void updatePropInfoActive() const;

  // The prices of props that grow dearer with use. A prop without one has the id -1.
  static int getPropCost(const std::vector<QVPROPCOST>& steps, int useCount);
  void setPropCostConfig(const std::vector<QVPROPCOSTCONFIG>& configs);
  QVPROPCOSTCONFIG getPropCostConfig(int id) const;
  void updatePropUsedNum(int id, int count, bool add);
  void updatePropCostTip(int id, bool on);

  std::vector<QVPROPCONFIG> getPropConfigs() const { return state_.configs; }
  void setPropConfigs(const std::vector<QVPROPCONFIG>& configs) { state_.configs = configs; }
  int getConfigVersion() const { return state_.configVersion; }
  void setConfigVersion(int configVersion) { state_.configVersion = configVersion; }
  void setCharmChangeVector(const std::vector<charmChange>& charmChanges) { state_.charmChanges = charmChanges; }
  // The charm of being hit by an expression.
  int getRecCharmChangeNum(int id) const;

  // The expression last thrown, and how many one tap throws.
  float getNextPropId() const { return lastThrownId_; }
  void setNextPropId(float lastThrownId) { lastThrownId_ = lastThrownId; }
  int getContinousTime() const { return throwsPerTap_; }
  void setContinousTime(int throwsPerTap) { throwsPerTap_ = throwsPerTap; }
  bool isContinous() const { return throwsPerTap_ > 1; }

 private:
  tagQVPROPINFO* find(int id);
  tagQVPROPINFO listed(int id) const;
  void onMembershipReceived(int id) const;
  void notifyChange() const;

  struct State {
    std::vector<tagQVPROPINFO> props;
    FigureStamps stamps;
    std::vector<charmChange> charmChanges;
    std::vector<QVPROPCONFIG> configs;
    int configVersion = 0;
  } state_;
  std::map<int, QVPROPCOSTCONFIG> costs_;
  float lastThrownId_ = 0;
  int throwsPerTap_ = 1;
};
