/*
 * Describes the four-deck game as a set of facts for the shared referee, clears the table after an
 * unbeatable play and notes for the series who finished in place SeatCount - 1.
 */
#include "offline/referee/OfflineDefault.h"

#include "game/rules/hand/RuleRank.h"

OfflineDefault::OfflineDefault(OfflineSetup setup)
    : OfflineLogic({.playType = OfflinePlayType::FourDecks,
                    .name = "开点发4",
                    .cardRules = PlayType::OpenWithFours,
                    .naturalPoints = false,
                    .top3Alone = false,
                    .computerGives = true,
                    .opponentsTributeLine = QVTRIBUTELIST::Other},
                   std::move(setup)) {}

void OfflineDefault::applyPlay(PlayVO* play) {
  OfflineLogic::applyPlay(play);
  // Read after the base call, which takes the play into the round.
  if (RuleCardPattern::isMax(game_.round_max)) clearTable();
}

void OfflineDefault::result() {
  game_.series.last_id = RuleRank::seatWithPlace(SeatCount - 1, model_.getRank());
  OfflineLogic::result();
}
