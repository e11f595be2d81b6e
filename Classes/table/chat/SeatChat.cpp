/*
 * Follows who sits at one lobby seat and shows that user's phrases, typed texts and faces there.
 * The seat events keep m_pRoleVO current, and the chat events are matched against it. It is
 * replaced but not set to null, with user id 0 standing for an empty seat. A seat move slides the
 * node to its table place and then swaps the bubble. SeatChatLayer makes one such node per seat
 * and gives it its scale and lobby place.
 */
#include "table/chat/SeatChat.h"

#include "app/Application.h"
#include "config/QuickChat.h"
#include "game/GameConfig.h"
#include "game/rules/values/UserVO.h"
#include "models/table/ChatModel.h"
#include "models/user/UserModel.h"
#include "records/Seat.h"
#include "records/Unset.h"
#include "table/chat/ChatFaces.h"
#include "table/seats/RolePop.h"
#include "util/MusicUtil.h"

namespace {

constexpr float FaceScale = 0.7f;
constexpr float FaceSeconds = 2;
constexpr float MoveSeconds = 0.5f;

}  // namespace

bool SeatChat::init() {
  m_pRoleVO = RoleVO::create(seat_, 0);
  initView();
  return true;
}

RolePop* SeatChat::makeBubble(int screenSeat) {
  const chatface::BubbleChoice choice = chatface::bubbleFor(screenSeat);
  RolePop* bubble = add(this, RolePop::create(choice.type, choice.mirrored)).get();
  // The offset is relative to this node, whose own scale already applies to it.
  if (bubble) bubble->setLocation(choice.offset);
  return bubble;
}

void SeatChat::initView() {
  m_pRolePop = makeBubble(seat_);
  m_pExpNode = add(this, make<Sprite>()).scale(FaceScale);
}

void SeatChat::onEnter() {
  Sprite::onEnter();
  addEventListener("SHOW_SEAT", [this](Event* event) {
    // The event goes to all the seat nodes, so each picks out its own seat number.
    if (const auto* role = event->payload<RoleVO>(); role && role->getSeatID() == seat_) {
      m_pRoleVO = RoleVO::create(role->getSeatID(), role->getUserID());
    }
  });
  addEventListener("SHOW_USER_LEAVE", [this](Event* event) {
    if (chatface::isUser(m_pRoleVO->getUserID(), event->value())) m_pRoleVO = RoleVO::create(seat_, 0);
  });
  addEventListener("SHOW_STAND_UP", [this](Event* event) {
    const auto* user = event->payload<UserVO>();
    if (!user) return;
    const uint64_t userId = user->getDisplayedInfo().id;
    if (userId == app->userModel->getMyUserId() && m_nScreenSeat != Unset) {
      stopAllActions();
      setPosition(game::GameConfig::posSeatInPrivy[m_nScreenSeat]);
    }
    if (isSeatUser(userId)) m_pRoleVO = RoleVO::create(seat_, 0);
  });
  addEventListener("SHOW_SEAT_MOVE", [this] {
    const int mine = app->userModel->getMySeatId();
    if (mine == Unset) return;
    m_nScreenSeat = seatDistance(mine, seat_);
    runAction(act::sequence(act::moveTo(MoveSeconds, game::GameConfig::posRoles[m_nScreenSeat]),
                            act::call([this] { updatePos(); })));
  });
  addEventListener("SHOW_SEAT_CHAT", &SeatChat::onSeatChat);
  addEventListener("SHOW_CUSTOM_CHAT", [this](Event* event) {
    // isSeatUser refuses id 0, so an empty seat can't match a speaker whose id is 0.
    if (const auto* chat = event->payload<CHATITEM>(); chat && isSeatUser(chat->userid) && m_pRolePop) {
      m_pRolePop->popChatInfo(chat->text);
    }
  });
}

void SeatChat::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Sprite::onExit();
}

void SeatChat::updatePos() {
  if (app->userModel->getMySeatId() == Unset || !isSeat(m_nScreenSeat)) return;
  // The new bubble is made before the old one goes, so a failure leaves the seat with the bubble
  // it had.
  if (RolePop* bubble = makeBubble(m_nScreenSeat)) {
    if (m_pRolePop) m_pRolePop->removeFromParent();
    m_pRolePop = bubble;
  }
}

void SeatChat::onSeatChat(Event* event) {
  if (!chatface::isUser(m_pRoleVO->getUserID(), event->value()["userid"])) return;
  const uint64_t user = m_pRoleVO->getUserID();
  const int id = event->value()["msgid"].asInt();
  if (chatface::isFace(id)) {
    // Cancels the clearing due for the previous face. Otherwise a face shown 1.5 s after another
    // would vanish after 0.5 s.
    unscheduleAll();
    m_pExpNode->removeAllChildren();
    add(m_pExpNode, chatface::createFace(id));
    scheduleOnce(&SeatChat::onClearExp, FaceSeconds);
    if (const std::string sound = chatface::faceSound(id); !sound.empty()) util::MusicUtil::PlayEffectMusic(sound);
    return;
  }
  if (!config::isValidChatText(id) || !m_pRolePop) return;
  m_pRolePop->popChatInfo(config::getChatText(id));
  util::MusicUtil::PlayEffectMusic(config::getChatTextVoice(id, app->userModel->getDisplayedInfo(user).gender));
}

void SeatChat::onClearExp() { m_pExpNode->removeAllChildren(); }

bool SeatChatLayer::init() {
  setSize(win::sizeDevice);
  for (int seat : AllSeats) {
    seats_.emplace_back(
        add(this, SeatChat::create(seat)).scale(win::scaleFit).at(game::GameConfig::posSeatInPrivy[seat]).get());
  }
  return true;
}
