#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "models/Model.h"
#include "records/Card.h"
#include "records/CardPattern.h"
#include "records/OnlineHand.h"
#include "records/Seat.h"
#include "records/Tribute.h"
#include "records/Unset.h"

// The two teams' totals after a series of hands, mine first, and the hand after which they were taken.
struct RoundResult {
  std::vector<RESULTTEAM> teams;
  int round = 0;
};

// All that the client knows of the online or replayed hand. Seats are local seats, and one outside 0-5 is ignored.
class GameModel : public Model, public engine::Ref {
 public:
  GameModel() : Model("GameModel") {}

  void reset() override;
  // Forgets the hand, but not the table.
  void resetGameData();
  void resetStatusData() { takenOver_ = false; }

  // Which table is on screen, and how I stand to it.
  bool getOffline() const { return offline_; }
  void setOffline(bool offline) { offline_ = offline; }
  bool isOnlineGame() const { return onlineGame_; }
  void setOnlineGame(bool onlineGame) { onlineGame_ = onlineGame; }
  bool isInGame() const { return inGame_; }
  void setInGame(bool inGame) { inGame_ = inGame; }
  bool isInDDZ() const { return hand_.inDdz; }
  void setInDDZ(bool inDdz) { hand_.inDdz = inDdz; }
  bool isJoined() const { return joined_; }
  void setJoined(bool joined) { joined_ = joined; }
  bool isChangeTable() const { return changeTable_; }
  void setChangeTable(bool changeTable) { changeTable_ = changeTable; }
  bool isTakenOver() const { return takenOver_; }
  void setTakenOver(bool takenOver) { takenOver_ = takenOver; }
  // Whether thrown expressions and charm changes are shown.
  bool getExpSwitch() const { return showExpressions_; }
  void setExpSwitch(bool showExpressions) { showExpressions_ = showExpressions; }

  bool isStarted() const { return hand_.started; }
  void setStarted(bool started);
  bool getFamilyBattle() const { return hand_.familyBattle; }
  void setFamilyBattle(bool familyBattle) { hand_.familyBattle = familyBattle; }
  bool getGraduate() const { return hand_.graduate; }
  void setGraduate(bool graduate) { hand_.graduate = graduate; }

  // My cards, sorted, and how many I hold of each value.
  Cards getDeck() const { return hand_.deck; }
  ValueCounts getSameCount() const;
  void setDeck(const Cards& cards) { hand_.deck = sorted(cards); }
  void addCards(const Cards& cards);
  void removeCards(const Cards& cards);
  Cards getBeginDeck() const { return hand_.beginDeck; }
  Cards getDealCards() const { return hand_.dealCards; }
  // A hand dealt, or taken up again: the cards held, dealt and held at the start, sorted once.
  void setDealtHand(const Cards& cards) { hand_.deck = hand_.dealCards = hand_.beginDeck = sorted(cards); }

  // The cards that other users show me. Changes are announced by "NTF_OTHER_DECK" with the user's id.
  Cards getOtherDeck(uint64_t userId) const;
  void addOtherDeck(uint64_t userId, const Cards& cards);
  void addCardIds(uint64_t userId, const Cards& cards);
  void delCardIds(uint64_t userId, const Cards& cards);

  // The claim to play first: whether it is my turn to make one, for how long, the best so far, and my own.
  bool getFstPlay() const { return hand_.firstPlay; }
  void setFstPlay(bool firstPlay) { hand_.firstPlay = firstPlay; }
  int getFstPlayTime() const { return hand_.firstPlaySeconds; }
  void setFstPlayTime(int firstPlaySeconds) { hand_.firstPlaySeconds = firstPlaySeconds; }
  QVCARDFSTPLAY getCardFirstPlay() const { return hand_.bestClaim; }
  void setCardFirstPlay(const QVCARDFSTPLAY& bestClaim) { hand_.bestClaim = bestClaim; }
  uint64_t getFstPlayUser() const { return hand_.firstPlayUser; }
  void setFstPlayUser(uint64_t firstPlayUser) { hand_.firstPlayUser = firstPlayUser; }
  QVCARDFSTPLAY getMyCardFirstPlay() const { return hand_.myClaim; }
  void setMyCardFirstPlay(const QVCARDFSTPLAY& myClaim) { hand_.myClaim = myClaim; }

