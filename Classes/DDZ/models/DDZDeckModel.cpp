/*
 * Keeps hands, last plays and card counts in maps keyed by user id, next to the table-wide cards
 * and pattern to beat. setDeck fills a hand, setPlay takes the played cards out of it, and the
 * getters hand out copies. Counts live apart from the hands because setPlay stores the count it is
 * given even where no hand is held.
 */
#include "DDZ/models/DDZDeckModel.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"
#include "Engine/core/Log.h"

namespace {

const char* patternName(int pattern) {
  constexpr const char* Names[]{"未知牌型", "炸弹",   "火箭", "单牌", "对牌", "三根", "三带一", "三带一",
                                "四带二",   "四带二", "顺子", "连对", "飞机", "飞机", "飞机"};
  return pattern >= 0 && pattern < std::ssize(Names) ? Names[pattern] : Names[0];
}

template <class Value>
Value found(const std::map<uint64_t, Value>& map, uint64_t userId) {
  // Using find and not operator[] means that an unknown user reads as an empty hand or 0 and gains
  // no entry.
  const auto entry = map.find(userId);
  return entry == map.end() ? Value{} : entry->second;
}

}  // namespace

namespace ddz {

void delCards(Cards& deck, const Cards& cards) {
  for (const int card : cards) {
    if (const auto held = std::ranges::find(deck, card); held != deck.end()) deck.erase(held);
  }
}

}  // namespace ddz

void DDZDeckModel::reset() {
  decks_.clear();
  plays_.clear();
  counts_.clear();
  seeds_.clear();
  last3_.clear();
  pattern_ = 0;
  lord_ = {};
}

void DDZDeckModel::clear() {
  plays_.clear();
  seeds_.clear();
  pattern_ = 0;
  lordType_ = 0;
}

void DDZDeckModel::setDeck(uint64_t userId, Cards cards) {
  std::ranges::sort(cards, ddz::compareDesc);
  // Counted before the next line moves the cards away.
  counts_[userId] = static_cast<int>(cards.size());
  decks_[userId] = std::move(cards);
}

Cards DDZDeckModel::getDeck(uint64_t userId) const { return found(decks_, userId); }
Cards DDZDeckModel::getPlay(uint64_t userId) const { return found(plays_, userId); }
int DDZDeckModel::getCardCount(uint64_t userId) const { return found(counts_, userId); }

void DDZDeckModel::setPlay(uint64_t userId, const Cards& cards, int pattern, int count) {
  const Cards formatted = RuleFormat::getFormatted(pattern, cards);
  // A pass formats to an empty list, so pattern_ survives it, while the passer's own entry in
  // plays_ becomes empty.
  if (!formatted.empty()) pattern_ = pattern;
  plays_[userId] = formatted;
  if (!cards.empty()) {
    seeds_ = formatted;
    if (const auto deck = decks_.find(userId); deck != decks_.end()) ddz::delCards(deck->second, cards);
  }
  counts_[userId] = count;
}

void DDZDeckModel::setPattern(int pattern) {
  pattern_ = pattern;
  engine::log::info("DDZDeckModel::setPattern >>> %s", patternName(pattern));
}

void DDZDeckModel::updateLordDeck() {
  // Needs setLord and setLast3 first. Each call appends the bottom cards again, so it may run once
  // per hand; setDeck then sorts and recounts.
  if (lord_.userid == 0) return;
  Cards deck = getDeck(lord_.userid);
  deck.insert(deck.end(), last3_.begin(), last3_.end());
  setDeck(lord_.userid, std::move(deck));
}
