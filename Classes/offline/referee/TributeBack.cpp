// Returning tribute (还贡): whoever received a last or a top-three tribute gives as many cards back. The model's list
// of returns is the whole state of the step.

#include "Engine/core/Log.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/values/CardMoveVO.h"
#include "models/Lookup.h"
#include "offline/referee/OfflineLogic.h"

namespace {

// The computers are asked with this time, and the process display shows it while no debt is the
// player's. The player's own request carries 0 instead.
constexpr int ReturnSeconds = 3;

std::string getTributeValues(const Cards& cards) {
  std::string names;
  for (int id : cards) {
    if (!names.empty()) names += "、";
    names += RuleCard::getValueName(RuleCard::getCardValue(id));
  }
  return names;
}

// Judges a debt by the cards that may be given at all: the tribute cards are filtered out of the
// giver's hand first, and what is left is counted by value and compared with the receiver's
// counts. It reads is_natural_point from the debt, so the caller has to fill that in beforehand.
bool canReturn(const OfflineModel& model, const QVTRIBUTE& debt) {
  const Cards unmarked = filtered(model.getDeck(debt.seat_from), [](int id) { return !RuleCard::isTributeCard(id); });
  return RuleTribute::hasValidTributeBackCards(RuleCardsPower::getCardCount(unmarked), model.getSameCount(debt.seat_to),
                                               debt.is_natural_point);
}

}  // namespace

void OfflineLogic::tributeBack(bool withSave) {
  if (withSave) save();
  showDecks();
  game_.process = Phase::TributeBack;
  OfflineModel::Tributes debts = model_.getTribute(TributeKind::Back);
  const Record& returned = game_.record_tribute[TributeKind::Back];
  // With nothing owed the step ends here, before the listeners are added, since no onTributeBack
  // would come to remove them.
  if (debts.empty()) return afterTributes();

  // A resumed game may have some of the lines already.
  if (withSave) showRecord("还贡", returned);
  addEventListener("AI_TRIBUTE_BACK", &OfflineLogic::onAITributeBack);
  addEventListener("SELECT_TRIBUTE_BACK", &OfflineLogic::onOptionTributeBack);

  const bool playerReturns = findBy(debts, &QVTRIBUTE::seat_from, Player);
  if (!playerReturns) {
    const QVPROCESS waiting{game_.process, ReturnSeconds, debts.front().seat_from, true};
    dispatchEvent("SHOW_PROCESS", &waiting);
  }
  // The loop runs over a local copy of the debts. askPlayerToReturn may call onTributeBack at
  // once, which shortens the model's list, and the copy keeps the loop valid when that happens.
  for (QVTRIBUTE& debt : debts) {
    // Filled in on the copy alone and not written back to the model, which is why
    // onOptionTributeBack asks for it again before it repeats the question.
    debt.is_natural_point = gamers_[debt.seat_to]->isNaturalPoint();
    if (debt.seat_from == Player) {
      askPlayerToReturn(debt);
    } else {
      gamers_[debt.seat_from]->optTributeBack(ReturnSeconds, debt);
    }
  }
  if (!playerReturns) onProcess(game_.process, ReturnSeconds, Player);
}

void OfflineLogic::askPlayerToReturn(QVTRIBUTE debt) {
  const std::string receiver = relativeSeatName(debt.seat_to);
  if (!canReturn(model_, debt)) {
    engine::log::info("玩家%d自然点且无合适的还贡牌", Player);
    const std::string text = relativeSeatName(Player) + ("无可还贡牌，不再向" + receiver + "还贡");
    addToRecord(game_.record_tribute[TributeKind::Back], getTributeList(QVTRIBUTELIST::Other, text));
    // The debt is closed without a card moving. Without this call the seat would stay in the list
    // and the step would wait for an answer that was never asked for.
    return onTributeBack(Player);
  }
  const QVPROCESS asking{game_.process, 0, Player, true, {{"count", debt.count}, {"nick", receiver}}};
  dispatchEvent("SHOW_MY_PROCESS", &asking);
  gamers_[Player]->optTributeBack(0, debt);
}

