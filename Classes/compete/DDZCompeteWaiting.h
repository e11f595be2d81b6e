#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

namespace engine {
class Progress;
class Texture;
}  // namespace engine

// After an application: how many players are in of those needed, as a ring and a pulsing counter, and the ladder of
// stages as a row of player counts; a spinner once the competition is full, until its game starts.
class DDZCompeteWaiting : public util::ModalLayer, public EventWrapper {
 public:
  static DDZCompeteWaiting* create() { return build<DDZCompeteWaiting>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // Reads the screen's pictures ahead, for the page that applies to hold until the screen shows: its first frames then
  // decode none of them.
  static std::vector<engine::RefPtr<engine::Texture>> readAhead();
  // Rasterises the glyphs of its texts, with those of the competitions' titles that it may show, before it shows: at
  // most `most` of those not there yet. True once none is left.
  static bool preloadGlyphs(std::string_view titles, int most = std::numeric_limits<int>::max());
  // The counts of the ladder for a competition's stages: each stage's entrants, then the last one's risers.
  static std::vector<int> levelsOf(int competeId);
  bool isFull() const { return spinner_ && spinner_->isVisible(); }

 private:
  void initView();
  void updateView();
  void setRankLevel(const std::vector<int>& levels);
  Node* createCurLevel(int number);
  Node* createUncomplete(int number);
  void onShowAnimByCount();
  void turnSpinner(float dt);
  void onMenuClick();
  void onCompeteFinish(int option);

  RefPtr<Node> ladder_;
  RefPtr<Node> progress_;
  RefPtr<Sprite> spinner_;
  RefPtr<engine::Progress> ring_;
  RefPtr<Sprite> marker_;
  RefPtr<AtlasLabel> counter_;
  RefPtr<Label> counted_;
  int lastCount_ = 0;
};
