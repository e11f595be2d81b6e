#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "game/rules/actors/Gamer.h"
#include "game/rules/values/OptionVO.h"
#include "models/offline/OfflineGameState.h"
#include "offline/referee/OfflineSetup.h"
#include "records/PlayType.h"
#include "records/TableStatus.h"

class ResultVO;
struct AITable;

// The referee of a table with the player at seat 0 and five computers. It runs each hand as a chain of steps, tells the
// table what to show through the events that online play uses too, and hears the seats' OPT_ and AI_ answers. It
// knows no view, but waits for "SHOW_DEAL_ANIM_FINISH" after a deal, "EVT_BUY_ANIM_END" after a purchase and
// "START_OVER" after a result. No answer may be sent from inside one of its events.
//
// This class holds the rules that the variants share, one source file a phase, in the order of the sections below.
class OfflineLogic : public engine::Ref, public EventWrapper {
 public:
  // The referee of an OfflinePlayType. It announces the seats at once.
  static OfflineLogic* create(int playType, OfflineSetup setup = {});

  // Deals a new hand.
  void start();
  // Resumes the hand that the model has loaded; deals a new one when there is none to resume.
  void continueGame();

  int getCurProcess() const { return game_.process; }
  const OfflineGameState& getState() const { return game_; }

  // What a computer in the seat would do on its turn to play: the cards, or none and a give way, or none to pass.
  struct ComputerMove {
    Cards cards;
    bool give = false;
  };
  ComputerMove computerMove(int seat) const;

 protected:
  using Record = OfflineGameState::Record;

  // Where the variants differ by a fact and not by a step.
  struct Variant {
    int playType;
    const char* name;
    int cardRules;                                      // The PlayType whose card patterns apply.
    bool naturalPoints = true;                          // A hand without an open-point play opens by playing its 4s.
    bool top3Alone = true;                              // A top-three tribute replaces all the others.
    bool computerGives = false;                         // A computer gives way whenever it may.
    int opponentsTributeLine = QVTRIBUTELIST::OurLoss;  // The colour of a tribute between two opponents.
  };

  struct Scores {
    PerSeat<int> team{};
    PerSeat<int> point{};
    PerSeat<int> burn{};
    PerSeat<int> stifle{};

    int total(int seat) const { return team[seat] + point[seat] + burn[seat] + stifle[seat]; }
  };

  static constexpr int Player = 0;
  // What a seat is given for an answer; a computer thinks for half of it.
  static constexpr float AnswerSeconds = 2;
  // Between the end of one step and the next.
  static constexpr float PauseSeconds = 2;

  OfflineLogic(const Variant& variant, OfflineSetup setup);

  // The chain of steps: OfflineLogic.cpp.
  // Runs the step that follows the current one.
  virtual void process();
  void addDelay(float seconds);
  // Work for the step that follows, done ahead of it within the delay; removeDelay() drops it with the step.
  void addPreparation(float seconds, std::function<void()> prepare);
  void removeDelay();
  void configureRules() const;
  void announceHand();
  void end();
  void awaitNextHand();
  void abandon();
  void onAISpeed(engine::Event* event);
  // Hears a seat's answer for as long as the hand stands at this step.
  void listenForPlayer(const char* event, int step, std::function<void(const OptionVO&)> handle);
  void listenForComputer(const char* event, int step, std::function<void(int seat)> handle);

  // What the table is told: Announcements.cpp.
  static void onProcess(int step, int seconds, int seat, engine::ValueMap values = {});
  static void announceResult();
  // A step that waits for the player, or for others, without a clock.
  static void showWaitingStep(int step, bool forPlayer);
  static void updateStatusCount(int seat, int count, int kind);
  static void showAnimMutual(int from, int to, int kind);
  static void showRank(int seat, int place);
  static QVTRIBUTELIST getTributeList(int kind, std::string text);
  static QVTRIBUTELIST getTributeList(int kind, std::string text, const Cards& cards);
  // The colour of a line about cards that go from one seat to another.
  static int lineKind(int from, int to);
  static void onTributeRecord(const QVTRIBUTELIST& line);
  static void showHeading(const char* heading);
  static void showRecord(const char* heading, const Record& record);
  static void addToRecord(Record& record, QVTRIBUTELIST line);

