// The tokens with which the server drives a hand, and the local player's answers to them.
#include <cinttypes>
#include <numeric>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/Channels/Game/TributeRecords.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleAutoOption.h"
#include "game/rules/values/OptionVO.h"
#include "game/rules/values/PlayVO.h"
#include "models/table/GameModel.h"
#include "records/Process.h"
#include "records/SeatStatus.h"
#include "records/Turn.h"
#include "util/platform/PlatformFunction.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The first-play phase, which has no name of its own.
constexpr int FirstPlayPhase = 18;

// The kinds of GameModel::setToken.
namespace MyToken {
// These values are the channel's own and differ from the server's token types. They are stored
// with the token so that OnNTFTrusteeship can later tell whether a play was being asked for.
inline constexpr int Revolt = 1;
inline constexpr int Declare = 2;
inline constexpr int Play = 3;
inline constexpr int Burn = 4;
inline constexpr int BurnOffered = 5;
inline constexpr int BuyValue4 = 16;
inline constexpr int WantDoor = 17;
}  // namespace MyToken

// The choices that the seat actor reports, besides revolt and declare states.
constexpr int BuyNo = 1;
// A choice of 0 burns. Anything else counts as a refusal, but only BurnPass also records a pass in
// onOptionBurn.
constexpr int BurnYes = 0;
constexpr int BurnPass = 1;

// The values that go to the server: 0 accepts and 1 declines, so they must not be mixed up with a
// bool.
constexpr int Yes = 0;
constexpr int No = 1;
// The automatic flag of QVMYOPTION.
constexpr int Manual = 0;
// Marks an answer that onOptionAutoPlay chose after the time ran out.
constexpr int Automatic = 1;

// There is no Pass among these options, as the leader of a round has to open it with cards.
const std::vector<int> LeadOptions{PlayOption::Prompt, PlayOption::Play};
const std::vector<int> FollowOptions{PlayOption::Pass, PlayOption::Prompt, PlayOption::Play};
const std::vector<int> GiveOptions{PlayOption::Give, PlayOption::Pass, PlayOption::Prompt, PlayOption::Play};
const std::vector<int> CoverOptions{PlayOption::Cover, PlayOption::Prompt, PlayOption::Play};
const std::vector<int> PassOptions{PlayOption::Pass};

// The tribute phases, whose tokens also refresh my hand.
struct TributePhase {
  // One row ties the server's token to the phase on the screen and to the heading that goes into
  // the tribute list.
  int token;
  int phase;
  const char* heading;
};
constexpr TributePhase TributePhases[]{{TokenKind::BurnTribute, Phase::BurnTribute, "烧贡"},
                                       {TokenKind::StifleTribute, Phase::StifleTribute, "闷贡"},
                                       {TokenKind::LastTribute, Phase::LastTribute, "落贡"},
                                       {TokenKind::Top3Tribute, Phase::Top3Tribute, "圈贡"},
                                       {TokenKind::TributeBack, Phase::TributeBack, "还贡"}};

bool contains(const std::vector<uint64_t>& users, uint64_t user) {
  return std::find(users.begin(), users.end(), user) != users.end();
}

// The number of the last token that named the local player. It goes out with each of his answers.
int seq() { return app->gameModel->getMyOptionTokenSeq(); }

}  // namespace

void GameChannel::OnNTFToken(const NTFToken& message) {
  engine::log::info("GameChannel::OnNTFToken >>> type=%d, time=%d", message.token_type(), message.time());
  const std::vector<uint64_t> users(message.user_id().begin(), message.user_id().end());
  // A token for others must not replace the number, or a later answer of the local player would
  // carry the number of somebody else's token.
  if (contains(users, app->userModel->getMyUserId())) app->gameModel->setMyOptionTokenSeq(message.token_seq());
  onToken(users, message.token_type(), message.time(), message.extra());
}

