// What a table carries besides the cards: chat, thrown props and charm, kicks, and the guess-cards bet.
#include <cinttypes>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/Services/TableService.h"
#include "config/QuickChat.h"
#include "game/GameConfig.h"
#include "models/games/GuessCardsModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/KickUserModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Stored.h"
#include "records/TableEvents.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The prop whose count is updated after a successful kick, whether by the ordinary way or by the
// owner's.
constexpr int KickCard = 1012;
constexpr int ReportAccepted = 0;
constexpr int AlreadyReported = 3;

// Where a user sits on the screen for a flying prop. A player who has just stood up still sees the table from his
// old seat; a watcher of a private table that is not playing sees it by real seats.
int propSeatOf(uint64_t userId) {
  const UserModel& users = *app->userModel;
  // The cases go from the best viewpoint to the weakest: the current seat, then the last one, then
  // none. The result may still be no valid seat, for example when the target is not sitting, so
  // callers check it with isSeat before they ask for a position.
  if (isSeat(users.getMySeatId())) return seatOf(userId);
  const int realSeat = app->gameTableModel->getUserSeat(userId);
  if (users.getMyLastSeatId() != Unset && isSeat(realSeat)) return seatDistance(users.getMyLastSeatId(), realSeat);
  return realSeat;
}

// The seat is used as an index, so it must have passed isSeat. While the game switch is on, the
// local seat has its own spot. With the switch off, somebody without a seat in a private room gets
// the private layout, and all other cases use the ordinary role positions.
engine::Vec2 positionOf(int seat) {
  if (seat == LocalSeat && app->gameModel->getExpSwitch()) return game::GameConfig::posLocalInGame;
  if (!app->gameModel->getExpSwitch() && isPrivyRoom() && !isSeat(app->userModel->getMySeatId())) {
    return game::GameConfig::posSeatInPrivy[seat];
  }
  return game::GameConfig::posRoles[seat];
}

}  // namespace

void GameChannel::OnNTFChat(const NTFChat& message) {
  engine::log::info("GameChannel::OnNTFChat >>> u=%" PRIu64 ", m=%d", message.send_user_id(), message.chat_msg_id());
  onPresetChat(message.send_user_id(), message.chat_msg_id());
}

void GameChannel::OnNTFVipChat(const NTFVipChat& message) {
  engine::log::info("GameChannel::OnNTFVipChat >>> u=%" PRIu64 ", m=%d", message.send_user_id(), message.chat_msg_id());
  onPresetChat(message.send_user_id(), message.chat_msg_id());
}

// Ordinary and VIP phrases both end here, so the rules for hiding chat are kept in one place.
void GameChannel::onPresetChat(uint64_t sender, int phrase) {
  const engine::ValueMap chat{{"userid", lowBits(sender)}, {"msgid", phrase}};
  // The phrase is added to the chat record before the checks below, so a hidden line is still
  // recorded. A number without a text is not recorded, but it can still reach the two events.
  if (config::isValidChatText(phrase)) app->chatModel->chat(sender, config::getChatText(phrase), phrase);
  // The shield hides the chat of others only; the local player always passes this check.
  if (!isMe(sender) && app->localStorageModel->getChatShield()) return;
  if (app->chatModel->isReported(sender)) return;
  dispatchEvent("SHOW_SEAT_CHAT", chat);
  dispatchEvent("SHOW_PRESET_CHAT", chat);
}

void GameChannel::OnNTFCustomChat(const NTFCustomChat& message) {
  engine::log::info("GameChannel::OnNTFCustomChat >>> userid=%" PRIu64 ", content=%s", message.user_id(),
                    message.content().c_str());
  CHATITEM line{static_cast<uint64_t>(message.user_id()), message.content(), Unset};
  // Free text is handed on directly, without the record, shield and report steps of onPresetChat.
  // The pointer is good only during the dispatch.
  dispatchEvent("NTF_CUSTOM_CHAT", &line);
}

void GameChannel::OnACKCustomChat(const ACKCustomChat& message) {
  engine::log::info("GameChannel::OnACKCustomChat >>> result=%d", message.result_id());
  dispatchEvent("RLT_CUTOM_CHAT", engine::ValueMap{{"resultid", message.result_id()}, {"time", message.time_left()}});
}