  bool isBuy4() const { return hand_.buy4; }
  void setBuy4(bool buy4) { hand_.buy4 = buy4; }
  bool isOppoBuy4() const { return hand_.opponentsBuy4; }
  void setOppoBuy4(bool opponentsBuy4) { hand_.opponentsBuy4 = opponentsBuy4; }
  bool isRevolted() const { return hand_.revolted; }
  void setRevolted(bool revolted) { hand_.revolted = revolted; }
  bool isOppoRevolted() const { return hand_.opponentsRevolted; }
  void setOppoRevolted(bool opponentsRevolted) { hand_.opponentsRevolted = opponentsRevolted; }
  int getWantDoor() const { return hand_.wantDoorSeat; }
  void setWantDoor(int wantDoorSeat) { hand_.wantDoorSeat = wantDoorSeat; }
  bool isWantDoor(int seat) const { return seat == hand_.wantDoorSeat; }
  int getWantDoorSet() const { return hand_.wantDoorCount; }
  void setWantDoorSet(int wantDoorCount) { hand_.wantDoorCount = wantDoorCount; }

  // The server's type of the current turn, whoever's it is.
  int getCurrentToken() const { return hand_.currentToken; }
  void setCurrentToken(int currentToken) { hand_.currentToken = currentToken; }
  // My own turn, whose delay runs down each second until I have answered.
  void setToken(int type, float delay, const std::vector<int>& options);
  void setTokenResponsed();
  int getTokenType() const { return hand_.tokenType; }
  float getDelayToken() const { return hand_.tokenDelay; }
  bool isTokenResponsed() const { return hand_.tokenAnswered; }
  std::vector<int> getOptionEnable() const { return hand_.enabledOptions; }

  // My last answer, and the sequence number of the turn that it answers.
  QVMYOPTION getMyOption() const { return hand_.myOption; }
  void setMyOption(int option, int value, int automatic, const Cards& cards = {}) {
    hand_.myOption = {option, value, automatic, cards};
  }
  void clearMyOption();
  int getMyOptionTokenSeq() const { return hand_.myOptionSequence; }
  void setMyOptionTokenSeq(int sequence);
  QVMYPLAYOPTION getMyPlayOption() const { return hand_.myPlay; }
  void setMyPlayOption(const QVMYPLAYOPTION& myPlay) { hand_.myPlay = myPlay; }
  // Whether the server confirms the move that the table already shows. Uses up the cards of the stored move.
  bool isSamePlayOption(const QVMYPLAYOPTION& option);

  // The leading play of the round: its seat, and its pattern with the 2s merged in and as played.
  void setPlayed(int seat, const Cards& cards);
  void clearRoundMax();
  int getMaxID() const { return hand_.maxSeat; }
  void setMaxID(int maxSeat) { hand_.maxSeat = maxSeat; }
  QVCARDPATTERN getRoundMax() const { return hand_.roundMax; }
  void setRoundMax(const QVCARDPATTERN& roundMax) { hand_.roundMax = roundMax; }
  QVCARDPATTERN getLastMax() const { return hand_.lastMax; }
  int getBurn() const { return hand_.burnSeat; }
  void setBurn(int burnSeat) { hand_.burnSeat = burnSeat; }

