#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LocalServer/state/Account.h"

// Guess cards: a stake in silver tickets on what the player's own coming deals will hold. The web side takes the
// stake, and the game side settles each game of it at the first deal of a hand.
namespace server::guesscards {

// What an item counts in a dealt hand.
enum class Kind { BigJokers, Jokers, Twos };

struct Item {
  int type;
  const char* name;
  int mul;
  Kind kind;
  int atLeast;
};

// The offer of one number of decks.
struct Offer {
  int guesscardtype;  // 1 four decks, 2 six decks
  int decks;
  std::vector<int> playTypes;
  std::vector<Item> items;
};

inline constexpr int Stakes[] = {10, 20, 50, 100};
inline constexpr int GameCounts[] = {3, 5, 10};

const std::vector<Offer>& offers();
const Offer* offerOf(int guesscardtype);
const Offer* offerForPlayType(int playType);
const Item* itemOf(const Offer& offer, int type);

// Whether a dealt hand holds the item. Only the cards dealt count: no tribute, and no 3 or 4.
bool holds(const Item& item, const std::vector<int>& cards);
// The chance that a hand dealt at random from the offer's decks holds the item.
double chanceOf(const Offer& offer, const Item& item);

// The running bet of a player; type -1 when none runs.
struct Bet {
  int guesscardtype = 0;
  int type = -1;
  std::string name;
  int num = 0;  // The stake of each game.
  int mul = 0;
  int guessedgames = 0;
  int totalgames = 0;
};
Bet betOf(const Account& account);
void keep(Account& account, const Bet& bet);

// One game of a bet, settled at a deal.
struct Settled {
  Bet bet;  // As it stands after this game.
  int itemType = 0;
  const char* itemName = "";
  int guesscardtype = 0;
  int mul = 0;
  int stake = 0;
  bool won = false;
  int64_t paid = 0;  // Beans.
};
// Settles the next game of the player's bet with the first deal of a hand at a table of this play type, paying a win
// into his beans; nothing when no bet runs for this play type.
std::optional<Settled> settleDeal(Account& player, int playType, const std::vector<int>& cards);

}  // namespace server::guesscards
