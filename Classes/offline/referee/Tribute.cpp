// The tributes (进贡) that the previous hand has left to pay.

#include "Engine/core/Log.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/turn/RuleAlly.h"
#include "game/rules/values/CardMoveVO.h"
#include "offline/referee/OfflineLogic.h"

namespace {

// Given to both onProcess and addDelay, so that the step and the pause after it last equally long.
constexpr int TributeSeconds = 3;

// Each kind has a step of its own, in the same order.
constexpr int stepOf(int kind) { return Phase::PointTribute + kind - TributeKind::Point; }

const char* headingOf(int kind) {
  // The headings must follow the order of the TributeKind values, starting at Point; at() throws
  // for a kind outside them.
  static constexpr std::array Headings{"点贡", "烧贡", "闷贡", "落贡", "圈贡", "还贡"};
  return Headings.at(kind - TributeKind::Point);
}

std::string namesOf(const Cards& cards) {
  std::string names;
  for (int id : cards) {
    if (!names.empty()) names += "、";
    names += RuleCard::getSuitName(RuleCard::getCardType(id));
    names += RuleCard::getValueName(RuleCard::getCardValue(id));
  }
  return names;
}

}  // namespace

// A hand without tributes goes on at once to a step that saves as it begins.
void OfflineLogic::tribute() {
  if (!isTribute_) return afterTributes();
  save();
  // In this variant a top-three debt is taken first, and when one exists the chain of other
  // tributes below is not started.
  if (variant_.top3Alone && tribute(TributeKind::Top3)) return;
  tributePoint();
}

void OfflineLogic::tributePoint() {
  // Each link of the chain works like this: a kind that is owed stops it at its own step, and one
  // that is not owed passes straight on to the next.
  if (!tribute(TributeKind::Point)) tributeBurn();
}

void OfflineLogic::tributeBurn() {
  // Redraws the hands, which the previous tribute may have changed.
  showDecks();
  if (!tribute(TributeKind::Burn)) tributeStifle();
}

void OfflineLogic::tributeStifle() {
  showDecks();
  if (!tribute(TributeKind::Stifle)) tributeRank();
}

void OfflineLogic::tributeRank() {
  showDecks();
  // Last-place tributes are tried only if no top-three tribute is owed; with neither, the paying
  // back begins.
  if (!tribute(TributeKind::Top3) && !tribute(TributeKind::Last)) tributeBack(true);
}

bool OfflineLogic::tribute(int kind) {
  // The step moves on even if nothing is owed, but then the method returns before anything is
  // saved.
  game_.process = stepOf(kind);
  const OfflineModel::Tributes debts = model_.getTribute(kind);
  if (debts.empty()) return false;
  showHeading(headingOf(kind));
  onProcess(game_.process, TributeSeconds, Player);

  std::vector<QVCARDMOVE> moves;
  // Starts from the debts already on the list, so that returns are added and not replaced.
  OfflineModel::Tributes returns = model_.getTribute(TributeKind::Back);
  for (const QVTRIBUTE& debt : debts) {
    const std::optional<QVCARDMOVE> move = payTribute(kind, debt);
    if (!move) continue;
    moves.push_back(*move);
    const bool isReturned = kind == TributeKind::Last || kind == TributeKind::Top3;
    // Payer and receiver change places, and the count is what was really paid: if 2 cards were
    // owed and 1 was given, 1 comes back.
    if (isReturned) returns.push_back({move->to, move->from, static_cast<int>(move->cards.size())});
  }
  model_.setTribute(TributeKind::Back, std::move(returns));
  // Saved after the hands, the records and the returns have all changed, so that the stored state
  // holds them together.
  save();

  if (!moves.empty()) dispatchEvent("SHOW_CARD_MOVES", CardMoveVO::create(std::move(moves), kind));
  addDelay(TributeSeconds);
  refreshCardCounter();
  return true;
}

std::optional<QVCARDMOVE> OfflineLogic::payTribute(int kind, const QVTRIBUTE& debt) {
  const int from = debt.seat_from;
  const int to = debt.seat_to;
  const Cards cards = RuleTribute::getTribute(model_.getSameCount(from), model_.getDeck(from), debt.count);
  // Recorded before the empty case returns, so that a seat that can pay nothing still leaves a
  // line.
  onTributeRecordItem(kind, from, to, cards, std::ssize(cards) < debt.count);
  if (cards.empty()) return std::nullopt;

  model_.removeCards(from, cards);
  // The receiver gets the cards converted into tributes, while the move keeps the ids the payer
  // held.
  model_.addCards(to, RuleCard::transToTributes(cards));
  engine::log::info("玩家%d向玩家%d进%d个贡:%s", from, to, debt.count, namesOf(cards).c_str());
  return QVCARDMOVE{from, to, cards, debt.count};
}

void OfflineLogic::onTributeRecordItem(int kind, int from, int to, const Cards& cards, bool fallsShort) {
  Record& record = game_.record_tribute[kind];
  const std::string payer = relativeSeatName(from);
  const std::string receiver = relativeSeatName(to);
  if (!cards.empty()) {
    const bool amongOpponents = !RuleAlly::isAlly(from, Player) && !RuleAlly::isAlly(to, Player);
    const int colour = amongOpponents ? variant_.opponentsTributeLine : lineKind(from, to);
    addToRecord(record, getTributeList(colour, payer + "向" + receiver + "进", cards));
  }
  // A part payment writes both lines: with 2 owed and 1 paid, the card is listed first and the
  // shortage after it.
  if (fallsShort)
    addToRecord(record, getTributeList(QVTRIBUTELIST::Other, payer + "无王无2，不再向" + receiver + "进贡"));
}

void OfflineLogic::restoreTribute(int lastStep) const {
  // Kinds are visited in the order of their steps, so a game resumed at the burn tribute shows the
  // point and burn records and stops before the later ones. A lastStep before the first tribute
  // shows none.
  for (int kind = TributeKind::Point; kind <= TributeKind::Back && stepOf(kind) <= lastStep; ++kind) {
    if (!game_.record_tribute[kind].empty()) showRecord(headingOf(kind), game_.record_tribute[kind]);
  }
}
