/*
 * Runs a side bet on what a player is dealt: an offer belongs to certain play types, and its items
 * each ask for a number of jokers or twos. settleDeal() reads the bet kept in the account, finds
 * the offer and item for the game, judges the cards with holds(), pays any winnings in beans and
 * keeps the bet's new state. It changes the account only in memory. chanceOf() works out an item's
 * odds and plays no part in settling.
 */
#include "LocalServer/state/GuessCards.h"

#include <algorithm>
#include <cmath>

#include "records/PlayType.h"

namespace server::guesscards {
namespace {

constexpr const char* Feature = "guesscard";
constexpr int CardsInADeck = 54;
constexpr int Seats = 6;
// A card id is its suit plus ten times its value, and 256 more for a tribute.
constexpr int TributeMark = 256;
constexpr int ValueOfTwo = 12;
constexpr int ValueOfSmallJoker = 13;
constexpr int ValueOfBigJoker = 14;
constexpr int ValueOfThree = 0;
constexpr int ValueOfFour = 1;

// Card 123 is suit 3 of value 12, a two; as a tribute it is 379, and the remainder brings it back
// to 123.
int valueOf(int card) { return (card % TributeMark) / 10; }

bool counts(Kind kind, int value) {
  switch (kind) {
    case Kind::BigJokers: return value == ValueOfBigJoker;
    case Kind::Jokers: return value == ValueOfBigJoker || value == ValueOfSmallJoker;
    case Kind::Twos: return value == ValueOfTwo;
  }
  return false;
}

// Must agree with counts(), or chanceOf() would give the odds of a different set of cards than
// holds() judges.
int perDeck(Kind kind) {
  switch (kind) {
    case Kind::BigJokers: return 1;
    case Kind::Jokers: return 2;
    case Kind::Twos: return 4;
  }
  return 0;
}

// log of n choose k.
double logChoose(int n, int k) { return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0); }

}  // namespace

const std::vector<Offer>& offers() {
  // Built once at the first call and then unchanged, so the pointers that the lookups below return
  // stay valid while the program runs.
  static const std::vector<Offer> all{
      {1,
       4,
       {PlayType::OpenWithFours, PlayType::DoubleKill},
       {{1, "2张大王", 6, Kind::BigJokers, 2}, {2, "4张王", 30, Kind::Jokers, 4}, {3, "5张2", 8, Kind::Twos, 5}}},
      {2,
       6,
       {PlayType::SixDecks},
       {{1, "3张大王", 14, Kind::BigJokers, 3}, {2, "5张王", 25, Kind::Jokers, 5}, {3, "7张2", 10, Kind::Twos, 7}}},
  };
  return all;
}

const Offer* offerOf(int guesscardtype) {
  const auto found = std::ranges::find(offers(), guesscardtype, &Offer::guesscardtype);
  return found == offers().end() ? nullptr : &*found;
}

const Offer* offerForPlayType(int playType) {
  for (const Offer& offer : offers()) {
    if (std::ranges::find(offer.playTypes, playType) != offer.playTypes.end()) return &offer;
  }
  return nullptr;
}

const Item* itemOf(const Offer& offer, int type) {
  // Types are numbered anew in each offer: 3 means five twos in one and seven in the other, so the
  // offer must be found first.
  const auto found = std::ranges::find(offer.items, type, &Item::type);
  return found == offer.items.end() ? nullptr : &*found;
}

bool holds(const Item& item, const std::vector<int>& cards) {
  int held = 0;
  for (const int card : cards) {
    // Tribute cards do not help the bet: with one big joker of his own and one from tribute, 396
    // for example, a player holds one and misses an item that asks for two.
    if (card >= TributeMark) continue;
    const int value = valueOf(card);
    if (value == ValueOfThree || value == ValueOfFour) continue;
    if (counts(item.kind, value)) ++held;
  }
  return held >= item.atLeast;
}

// Hypergeometric: at least so many of the kind's cards among a hand's share of the decks.
double chanceOf(const Offer& offer, const Item& item) {
  const int all = offer.decks * CardsInADeck;
  const int hand = all / Seats;
  // For two big jokers in four decks there are 216 cards, 36 in the hand and 4 of the kind, so the
  // sum runs over k from 2 to 4.
  const int kind = offer.decks * perDeck(item.kind);
  double chance = 0;
  for (int k = item.atLeast; k <= std::min(kind, hand); ++k) {
    // Worked in logarithms because the factorials themselves, such as 216!, are too large for a
    // double.
    chance += std::exp(logChoose(kind, k) + logChoose(all - kind, hand - k) - logChoose(all, hand));
  }
  return chance;
}

Bet betOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end()) return {};
  const engine::Value& value = stored->second;
  return {.guesscardtype = value["guesscardtype"].asInt(),
          .type = value["type"].asInt(),
          .name = value["name"].asString(),
          .num = value["num"].asInt(),
          .mul = value["mul"].asInt(),
          .guessedgames = value["guessedgames"].asInt(),
          .totalgames = value["totalgames"].asInt()};
}

void keep(Account& account, const Bet& bet) {
  account.features[Feature] = engine::ValueMap{{"guesscardtype", bet.guesscardtype},
                                               {"type", bet.type},
                                               {"name", bet.name},
                                               {"num", bet.num},
                                               {"mul", bet.mul},
                                               {"guessedgames", bet.guessedgames},
                                               {"totalgames", bet.totalgames}};
}

std::optional<Settled> settleDeal(Account& player, int playType, const std::vector<int>& cards) {
  Bet bet = betOf(player);
  if (bet.type == -1 || bet.guessedgames >= bet.totalgames) return std::nullopt;
  const Offer* offer = offerForPlayType(playType);
  // A game of another play type leaves the bet as it was and uses up none of its games.
  if (!offer || offer->guesscardtype != bet.guesscardtype) return std::nullopt;
  const Item* item = itemOf(*offer, bet.type);
  if (!item) return std::nullopt;
  // Stake and multiplier are copied now because the bet may be cleared below.
  Settled settled{.itemType = item->type,
                  .itemName = item->name,
                  .guesscardtype = offer->guesscardtype,
                  .mul = bet.mul,
                  .stake = bet.num,
                  .won = holds(*item, cards)};
  if (settled.won) {
    // Widened before multiplying, so a large stake does not overflow int. A stake of 1000 at 6
    // pays 6000.
    settled.paid = int64_t{bet.num} * bet.mul;
    player.beans += settled.paid;
  }
  ++bet.guessedgames;
  // A game counts whether won or lost. After the last one, say the third of 3, the bet is reset,
  // and the result carries that empty bet.
  if (bet.guessedgames >= bet.totalgames) bet = {};
  keep(player, bet);
  settled.bet = bet;
  return settled;
}

}  // namespace server::guesscards
