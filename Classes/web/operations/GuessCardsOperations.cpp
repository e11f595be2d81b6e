#include "web/operations/Command.h"
#include "web/results/GuessCards.h"

// From the object that holds the schedule beside the kind of guess.
static void read(JsonView json, QVNEXTGUESSCARD& bet) {
  const JsonView schedule = json["schedule"];
  if (!schedule.isObject()) return;
  json("guesscardtype", bet.guesscardtype);
  schedule("type", bet.type)("name", bet.name)("num", bet.num)("mul", bet.mul)("guessedgames", bet.guessedgames);
  schedule("totalgames", bet.totalgames);
}

static void read(JsonView json, QVGUESSITEM& item) { json("type", item.type)("name", item.name)("mul", item.mul); }

static void read(JsonView json, QVGUESSINFO& info) {
  json("guesscardtype", info.guesscardtype)("guessitem", info.items)("num", info.nums)("game", info.games);
  json("playtype", info.playtypes);
  read(json, info.schedule);
}

static void read(JsonView json, GuessCardsInfoResult& result) { json("cfg", result.items); }

static void read(JsonView json, GuessCardsInputResult& result) {
  read(json, static_cast<QVNEXTGUESSCARD&>(result));
  json("proplist", result.props, CommonParser::PropNumKeys{"propid", "propnum"});
}

using GuessCardsInfoCommand = Command<"/guesscard/info", GuessCardsInfoResult>;
using GuessCardsInputCommand = Command<"/guesscard/guess", GuessCardsInputResult>;

bool WebManager::doGuessCardsConfig(WebCallback<GuessCardsInfoResult> done, bool immediate) {
  return get<GuessCardsInfoCommand>({}, done, immediate);
}

bool WebManager::doGuessCardsInput(const QVGUESSINPUT& bet, WebCallback<GuessCardsInputResult> done) {
  return post<GuessCardsInputCommand>(
      {{"guesscardtype", bet.guesscardtype}, {"type", bet.type}, {"game", bet.game}, {"num", bet.num}}, done);
}