  // The seats and the deal: Deal.cpp.
  void initGamer();
  void restoreGamer();
  void seatGamer(int seat, const QVDISPLAYEDINFO& info);
  void deal();
  virtual void markDealtHands();
  void markNaturalPoints();
  virtual void markNaturalPoint(int seat);
  void tellActorsOfNaturalPoint(int seat);
  void showOthersCards();
  void showDealAnimation(const char* event) const;
  void showDeck(int seat);
  void showDecks();
  void refreshCardCounter() const;

  // The deck-switch prop: DeckSwitch.cpp.
  void onOptionDeckSwitch(const OptionVO& answer);
  void onSwitchDeck();
  virtual void exchangeStatuses(int seat);
  void afterDeckSwitchEnd(bool exchanged);
  virtual void showExchangedStatuses(int seat) {}
  // Asks the running step's questions again.
  virtual void repeatStep();
  void recordDeckSwitch() const;
  void checkDeckSwitch() const;

  // Buying 3s and 4s: Buy.cpp.
  virtual void buy();
  // In the pause before the buy, which has little else to do, works out what its first round of purchases will be.
  virtual void prepareBuy();
  void announceBuy(int step, const char* heading);
  void preparePurchases(const char* heading, const std::vector<int>& values, const PerSeat<bool>& takingPart);
  void buyCards(const std::vector<int>& values, const PerSeat<bool>& takingPart, Record& record);
  QVCARDMOVE onBuyItem(int from, int to, int value);
  void buyEnd();
  virtual void afterBuy() { tribute(); }
  virtual void restoreBuy();

  // Tributes: Tribute.cpp.
  void tribute();
  void tributePoint();
  void tributeBurn();
  void tributeStifle();
  void tributeRank();
  // False when nothing of the kind is owed.
  bool tribute(int kind);
  std::optional<QVCARDMOVE> payTribute(int kind, const QVTRIBUTE& debt);
  void onTributeRecordItem(int kind, int from, int to, const Cards& cards, bool fallsShort);
  void restoreTribute(int lastStep) const;

  // Returning them: TributeBack.cpp.
  void tributeBack(bool withSave);
  void askPlayerToReturn(QVTRIBUTE debt);
  void onAITributeBack(const QVTRIBUTE& debt);
  void onOptionTributeBack(const QVCARDMOVE& choice);
  void returnCards(const QVCARDMOVE& move);
  void onTributeBack(int seat);
  virtual void afterTributes() { revolt(true); }

  // Revolts and declarations: Declare.cpp.
  virtual void revolt(bool withSave);
  void listenForRevolt();
  virtual void updateRevolted(int seat);
  void showRevolted(int seat, bool opensOpposite);
  virtual void revoltEnd() { declare(true); }
  void declare(bool withSave);
  virtual void prepareDeclare();
  void onDeclare(int seat, int choice);
  void declareEnd();
  virtual void restoreRevolt();
  virtual void restoreWantDoor() {}
  void restoreDeclare() const;

  // Points: Points.cpp.
  bool isPointUndecided(int seat) const;
  virtual void updatePoint(int seat, int state);
  virtual void showPoint(int seat) const;
  void showFailedDeclarations(int seat) const;
  void failUndecidedPoint(int seat);
  void settlePointByFours(int seat);
  virtual void restorePoint();

  // The turn: Turn.cpp.
  virtual void play();
  void listenForPlay();
  void updatePlayToken();
  void layOutComputerPlay();
  void onAIPlay(int seat);
  AITable viewForComputer() const;
  void onPlay(int seat, const Cards& cards);
  void onEmptyPlay(int seat);
  // Takes the play into the round and shows it.
  virtual void applyPlay(PlayVO* play);
  void showPlay(PlayVO* play);
  void showRemainCount(int seat) const;
  void onPass(int seat);
  void onGive(int seat);
  void onGiveGoki(int seat);
  void passTurn(int seat, int action);
  void showDeclined(int seat, int action);
  void recordOption(int seat, int action, Cards cards = {});

