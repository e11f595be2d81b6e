#pragma once

#include "offline/OfflinePopup.h"
#include "records/Offline.h"

// The player's offline record: the win rate and the rates of the Gouji feats, with an explanation that unfolds below.
class OfflineScoreLayer : public OfflinePopup {
 public:
  static OfflineScoreLayer* create() { return build<OfflineScoreLayer>(); }
  bool init();

  // The six statistics as the page prints them.
  static std::vector<std::string> statisticTexts(const QVOFFLINESCORE& score);

 protected:
  bool keepsTouch(Vec2 location) const override;

 private:
  void initStatistics();
  void initExplanation();
  void unfold(bool open);
  Vec2 foldedPosition() const;

  RefPtr<NineSlice> statistics_;
  RefPtr<Node> explanation_;
  RefPtr<NineSlice> explanationBg_;
  RefPtr<MenuItem> downArrow_;
  RefPtr<MenuItem> upArrow_;
};
