#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/Dozez.h"
#include "records/Unset.h"

// The game of lighting cells: a board for each type, the box being opened, and the state of its layer and button.
// Updates for a type that has no board are ignored.
class DozezModel : public Model {
 public:
  DozezModel() : Model("DozezModel") {}

  // The board that has a free light.
  static constexpr int FreeType = 1;

  void reset() override { state_ = {}; }

  void setDozezCfg(const std::vector<QVBENKOCONFIG>& boards);
  int getVersion() const { return state_.version; }
  void setVersion(int version) { state_.version = version; }
  // The configuration's title, which says when the game runs.
  std::string getDozezTime() const { return title_; }
  void setDozezTime(const std::string& title) { title_ = title; }
  std::string getProbabilityUrl() const { return state_.probabilityUrl; }
  void setProbabilityUrl(const std::string& probabilityUrl) { state_.probabilityUrl = probabilityUrl; }
  std::string getHelpUrl() const { return state_.helpUrl; }
  void setHelpUrl(const std::string& helpUrl) { state_.helpUrl = helpUrl; }
  // When the configuration or the wait for the free light was set, and when the last result came.
  uint64_t getUpdateTime() const { return state_.updateTime; }
  void setUpdateTime(uint64_t updateTime) { state_.updateTime = updateTime; }
  int64_t getRefreshTime() const { return state_.refreshTime; }
  void setRefreshTime();

  void setDozezInfo(int type, const QVBENKOINFO& info) { state_.boards[type] = info; }
  // Its `energy` and `timeleft` are -1 when there is no such board.
  QVBENKOINFO getDozezInfo(int type) const;
  std::vector<int> getMultiples(int type) const { return getDozezInfo(type).multiplelist; }
  std::vector<QVBENKOBOXITEM> getDozezBoxs(int type) const { return getDozezInfo(type).boxinfolist; }
  int getEnergy(int type) const { return getDozezInfo(type).energy; }
  void updateEnergy(int type, int energy);
  void updateLight(int type, const std::vector<int>& litIds);
  void updateBoxInfo(int type, const std::vector<QVBENKOBOXITEM>& boxes);
  void updateLeftTime(int type, int seconds);
  // Counts every wait down by a second.
  void updateLeftTime();

  // An empty list changes nothing.
  void setDozezData(int type, const std::vector<QVBENKOITEM>& cells);
  // With their lit flags set.
  std::vector<QVBENKOITEM> getDozezData(int type) const;
  bool isLightDozezId(int type, int cellId) const;

  QVBENKOBOXCONFIG getDozezBoxCfg() const { return state_.box; }
  void setDozezBoxCfg(const QVBENKOBOXCONFIG& box) { state_.box = box; }
  // These ignore any box but the one being opened.
  void updateBoxStatus(int type, int boxId, int status);
  void updateBoxMultiple(int type, int boxId, int multiple);

  std::vector<QVBENKORECORD> getDozezRecords() const { return state_.records; }
  void setDozezRecords(const std::vector<QVBENKORECORD>& records) { state_.records = records; }
  int getDozezType() const { return state_.shownType; }
  void setDozezType(int shownType) { state_.shownType = shownType; }
  bool getAutoDozez() const { return state_.autoLight; }
  void setAutoDozez(bool autoLight) { state_.autoLight = autoLight; }
  bool getBenkoing() const { return state_.lighting; }
  void setBenkoing(bool lighting) { state_.lighting = lighting; }
  // Whether the layer is minimised to its button.
  bool getHidden() const { return state_.hidden; }
  void setHidden(bool hidden) { state_.hidden = hidden; }
  engine::Vec2 getButtonPos() const { return buttonPosition_; }
  void setButtonPos(engine::Vec2 buttonPosition) { buttonPosition_ = buttonPosition; }

 private:
  bool isOpenBox(int type, int boxId) const { return state_.box.type == type && state_.box.boxid == boxId; }

  struct State {
    int version = 0;
    std::string probabilityUrl;
    std::string helpUrl;
    uint64_t updateTime = 0;
    int64_t refreshTime = 0;
    std::map<int, QVBENKOINFO> boards;
    std::map<int, std::vector<QVBENKOITEM>> cells;
    QVBENKOBOXCONFIG box;
    std::vector<QVBENKORECORD> records;
    int shownType = Unset;
    bool autoLight = false;
    bool lighting = false;
    bool hidden = false;
  } state_;
  std::string title_;
  engine::Vec2 buttonPosition_;
};
