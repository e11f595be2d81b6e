#pragma once

#include <cstdint>
#include <map>

#include "DDZ/DDZRecords.h"
#include "DDZ/models/DDZModel.h"

// The cards of a Dou Di Zhu hand: every known hand, each player's last play, what must be beaten, and the landlord's
// three bottom cards. Hands are kept sorted for display.
class DDZDeckModel : public DDZModel {
 public:
  DDZDeckModel() : DDZModel("DDZDeckModel") {}

  // Keeps the lord type.
  void reset() override;
  // At every new lead: forgets the plays, what must be beaten and the pattern of the round.
  void clear();

  void setDeck(uint64_t userId, Cards cards);
  Cards getDeck(uint64_t userId) const;
  Cards getPlay(uint64_t userId) const;
  int getCardCount(uint64_t userId) const;
  // A play, or with no cards a pass, which leaves what must be beaten alone.
  void setPlay(uint64_t userId, const Cards& cards, int pattern, int count);

  int getPattern() const { return pattern_; }
  void setPattern(int pattern);
  Cards getSeeds() const { return seeds_; }
  DDZSEAT getLord() const { return lord_; }
  void setLord(const DDZSEAT& lord) { lord_ = lord; }
  Cards getLast3() const { return last3_; }
  void setLast3(const Cards& cards) { last3_ = cards; }
  virtual int getLordType() const { return lordType_; }
  virtual void setLordType(int lordType) { lordType_ = lordType; }
  // The lord takes the bottom cards.
  void updateLordDeck();

 private:
  std::map<uint64_t, Cards> decks_;
  std::map<uint64_t, Cards> plays_;
  std::map<uint64_t, int> counts_;
  Cards seeds_;
  Cards last3_;
  DDZSEAT lord_;
  int pattern_ = 0;
  int lordType_ = 0;
};

namespace ddz {

// Takes each of the cards out of the deck once; cards that it does not hold are skipped.
void delCards(Cards& deck, const Cards& cards);

}  // namespace ddz
