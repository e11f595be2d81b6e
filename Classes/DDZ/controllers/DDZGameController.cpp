/*
 * Runs a hand of the game: it turns server events and the player's choices into model changes and
 * DDZ_NTF_ events for the views. Everything but the delayed first lead enters through execute. My
 * own play is checked against the rules, sent and taken from the hand at once, and the server's
 * echo leads to a redraw if it differs. After a lost connection, two flags and a counter steer the
 * attempts to rejoin. A dispatched event or a delay may end the competition, so gddz is tested
 * again where that matters.
 */
#include "DDZ/controllers/DDZGameController.h"

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "DDZ/rules/DDZCards.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "models/table/CompeteModel.h"
#include "records/CommonError.h"

namespace {

// The kinds of competition stage.
constexpr int RankedStage = 1;
constexpr int ScoredStage = 2;

constexpr float FirstLeadDelay = 0.5f;
// A turn that can only pass does not keep the others waiting.
constexpr int PassOnlySeconds = 3;
constexpr int MaxRejoins = 3;
constexpr int NotLoggedInError = -11;

Cards cardsOf(engine::Event* event) {
  Cards cards;
  for (const engine::Value& card : event->value().asList()) cards.push_back(card.asInt());
  return cards;
}

uint64_t me() { return gddz->seatModel->getMyUserId(); }

int animationOf(int pattern) {
  using namespace DDZPattern;
  // The three kinds of consecutive triples share the plane. A pattern not listed gives None, and
  // the views still receive that as -1.
  switch (pattern) {
    case Bomb: return DDZPLAYANIM::Bomb;
    case Rocket: return DDZPLAYANIM::Rocket;
    case SingleStraight: return DDZPLAYANIM::SingleStraight;
    case PairStraight: return DDZPLAYANIM::PairStraight;
    case ThreeStraight:
    case ThreeStraightWithSingle:
    case ThreeStraightWithPair: return DDZPLAYANIM::Plane;
    default: return DDZPLAYANIM::None;
  }
}

}  // namespace

void DDZGameController::execute(const std::string& event, engine::Event* payload) {
  // The record type is named at the call, because it cannot be deduced from the handler lambda.
  // When the event carries no such record, the handler is not called.
  const auto with = [payload]<class Record>(auto handler) {
    if (const Record* record = payload->payload<Record>()) handler(*record);
  };
  if (event == "DDZ_EVT_GAME_START") return onStart();
  if (event == "DDZ_EVT_JDZ") return with.operator()<DDZBID>([this](const DDZBID& bid) { onJDZ(bid); });
  if (event == "DDZ_EVT_LAST3") return onLast3(cardsOf(payload));
  if (event == "DDZ_EVT_LORD") return with.operator()<DDZSEAT>([this](const DDZSEAT& seat) { onLord(seat); });
  if (event == "DDZ_EVT_DECK") return with.operator()<DDZCARDS>([this](const DDZCARDS& deck) { onDeck(deck); });
  if (event == "DDZ_EVT_ABANDON") return onAbandon();
  if (event == "DDZ_EVT_TOKEN") return with.operator()<DDZTOKEN>([this](const DDZTOKEN& token) { onToken(token); });
  if (event == "DDZ_EVT_CARD_PLAYED") {
    return with.operator()<DDZCARDS>([this](const DDZCARDS& play) { onCardsPlayed(play); });
  }
  if (event == "DDZ_EVT_CARD_PASSED") {
    return with.operator()<DDZSEAT>([this](const DDZSEAT& seat) { onCardsPassed(seat); });
  }
  if (event == "DDZ_EVT_OPTION_PLAY") return onOptionPlay(cardsOf(payload));
  if (event == "DDZ_EVT_PRE_PLAY") return onPrePlay(cardsOf(payload));
  if (event == "DDZ_EVT_OPTION_PASS") return onOptionPass();
  if (event == "DDZ_EVT_MULTIPLE") return onMultiple(payload->asInt());
  if (event == "DDZ_EVT_RESULT") {
    return with.operator()<DDZRESULT>([this](const DDZRESULT& result) { onResult(result); });
  }
  if (event == "DDZ_RLT_REJOIN_GAME") return onRejoinGame(payload->value()["rlt"].asInt());
  if (event == "DDZ_NTF_CONNECT_BROKEN") return onConnectBroken();
  if (event == "DDZ_NTF_CONNECT_BAD") return onConnectBad();
  if (event == "DDZ_EVT_CHECK_INGAME") return onCheckInGame();
}