// Turns one server token into a phase on the screen and, if the local player is named, into a
// question for him. His token is stored in the game model before he is asked, because the
// automatic answer and the end of a takeover read the options from there.
void GameChannel::onToken(const std::vector<uint64_t>& users, int type, int seconds, const std::string& extra) {
  GameModel& game = *app->gameModel;
  game.setCurrentToken(type);
  const bool mine = contains(users, app->userModel->getMyUserId());
  const auto heading = [this](const char* text) { record(getTributeList(QVTRIBUTELIST::Heading, text)); };

  for (const TributePhase& tribute : TributePhases) {
    if (tribute.token != type) continue;
    refreshGamer();
    heading(tribute.heading);
    // The tribute back is the exception among these phases: the local player's own turn is not
    // announced through onProcess.
    if (type != TokenKind::TributeBack || !mine) onProcess(type, tribute.phase, users, seconds);
    return;
  }

  switch (type) {
    case TokenKind::Deal:
      // Once the FirstPlay token has set this flag, later Deal tokens no longer change the phase
      // shown.
      if (!game.getFstPlay()) onProcess(type, Phase::Deal, users, seconds);
      break;
    case TokenKind::AutoRevolt: onProcess(type, Phase::AutoRevolt, users, seconds); break;
    case TokenKind::Buy:
      heading("买3买4");
      onProcess(type, Phase::Buy, users, seconds);
      break;
    case TokenKind::Revolt:
      game.setTriBackTimeRemain(0);
      if (mine) {
        game.setToken(MyToken::Revolt, seconds, {MyOption::Revolt});
        onMyTokenRevolt(seconds);
      } else {
        onProcess(type, Phase::Revolt, users, seconds);
      }
      break;
    case TokenKind::Declare:
      game.setTriBackTimeRemain(0);
      onShowDeck();
      if (mine) {
        game.setToken(MyToken::Declare, seconds, {MyOption::Declare});
        onMyTokenDeclare(seconds);
        break;
      }
      if (!game.isRevolted()) {
        if (!game.isOppoBuy4() || game.isOppoRevolted()) {
          dispatchEvent("SHOW_BIG_TIP_DOWN", std::string("对家已认点贡，您不能宣点"));
        } else if (!game.isBuy4()) {
          dispatchEvent("SHOW_BIG_TIP_DOWN", std::string("您已认点贡，不能宣点"));
        }
      }
      onProcess(type, Phase::Declare, users, seconds);
      break;
    case TokenKind::Lead:
      onProcess(type, Phase::Play, users, seconds);
      roundLeader_ = users.empty() ? 0 : users.front();
      // Clears the round's highest play unless the leader is the burner and somebody else holds
      // the maximum, since he still has to beat those cards. With burner 2 and maximum 1, leader 2
      // keeps the cards on the table and leader 3 clears them. If seat 2 holds both, they are
      // cleared as well.
      if (const int seat = seatOf(roundLeader_); seat != game.getBurn() || game.getBurn() == game.getMaxID()) {
        dispatchEvent("CLEAR_ROUND_MAX");
      }
      if (mine) {
        game.setToken(MyToken::Play, seconds, LeadOptions);
        onMyTokenPlay(seconds, LeadOptions);
      }
      break;
    case TokenKind::Follow:
    case TokenKind::FollowOrGive:
    case TokenKind::PassOnly:
    case TokenKind::MayCover: {
      onProcess(type, Phase::Play, users, seconds);
      // All four choices are lists that live as long as the program, so the reference binds to the
      // chosen one without copying it. The last branch is left for MayCover.
      const std::vector<int>& options = type == TokenKind::Follow         ? FollowOptions
                                        : type == TokenKind::FollowOrGive ? GiveOptions
                                        : type == TokenKind::PassOnly     ? PassOptions
                                                                          : CoverOptions;
      if (mine) {
        game.setToken(MyToken::Play, seconds, options);
        onMyTokenPlay(seconds, options);
      }
      break;
    }
    case TokenKind::Burn:
      // With give set to false, onProcess shows the tip and marks only the local seat.
      // OnNTFGiveBurnCards passes true, which lists every user concerned.
      onProcess(type, Phase::PlayOrPass, users, seconds, {{"give", false}});
      if (mine) {
        game.setToken(MyToken::Burn, seconds, {MyOption::Burn});
        onMyTokenBurn(seconds, false, true, extra);
      }
      break;
    case TokenKind::PointTribute:
      heading("点贡");
      onProcess(type, Phase::PointTribute, users, seconds);
      break;
    case TokenKind::BuyValue3:
      heading("买3");
      onProcess(type, Phase::BuyValue3, users, seconds);
      break;
    case TokenKind::BuyValue4:
      heading("买4");
      if (mine) {
        game.setToken(MyToken::BuyValue4, seconds, {MyOption::BuyValue4});
        onMyTokenBuy4(seconds);
      } else {
        onProcess(type, Phase::BuyValue4, users, seconds);
      }
      break;
    case TokenKind::WantDoor:
      heading("要头");
      if (mine) {
        game.setToken(MyToken::WantDoor, seconds, {MyOption::WantDoor});
        onMyTokenWantDoor(seconds);
      } else {
        onProcess(type, Phase::WantDoor, users, seconds);
      }
      break;
    case TokenKind::FirstPlay:
      heading("亮3上班");
      onProcess(type, FirstPlayPhase, users, seconds);
      // Remembered for the rest of the deal, so that the Deal case above no longer overwrites this
      // phase.
      game.setFstPlay(true);
      game.setFstPlayTime(seconds);
      break;
    default: break;
  }
}

