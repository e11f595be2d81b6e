#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/Prop.h"
#include "records/Rozaze.h"
#include "records/Unset.h"

// The prize wheel: each grade's board of sixteen awards, the draw in progress, and the state of its layer and button.
class RozazeModel : public Model {
 public:
  RozazeModel() : Model("RozazeModel") {}

  using Grades = std::map<int, QVROZAZETYPEINFO>;
  using Awards = std::map<int, QVROZAZEITEM>;
  using Multiples = std::map<int, std::vector<int>>;

  // The grades that behave or read differently from the rest.
  enum Grade { FreeGrade = 1, DefaultGrade = 3, TicketGrade = 4, TopGrade = 5 };

  void reset() override;
  // Forgets the draws, before the layer opens afresh.
  void resetData();

  // Applies a configuration: words the tips, and fills and shuffles the boards.
  void updateData(const Grades& grades, const Awards& awards, const Multiples& multiples);
  // The same for the one that is stored.
  void refreshData();
  int getConfigVersion() const { return config_.version; }
  void setConfigVersion(int version) { config_.version = version; }
  std::string getUrl() const { return config_.url; }
  void setUrl(const std::string& url) { config_.url = url; }
  int64_t getUpdateTime() const { return session_.updateTime; }

  // Its `type` is Unset when there is no such grade.
  QVROZAZETYPEINFO getRozazeInfo(int grade) const;
  std::vector<int> getSeqs(int grade) const { return getRozazeInfo(grade).awards; }
  std::vector<int> getRozazeMultiples(int grade) const;
  QVROZAZEITEM getRozazeItem(int seq) const;
  // The quarter of the grade's awards in which this one lies, 1 to 4.
  int getWinLevel(int grade, int seq) const;
  // The props that can be won, without the currencies.
  std::vector<int> getPropIds() const { return session_.propIds; }
  std::vector<QVROZAZERECORD> getRecords() const { return session_.records; }
  void updateRecords(const std::vector<QVROZAZERECORD>& records) { session_.records = records; }

  // Restarts the current grade's wait for a free draw.
  void updateLeftTime();
  void timeTickBySecond();

  // The grade being drawn, and the one that the layer shows.
  int getRozazeGrade() const { return grade_; }
  void setRozazeGrade(int grade);
  int getRozazeType() const { return shownGrade_; }
  void setRozazeType(int shownGrade) { shownGrade_ = shownGrade; }
  bool isAutoRozaze() const { return session_.autoDraw; }
  void setAutoRozaze(bool autoDraw) { session_.autoDraw = autoDraw; }
  bool isPapaling() const { return session_.drawing; }
  void setRozazeting(bool drawing);

  // What the last draw won; its seq is Unset once that has been credited.
  void setRozazedItem(int seq, int multiple, const std::vector<QVPROPNUM>& props);
  int getRozazedItemSeq() const { return drawnSeq_; }
  int getRozazedMultiple() const { return session_.drawnMultiple; }
  std::vector<QVPROPNUM> getRozazedProps() const { return session_.drawnProps; }
  int64_t getRozazedRefreshTime() const { return session_.drawnTime; }

  // Whether the layer is minimised to its button.
  bool isHidden() const { return session_.hidden; }
  void setHide(bool hidden);
  engine::Vec2 getRozazeButtonPos() const { return buttonPosition_; }
  void setRozazeButtonPos(engine::Vec2 buttonPosition) { buttonPosition_ = buttonPosition; }
  bool isMinimizeTipEnabled() const { return minimizeTip_; }
  void enableMinimizeTip(bool minimizeTip) { minimizeTip_ = minimizeTip; }
  bool isEnableNoticeTip() const { return noticeTip_; }
  void enableNoticeTip(bool noticeTip) { noticeTip_ = noticeTip; }

 private:
  std::string tipOf(const QVROZAZETYPEINFO& grade) const;

  struct Config {
    int version = Unset;
    std::string url;
    Grades grades;
    Awards awards;
    Multiples multiples;
  } config_;
  struct Session {
    int64_t updateTime = 0;
    std::map<int, std::vector<int>> sortedBoards;
    std::vector<int> propIds;
    std::vector<QVROZAZERECORD> records;
    bool autoDraw = false;
    bool drawing = false;
    bool hidden = false;
    int drawnMultiple = 1;
    std::vector<QVPROPNUM> drawnProps;
    int64_t drawnTime = 0;
  } session_;
  int grade_ = Unset;
  int shownGrade_ = Unset;
  int drawnSeq_ = Unset;
  engine::Vec2 buttonPosition_;
  bool minimizeTip_ = true;
  bool noticeTip_ = true;
};