// The answer has the same message type as the one for custom chat. Only the event name tells
// listeners which request it belongs to.
void GameChannel::OnACKChatProp(const ACKCustomChat& message) {
  engine::log::info("GameChannel::OnACKChatProp >>> result=%d", message.result_id());
  dispatchEvent("RLT_CHAT_PROP", engine::ValueMap{{"resultid", message.result_id()}, {"time", message.time_left()}});
}

void GameChannel::OnNTFBanChat(const NTFBanChat& message) {
  engine::log::info("GameChannel::OnNTFBanChat >>> userid=%" PRIu64 ", time left=%d", message.user_id(),
                    message.time_left());
  dispatchEvent("NTF_BAN_CHAT",
                engine::ValueMap{{"userid", lowBits(message.user_id())}, {"time", message.time_left()}});
}

void GameChannel::OnACKReportChat(const ACKReportChat& message) {
  engine::log::info("GameChannel::OnACKReportChat >>> result=%d from=%" PRIu64 ", to=%" PRIu64 ", lefttime=%" PRIu64,
                    message.result_id(), message.from_id(), message.to_id(), message.lefttime());
  // A repeated report is stored like an accepted one, since in both cases the sender counts as
  // reported. The current time is kept beside the time left, because a remaining time means little
  // without the moment it was measured. Any other result is only passed on to the listeners.
  if (message.result_id() == ReportAccepted || message.result_id() == AlreadyReported) {
    app->chatModel->report({static_cast<int64_t>(message.from_id()), static_cast<int64_t>(message.to_id()),
                            static_cast<int64_t>(message.lefttime()), engine::clock::nowSeconds()});
  }
  dispatchEvent("RLT_REPORT_CHAT", message.result_id());
}

void GameChannel::OnNTFReportChat(const NTFReportChat& message) {
  engine::log::info("GameChannel::OnNTFReportChat >>> from=%" PRIu64 ", to=%" PRIu64, message.from_id(),
                    message.to_id());
  dispatchEvent("NTF_REPORT_CHAT",
                engine::ValueMap{{"fromid", lowBits(message.from_id())}, {"toid", lowBits(message.to_id())}});
}

void GameChannel::OnNTFProp(const NTFUseProp& message) {
  engine::log::info("GameChannel::OnNTFProp >>> %d X %d", message.prop_id(), message.prop_num());
  engine::log::info("GameChannel::OnNTFProp %d %d", message.prop_id(), message.prop_num());
  EXPRESSION expression{{}, {}, message.prop_id(), message.prop_num()};
  // The local player's stock is updated before the seats are looked at, so the prop is counted
  // even if its flight can't be shown. The two positions are still empty in this first event; only
  // the id and number are filled in.
  if (isMe(message.send_user_id())) {
    dispatchEvent("NTF_DECREASE_EXP", &expression);
    app->propsDataModel->updatePropUsedNum(message.prop_id(), message.prop_num(), true);
  }
  const int from = propSeatOf(message.send_user_id());
  const int to = propSeatOf(message.to_user_id());
  // A flight needs both ends: if either user has no valid seat, nothing is drawn.
  if (!isSeat(from) || !isSeat(to)) return;
  expression.from = positionOf(from);
  expression.to = positionOf(to);
  dispatchEvent("NTF_EXEC_EXPRESSION", &expression);
}

void GameChannel::OnNTFCharmChg(const NTFCharmChg& message) {
  engine::log::info("GameChannel::OnNTFCharmChg >>> u=%" PRIu64 ", c=%d", message.user_id(), message.curr_charm());
  // The new charm value is stored for any user. Only the animation depends on his having a place
  // on the screen.
  app->userModel->updateInfoCharm(message.user_id(), message.curr_charm());
  const int seat = propSeatOf(message.user_id());
  if (!isSeat(seat)) return;
  CharmChange change{positionOf(seat), message.charm_chg()};
  dispatchEvent("NTF_EXEC_CHARM", &change);
}