DDZCARDS DDZGameController::myDeck() const { return {me(), gddz->deckModel->getDeck(me())}; }

void DDZGameController::tokenPlay(int topoSeat, int time, int kind) const {
  DDZTOKENPLAY play{topoSeat, time, kind};
  dispatchEvent("DDZ_NTF_TOKEN_PLAY", &play);
}

void DDZGameController::onStart() {
  dispatchEvent("DDZ_NTF_GAME_START");
  gddz->deckModel->reset();
  dispatchEvent("DDZ_NTF_COMPETE_BEGIN");
  startAnim();
  // The events above may have ended the facade, hence the test. From here on a lost connection
  // leads to a rejoin.
  if (gddz) gddz->gameModel->setGameProcess(true);
}

void DDZGameController::startAnim() {
  const CompeteModel& compete = *app->competeModel;
  const QVCOMPETESCHEDULE schedule = compete.getSchedule();
  // The first game of the first stage announces the competition itself; later games tell what it
  // takes to get through.
  if (schedule.processid == 0 && schedule.games == 1) {
    dispatchEvent("DDZ_NTF_COMPETE_START");
    return;
  }
  const QVCMPEINFO info = compete.getCurrentCompete();
  const QVCMPEPROC process = compete.getProcessInfo(info.competeid, schedule.processid);
  if (process.type == RankedStage && !info.processcfg.empty()) {
    // The last configured stage is the final, and it is announced at its first game. If the last
    // processid is 2, stage 2 with games 1 announces the final, while its second game shows the
    // rank line again. back() needs the test for an empty list above.
    if (info.processcfg.back().processid == schedule.processid && schedule.games == 1) {
      dispatchEvent("DDZ_NTF_START_FINAL");
    } else {
      dispatchEvent(
          "DDZ_NTF_OUT_SCORE_RANK",
          engine::ValueMap{{"numrise", process.risenum}, {"game", schedule.games}, {"gamenum", process.games}});
    }
  } else if (process.type == ScoredStage) {
    dispatchEvent("DDZ_NTF_OUT_UNDER_SCORE", compete.getOutScore());
  }
}

void DDZGameController::onDeck(const DDZCARDS& deck) {
  // Hands of other players are stored too, but just mine is drawn.
  gddz->deckModel->setDeck(deck.userid, deck.cards);
  if (deck.userid != me()) return;
  DDZCARDS mine = myDeck();
  // A table restored from a board already has its cards, so the dealing is left out.
  if (!gddz->gameModel->getBoard()) dispatchEvent("DDZ_NTF_DEAL_BEGIN", &mine);
  dispatchEvent("DDZ_NTF_SHOW_DECK", &mine);
}

void DDZGameController::onJDZ(const DDZBID& bid) {
  DDZJDZMULTIPLE shown{gddz->seatModel->getSeat(bid.userid), bid.bid};
  dispatchEvent("DDZ_NTF_JDZ", &shown);
  dispatchEvent("DDZ_NTF_CLEAR_CLOCK");
}

void DDZGameController::onMultiple(int multiple) {
  gddz->gameModel->setMultiple(multiple);
  dispatchEvent("DDZ_NTF_MULTIPLE");
}

void DDZGameController::onLast3(const Cards& cards) { gddz->deckModel->setLast3(cards); }