// Only reports: it works out which seat the phase points at and sends one event, without changing
// any model.
void GameChannel::onProcess(int token, int phase, const std::vector<uint64_t>& users, int seconds,
                            engine::ValueMap extra) const {
  std::string nicks;
  for (const uint64_t user : users) nicks += (nicks.empty() ? "" : "、") + nickOf(user);
  engine::log::info("流程>Token=%d,Process=[%d]%s,Delay=%d,User=%s", token, phase, phaseName(phase), seconds,
                    nicks.c_str());

  const bool mine = contains(users, app->userModel->getMyUserId());
  // The local player wins over the order of the list: for users B and me the seat is LocalSeat,
  // for B and C it is the seat of B. An empty list gives Unset.
  int seat = users.empty() ? Unset : mine ? LocalSeat : seatOf(users.front());
  if (phase == Phase::PlayOrPass) {
    if (!extra["give"].asBool()) {
      seat = mine ? LocalSeat : Unset;
      extra["showtip"] = true;
    } else if (!users.empty()) {
      // When burning is offered to several users, the first one gives the main seat, even if the
      // local player is among them, and the whole group goes into the seats list.
      seat = seatOf(users.front());
      extra["showtip"] = false;
      engine::ValueList seats;
      for (const uint64_t user : users) seats.push_back(seatOf(user));
      extra["seats"] = std::move(seats);
    }
  }
  // For these two phases the seat of another player is held back: listeners get either LocalSeat
  // or Unset.
  if (phase == Phase::Revolt || phase == Phase::Declare) seat = mine ? LocalSeat : Unset;
  QVPROCESS process{phase, seconds, seat, true, std::move(extra)};
  dispatchEvent("SHOW_PROCESS", &process);
}

void GameChannel::showMyProcess(int phase, float seconds) const {
  // Fractions of a second are cut off, so 7.9 is shown as 7.
  QVPROCESS process{phase, static_cast<int>(seconds), LocalSeat, true, {}};
  dispatchEvent("SHOW_MY_PROCESS", &process);
}

// No question is put to the player while there is no seat actor or while his hand is taken over.
bool GameChannel::canAsk() const { return gamer_ && !app->gameModel->isTakenOver(); }

