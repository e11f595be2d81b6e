#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Engine/core/Ref.h"
#include "LocalServer/game/GameServer.h"
#include "LocalServer/game/WireSeat.h"
#include "LocalServer/state/PrivyRooms.h"
#include "records/Room.h"
#include "records/Seat.h"
#include "util/EventWrapper.h"

class GoujiGameInfo;
class OfflineLogic;
class OfflineModel;
class PlayVO;
class ResultItem;
class ResultVO;
class ResultRankVO;
class ResultItem;
class UserInfo;
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace server {

// The player's table: five computer seats and a referee that plays real hands by the rules of the room. It tells the
// client what happens in the frames of the game channel, checks the player's answers before the referee hears them,
// answers for him when his time runs out, and books each result in his account.
class Table : public engine::Ref, public EventWrapper {
 public:
  static Table* create(World& world, GameServer& game) { return engine::make<Table>(world, game); }
  Table(World& world, GameServer& game);
  ~Table() override;

  // The user id of a computer seat.
  static uint64_t computerId(int seat);
  static constexpr int ComputerBeans = 500'000;

  // Whether a hand is in play at the table.
  bool playing() const { return playing_; }

 private:
  // An escape costs what the worst hand of the room costs, in base points, and no score.
  static constexpr int EscapePoints = 4;

  // What the table waits for from the client before the hand goes on.
  enum class Awaiting { Nothing, Ready, DealEnd, BuyEnd };

  // A token: what it asks, for how long, and whom.
  struct Asked {
    int type = 0;
    int seconds = 0;
    std::vector<uint64_t> users;
  };

  struct Burn {
    int burner = 0;
    int burned = 0;
  };

  // Seating, leaving and coming back: Table.cpp.
  void listenToClient();
  void match(Account& player, const REQMatchTable& request);
  // The player's sitting down comes last, unless he comes back to a hand in play.
  void sendSeating(bool sitsDown = true);
  void ready();
  void startHand();
  void leave();
  // The player gives up a hand in play and pays for it. His seat is played for him until the hand ends, and he is
  // told nothing more of it.
  void escape();
  void payEscape();
  // A player who lost his hand, as a restart loses it, and asks for another table finds it played on for him, told
  // nothing more of it, and settled in full when it ends; until then the answer is that a hand of his still runs.
  // False when he has no hand in play.
  bool playOnLostHand(const Account& player);
  // His seat and the computers play on at once.
  void hurryOn();
  // His connection went in the middle of a hand: his seat is played for him as a taken-over seat is, and the hand
  // goes on in its own time, to be settled in full, unless he comes back to it first.
  void onDropped(const Account& player);
  // Whether the hand goes on without him, escaped or lost.
  bool isAway() const { return escaped_ || lost_; }
  // Whether his seat is played for him, taken over or left.
  bool playedForHim() const { return takenOver_ || absent_; }
  // What the hand may yet take from him, which he cannot spend until it is settled; held anew as he leaves or comes
  // back.
  int64_t stake() const;
  void holdStake();
  void releaseStake();
  void forgetTurns();
  void dropHand();
  void endHandWithoutHim();
  void rejoin(Account& player);
  void sendBoard();
  std::optional<int> waitingSeat() const;

  // The hand: TableHand.cpp.
  void listenToReferee();
  void onDeal();
  // A guess on the player's cards counts the first deal of a hand, not one dealt again after it was called off.
  void settleGuess();
  void awaitAnimation(Awaiting what);
  void dealShown();
  void purchaseShown();
  void onCardMoves(engine::Event* event);
  void onStep(engine::Event* event);
  void onPlayed(const PlayVO& play);
  void onResult(const ResultVO& result);
  // After the result, which shows him broke, the relief for a player whom the hand left unable to afford any room.
  void giveRelief();
  void fillScores(ResultItem& item, const ResultRankVO& rank, int seat) const;
  void witnessResult(const ResultVO& result);
  void sendHand();
  void sendToken(const std::vector<uint64_t>& users, int type, int seconds);
  // What the player sees of the hand, which stops when he escapes; a recording of the hand still sees it.
  template <class Message>
  void tell(const Message& message) {
    isAway() || absent_ ? game_.witness(message) : game_.send(message);
  }

  // Statuses of points and burns: TableStatus.cpp.
  void onStatusCount(engine::Event* event);
  void sendPointStatus(int seat, int status);
  // The point status of a seat, as the wire numbers it.
  int pointStatus(int seat) const;
  void onBurnBegins(int burner);
  void onBurnEnds();

  // Questions other than plays, whoever is asked, and their answers: TableDecisions.cpp.
  void listenToComputers();
  void onComputerAsked(int seat, int tokenType);
  // The next frame's token of this type names the user too.
  void gather(uint64_t user, int type, int seconds);
  void sendGathered();
  // Tells of the seat's answer to a question of the TokenType, unless the referee has told of it already.
  void settleDecision(int seat, int tokenType);
  void sendDecision(int seat, int tokenType, int result);
  int decisionSeconds(int tokenType) const;

  // The player's questions and answers: TableAnswers.cpp.
  // A question with a clock of its own; one asked again keeps the clock that runs.
  void ask(const Question& question, bool newClock = true);
  void refuse();
  int seconds(const Question& question) const;
  // False, and the question is put again, when the answer does not fit it.
  bool answerPlay(const Cards& cards);
  bool answerDecline(int option);
  bool answerDecision(int tokenType, int result);
  // With ACKTributeBack's code for an accepted return.
  void answerTributeBack(const Cards& cards, int code = 0);
  bool acceptsSeq(int seq) const;
  bool playerLeads() const;
  void answerForPlayer();
  // Runs at the next frame, outside whatever the referee is announcing, after the steps queued before it.
  void queue(std::function<void()> step);
  void runQueued();

  // Kicks: TableKick.cpp.
  void listenToKicks();
  void kick(Account& player, const REQKickOff& request);
  // -1 unless a computer of this table is the user.
  int seatOf(uint64_t user) const;
  void sendNewcomer(int seat);
  UserInfo computerProfile(int seat) const;
  GoujiGameInfo computerFigures(int seat) const;
  std::string computerNick(int seat) const;

  // Private rooms, where the player stands until he takes a seat, and computers fill the others: TablePrivy.cpp.
  void listenToPrivy();
  void joinPrivy(Account& player, const REQPrivyJoinGame& request);
  void sitDown(int seat);
  void standUp();
  void exchangeSeat(int seat);
  void readyInPrivy();
  void seatNextComputer();
  void startWhenAllReady();
  void sendProfile(NTFTableEvent& events, int seat) const;
  void applyPrivyRules() const;
  int handsInSeries() const;
  // The room's own settlement of a hand, before the result goes out, and the end of its run after.
  // The player's change of beans grows by what a duel moves.
  void settlePrivyHand(google::protobuf::RepeatedPtrField<ResultItem>& items, int64_t& change);
  void countPrivyHand();
  void endPrivyHand();
  void forgetPrivy();
  // The standing room: six computers play it while the player watches.
  void watchStanding(Account& player, const REQViewerJoinTable& request);
  void startWatchedHand();
  // The words of a room advert, as a TemplateHorn of its kind whose button joins the room; empty for a request that
  // advertises no room that is there.
  std::string privyAdvert(const Account& player, const REQUseHorn& request) const;
  // The seat that the client sees: the player's is the one he took.
  int wireSeat(int seat) const;

  // Chat, thrown props and horns: TableSocial.cpp.
  void listenToSocial();
  void throwProp(Account& player, const REQUseProp& request);
  void useHorn(Account& player, const REQUseHorn& request);

  uint64_t userOf(int seat) const;

  World& world_;
  GameServer& game_;
  Account* player_ = nullptr;
  std::optional<PKROOM> room_;
  int tableId_ = 0;
  std::unique_ptr<OfflineModel> model_;
  engine::RefPtr<OfflineLogic> logic_;
  engine::RefPtr<WireSeat> seat_;
  PerSeat<engine::RefPtr<WireComputer>> computers_;
  Awaiting awaiting_ = Awaiting::Nothing;
  std::optional<Question> question_;
  int tokenSeq_ = 0;
  int refusals_ = 0;  // Of answers to the current question.
  bool takenOver_ = false;
  bool playing_ = false;
  bool escaped_ = false;         // The hand plays on without him.
  bool lost_ = false;            // The same, to be settled as though he had played it.
  bool absent_ = false;          // His connection went, and he has not come back to the hand.
  bool returning_ = false;       // The referee hears a returned tribute.
  std::map<int, int> deciding_;  // Seat to the TokenType of its open question.
  // Everybody whom one step asks the same question, for one token.
  std::optional<Asked> gathering_;
  std::optional<Asked> lastToken_;  // For the board of a rejoin.
  std::optional<Burn> burn_;
  std::vector<std::function<void()>> queued_;
  // How many computers have been kicked off each seat, each followed by another, and the player's kicks.
  PerSeat<int> arrivals_{};
  int kicks_ = 0;
  std::optional<PrivyRoom> privy_;
  std::optional<int> privySeat_;  // Where the player sits, as the client sees it; nothing while he stands.
  std::set<int> computerSeats_;   // Likewise.
  bool readyInPrivy_ = false;
  bool watched_ = false;     // The player watches; his seat is a computer's.
  bool dealtAgain_ = false;  // The hand was called off, and the next deal comes at once.
};

}  // namespace server