void DDZGameController::onLord(const DDZSEAT& seat) {
  DDZDeckModel& deck = *gddz->deckModel;
  // Stored before the checks, so the deck model knows the landlord even when nothing is shown.
  deck.setLord(seat);
  DDZCARDS bottom{seat.userid, deck.getLast3()};
  // Without bottom cards there is nothing to show yet. The id is tested as a signed 32-bit number:
  // 4294967295 reads as -1 and counts as no landlord.
  if (bottom.cards.empty() || static_cast<int32_t>(static_cast<uint32_t>(seat.userid)) < 0) return;
  dispatchEvent("DDZ_NTF_MULTIPLE");
  dispatchEvent("DDZ_NTF_LANDLORD_THREE", &bottom);
  if (!gddz->gameModel->getBoard()) dispatchEvent("DDZ_NTF_LORD_CARD", &bottom);
  dispatchEvent("DDZ_NTF_SHOW_IDENTIFY");
}

void DDZGameController::onAbandon() {
  gddz->gameModel->reset();
  gddz->deckModel->reset();
  dispatchEvent("DDZ_NTF_ABANDON");
}

void DDZGameController::onToken(const DDZTOKEN& token) {
  DDZGameModel& game = *gddz->gameModel;
  DDZDeckModel& deck = *gddz->deckModel;
  // Stored first, because the proxy reads it back to choose between a lead and a follow, and to
  // announce the turn again after a trusteeship or a rejoin.
  game.setToken(token.userid, token.type, token.time);
  const bool mine = token.userid == me();
  if (mine) {
    // A play kept from my previous turn must not be taken for the answer to this one.
    game.setPrePlay({});
    game.setHasPrePlay(false);
  }
  const int seat = gddz->seatModel->getTopoSeat(token.userid);
  const bool lastCard = deck.getDeck(me()).size() == 1;
  DDZCARDS hand = myDeck();
  switch (token.type) {
    case DDZTOKEN::CallLord: tokenPlay(seat, token.time, DDZTOKENPLAY::CallLord); break;
    case DDZTOKEN::Lead:
      deck.clear();
      dispatchEvent("DDZ_NTF_CLEAR_OPTIONS");
      if (mine && lastCard) game.setLastSet(true);
      tokenPlay(seat, token.time, mine && lastCard ? DDZTOKENPLAY::LeadLastCard : DDZTOKENPLAY::Lead);
      if (mine) dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &hand);
      break;
    case DDZTOKEN::FirstLead:
      deck.clear();
      dispatchEvent("DDZ_NTF_CLEAR_OPTIONS");
      if (!mine) {
        tokenPlay(seat, token.time, DDZTOKENPLAY::Lead);
        break;
      }
      // The landlord's new cards are shown first.
      firstLeadTime_ = token.time;
      engine::scheduler().scheduleOnce(this, &DDZGameController::onMyFirstPlay, FirstLeadDelay);
      break;
    case DDZTOKEN::Follow: {
      if (!mine) {
        tokenPlay(seat, token.time, DDZTOKENPLAY::Follow);
        break;
      }
      const Cards seeds = deck.getSeeds();
      const Plays prompts = rules_->promptCollection(hand.cards, seeds, {}, rules_->matchPattern(seeds));
      if (prompts.empty()) {
        // The shorter of the two times counts: 15 seconds become 3, while 2 stay 2.
        tokenPlay(seat, std::min(token.time, PassOnlySeconds),
                  lastCard ? DDZTOKENPLAY::LastCardPasses : DDZTOKENPLAY::PassOnly);
      } else if (lastCard) {
        game.setLastSet(true);
        tokenPlay(seat, token.time, DDZTOKENPLAY::FollowLastCard);
      } else {
        tokenPlay(seat, token.time, DDZTOKENPLAY::Follow);
      }
      dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &hand);
      break;
    }
    default: break;
  }
}