void GameChannel::onMyTokenRevolt(float seconds) {
  // The phase is shown even when nobody can be asked, so a player whose hand is taken over still
  // sees whose turn it is. The other questions of this kind work alike.
  showMyProcess(Phase::Revolt, seconds);
  if (canAsk()) gamer_->optRevolt(seconds);
}

void GameChannel::onMyTokenDeclare(float seconds) {
  showMyProcess(Phase::Declare, seconds);
  // A player who has revolted is not asked to declare, although the phase is still shown.
  if (canAsk() && !app->gameModel->isRevolted()) gamer_->optDeclare(seconds);
}

void GameChannel::onMyTokenBuy4(float seconds) {
  showMyProcess(Phase::BuyValue4, seconds);
  if (canAsk()) gamer_->optBuyValue4(seconds);
}

void GameChannel::onMyTokenWantDoor(float seconds) {
  showMyProcess(Phase::WantDoor, seconds);
  if (canAsk()) gamer_->optWantDoor(seconds);
}

// Does not show the phase itself, because onToken has already done so through onProcess for every
// play token.
void GameChannel::onMyTokenPlay(float seconds, const std::vector<int>& options) {
  if (canAsk()) {
    gamer_->optPlay(seconds, options);
  } else {
    engine::log::info("GameChannel::onMyTokenPlay >>> takeover=%d", app->gameModel->isTakenOver());
  }
}

void GameChannel::onMyTokenBurn(float seconds, bool offered, bool unburnable, const std::string& extra) {
  engine::log::info("GameChannel::onMyTokenBurn");
  if (!canAsk()) return;
  TokenBurnExtra burn;
  if (!extra.empty()) burn.ParseFromString(extra);
  // Despite its name, a true unburnable leads to the burn question, since OnNTFGiveBurnCards
  // passes true when the server sends 0 for "may burn". An offer with burnable 0 thus calls
  // optBurn, and one with 1 calls optBurnNot. A Burn token is never marked as offered, so it
  // always takes the first branch.
  if (!offered || unburnable) {
    gamer_->optBurn(seconds, burn.burn_cnt());
  } else {
    gamer_->optBurnNot(seconds);
  }
}

void GameChannel::OnNTFGiveBurnCards(const NTFGiveBurnCards& message) {
  engine::log::info("GameChannel::OnNTFGiveBurnCards");
  // Options left from an earlier question are removed first, or they would stand beside the new
  // offer.
  onMyTokenClear();
  std::vector<uint64_t> users;
  for (const GiveBurnItem& item : message.burn_list()) {
    // Everybody on the list is collected, not just the local player, because the phase shown at
    // the end lists all their seats.
    users.push_back(item.user_id());
    if (!isMe(item.user_id())) continue;
    app->gameModel->setToken(MyToken::BurnOffered, message.time(), {MyOption::Burn});
    // The server sends 0 for "may burn".
    onMyTokenBurn(message.time(), true, item.burnable() == 0, "");
  }
  onProcess(TokenKind::BurnOffered, Phase::PlayOrPass, users, message.time(), {{"give", true}});
}

void GameChannel::OnNTFTrusteeship(const NTFTrusteeship& message) {
  engine::log::info("GameChannel::OnNTFTrusteeship >>> u=%" PRIu64 ", code=%d", message.user_id(), message.code());
  if (!isMe(message.user_id())) return;
  GameModel& game = *app->gameModel;
  // Code 0 means that the hand is now taken over; any other code gives it back to the player.
  game.setTakenOver(message.code() == 0);
  onShowDeck();
  // During a takeover canAsk holds back the questions. When the hand comes back, a play that is
  // still unanswered and has time left is therefore asked again, with the options stored for it.
  if (gamer_ && !game.isTakenOver() && !game.isRevolted() && !game.isTokenResponsed() &&
      game.getTokenType() == MyToken::Play && game.getDelayToken() > 0) {
    gamer_->optPlay(game.getDelayToken(), game.getOptionEnable());
  }
  dispatchEvent("NTF_UPDATE_TAKE_OVER");
}