  int getStatusDeclare(int seat) const { return statusAt(seat, &SeatStatus::declare, Unset); }
  void setStatusDeclare(int seat, int status) { setStatusAt(seat, &SeatStatus::declare, status); }
  int getStatusPoint(int seat) const { return statusAt(seat, &SeatStatus::point, Unset); }
  void setStatusPoint(int seat, int status) { setStatusAt(seat, &SeatStatus::point, status); }
  int getDegreePoint(int seat) const { return statusAt(seat, &SeatStatus::degreePoint, 0); }
  void setDegreePoint(int seat, int degree) { setStatusAt(seat, &SeatStatus::degreePoint, degree); }
  void clearDegreePoint(int seat) { setDegreePoint(seat, 0); }

  // The counts are the server's totals; one below 1 means "one more". Clearing undoes a burn or a stifle in a replay.
  void setStatusBurn(int burner, int target, int successes, int timesBurned);
  void clearStatusBurn(int burner, int target, int successes, int timesBurned);
  int getStatusBurnSucc(int seat) const { return statusAt(seat, &SeatStatus::burns, 0); }
  void setBurnSuccCount(int seat, int count) { setStatusAt(seat, &SeatStatus::burns, count); }
  int getStatusBeBurned(int seat) const { return statusAt(seat, &SeatStatus::timesBurned, 0); }
  void setBeBurnedCount(int seat, int count) { setStatusAt(seat, &SeatStatus::timesBurned, count); }
  void setStatusStifle(int stifler, int stifled);
  void clearStatusStifle(int stifler, int stifled);
  int getStatusStifle(int seat) const { return statusAt(seat, &SeatStatus::stifles, Unset); }
  void setStatusStifleCount(int seat, int count) { setStatusAt(seat, &SeatStatus::stifles, count); }

  // Whether I have gone out.
  bool isRanked() const { return hand_.ranked; }
  void setRanked(bool ranked) { hand_.ranked = ranked; }
  bool isRanked(int seat) const { return statusAt(seat, &SeatStatus::rank, Unset) != Unset; }
  void setRank(int seat, int rank) { setStatusAt(seat, &SeatStatus::rank, rank); }
  // Goki plays count until the second player goes out; isGokiInvalid() is true at just that moment.
  bool getGokiMode() const { return rankedCount() < 2; }
  bool isGokiInvalid() const { return rankedCount() == 2; }

  // The tribute that I must return, to whom, with which cards, and in how many seconds.
  QVTRIBUTE getTributeBack() const { return tributeBack_; }
  std::string getTributeBackToNick() const { return tributeBackNick_; }
  void setTributeBack(const QVTRIBUTE& tribute, const std::string& nick);
  void setTributeBack(const Cards& validCards) { hand_.tributeBackCards = validCards; }
  // Takes returned cards out of my hand and off what I owe.
  void removeValidTributeBack(const Cards& cards);
  void clearTributeBack();
  int getTriBackTimeRemain() const { return hand_.tributeBackSeconds; }
  void setTriBackTimeRemain(int seconds);

  void onGameResult() const;
  bool getFinalResult() const { return hand_.finalResult; }
  void setFinalResult(bool finalResult) { hand_.finalResult = finalResult; }
  // A win that was capped: what I got, what I would have got, and why.
  void setWinLessResult(int money, int deserved, int type);
  int getResultMoney() const { return hand_.resultMoney; }
  int getDeserveMoney() const { return hand_.deservedMoney; }
  int getWinLessType() const { return hand_.winLessType; }
  void setEscapeCostConfig(int scoreMultiple, int moneyMultiple);
  int getEscapeCostScoreMul() const { return hand_.escapeScoreMultiple; }
  int getEscapeCostMoneyMul() const { return hand_.escapeMoneyMultiple; }

  // A series of hands with tribute.
  void setGameSchedule(int current, int last);
  int getCurRoundSchedule() const { return currentRound_; }
  bool isLastGameInTribute() const { return currentRound_ == lastRound_; }
  bool isShowLeaveMenu() const;
  // The items are keyed by seat; without all six there is no result.
  void setCurRoundResult(const std::map<int, RESULTALLITEM>& items);
  RoundResult getCurRoundResult() const { return roundResult_; }
  static RESULTTEAM getTeamResult(const std::map<int, RESULTALLITEM>& items, bool mine);

