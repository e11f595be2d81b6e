/*
 * Turns table chat events into bubbles, faces and sounds at screen seats. A handler finds the
 * speaker's seat, for a live table rotated so that the view starts from my own seat, for a video
 * as the video model gives it, and passes it to doPresetChat or doCustomChat. Bubbles are built
 * once in init and reused, while a face is a fresh sprite held in its seat's slot until its time
 * is up. Both lists are indexed by screen seat.
 */
#include "table/chat/ChatShowLayer.h"

#include "app/Application.h"
#include "config/QuickChat.h"
#include "game/GameConfig.h"
#include "models/table/ChatModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "records/Seat.h"
#include "records/Unset.h"
#include "table/chat/ChatFaces.h"
#include "table/seats/RolePop.h"
#include "util/MusicUtil.h"

namespace {

constexpr float FaceScale = 0.7f;
constexpr float FaceSeconds = 2;

}  // namespace

bool ChatShowLayer::init() {
  setSize(win::sizeDevice);
  // One empty slot per seat, so that a seat can be looked up before it has shown a face.
  m_pExpSprites.resize(SeatCount);
  initChat();
  return true;
}

void ChatShowLayer::initChat() {
  for (int seat : AllSeats) {
    const chatface::BubbleChoice choice = chatface::bubbleFor(seat);
    RolePop* bubble = add(this, RolePop::create(choice.type, choice.mirrored)).scale(win::scaleFit);
    // The bubble is a direct child of this unscaled layer, so its offset must be scaled here to
    // match its own scale.
    bubble->setLocation(game::GameConfig::posRoles[seat] + choice.offset * win::scaleFit);
    m_vecRolePops.emplace_back(bubble);
  }
}

void ChatShowLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_PRESET_CHAT", &ChatShowLayer::onShowPresetChat);
  addEventListener("SHOW_VIDEOPRESET_CHAT", &ChatShowLayer::onShowVideoPresetChat);
  addEventListener("SHOW_CUSTOM_CHAT", &ChatShowLayer::onShowCustomChat);
  addEventListener("SHOW_VIDEOCUSTOM_CHAT", &ChatShowLayer::onShowVideoCustomChat);
  addEventListener("SHOW_START", &ChatShowLayer::setPosStart);
}

void ChatShowLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

int ChatShowLayer::screenSeatOf(uint64_t userId) {
  const int seat = app->gameTableModel->getUserSeat(userId);
  const int mine = app->userModel->getMySeatId();
  if (seat == Unset || mine == Unset) return seat;
  return seatDistance(mine, seat);
}

// A speaker without a seat is dropped here, before the id is used as an index. The gender only
// chooses the voice of a phrase.
void ChatShowLayer::onShowPresetChat(Event* event) {
  const uint64_t user = chatface::speaker(event->value()["userid"]);
  const int seat = screenSeatOf(user);
  if (!isSeat(seat)) return;
  doPresetChat(event->value()["msgid"].asInt(), seat, app->userModel->getDisplayedInfo(user).gender);
}

void ChatShowLayer::onShowVideoPresetChat(Event* event) {
  // Widened through a signed type, so a negative id keeps its sign bits: -1 becomes the largest
  // 64-bit value, not 4294967295.
  const uint64_t user = static_cast<uint64_t>(static_cast<int64_t>(event->value()["userid"].asInt()));
  const int seat = app->gameVideoModel->getSeatIdByUserId(user);
  if (!isSeat(seat)) return;
  doPresetChat(event->value()["msgid"].asInt(), seat, app->gameVideoModel->getDisplayedInfo(user).gender);
}

void ChatShowLayer::onShowCustomChat(Event* event) {
  if (const auto* chat = event->payload<CHATITEM>()) doCustomChat(screenSeatOf(chat->userid), chat->text);
}

void ChatShowLayer::onShowVideoCustomChat(Event* event) {
  if (const auto* chat = event->payload<CHATITEM>()) {
    doCustomChat(app->gameVideoModel->getSeatIdByUserId(chat->userid), chat->text);
  }
}

// From now on my own bubble and my later faces use fixed places instead of my seat's role
// position. Nothing in this class resets the flag.
void ChatShowLayer::setPosStart() {
  m_bStarted = true;
  m_vecRolePops[LocalSeat]->setLocation({win::adaptX + 70 * win::scaleX, 65 * win::scaleY});
}

// A face id is tried first, then a phrase id; an id that is neither shows nothing. A phrase leaves
// a playing face alone, as the two are kept apart.
void ChatShowLayer::doPresetChat(int messageId, int seat, int gender) {
  if (!isSeat(seat)) return;
  if (chatface::isFace(messageId)) {
    // A second face at the same seat replaces the first instead of lying over it.
    removeExpsSprite(seat);
    const Vec2 at =
        seat == LocalSeat && m_bStarted ? Vec2(110 * win::scaleX, 140 * win::scaleY) : game::GameConfig::posRoles[seat];
    Sprite* face = add(this, chatface::createFace(messageId)).scale(win::scaleFit * FaceScale).at(at);
    if (!face) return;
    m_pExpSprites[seat] = face;
    face->runAction(act::after(FaceSeconds, [this, seat, face] {
      // Compared with the slot, so that a timer can end only the face it was started for.
      if (m_pExpSprites[seat] == face) removeExpsSprite(seat);
    }));
    if (const std::string sound = chatface::faceSound(messageId); !sound.empty()) {
      util::MusicUtil::PlayEffectMusic(sound);
    }
    return;
  }
  if (!config::isValidChatText(messageId)) return;
  m_vecRolePops[seat]->popChatInfo(config::getChatText(messageId));
  util::MusicUtil::PlayEffectMusic(config::getChatTextVoice(messageId, gender));
}

void ChatShowLayer::doCustomChat(int seat, const std::string& text) {
  if (isSeat(seat)) m_vecRolePops[seat]->popChatInfo(text);
}

void ChatShowLayer::removeExpsSprite(int seat) {
  if (!isSeat(seat) || !m_pExpSprites[seat]) return;
  // Stops the pending timer along with the face. An empty slot has already returned, so repeated
  // calls do no harm.
  m_pExpSprites[seat]->stopAllActions();
  m_pExpSprites[seat]->removeFromParent();
  m_pExpSprites[seat] = nullptr;
}
