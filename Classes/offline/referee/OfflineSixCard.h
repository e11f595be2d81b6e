#pragma once

#include "offline/referee/OfflineLogic.h"

// 6副牌够级, with six decks. Nobody revolts or declares; instead a point that fails hand after hand rises in degree,
// and costs that many times as much.
class OfflineSixCard final : public OfflineLogic {
 public:
  explicit OfflineSixCard(OfflineSetup setup);

 private:
  void markDealtHands() override;
  void afterTributes() override { play(); }
  void play() override;

  void updatePoint(int seat, int state) override;
  void showPoint(int seat) const override;
  void updateDegree();

  Scores getScores() const override;
  OfflineModel::Tributes getPointTributes() const override;
  void restoreSteps() override;
};