void DDZGameController::onMyFirstPlay() {
  // The competition may have been left during the delay.
  if (!gddz) return;
  tokenPlay(gddz->seatModel->getTopoSeat(me()), firstLeadTime_, DDZTOKENPLAY::Lead);
  DDZCARDS hand = myDeck();
  dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &hand);
}

void DDZGameController::onOptionPlay(const Cards& selected) {
  const int pattern = rules_->matchPattern(selected);
  if (pattern == DDZPattern::None) {
    engine::log::info("DDZGameController::onOptionPlay >>> 出牌不符合规则");
    dispatchEvent("DDZ_NTF_PATTERN_UNDEFINED");
    return;
  }
  DDZDeckModel& deck = *gddz->deckModel;
  const int round = deck.getPattern();
  if (round == DDZPattern::None) {
    deck.setPattern(pattern);
    onPlay(selected);
  } else if (rules_->compareCards(deck.getSeeds(), selected, round)) {
    onPlay(selected);
  } else {
    engine::log::info("DDZGameController::onOptionPlay >>> 跟牌不符合规则");
    dispatchEvent("DDZ_NTF_PATTERN_UNDEFINED");
  }
}

void DDZGameController::onPlay(const Cards& cards) {
  dispatchEvent("DDZ_EVT_LEGAL_PLAY", engine::ValueList(cards.begin(), cards.end()));
  DDZGameModel& game = *gddz->gameModel;
  // Kept in formatted order, so that onCardsPlayed can tell the server's echo of this play from a
  // different one. The anim flag marks the play as already drawn.
  game.setPrePlay(cards.empty() ? Cards{} : RuleFormat::getFormatted(gddz->deckModel->getPattern(), cards));
  game.setPlayAnim(true);
  DDZCARDS removed{me(), cards};
  dispatchEvent("DDZ_NTF_CARD_REMOVE", &removed);
  dispatchEvent("DDZ_NTF_CLEAR_CLOCK");
}

void DDZGameController::onOptionPass() {
  dispatchEvent("DDZ_EVT_LEGAL_PASS");
  dispatchEvent("DDZ_NTF_CLEAR_CLOCK");
  gddz->gameModel->setPrePlay({});
  DDZCARDS pass{me(), {}};
  // An empty list clears what was shown as my prepared play.
  dispatchEvent("DDZ_NTF_PRE_PLAYED", &pass);
}

void DDZGameController::onPrePlay(const Cards& cards) {
  DDZCARDS shown{me(), cards.empty() ? Cards{} : RuleFormat::getFormatted(gddz->deckModel->getPattern(), cards)};
  dispatchEvent("DDZ_NTF_PRE_PLAYED", &shown);
  gddz->gameModel->setPlayAnim(false);
  if (cards.empty()) return;
  // A copy of the hand is cut down, not the model's. With 5 cards held and 2 selected the views
  // show 3, while the deck model keeps 5.
  DDZCARDS rest = myDeck();
  ddz::delCards(rest.cards, cards);
  dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &rest);
}

void DDZGameController::onCardsPlayed(const DDZCARDS& play) {
  dispatchEvent("DDZ_NTF_CLEAR_CLOCK");
  DDZCARDS shown = play;
  if (play.userid != me()) {
    dispatchEvent("DDZ_NTF_CARD_PLAYED", &shown);
  } else {
    DDZGameModel& game = *gddz->gameModel;
    // My play was drawn when I made it.
    if (!game.getPlayAnim() || game.getPrePlay() != play.cards) {
      dispatchEvent("DDZ_NTF_CARD_PLAYED", &shown);
      DDZCARDS hand = myDeck();
      dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &hand);
      game.setPlayAnim(false);
    }
    dispatchEvent("DDZ_NTF_SHOW_AUTOPLAY");
  }
  // The record carries no pattern, so it is worked out again from the cards.
  DDZPLAYANIM anim{gddz->seatModel->getTopoSeat(play.userid), animationOf(rules_->matchPattern(play.cards))};
  dispatchEvent("DDZ_NTF_PLAYCARD_ANIM", &anim);
}