  // What a room hides and forbids against cheating: its `cheatlevel` and its `chatlevel`. A manager sees all.
  enum DetailMode { AllDetails = 1, DetailsOnceStarted, RatingOnly, NoDetails };
  enum ChatMode { FreeChat = 1, ChatBeforeStart, ChatOnceStarted, NoChat };
  void setAntiCheat(int detailMode, int chatMode);
  void resetAntiCheat() { detailMode_ = chatMode_ = Unset; }
  bool isDetailEnabled() const;
  bool isCheatDisableAll() const { return detailMode_ == NoDetails; }
  bool isNickShowable() const { return !onlineGame_ || detailMode_ != RatingOnly; }
  std::string getAntiCheatTip() const;
  bool isChatShowable() const { return chatMode_ >= FreeChat && chatMode_ <= ChatOnceStarted; }
  bool isChatable() const;
  std::string getChatError() const;

  // One of the four colours of a group, 0 to 6.
  static engine::Color getRandomColor(int group);

 private:
  // A room's `hacklevel`: when the screen is protected against capture.
  enum ScreenSecurity { SecureDuringGoki = 2, SecureWholeHand = 3 };

  struct SeatStatus {
    int rank = Unset;
    int declare = 0;
    int point = 0;
    int degreePoint = 0;
    int burnTarget = Unset;
    int burns = 0;
    int timesBurned = 0;
    int stifles = 0;
    int stifledBy = Unset;
  };

  struct Hand {
    bool inDdz = false;
    bool started = false;
    bool familyBattle = false;
    bool graduate = false;

    Cards deck;
    Cards beginDeck;
    Cards dealCards;
    std::map<uint64_t, Cards> otherDecks;

    bool firstPlay = false;
    int firstPlaySeconds = 0;
    QVCARDFSTPLAY bestClaim;
    uint64_t firstPlayUser = 0;
    QVCARDFSTPLAY myClaim;

    bool buy4 = true;
    bool opponentsBuy4 = true;
    bool revolted = false;
    bool opponentsRevolted = false;
    int wantDoorSeat = Unset;
    int wantDoorCount = 0;

    int currentToken = Unset;
    int tokenType = Unset;
    float tokenDelay = 0;
    bool tokenAnswered = false;
    std::vector<int> enabledOptions;
    QVMYOPTION myOption{.automatic = 0};
    int myOptionSequence = Unset;
    QVMYPLAYOPTION myPlay;

    int maxSeat = Unset;
    QVCARDPATTERN roundMax;
    QVCARDPATTERN lastMax;
    int burnSeat = Unset;
    PerSeat<SeatStatus> seats;
    bool ranked = false;

    Cards tributeBackCards;
    int tributeBackSeconds = 0;

    bool finalResult = false;
    int resultMoney = 0;
    int deservedMoney = 0;
    int winLessType = 0;
    int escapeScoreMultiple = 0;
    int escapeMoneyMultiple = 0;
  };

  static Cards sorted(Cards cards);
  int statusAt(int seat, int SeatStatus::*field, int fallback) const;
  void setStatusAt(int seat, int SeatStatus::*field, int value);
  int rankedCount() const;
  void setTokenDelay(float seconds);
  void tickToken();
  void tickTributeBack();

  Hand hand_;
  bool offline_ = false;
  bool onlineGame_ = false;
  bool inGame_ = false;
  bool joined_ = false;
  bool changeTable_ = false;
  bool takenOver_ = false;
  bool showExpressions_ = false;
  QVTRIBUTE tributeBack_;
  std::string tributeBackNick_;
  int currentRound_ = Unset;
  int lastRound_ = Unset;
  RoundResult roundResult_;
  int detailMode_ = Unset;
  int chatMode_ = Unset;
  int screenSecurity_ = SecureWholeHand;
};
