// Guess cards: the offers of four and six decks, and the stake, paid at once in silver tickets for all the games
// taken. The game side settles each game at the first deal of a hand (LocalServer/state/GuessCards.h).

#include <algorithm>
#include <cstdio>

#include "LocalServer/state/GuessCards.h"
#include "LocalServer/web/Call.h"
#include "config/Props.h"

namespace server {
namespace {

namespace guess = guesscards;

constexpr const char* ProbabilityPage = "/guesscard/probability";
constexpr int NoSuchGuess = 5330;
constexpr int AlreadyGuessing = 5331;
constexpr int NoSilverTickets = 5332;

ValueMap scheduleOf(const guess::Bet& bet) {
  return {{"type", bet.type},
          {"name", bet.name},
          {"num", bet.num},
          {"mul", bet.mul},
          {"guessedgames", bet.guessedgames},
          {"totalgames", bet.totalgames}};
}

template <class Range>
ValueList listOf(const Range& numbers) {
  ValueList list;
  for (const int number : numbers) list.emplace_back(number);
  return list;
}

ValueMap info(Call& call) {
  const guess::Bet bet = guess::betOf(*call.player);
  ValueList configs;
  for (const guess::Offer& offer : guess::offers()) {
    ValueList items;
    for (const guess::Item& item : offer.items) {
      items.push_back(ValueMap{{"type", item.type}, {"name", item.name}, {"mul", item.mul}});
    }
    const guess::Bet shown = bet.guesscardtype == offer.guesscardtype ? bet : guess::Bet{};
    configs.push_back(ValueMap{{"guesscardtype", offer.guesscardtype},
                               {"guessitem", items},
                               {"num", listOf(guess::Stakes)},
                               {"game", listOf(guess::GameCounts)},
                               {"playtype", listOf(offer.playTypes)},
                               {"schedule", scheduleOf(shown)}});
  }
  return {{"cfg", configs}, {"url", call.world.webAddress + ProbabilityPage}};
}

template <class Range>
bool offered(const Range& range, int64_t value) {
  return std::ranges::find(range, value) != std::end(range);
}

// The stake comes from the server's own offer: a kind of guess, stake and game count that it does not offer is
// refused, and so is a second guess while one runs.
ValueMap placeGuess(Call& call) {
  Account& player = *call.player;
  const guess::Offer* offer = guess::offerOf(static_cast<int>(call.number("guesscardtype")));
  const guess::Item* item = offer ? guess::itemOf(*offer, static_cast<int>(call.number("type"))) : nullptr;
  const int64_t games = call.number("game");
  const int64_t stake = call.number("num");
  if (!item || !offered(guess::Stakes, stake) || !offered(guess::GameCounts, games)) {
    return refusal(NoSuchGuess, "没有这样的猜手牌");
  }
  guess::Bet bet = guess::betOf(player);
  if (bet.type != -1 && bet.guessedgames < bet.totalgames) return refusal(AlreadyGuessing, "您的猜手牌还没有猜完");
  int64_t& tickets = player.prop(prop::SilverTicket);
  if (tickets < stake * games) return refusal(NoSilverTickets, "银票不足，请先补充银票");
  tickets -= stake * games;
  bet = {.guesscardtype = offer->guesscardtype,
         .type = item->type,
         .name = item->name,
         .num = static_cast<int>(stake),
         .mul = item->mul,
         .guessedgames = 0,
         .totalgames = static_cast<int>(games)};
  guess::keep(player, bet);
  const ValueList paid{ValueMap{{"propid", prop::SilverTicket}, {"propnum", tickets}, {"propchg", -stake * games}}};
  return {{"guesscardtype", bet.guesscardtype}, {"schedule", scheduleOf(bet)}, {"proplist", paid}};
}

// The chance of every item, from the same table that the deals are checked by.
std::string probabilityPage() {
  std::string body;
  for (const guess::Offer& offer : guess::offers()) {
    body += "<h3>" + std::to_string(offer.decks) + "副牌</h3><table border=\"1\"><tr><th>所猜手牌</th><th>倍数</th>" +
            "<th>概率</th></tr>";
    for (const guess::Item& item : offer.items) {
      char chance[16];
      std::snprintf(chance, sizeof chance, "%.2f%%", 100 * guess::chanceOf(offer, item));
      body += "<tr><td>" + std::string(item.name) + "及以上</td><td>" + std::to_string(item.mul) + "倍</td><td>" +
              chance + "</td></tr>";
    }
    body += "</table>";
  }
  return "<html><head><meta charset=\"utf-8\"></head><body><h2>猜手牌概率公示</h2>"
         "<p>概率按系统随机发牌计算，只计首次发牌，不计进贡牌、不计3和4。</p>" +
         body + "</body></html>";
}

}  // namespace

void addGuessCardRoutes(Routes& routes) {
  routes.forPlayer["/guesscard/info"] = info;
  routes.forPlayer["/guesscard/guess"] = placeGuess;
  routes.pages[ProbabilityPage] = probabilityPage();
}

}  // namespace server
