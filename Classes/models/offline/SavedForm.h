#pragma once

#include <algorithm>
#include <string>

#include "game/rules/cards/RuleCard.h"
#include "records/Seat.h"
#include "util/ReaderWriter.h"

// What the two halves of a saved offline game have in common: their keys, how lists are stored, and the ranges that
// whatever is read back has to lie in.
namespace saved {

inline constexpr const char* GameKey = "KEY_OFFLINE_GAME";
inline constexpr const char* ModelKey = "KEY_OFFLINE_MODEL_V2";

// No count of cards, burns or rounds in a hand gets near this.
inline constexpr int CountLimit = 1000;

// False when nothing is stored under the key, or nothing that parses.
template <class Message>
bool load(const char* key, Message& message) {
  const std::string bytes = util::ReaderWriter::LoadStringFromXML(key);
  return !bytes.empty() && message.ParsePartialFromString(bytes);
}

template <class List, class Field>
void write(const List& list, Field* field) {
  for (const auto& item : list) *field->Add() = item;
}

// Entries beyond the sixth are ignored, and seats without one keep what they have.
template <class Field, class T>
void read(const Field& field, PerSeat<T>& list) {
  std::copy_n(field.begin(), std::min(field.size(), SeatCount), list.begin());
}

constexpr bool isCount(int count) { return count >= 0 && count < CountLimit; }
constexpr bool isCountOrUnset(int count) { return isCount(count) || count == Unset; }
// Also for places, which have the same range.
constexpr bool isSeatOrUnset(int seat) { return isSeat(seat) || seat == Unset; }

// A card of the deck: a suit with a value from 3 to 2, or a joker of its own value, marked for a tribute or not.
constexpr bool isCard(int id) {
  const int value = RuleCard::getCardValue(id);
  const int type = RuleCard::getCardType(id);
  if (value >= CardValueCount || type < CardType::Spades || id != RuleCard::createCardID(type, value)) return false;
  switch (RuleCard::getCommonType(type)) {
    case CardType::SmallJoker: return value == CardValue::SmallJoker;
    case CardType::BigJoker: return value == CardValue::BigJoker;
    default: return value <= CardValue::Two;
  }
}

}  // namespace saved