void DDZGameController::onCardsPassed(const DDZSEAT& seat) {
  DDZSEAT passed = seat;
  dispatchEvent("DDZ_NTF_CARD_PASSED", &passed);
  dispatchEvent("DDZ_NTF_CLEAR_CLOCK");
  if (seat.userid != me()) return;
  // The full hand is drawn again, since onPrePlay may have left it on screen without the selected
  // cards.
  DDZCARDS hand = myDeck();
  dispatchEvent("DDZ_NTF_SHOW_TOUCH_DECK", &hand);
  dispatchEvent("DDZ_NTF_SHOW_AUTOPLAY");
}

void DDZGameController::onResult(const DDZRESULT& result) {
  constexpr int LordSpring = 2;
  constexpr int FarmersSpring = 3;
  gddz->gameModel->setResult(result.scores, result.type);
  dispatchEvent("DDZ_NTF_RESULT");
  // Types below 2 have no animation. Type 2 plays Spring and type 3 AntiSpring; a higher type
  // sends None. The seat is -1 because the animation belongs to no single player.
  if (result.type < LordSpring) return;
  DDZPLAYANIM anim{-1, result.type == LordSpring      ? DDZPLAYANIM::Spring
                       : result.type == FarmersSpring ? DDZPLAYANIM::AntiSpring
                                                      : DDZPLAYANIM::None};
  dispatchEvent("DDZ_NTF_PLAYCARD_ANIM", &anim);
}

void DDZGameController::onConnectBroken() {
  engine::log::info("GameController::onConnectBroken");
  // An attempt under way is dropped, so the next check may ask again and a late answer to it is
  // ignored. The attempts made so far still count.
  rejoining_ = false;
  broken_ = true;
}

void DDZGameController::onConnectBad() {
  if (gddz->gameModel->isGameProcess()) {
    dispatchEvent("DDZ_NTF_SHOW_PROMPT", std::string("当前网络太不让人省心了，游戏可能会卡哦"));
  }
}

void DDZGameController::onCheckInGame() {
  const bool running = gddz->gameModel->isGameProcess();
  engine::log::info("DDZGameController::onCheckInGame >>> isProcess=%s, broken=%s", running ? "true" : "false",
                    broken_ ? "true" : "false");
  // A break outside a hand leaves nothing to rejoin.
  if (running && broken_) rejoinGame();
}

void DDZGameController::rejoinGame() {
  // One request at a time, during a hand, and no more than three until one succeeds.
  if (rejoining_ || !gddz->gameModel->isGameProcess() || rejoinAttempts_ >= MaxRejoins) return;
  app->ddzGameService->ClearStandbyMsg();
  dispatchEvent("DDZ_EVT_REJOINGAME");
  ++rejoinAttempts_;
  rejoining_ = true;
}

void DDZGameController::onRejoinGame(int result) {
  engine::log::info("DDZGameController::onRejoinGame >>> rejoin=%s", rejoining_ ? "true" : "false");
  if (!rejoining_) return;
  // Cleared before the retry below, which rejoinGame would otherwise refuse as already under way.
  rejoining_ = false;
  broken_ = false;
  engine::log::info("DDZGameController::onRejoinGame >>>  nRlt = %d", result);
  if (result == 0) {
    rejoinAttempts_ = 0;
    return;
  }
  // The server asks to try again, but a third refusal gives up.
  if (result >= 1 && result <= 3 && rejoinAttempts_ < MaxRejoins) {
    rejoinGame();
    return;
  }
  // Reached at once by a result outside 0 to 3, or after the last attempt. The client is marked
  // offline before the error is shown.
  app->remoteModel->setOnline(false);
  QVCOMMONERROR error{NotLoggedInError, "客官，您当前的网络连接不稳定，请检查网络设置或重新登录试试吧！"};
  dispatchEvent("EVT_COMMON_ERROR", &error);
}