void GameChannel::stopClock(int seat) const {
  // Seats may be Unset here, for somebody who has no place on the screen, and such a call does
  // nothing.
  if (!isSeat(seat)) return;
  engine::log::info("GameChannel::stopClock >>> [mapped seat=%d]", seat);
  dispatchEvent("SHOW_CLOCK_STOP", seat);
}

void GameChannel::onMyTokenClear() {
  engine::log::info("GameChannel::onMyTokenClear");
  if (gamer_) gamer_->clearAllOptions();
  dispatchEvent("CLEAR_MY_TOKEN");
}

void GameChannel::onTokenResponse(int seat) const {
  // Only the local player's answer marks the token as done, which keeps OnNTFTrusteeship from
  // asking again for it.
  if (seat == LocalSeat) app->gameModel->setTokenResponsed();
}

void GameChannel::onShowDeck() {
  if (!gamer_) return;
  const GameModel& game = *app->gameModel;
  // The touch deck is for a hand that the player still plays himself. It must be chosen again
  // whenever one of these three states changes.
  if (game.isTakenOver() || game.isRanked() || game.isRevolted()) {
    gamer_->showDeck();
  } else {
    gamer_->showTouchDeck();
  }
}

// The answers below share one pattern: stop the clock, turn the actor's choice into 0 or 1, store
// it in the game model, then send it with the token's number.
void GameChannel::onOptionRevolt(const OptionVO& option) {
  stopClock(LocalSeat);
  const int value = option.getChoice() == RevoltState::Revolted ? Yes : No;
  app->gameModel->setMyOption(MyOption::Revolt, value, Manual);
  app->gameService->SendRevolt(value, seq());
}

void GameChannel::onOptionDeclare(const OptionVO& option) {
  stopClock(LocalSeat);
  const int value = option.getChoice() == DeclareState::Declared ? Yes : No;
  app->gameModel->setMyOption(MyOption::Declare, value, Manual);
  app->gameService->SendDeclare(value, seq());
}

void GameChannel::onOptionBuy4(const OptionVO& option) {
  stopClock(LocalSeat);
  // Everything except BuyNo counts as yes. onOptionWantDoor goes the other way and takes only 0 as
  // yes, so a choice of 2 would accept here and decline there.
  const int value = option.getChoice() == BuyNo ? No : Yes;
  app->gameModel->setMyOption(MyOption::BuyValue4, value, Manual);
  app->gameService->SendBuy4(value, seq());
}

void GameChannel::onOptionWantDoor(const OptionVO& option) {
  stopClock(LocalSeat);
  const int value = option.getChoice() != Yes ? No : Yes;
  app->gameModel->setMyOption(MyOption::WantDoor, value, Manual);
  app->gameService->SendReqDoor(value, seq());
}

void GameChannel::onOptionBurn(const OptionVO& option) {
  stopClock(LocalSeat);
  // Declining to burn is also shown as a pass at the table, but what goes to the server is the
  // burn answer and not SendPassCards. Choice 0 sends 0 with no pass shown; choice 1 shows the
  // pass and sends 1.
  if (option.getChoice() == BurnPass) onMyPlayOption(PlayOption::Pass, {});
  const int value = option.getChoice() == BurnYes ? Yes : No;
  app->gameModel->setMyOption(MyOption::Burn, value, Manual);
  app->gameService->SendBurnCards(value, seq());
}

// Has the same effect as BurnPass in onOptionBurn, for the case where the player was not allowed
// to burn and had nothing to choose.
void GameChannel::onOptionBurnNot() {
  stopClock(LocalSeat);
  onMyPlayOption(PlayOption::Pass, {});
  app->gameModel->setMyOption(MyOption::Burn, No, Manual);
  app->gameService->SendBurnCards(No, seq());
}

void GameChannel::onOptionPlay(const OptionVO& option) {
  stopClock(LocalSeat);
  const PlayVO* play = option.getPlay();
  if (!play) return;
  for (const int card : play->getCardIDs()) engine::log::info("onOptionPlay:%d", card);
  answerPlay(PlayOption::Play, Manual, play->getCardIDs());
}