// The answer to the local player's own kick request has three outcomes: it worked, it failed but
// the owner's kick may be tried, or it failed for good.
void GameChannel::OnACKKickOff(const ACKKickOff& message) {
  engine::log::info("GameChannel::OnACKKickOff >>> result=%d", message.result_id());
  // Success only updates the kick cards here. The removal and the message to the kicker come with
  // the KickOff table event.
  if (message.result_id() == 0) {
    app->propsDataModel->updatePropUsedNum(KickCard, message.custom_cnt(), false);
    return;
  }
  // The refused kick goes on as an owner's kick: the settings are requested, and the first failure
  // code is kept in the kick model. The reply arrives in OnNTFOwnerKickOffCfg, which takes the
  // target from the same model.
  if (message.can_owner_kick() != 0) {
    const uint64_t target = app->kickUserModel->getKickUserId();
    engine::log::info("GameChannel::OnACKKickOff >>> owner_permissions=%d >>> userid=%" PRIu64,
                      message.can_owner_kick(), target);
    app->tableService->SendOwnerKickOffCfg(target);
    app->kickUserModel->setOwnerKickCode(message.result_id());
    return;
  }
  dispatchEvent("NTF_BEKICKED_BYUSER", engine::ValueMap{{"reason", message.result_id()}});
}

void GameChannel::OnNTFKickOff(const NTFKickOff& message) {
  engine::log::info("GameChannel::OnNTFKickOff >>> from=%" PRIu64 ", to=%" PRIu64, message.from_user_id(),
                    message.to_user_id());
  // Only a failed attempt against the local player is reported here. Code 0 needs no message,
  // because a kick that worked arrives as a table event.
  if (message.code() == 0 || !isMe(message.to_user_id())) return;
  dispatchEvent("NTF_BEKICKED_FAILURE",
                engine::ValueMap{{"fromid", lowBits(message.from_user_id())}, {"reason", message.code()}});
}

void GameChannel::OnNTFOwnerKickOffCfg(const NTFOwnerKickOffCfg& message) {
  // The message does not name the target, so the kick model must still hold the user of the first
  // request when this arrives.
  const uint64_t target = app->kickUserModel->getKickUserId();
  engine::log::info("GameChannel::OnNTFOwnerKickOffCfg >>> commonnum=%d   extranum=%d  ToId=%" PRIu64,
                    message.commonnum(), message.extranum(), target);
  QVOENERKICK kick{message.commonnum(), message.extranum(), target};
  dispatchEvent("NTF_SHOW_OWNERKICK", &kick);
}

// The last step of a kick: unlike in OnACKKickOff, a failure has no other way left to try and goes
// straight to the player with its code.
void GameChannel::OnACKOwnerKickOff(const ACKOwnerKickOff& message) {
  engine::log::info("GameChannel::OnACKOwnerKickOff >>> result=%d", message.result_id());
  if (message.result_id() == 0) {
    app->propsDataModel->updatePropUsedNum(KickCard, message.custom_cnt(), false);
  } else {
    dispatchEvent("NTF_BEKICKED_BYUSER", engine::ValueMap{{"reason", message.result_id()}});
  }
}

void GameChannel::OnNTFGuessCards(const NTFGuessCards& message) {
  engine::log::info("GameChannel::OnNTFGuessCards >>> user=%" PRId64 ",result=%d,type=%d,mul=%d,num=%d",
                    static_cast<int64_t>(message.user_id()), message.result_id(), message.item().type(),
                    message.item().mul(), message.num());
  // Only the local player's own bet is shown as a result, while the event after this block goes
  // out for every notification.
  if (isMe(message.user_id())) {
    // Here a non-zero result means a win, unlike the kick answers, where 0 is success: result 1
    // gives award = true, result 0 gives false.
    QVGUESSCARDS guess{.guesscardtype = message.item().guesscardtype(),
                       .id = message.item().type(),
                       .name = message.item().name(),
                       .mul = message.item().mul(),
                       .num = message.num(),
                       .award = message.result_id() != 0};
    dispatchEvent("NTF_GUESS_CARDS", &guess);
  }
  dispatchEvent("EVT_GUESS_CARDS_CONFIG", 0);
}
