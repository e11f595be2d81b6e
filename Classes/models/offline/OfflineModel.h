#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/actors/LocalGamer.h"
#include "records/Offline.h"
#include "records/Seat.h"
#include "records/Tribute.h"

class OfflineModelData;
class OfflineProp;

// What the offline game keeps from hand to hand and from run to run: the cards and statuses of the hand, the tributes
// owed, the props and the statistics. The referee's own half of a saved game is an OfflineGameState.
//
// A seat outside the table is ignored by setters, and reads as Unset, 0 or empty.
class OfflineModel final : public OfflineHand {
 public:
  using Tributes = std::vector<QVTRIBUTE>;

  // The model of the player's device. A table that is run for another purpose makes its own.
  static OfflineModel* getInstance();

  // Reads the statistics, the props and the saved game. A save that is damaged counts as none.
  void loadData();
  // Stores the hand; once the game is finished, erases it.
  void saveData() const;
  std::string getDataString() const;
  // Forgets the game.
  void initData();
  // Clears the hand for a new deal. The tributes and the point degrees stay.
  void reset();

  // An OfflinePlayType.
  int getPlayType() const { return playType_; }
  void setPlayType(int playType) { playType_ = playType; }
  // There is no game to continue.
  bool isFinished() const { return finished_; }
  void setFinished(bool finished) { finished_ = finished; }
  // The referee's step when the table last offered a prop.
  int getCurProcess() const { return curProcess_; }
  void setCurProcess(int process) { curProcess_ = process; }
  // The first card of the hand has been played.
  bool isPlaying() const override { return hand_.is_playing; }
  void setPlaying(bool playing) { hand_.is_playing = playing; }

  // The cards, each hand in hand order.
  const PerSeat<Cards>& getDeck() const { return hand_.decks; }
  const Cards& getDeck(int seat) const;
  const PerSeat<ValueCounts>& getSameCount() const { return hand_.same_counts; }
  const ValueCounts& getSameCount(int seat) const;
  int getRemainCount(int seat) const;
  void setDeck(int seat, Cards cards);
  // A deal. With the good-cards prop selected, the player gets the strongest hand.
  void setDeck(const PerSeat<Cards>& hands);
  void addCards(int seat, const Cards& cards);
  // Cards that the seat does not hold are skipped.
  void removeCards(int seat, const Cards& cards);
  // The same for a hand and its counts kept elsewhere, such as a copy that a step works out ahead on.
  static void addTo(Cards& hand, ValueCounts& counts, const Cards& cards);
  static void removeFrom(Cards& hand, ValueCounts& counts, const Cards& cards);
  void setLocalMaxPowerDeck();
  void setLocalNotMaxPowerDeck();

  // The deck-switch prop.
  bool isBestDeck() const;
  // Spends one and gives the player the strongest hand. False when no hands were exchanged.
  bool switchDeck();
  // Notes that there is nothing to gain from a switch in this hand.
  void setDeckBest();
  bool getDeckSwitched() const override { return hand_.is_deck_switched; }
  int getDeckSwitchFrom() const { return hand_.deck_switch_from; }
  bool isDeckSwitchAsked() const { return hand_.is_deck_switch_asked; }
  void setDeckSwitchAsked(bool asked) override { hand_.is_deck_switch_asked = asked; }

  // The statuses of the seats: RevoltState, DeclareState, PointState and so on.
  const PerSeat<int>& getRevolt() const { return hand_.status_revolt; }
  int getRevolt(int seat) const { return at(hand_.status_revolt, seat); }
  void setRevolt(int seat, int state) { put(hand_.status_revolt, seat, state); }

  const PerSeat<int>& getDeclare() const { return hand_.status_declare; }
  int getDeclare(int seat) const { return at(hand_.status_declare, seat); }
  void setDeclare(int seat, int state) { put(hand_.status_declare, seat, state); }
  void setDeclare(const PerSeat<int>& states) { hand_.status_declare = states; }

  const PerSeat<int>& getPoint() const { return hand_.status_point; }
  int getPoint(int seat) const override { return at(hand_.status_point, seat); }
  void setPoint(int seat, int state) { put(hand_.status_point, seat, state); }

  // With six decks: the hands in a row in which a seat has failed its point.
  const PerSeat<int>& getPointDegree() const { return pointNum_; }
  int getPointDegree(int seat) const { return at(pointNum_, seat, 0); }
  void setPointDegree(int seat, int degree) { put(pointNum_, seat, degree); }
  void updatePointDegree(bool keep);

  bool getNatural(int seat) const { return at(hand_.status_natural, seat) == 1; }
  void setNatural(int seat, bool natural) { put(hand_.status_natural, seat, natural); }

  // The seat that each seat burned, and the level of that burn, from 0.
  const PerSeat<int>& getBurn() const { return hand_.status_burn; }
  const PerSeat<int>& getBurnFlag() const { return hand_.burn_flag; }
  // The seat itself when it has burned someone.
  int getBurn(int seat) const { return at(hand_.status_burn, seat) == Unset ? Unset : seat; }
  int getBurnCount(int seat) const;
  int getBeBurnCount(int seat) const;
  void setBurn(int seat, int burned, int level);

