// The six seats, and the deal.

#include "Engine/core/Log.h"
#include "Engine/core/Store.h"
#include "config/Nicknames.h"
#include "game/rules/actors/AIGamer.h"
#include "game/rules/cards/RuleDeal.h"
#include "game/rules/cards/RuleShuffle.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "models/offline/MemoryCardData.h"
#include "offline/referee/OfflineLogic.h"
#include "util/RandomUtil.h"

using util::RandomUtil;

namespace {

constexpr uint64_t OfflineUserId = 99'999'999;
constexpr int HighestComputerScore = 2500;
constexpr int DealSeconds = 2;

// With playerFace 3, seats 1 and 2 take faces 1 and 2, and seats 3 to 5 take faces 4 to 6, so no
// computer shares the player's face.
QVDISPLAYEDINFO describe(int seat, uint64_t userId, std::string nick, const OfflineModel& model, int playerFace) {
  QVDISPLAYEDINFO info;
  info.id = userId;
  info.nick = std::move(nick);
  // The computers take the first faces that are not the player's.
  info.face = seat == 0 ? playerFace : seat >= playerFace ? seat + 1 : seat;
  info.score = seat == 0 ? model.getScore().score : RandomUtil::RandomNumber(0, HighestComputerScore);
  return info;
}

PerSeat<QVDISPLAYEDINFO> drawPlayers(const OfflineModel& model, int playerFace) {
  constexpr int Names = config::getTotalSysNames();
  const int drawn = RandomUtil::RandomNumber(0, Names);
  PerSeat<QVDISPLAYEDINFO> players{describe(0, OfflineUserId, relativeSeatName(0), model, playerFace)};
  for (int seat : seatsAfter(0)) {
    // Consecutive entries keep the computers' names apart, and the remainder wraps at the end of
    // the table. With 100 names and 98 drawn, seats 1 to 5 take 99, 0, 1, 2 and 3, and seat 2 gets
    // the id 100.
    const int name = (drawn + seat) % Names;
    // A computer's id is the number of its name, but the id 0 would be an empty seat.
    players[seat] = describe(seat, name == 0 ? Names : name, config::getSysName(name), model, playerFace);
  }
  return players;
}

}  // namespace

void OfflineLogic::initGamer() {
  const PerSeat<QVDISPLAYEDINFO> players = setup_.players ? *setup_.players : drawPlayers(model_, setup_.playerFace);
  for (int seat : AllSeats) seatGamer(seat, players[seat]);
}

void OfflineLogic::restoreGamer() {
  // Ids and names come from the saved series, and faces follow again from the seats. The
  // computers' scores are not read from it: describe draws new ones.
  for (int seat : AllSeats) {
    seatGamer(seat,
              describe(seat, game_.series.user_id[seat], game_.series.nick_name[seat], model_, setup_.playerFace));
  }
  // This needs the player's gamer, which seatGamer has just created. Switching stays open only
  // while the model has not noted a switch.
  gamers_[Player]->setDeckSwitchEnabled(!model_.getDeckSwitched());
}

void OfflineLogic::seatGamer(int seat, const QVDISPLAYEDINFO& info) {
  if (seat == Player) {
    gamers_[seat] = setup_.createPlayer ? setup_.createPlayer() : LocalGamer::create(seat, false, model_);
    myInfo_ = info;
  } else {
    gamers_[seat] = setup_.createComputer ? setup_.createComputer(seat) : AIGamer::create(seat, false);
  }
  // Kept in the series so that restoreGamer can seat the same players again.
  game_.series.user_id[seat] = info.id;
  game_.series.nick_name[seat] = info.nick;
  dispatchEvent("SHOW_ROLE", RoleVO::create(seat, info.id));
  dispatchEvent("SHOW_USER", UserVO::create(info));
}

void OfflineLogic::deal() {
  // Added before the animation is asked for further down, so that its finish is not missed.
  addEventListener("SHOW_DEAL_ANIM_FINISH", &OfflineLogic::showOthersCards);
  game_.process = Phase::Deal;
  onProcess(game_.process, DealSeconds, Player);
  engine::log::info("流程1: 发牌");

  const QVCARDPILE pile = RuleCardPattern::isSixDecks() ? RuleShuffle::sixDecks() : RuleShuffle::fourDecks();
  // The hands go into the model first, because the animation, the card counter and the natural
  // points below all read them from there.
  model_.setDeck(RuleDeal::deal(RuleShuffle::createCardIDs(pile)));
  gamers_[Player]->setDeckSwitchEnabled(!model_.getDeckSwitched());
  showDealAnimation("SHOW_DEAL_ANIM");
  refreshCardCounter();
  markDealtHands();

  model_.setFinished(false);
  // Checking the selected props and saving the game both run inside one grouped write to the
  // store.
  engine::store().writeTogether([this] {
    model_.verifyPropSelected();
    save();
  });
  model_.updateMemoryCard();
}

void OfflineLogic::markDealtHands() {
  if (!variant_.naturalPoints) return;
  // A hand is natural when it holds no open pattern. The model gets this for all seats before
  // markNaturalPoints reads it back to set the game state and tell the table.
  for (int seat : AllSeats) model_.setNatural(seat, !RuleCardPattern::hasOpenPattern(model_.getSameCount(seat)));
  markNaturalPoints();
}

void OfflineLogic::markNaturalPoints() {
  for (int seat : AllSeats) {
    game_.has_open_pattern[seat] = !model_.getNatural(seat);
    if (model_.getNatural(seat)) markNaturalPoint(seat);
    // Comes after has_open_pattern is set for the seat, since that is what the gamers are told
    // from.
    tellActorsOfNaturalPoint(seat);
  }
}

void OfflineLogic::markNaturalPoint(int seat) { updateStatusCount(seat, 1, StatusKind::NaturalPoint); }

void OfflineLogic::tellActorsOfNaturalPoint(int seat) {
  gamers_[seat]->setNaturalPoint(!game_.has_open_pattern[seat]);
  // The opposite gamer hears of it as well, so after the loop over all seats each gamer knows its
  // own state and that of the seat opposite.
  gamers_[oppositeOf(seat)]->setOppoNaturalPoint(!game_.has_open_pattern[seat]);
}

void OfflineLogic::showOthersCards() {
  removeEventListener("SHOW_DEAL_ANIM_FINISH");
  showDecks();
  addDelay(PauseSeconds);
  // Works the purchases out halfway through the pause, so that they are ready when the buying
  // starts. buyCards checks that they still fit the hands.
  addPreparation(PauseSeconds / 2, [this] { prepareBuy(); });
}

void OfflineLogic::showDealAnimation(const char* event) const {
  const Cards& hand = model_.getDeck(Player);
  dispatchEvent(event, engine::ValueList(hand.begin(), hand.end()));
}

void OfflineLogic::showDeck(int seat) {
  // The gamer is given the current hand and counts before it shows them, so this has to be called
  // again after the model's hands change.
  gamers_[seat]->setDeck(model_.getDeck(seat), model_.getSameCount(seat));
  gamers_[seat]->showDeck();
}

void OfflineLogic::showDecks() {
  for (int seat : AllSeats) showDeck(seat);
}

void OfflineLogic::refreshCardCounter() const {
  // Needed again whenever cards change hands, which is why both the deal and the end of the
  // purchases call it.
  MemoryCardData::getInstance()->setUnseen(model_.getDeck(), model_.getDeck(Player));
}
