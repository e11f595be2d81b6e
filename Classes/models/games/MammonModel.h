#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/Mammon.h"

// The god of wealth, to whom winnings are deposited and then spent on draws.
class MammonModel : public Model {
 public:
  MammonModel() : Model("MammonModel") {}

  using Awards = std::map<int, QVMAMMONITEMS>;

  void reset() override { state_ = {}; }

  void updateData(const std::vector<QVMAMMONCONFIG>& tiers, const Awards& awards);
  std::vector<QVMAMMONCONFIG> getConfigs() const { return state_.tiers; }
  void setConfigs(const std::vector<QVMAMMONCONFIG>& tiers) { state_.tiers = tiers; }
  Awards getItems() const { return state_.awards; }
  int getConfigVersion() const { return state_.version; }
  void setConfigVersion(int version) { state_.version = version; }
  std::string getUrl() const { return state_.url; }
  void setUrl(const std::string& url) { state_.url = url; }
  std::vector<QVMAMMONRECORDINFO> getMammonRecordInfo() const { return state_.records; }
  void setMammonRecordInfo(const std::vector<QVMAMMONRECORDINFO>& records) { state_.records = records; }
  bool isShowMammon() const { return !state_.tiers.empty(); }
  // Whether this room has the feature.
  bool getMammonFunctionOpen() const { return state_.open; }
  void setMammonFunctionOpen(bool open) { state_.open = open; }

  // The last draw: its award, its cost, when it came, and whether it is still being shown.
  int getSeqId() const { return state_.drawnSeq; }
  void setSeqId(int seq);
  QVMAMMONITEMS getMammonedItems(int seq) const;
  int getCost() const { return state_.cost; }
  void setCost(int cost) { state_.cost = cost; }
  int64_t getMammonRefreshTime() const { return state_.drawnTime; }
  bool getMammonning() const { return state_.drawing; }
  void setMammonning(bool drawing) { state_.drawing = drawing; }

  // Whether the dialog is minimised to its button.
  bool getMammonHide() const { return state_.hidden; }
  void setMammonHide(bool hidden) { state_.hidden = hidden; }
  engine::Vec2 getMammonButtonPos() const { return state_.buttonPosition; }
  void setMammonButtonPos(engine::Vec2 buttonPosition) { state_.buttonPosition = buttonPosition; }

  // The first three deposits on a device are explained first.
  bool isShowMammonTipDialog() const;
  void addMammonNum();

 private:
  struct State {
    std::vector<QVMAMMONCONFIG> tiers;
    Awards awards;
    int version = 0;
    std::string url;
    std::vector<QVMAMMONRECORDINFO> records;
    bool open = false;
    int drawnSeq = 0;
    int cost = 0;
    int64_t drawnTime = 0;
    bool drawing = false;
    bool hidden = false;
    engine::Vec2 buttonPosition;
  } state_;
};
