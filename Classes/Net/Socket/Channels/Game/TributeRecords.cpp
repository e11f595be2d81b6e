/*
 * Builds the record lines as plain values; nothing is sent and no state is kept, so the caller
 * decides what to do with them. The functions for tributes, purchases and the first play choose
 * the wording and the kind, and getTributeList assembles each line by pairing texts with cards.
 */
#include "Net/Socket/Channels/Game/TributeRecords.h"

#include "game/rules/cards/RuleCard.h"
#include "records/Seat.h"
#include "records/TableStatus.h"
#include "util/Format.h"

namespace {

// The kind of a line about cards that go from one seat to another, from the local team's side.
int kindOfMove(int from, int to) {
  // Teams are told apart by seat parity: 1 to 4 is OurGain, 2 to 3 is OurLoss, and 0 to 2 stays
  // within a team and is Other.
  const bool fromUs = from % 2 == LocalSeat;
  const bool toUs = to % 2 == LocalSeat;
  if (fromUs == toUs) return QVTRIBUTELIST::Other;
  return toUs ? QVTRIBUTELIST::OurGain : QVTRIBUTELIST::OurLoss;
}

}  // namespace

QVTRIBUTELIST getTributeList(int kind, const std::string& heading, const std::vector<std::string>& texts,
                             const Cards& cards) {
  QVTRIBUTELIST list{kind, {}};
  if (texts.empty()) {
    list.items.push_back({QVTRIBUTECONTENT::NoCard, heading});
    return list;
  }
  for (size_t n = 0; n < texts.size(); ++n) {
    // A text beyond the last card gets NoCard, while a card beyond the last text is dropped, so
    // callers must pass at least as many texts as cards.
    list.items.push_back({n < cards.size() ? cards[n] : QVTRIBUTECONTENT::NoCard, texts[n]});
  }
  return list;
}

std::string getTributeValues(const Cards& cards) {
  std::string names;
  for (const int card : cards) {
    names += (names.empty() ? "" : "、") + std::string(RuleCard::getValueName(RuleCard::getCardValue(card)));
  }
  return names;
}

std::string getTributeName(int type) {
  constexpr const char* Names[]{"点贡", "烧贡", "闷贡", "落贡", "圈贡", "还贡"};
  // The range test guards the index, and Names has to stay in the order of TributeKind from Point
  // to Back.
  return type >= TributeKind::Point && type <= TributeKind::Back ? Names[type - TributeKind::Point] : "";
}

std::vector<QVTRIBUTELIST> getTributeLines(int giver, int receiver, int type, const Cards& cards, int needed,
                                           int degree) {
  if (!isSeat(giver) || !isSeat(receiver)) return {};
  const bool back = type == TributeKind::Back;
  const std::string verb = back ? "还" : "进";
  const std::string refusal = back ? "无符合的还贡牌，不再向" : "无王无2，不再向";
  const std::string degreeText = degree != 0 ? util::str_format("%d级点", degree) : "";
  const std::string giverName = relativeSeatName(giver) + degreeText;

  std::vector<QVTRIBUTELIST> lines;
  if (!cards.empty()) {
    std::vector<std::string> texts{giverName + "向" + relativeSeatName(receiver) + verb};
    // Pads with empty texts so that each card gets an item: with three cards the first carries the
    // sentence and the other two stand without words.
    texts.resize(cards.size());
    lines.push_back(getTributeList(back ? QVTRIBUTELIST::Other : kindOfMove(giver, receiver), "", texts, cards));
  }
  // One card moved out of two owed gives both lines; none moved gives the refusal alone. The
  // signed size keeps the comparison right even for a negative needed.
  if (std::ssize(cards) < needed) {
    lines.push_back(
        getTributeList(QVTRIBUTELIST::Other, giverName + refusal + relativeSeatName(receiver) + verb + "贡"));
  }
  return lines;
}

std::vector<QVTRIBUTELIST> getBuyCardLines(int seller, int buyer, int bought, int cost) {
  if (!isSeat(seller) || !isSeat(buyer)) return {};
  // Joined rather than formatted: a round of purchases makes a line for each seat in the frame that shows it.
  const std::string buyerName = relativeSeatName(buyer);
  const std::string sellerName = relativeSeatName(seller);
  // A gift is neutral, whichever teams are involved.
  if (cost < 1) return {getTributeList(QVTRIBUTELIST::Other, "", {sellerName + "向" + buyerName + "送"}, {bought})};
  // A purchase counts against the buyer's team.
  return {getTributeList(kindOfMove(buyer, seller), "", {buyerName + "用", "向" + sellerName + "买"}, {cost, bought})};
}

QVTRIBUTELIST getFirstPlayLine(bool shown, int seat, int cardId, int count) {
  // Seat, card and count are ignored here, so they may hold anything.
  if (!shown) return getTributeList(QVTRIBUTELIST::Other, "无人亮3，系统随机分配");
  return getTributeList(QVTRIBUTELIST::Other, "", {util::str_format("%s亮出%d张", relativeSeatName(seat), count)},
                        {cardId});
}