void GameChannel::onOptionPass() {
  stopClock(LocalSeat);
  answerPlay(PlayOption::Pass, Manual);
}

void GameChannel::onOptionGive() {
  stopClock(LocalSeat);
  answerPlay(PlayOption::Give, Manual);
}

void GameChannel::onOptionCover() {
  stopClock(LocalSeat);
  answerPlay(PlayOption::Cover, Manual);
}

// The common end of all play answers, by hand or by timeout. The play is shown locally before it
// is sent, so the display does not wait for the server.
void GameChannel::answerPlay(int option, int automatic, const Cards& cards) {
  onMyPlayOption(option, cards);
  // For play answers the kind and the value are the same number, so the option is passed twice.
  app->gameModel->setMyOption(option, option, automatic, cards);
  GameService& game = *app->gameService;
  switch (option) {
    case PlayOption::Play: game.SendPlayCards(cards, seq()); break;
    case PlayOption::Pass: game.SendPassCards(seq()); break;
    case PlayOption::Give: game.SendGiveCards(seq()); break;
    case PlayOption::Cover: game.SendCoverCards(seq()); break;
    default: break;
  }
}

void GameChannel::onMyPlayOption(int type, const Cards& cards) {
  const GameModel& game = *app->gameModel;
  app->gameModel->setMyPlayOption({type, cards, false});
  QVMYPLAYOPTION shown{type, cards, false};
  // A double kill needs somebody else's cards to beat. Unset means that nothing is on the table
  // yet, and LocalSeat that the highest cards are the player's own.
  if (game.getMaxID() != Unset && game.getMaxID() != LocalSeat) {
    shown.doubleKill = RuleCardPattern::isDoubleKill(game.getRoundMax(), RuleCardPattern::getPatternFormatted(cards));
  }
  dispatchEvent("SHOW_MY_PLAY_OPTION", &shown);
}

// The seat actor's time ran out: the channel chooses for it.
void GameChannel::onOptionAutoPlay() {
  stopClock(LocalSeat);
  const GameModel& game = *app->gameModel;
  // The choice is made from the options stored with the last token, so it stays within what the
  // server allowed for this turn.
  switch (RuleAutoOption::getAutoPlayType(game.getOptionEnable())) {
    case PlayOption::Play: {
      PlatformFunction::reportClickEvent("联网-超时-出牌");
      const bool pointNotOpened = game.getStatusPoint(LocalSeat) == 0;
      // A burner who does not hold the maximum has to beat the cards on the table. Everybody else
      // who gets here is given hints for opening a round. With burner LocalSeat and maximum 2 the
      // first call is used; if LocalSeat holds both, the second.
      const IntelliPlay::Hints hints =
          game.getBurn() == LocalSeat && game.getMaxID() != LocalSeat
              ? IntelliPlay::getBeatPromptCardId(game.getDeck(), game.getRoundMax(), true, pointNotOpened)
              : IntelliPlay::getPlayPromptCardId(game.getDeck(), pointNotOpened, game.getBurn() == LocalSeat,
                                                 game.getLastMax());
      // The first hint is played. Without any hint no answer is sent from here.
      if (!hints.empty()) answerPlay(PlayOption::Play, Automatic, hints.front());
      break;
    }
    case PlayOption::Pass:
      PlatformFunction::reportClickEvent("联网-超时-过牌");
      answerPlay(PlayOption::Pass, Automatic);
      break;
    case PlayOption::Give:
      PlatformFunction::reportClickEvent("联网-超时-让牌");
      answerPlay(PlayOption::Give, Automatic);
      break;
    case PlayOption::Cover:
      PlatformFunction::reportClickEvent("联网-超时-扣牌");
      answerPlay(PlayOption::Cover, Automatic);
      break;
    default: break;
  }
}