void OfflineLogic::onAITributeBack(const QVTRIBUTE& debt) {
  const int from = debt.seat_from;
  const int to = debt.seat_to;
  const OfflineModel::Tributes debts = model_.getTribute(TributeKind::Back);
  // A seat that is no longer in the list has settled its debt, so a second or late answer must not
  // move cards again.
  if (!findBy(debts, &QVTRIBUTE::seat_from, from)) return;

  engine::log::info("AI%d向%d还贡: 应还%d张", from, to, debt.count);
  const Cards cards =
      RuleTribute::getTributeBack(model_.getDeck(from), model_.getSameCount(to), debt.count, debt.is_natural_point);
  returnCards({from, to, cards, debt.count});
  // Closes the debt whatever number of cards was found: returnCards skips an empty choice, but the
  // seat still leaves the list.
  onTributeBack(from);
}

// The hand view keeps the player from choosing what a natural point forbids.
void OfflineLogic::onOptionTributeBack(const QVCARDMOVE& choice) {
  OfflineModel::Tributes debts = model_.getTribute(TributeKind::Back);
  QVTRIBUTE* debt = findBy(debts, &QVTRIBUTE::seat_from, choice.from);
  if (!debt) return;

  // A copy taken before the cards move. The accepted and the rejected cards are both judged by it,
  // although returnCards changes the receiver's hand in between.
  const ValueCounts receiver = model_.getSameCount(debt->seat_to);
  const Cards accepted = RuleTribute::getTributeAccepted(receiver, choice.cards, false);
  // A partly accepted choice leaves the rest owing. With 2 cards owed and 1 of the 2 chosen
  // accepted, the count falls to 1, the model stores that, and the player is asked again for 1.
  debt->count -= std::ssize(accepted);
  model_.setTribute(TributeKind::Back, debts);
  returnCards({choice.from, debt->seat_to, accepted, static_cast<int>(accepted.size())});

  if (debt->count < 1) {
    onTributeBack(choice.from);
  } else {
    saveLastProcess();
    debt->is_natural_point = gamers_[debt->seat_to]->isNaturalPoint();
    askPlayerToReturn(*debt);
  }
  const Cards rejected = RuleTribute::getTributeRejected(receiver, choice.cards, false);
  if (!rejected.empty()) dispatchEvent("SHOW_TRI_BACK_INVALID", getTributeValues(rejected));
}

// Both hands change in the model before the event goes out and the player's deck is redrawn, so
// the views find the new state. An empty move returns early and leaves neither an event nor a line
// in the record.
void OfflineLogic::returnCards(const QVCARDMOVE& move) {
  if (move.cards.empty()) return;
  model_.removeCards(move.from, move.cards);
  model_.addCards(move.to, move.cards);
  dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create({move}, TributeKind::Back));
  if (move.from == Player || move.to == Player) showDeck(Player);

  const std::string text = std::string(relativeSeatName(move.from)) + "向" + relativeSeatName(move.to) + "还";
  addToRecord(game_.record_tribute[TributeKind::Back], getTributeList(QVTRIBUTELIST::Other, text, move.cards));
}

// Both kinds of debtor end here. The seat's debts are taken out of the model's list, and the step
// is over when the list is empty. With two debtors the first call stops at saveLastProcess, and
// the second goes on to save, remove the listeners and start the delay. The shortened list has to
// be stored before either save.
void OfflineLogic::onTributeBack(int seat) {
  refreshCardCounter();
  OfflineModel::Tributes debts = model_.getTribute(TributeKind::Back);
  std::erase_if(debts, [seat](const QVTRIBUTE& debt) { return debt.seat_from == seat; });
  model_.setTribute(TributeKind::Back, debts);
  if (!debts.empty()) return saveLastProcess();

  save();
  removeEventListener("AI_TRIBUTE_BACK");
  removeEventListener("SELECT_TRIBUTE_BACK");
  addDelay(PauseSeconds);
}