  // The seat by which each seat was stifled.
  const PerSeat<int>& getBeStifled() const { return hand_.status_stifled; }
  int getBeStifled(int seat) const { return at(hand_.status_stifled, seat); }
  void setStifle(int bySeat, int seat) { put(hand_.status_stifled, seat, bySeat); }

  const PerSeat<int>& getRank() const { return hand_.rank; }
  int getRank(int seat) const { return at(hand_.rank, seat); }
  void setRank(int seat, int place) { put(hand_.rank, seat, place); }
  void setRank(const PerSeat<int>& places) { hand_.rank = places; }

  // The tributes, by TributeKind.
  bool isTribute() const { return hand_.is_tribute; }
  void setIsTribute(bool tribute) { hand_.is_tribute = tribute; }
  Tributes getTribute(int kind) const;
  void setTribute(int kind, Tributes tributes);
  void resetTribute() { tributes_ = {}; }
  // The tributes of the last result are also stored apart, so that a prop can carry them into a new series.
  void saveTribute() const;
  void loadTribute();
  static void clearTribute();
  bool isContinueTribute() const;
  static int getLastPlayType();

  // The stock of props.
  void initProps();
  // Also tops each prop up, once a day.
  void loadProp();
  void saveProp() const;
  const std::vector<QVOFFLINEPROP>& getProps() const { return props_; }
  QVOFFLINEPROP getProp(int id) const;
  static QVOFFLINEPROP parseProp(const OfflineProp& stored);
  void addProp(int id, int count);
  void delProp(int id, int count);

  static QVOFFLINEBUY getBuy(std::string_view productId);
  void setCurrentBuyProductId(std::string productId) { currentBuyProductId_ = std::move(productId); }
  // Ends the purchase in progress: when it went through, takes the price and adds the props.
  void buySuccess(bool ok);
  // A purchase sent and not yet answered, kept on the device until its answer comes: the server charges an order once
  // however often it is sent, so one whose answer was lost is sent again.
  struct PendingBuy {
    uint64_t userId = 0;
    std::string productId;
    std::string orderId;
  };
  static void rememberPendingBuy(const PendingBuy& pending);
  static std::optional<PendingBuy> getPendingBuy();
  static void forgetPendingBuy();

  // The props selected for the hand.
  bool isPropSelected(int id) const { return propUsed_.contains(id); }
  void setPropSelected(int id, bool selected);
  void resetSelectedProps() { propUsed_.clear(); }
  // Spends one of each, and gives it back.
  void verifyPropSelected();
  void restoreSelectedProps();
  // The card counter has been paid for already.
  bool getMemoryCard() const { return memoryCard_; }
  void setMemoryCard(bool active) { memoryCard_ = active; }
  void updateMemoryCard() const;

  // The statistics.
  const QVOFFLINESCORE& getScore() const { return score_; }
  // Books the hand, with its TeamResult and the experience that it brings.
  void addScores(int kind, int change);
  // Gives up the unfinished game. That costs experience unless the player has shared the game.
  void drop(bool shared);
  void loadScore();
  void saveScore() const;
  void clearScore();

 private:
  struct Hand {
    PerSeat<Cards> decks;
    PerSeat<ValueCounts> same_counts{};
    PerSeat<int> status_revolt{};
    PerSeat<int> status_declare{};
    PerSeat<int> status_point{};
    PerSeat<int> status_stifled = everySeat(Unset);
    PerSeat<int> status_burn = everySeat(Unset);
    PerSeat<int> burn_flag = everySeat(Unset);
    PerSeat<int> status_natural = everySeat(Unset);
    PerSeat<int> rank = everySeat(Unset);
    bool is_tribute = false;
    bool is_deck_switched = false;
    bool is_deck_switch_asked = false;
    int deck_switch_from = Unset;
    bool is_playing = false;
  };

  static int at(const PerSeat<int>& list, int seat, int fallback = Unset) {
    return isSeat(seat) ? list[seat] : fallback;
  }
  static void put(PerSeat<int>& list, int seat, int value) {
    if (isSeat(seat)) list[seat] = value;
  }

  float powerOf(int seat) const;
  int strongestDealtSeat() const;
  void exchangeWith(int seat);

  void restore(const OfflineModelData& stored);
  bool isSound() const;

  int playType_ = Unset;
  bool finished_ = true;
  int curProcess_ = Unset;
  Hand hand_;
  PerSeat<int> pointNum_{};
  std::array<Tributes, TributeKind::Back + 1> tributes_;  // By kind; a purchase is never owed.

  std::vector<QVOFFLINEPROP> props_;
  std::set<int> propUsed_;
  bool memoryCard_ = false;
  std::string currentBuyProductId_;
  QVOFFLINESCORE score_;
};
