#pragma once

#include <vector>

#include "Engine/scene/Label.h"
#include "Engine/scene/Sprite.h"
#include "records/Compete.h"
#include "records/CompeteProgress.h"
#include "util/EventWrapper.h"
#include "util/ModalLayer.h"

namespace engine {
class MenuItem;
}

// Between hands, while the other tables play on: an hourglass, or a cup before the final result, and how many tables
// are still playing.
class DDZWaitingLayer : public util::ModalLayer, public EventWrapper {
 public:
  static DDZWaitingLayer* create();
  bool init();
  void onEnter() override;
  void onExit() override;

  void onShowChange();
  void onReconnected();
  void onDelayShow() { setVisible(true); }

 private:
  std::vector<QVCMPEPROC> processes_;
  QVCMPEPROC current_;
  engine::RefPtr<engine::Sprite> container_;
  engine::RefPtr<engine::Label> text_;
};

// The end of a stage for the player: out, through to the next stage, or his final place with its prizes; with back,
// share and play-again buttons.
class DDZResultLayer : public util::ModalLayer, public EventWrapper {
 public:
  static DDZResultLayer* create();
  bool init();
  void onExit() override;

  void showResult(int rank);
  void showFailure(const std::vector<int>& levels, int rank, int index);
  void showPromotion(const std::vector<int>& levels, int rank, int index);
  void setRankLevel(const std::vector<int>& levels, int index, bool promoted);
  int getCurIndex() const;
  std::vector<QVCMPEPROC> getProcs(int index) const;
  // The players that enter each shown stage, and those that rise from the last.
  std::vector<int> getLevels(int index) const;
  // The prizes of a place: the first section whose range holds it; a section with no upper end holds every place from
  // its first.
  std::vector<QVCMPEPROP> getRewards(int rank) const;

  static engine::Node* createComplete(int number, bool promoted);
  static engine::Node* createUncomplete(int number);
  static engine::Node* createCurLevel(int number, bool promoted);
  static engine::Node* createCurLevel(int rank, int total, bool promoted);
  static engine::Node* createProp(int propId, int64_t count);

 private:
  void createBackMenu();
  void showButtons(bool shown);
  engine::Node* band(const char* picture);

  engine::RefPtr<engine::Sprite> container_;
  engine::RefPtr<engine::MenuItem> back_;
  engine::RefPtr<engine::MenuItem> share_;
  engine::RefPtr<engine::MenuItem> again_;
  QVCMPEINFO info_;
  std::vector<QVCMPEPROC> processes_;
  QVCOMPETESCHEDULE schedule_;
  QVCOMPETERESULT result_;
};
