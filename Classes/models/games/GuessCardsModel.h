#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/GuessCards.h"
#include "records/PlayType.h"

// One thing to bet on, with the stakes on offer; also the payload of "NTF_GUESS_CARDS", the result of a bet.
struct QVGUESSCARDS {
  static constexpr int NoItem = -1;

  int guesscardtype = 0;
  int id = NoItem;  // The item's type.
  std::string name;
  std::vector<int> nums;
  std::vector<int> games;
  int mul = 0;
  int num = 0;  // The stake.
  bool award = false;
};

// The side bet on what will be dealt: its configurations, and the entries of the current play type, which the panel at
// the table shows in turn.
class GuessCardsModel : public Model {
 public:
  GuessCardsModel() : Model("GuessCardsModel") {}

  // The values of `guesscardtype`.
  enum Decks { FourDecks = 1, SixDecks = 2 };

  void reset() override;

  void setGuessInfos(const std::vector<QVGUESSINFO>& configs) { configs_ = configs; }
  // Only those that this version knows.
  std::vector<QVGUESSINFO> getGuessInfos() const;
  // Its `guesscardtype` is Unset when the play type has none.
  QVGUESSINFO getGuessInfoByPlayType(int playType) const;
  QVGUESSCARDS getGuessInfo(int playType, int itemType) const;
  // Gives a configuration its running bet.
  void setNextGuessInfo(const QVNEXTGUESSCARD& bet);

  // Makes the play type's entries current, or has the configurations fetched when there are none.
  void checkPlayType(int playType);
  void updatePlayType(int playType);
  void updateData(const std::vector<QVGUESSCARDS>& entries, const QVNEXTGUESSCARD& bet);
  bool isValid() const { return !entries_.empty(); }
  QVGUESSCARDS getGuessData(int itemType) const;
  // Goes round the entries by item type, from a random one.
  QVGUESSCARDS getNextGuess();

  // The running bet.
  QVNEXTGUESSCARD getNextGuessCard() const { return bet_; }
  void setNextGuessCard(const QVNEXTGUESSCARD& bet) { bet_ = bet; }
  bool isShowGuessedTip() const { return bet_.type != QVGUESSCARDS::NoItem && bet_.guessedgames < bet_.totalgames; }
  QVNEXTGUESSCARD getTempGuessCard() const { return spareBet_; }
  void setTempGuessCard(const QVNEXTGUESSCARD& spareBet) { spareBet_ = spareBet; }

 private:
  std::vector<QVGUESSINFO> configs_;
  std::map<int, QVGUESSCARDS> entries_;
  size_t cursor_ = 0;
  QVNEXTGUESSCARD bet_;
  QVNEXTGUESSCARD spareBet_;
};
