/*
 * Adds the steps of this variant to the shared chain and doubles the score when two big jokers
 * beat one. process() and repeatStep() handle the added phases and hand the rest to the base. Who
 * may declare is built up along the way: a natural point, a refused 4 and a revolt each bar a seat
 * together with its opposite, and prepareDeclare() only explains the outcome. After a deck switch,
 * points and bars are therefore derived again from has_open_pattern, is_buy_value4 and revolt_id.
 */
#include "offline/referee/OfflineDoubleKill.h"

#include "Engine/core/Log.h"
#include "game/rules/turn/RuleOrder.h"

OfflineDoubleKill::OfflineDoubleKill(OfflineSetup setup)
    : OfflineLogic({.playType = OfflinePlayType::DoubleKill, .name = "大王二杀一", .cardRules = PlayType::DoubleKill},
                   std::move(setup)) {}

void OfflineDoubleKill::process() {
  switch (game_.process) {
    case Phase::BuyValue3: return buyValue4(true);
    case Phase::BuyValue4: return buyValue4End();
    case Phase::WantDoor: return wantDoorEnd();
    default: return OfflineLogic::process();
  }
}

void OfflineDoubleKill::repeatStep() {
  switch (game_.process) {
    case Phase::BuyValue4: return buyValue4(false);
    case Phase::WantDoor: return wantDoor(false);
    default: return OfflineLogic::repeatStep();
  }
}

void OfflineDoubleKill::applyPlay(PlayVO* play) {
  const int seat = play->getSeatID();
  const QVCARDPATTERN pattern = RuleCardPattern::getPatternOrignal(play->getCardIDs());
  // Judged before updatePlayed() takes the play into the round, while round_max is still the play
  // to beat. A seat cannot kill its own joker.
  const bool kills = seat != game_.played_id && RuleCardPattern::isWithRedJoker(game_.round_max) &&
                     RuleCardPattern::isDoubleKill(pattern);
  if (kills) {
    game_.has_double_kill = true;
    game_.double_kill_id = seat;
    recordDoubleKill();
  }

  updatePlayed(seat, pattern);
  // Even a seat that has passed may answer a big joker with two.
  if (RuleCardPattern::isWithRedJoker(pattern)) setOthersOption(seat, Option::MayAct);
  updateGokiMode();
  // This reads the goki mode, so it has to follow updateGokiMode().
  updateWantDoorSet(play);
  // The play carries its marks to the table, so they are set before showPlay().
  play->setDoubleKill(kills);
  if (kills) clearTable();
  showPlay(play);
}

int OfflineDoubleKill::nextSeat(int seat, int action) const {
  return RuleOrderDoubleKill::nextSeatID(game_, seat, action, RuleCardPattern::isWithRedJoker(game_.round_max));
}

OfflineLogic::Scores OfflineDoubleKill::getScores() const {
  // The base is 2 after a double kill in this hand and 1 otherwise.
  return OfflineLogic::getScores(game_.has_double_kill ? 2 : 1);
}

void OfflineDoubleKill::recordDoubleKill() const {
  const std::string killer = relativeSeatName(game_.double_kill_id);
  onTributeRecord(getTributeList(QVTRIBUTELIST::OurGain, killer + "大王2杀1，本局输赢翻倍"));
}

void OfflineDoubleKill::restorePlay() {
  OfflineLogic::restorePlay();
  // The line is rebuilt from the saved seat, which has to be a real one before its name can be
  // looked up.
  if (game_.has_double_kill && isSeat(game_.double_kill_id)) recordDoubleKill();
}

// A declaration is a bet against the opposite seat, so the two are barred together.
void OfflineDoubleKill::barFromDeclaring(int seat) {
  model_.setDeclare(seat, DeclareState::NotAllowed);
  model_.setDeclare(oppositeOf(seat), DeclareState::NotAllowed);
}

void OfflineDoubleKill::markNaturalPoint(int seat) {
  OfflineLogic::markNaturalPoint(seat);
  engine::log::info("玩家%d无开点牌, 自己与对门都不能宣点", seat);
  barFromDeclaring(seat);
}

// The statuses stand as the earlier steps have left them; the player only learns why he may not declare.
void OfflineDoubleKill::prepareDeclare() {
  // A player who is still to be asked needs no explanation. If neither seat has given up its point
  // and the opposite has not revolted, as with a natural point, no tip appears.
  if (model_.getDeclare(Player) == DeclareState::NotAsked) return;
  const int opposite = oppositeOf(Player);
  if (!game_.is_buy_value4[opposite] || game_.revolt_id == opposite) {
    dispatchEvent("SHOW_BIG_TIP", "对家已认点贡，您不能宣点");
  } else if (!game_.is_buy_value4[Player]) {
    dispatchEvent("SHOW_BIG_TIP", "您已认点贡，不能宣点");
  }
}

void OfflineDoubleKill::exchangeStatuses(int seat) {
  // The base call swaps has_open_pattern first, because both derivations in the loop read it.
  OfflineLogic::exchangeStatuses(seat);
  // The decision about the 4 belongs to the hand, so it moves with the cards.
  std::swap(game_.is_buy_value4[Player], game_.is_buy_value4[seat]);
  for (int changed : {Player, seat}) {
    afterDeckSwitchDeclare(changed);
    afterDeckSwitchPoint(changed);
  }
}

void OfflineDoubleKill::afterDeckSwitchDeclare(int seat) {
  const bool mayDeclare = game_.has_open_pattern[seat] && oppositeOf(seat) != game_.revolt_id &&
                          game_.is_buy_value4[seat] && model_.getSameCount(seat)[CardValue::Four] > 0;
  // This can only add a bar: a seat that was barred before the switch stays barred, even if its
  // new hand would qualify.
  if (!mayDeclare) barFromDeclaring(seat);
}

void OfflineDoubleKill::afterDeckSwitchPoint(int seat) {
  int state = game_.has_open_pattern[seat] ? PointState::Undecided : PointState::Natural;
  // Having refused a 4 outweighs what the hand says, so the point is failed whether or not there
  // is an open pattern.
  if (!game_.is_buy_value4[seat]) state = PointState::Failed;
  if (oppositeOf(seat) == game_.revolt_id) state = PointState::Opened;
  model_.setPoint(seat, state);
}

void OfflineDoubleKill::showExchangedStatuses(int seat) {
  for (int changed : {Player, seat}) {
    // A bar reaches the opposite seat too, so up to four seats may show an answer that no longer
    // holds. A count of 0 takes the mark off.
    for (int side : {changed, oppositeOf(changed)}) {
      if (model_.getDeclare(side) != DeclareState::NotAllowed) continue;
      updateStatusCount(side, 0, StatusKind::Declared);
      updateStatusCount(side, 0, StatusKind::NotDeclared);
    }
    // An undecided point must lose a mark left from the hand that was given away.
    if (isPointUndecided(changed)) updateStatusCount(changed, 0, StatusKind::PointOpened);
    showPoint(changed);
  }
}