  // What a play does to the round: Round.cpp.
  void updatePlayed(int seat, const QVCARDPATTERN& pattern);
  void playAgain(int seat, const QVCARDPATTERN& pattern);
  void beatStandingPlay(int seat);
  // Some seats may have left the hand with this play.
  virtual void afterSeatsLeft() {}
  void setOthersOption(int seat, int option);
  void updateGokiMode();
  void updateOrder(int seat, int action);
  virtual int nextSeat(int seat, int action) const;
  void updateRound();
  virtual void closeRound();
  void clearTable();
  void clearSmallerPlayedCards();

  // Burning and stifling: Burn.cpp.
  bool isBurning(int seat) const;
  bool isGokiChallenge() const { return game_.is_goki_mode && game_.is_goki_pattern; }
  void updateBurnables();
  // Who may burn the standing play once `seat` gave way to it.
  void selectBurnersAfterGive(int seat);
  void withdrawBurnRights();
  void clearBurnable();
  void burnSelectBegin(bool give);
  void listenForBurn();
  void onBurnAnswer(int seat, bool wanted);
  void onBurn(int seat);
  void selectNotBurn(int seat);
  void burnSelectEnd();
  void beginBurn(int burner);
  void continueBurn(int seat, const QVCARDPATTERN& pattern);
  void breakBurns(int seat);
  void endBurn();
  void updateStifle(int stifler, int stifled);
  int countStifles(int stifler) const;

  // The finishing order: Ranks.cpp.
  void updateOut(int seat);
  void updateLast(int seat);
  void leaveHand(int seat);
  void updateLackDoor(int seat);
  void updateRank(int seat);
  void updateRemainRank(int seat);
  bool isRanked(int seat) const;
  int getRemainGroupMembers(int seat) const;

  // The result: Result.cpp.
  virtual void result();
  virtual Scores getScores() const { return getScores(1); }
  Scores getScores(int base) const;
  int pickResultProp(int total) const;
  ResultVO* createResult(int prop) const;
  void bookResult(const ResultVO& result, int prop);
  void oweTributes();
  virtual OfflineModel::Tributes getPointTributes() const;
  void showResult(ResultVO* result) const;
  void restoreResult();

  // Saving and resuming: Resume.cpp.
  // Stores the game and the model as one write. It resumes with the step after the current one.
  void save();
  // The same within a step that is still asking, so that a resumed game enters it again.
  void saveLastProcess();
  void continueProcess();
  void restoreDeal();
  void restoreShowCards();
  virtual void restoreSteps();
  virtual void restorePlay();
  void restoreStatuses() const;
  void restoreRound();
  void restoreProcess();

  const Variant variant_;
  const OfflineSetup setup_;
  OfflineModel& model_;
  OfflineGameState game_;
  PerSeat<engine::RefPtr<Gamer>> gamers_;

 private:
  // A card that changes hands, as it leaves the one and as it arrives in the other.
  struct Transfer {
    QVCARDMOVE move;
    Cards received;
  };
  static Transfer chooseTransfer(const Cards& hand, const ValueCounts& counts, int from, int to, int value);
  // A round of purchases worked out from the hands as they stood: the cards of each purchase and its line of the
  // record, and the lines that working it out logs.
  struct Purchases {
    struct Purchase {
      std::vector<Transfer> transfers;
      QVTRIBUTELIST line;
    };
    std::vector<int> values;
    PerSeat<bool> takingPart{};
    PerSeat<Cards> hands;
    std::vector<Purchase> purchases;
    engine::log::HeldLines lines;
  };
  Purchases workOutPurchases(const std::vector<int>& values, const PerSeat<bool>& takingPart) const;

  QVDISPLAYEDINFO myInfo_;
  // Taken by the round that it was worked out for, if the hands are still as they were.
  std::optional<Purchases> preparedPurchases_;
  bool isTribute_ = false;  // This hand opens with tributes; after a result, the next one.
  int savedProcess_ = Unset;
};
