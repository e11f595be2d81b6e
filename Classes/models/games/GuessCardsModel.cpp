/*
 * Picks the configuration that fits a play type, spreads it into one entry per item, and deals
 * these entries out in turn. checkPlayType() leads through updatePlayType() to updateData(), which
 * fills the entries and the running bet; getNextGuess() then moves a cursor over them. The
 * configurations outlive reset(), so another play type can be made current without fetching them
 * again.
 */
#include "models/games/GuessCardsModel.h"

#include <iterator>

#include "Engine/core/Random.h"
#include "models/Lookup.h"
#include "records/Unset.h"

namespace {

// Each entry repeats the configuration's stakes and games beside its own item. `num` and `award`
// keep their defaults.
std::vector<QVGUESSCARDS> entriesOf(const QVGUESSINFO& config) {
  std::vector<QVGUESSCARDS> entries;
  for (const QVGUESSITEM& item : config.items)
    entries.push_back({config.guesscardtype, item.type, item.name, config.nums, config.games, item.mul});
  return entries;
}

bool isOffered(const QVGUESSINFO& config) {
  return config.guesscardtype == GuessCardsModel::FourDecks || config.guesscardtype == GuessCardsModel::SixDecks;
}

}  // namespace

// Both bets stay as well as the configurations; only the entries and the cursor go.
void GuessCardsModel::reset() {
  entries_.clear();
  cursor_ = 0;
}

std::vector<QVGUESSINFO> GuessCardsModel::getGuessInfos() const { return filtered(configs_, isOffered); }

// Asked at every hand's start: the configurations are searched where they lie.
QVGUESSINFO GuessCardsModel::getGuessInfoByPlayType(int playType) const {
  for (const QVGUESSINFO& config : configs_) {
    if (isOffered(config) && contains(config.playtypes, playType)) return config;
  }
  return {.guesscardtype = Unset};
}

QVGUESSCARDS GuessCardsModel::getGuessInfo(int playType, int itemType) const {
  const auto entries = entriesOf(getGuessInfoByPlayType(playType));
  return copyOf(findBy(entries, &QVGUESSCARDS::id, itemType));
}

void GuessCardsModel::setNextGuessInfo(const QVNEXTGUESSCARD& bet) {
  // Changes the stored configuration alone: the current bet follows when updatePlayType() next
  // runs for it.
  if (auto* config = findBy(configs_, &QVGUESSINFO::guesscardtype, bet.guesscardtype)) config->schedule = bet;
}

void GuessCardsModel::checkPlayType(int playType) {
  // Nothing becomes current in this case, so the play type must be checked again once the
  // configurations are there.
  if (configs_.empty()) return dispatchEvent("EVT_GUESS_CARDS_CONFIG", 0);
  updatePlayType(playType);
}

void GuessCardsModel::updatePlayType(int playType) {
  // Clearing first leaves isValid() false for a play type that has no configuration, rather than
  // keeping the previous one's entries.
  reset();
  const QVGUESSINFO config = getGuessInfoByPlayType(playType);
  if (config.guesscardtype != Unset) updateData(entriesOf(config), config.schedule);
}

void GuessCardsModel::updateData(const std::vector<QVGUESSCARDS>& entries, const QVNEXTGUESSCARD& bet) {
  reset();
  bet_ = bet;
  // Of two entries with the same id, the first is kept.
  for (const QVGUESSCARDS& entry : entries) entries_.try_emplace(entry.id, entry);
  // Without entries the upper bound would be -1, so the cursor then stays at 0.
  if (isValid()) cursor_ = engine::random::between(0, static_cast<int>(entries_.size()) - 1);
}

QVGUESSCARDS GuessCardsModel::getGuessData(int itemType) const { return valueOr(entries_, itemType); }

QVGUESSCARDS GuessCardsModel::getNextGuess() {
  if (!isValid()) return {};
  // With 3 entries and the cursor at 2, this gives the third, and the next call, 3 % 3 = 0, the
  // first.
  return std::next(entries_.begin(), cursor_++ % entries_.size())->second;
}
