/*
 * Answers lookups for the chat layers: a screen seat gives a bubble, a face id a looping sprite or
 * a sound, and a received user id the full one. frameCount() decides what is a face, and both
 * isFace() and createFace() rest on it.
 */
#include "table/chat/ChatFaces.h"

#include <vector>

#include "Engine/scene/SpriteFrame.h"
#include "app/Application.h"
#include "config/QuickChat.h"
#include "models/table/GameTableModel.h"
#include "models/user/UserModel.h"
#include "records/Seat.h"

namespace chatface {

namespace {

constexpr float FrameSeconds = 0.1f;
constexpr int FirstFrame = 10001;
// My team's seats speak in green, the others in yellow.
constexpr bool isMyTeam(int screenSeat) { return screenSeat % 2 == 0; }
// The seats at the right and at the top grow their bubbles to the left.
constexpr bool isMirrored(int screenSeat) { return screenSeat >= 1 && screenSeat <= 3; }

int frameCount(int id) {
  if (config::isValidChatExp(id)) return config::getChatExpFrames(id);
  if (config::isValidChatVipExp(id)) return config::getChatVipExpFrames(id);
  return 0;
}

}  // namespace

BubbleChoice bubbleFor(int screenSeat) {
  const bool mirrored = isMirrored(screenSeat);
  // Seat 1 gets type 0, mirrored, with an offset of -20; seat 4 gets type 1, not mirrored, with
  // 20.
  return {isMyTeam(screenSeat) ? 1 : 0, mirrored, {mirrored ? -20.f : 20.f, 45}};
}

bool isFace(int id) { return frameCount(id) > 0; }

Sprite* createFace(int id) {
  const int count = frameCount(id);
  if (count == 0) return nullptr;
  // The doubled percent sign survives this formatting: face 3009 gives exps/3009/%d.png, and the
  // loop fills in 10001, 10002 and so on.
  const std::string pattern = str_format("exps/%d/%%d.png", id);
  std::vector<engine::SpriteFrame*> frames;
  for (int k = 0; k < count; ++k) {
    // A frame that does not load is skipped and the face plays with the rest.
    if (engine::SpriteFrame* frame = engine::SpriteFrame::fromFile(str_format(pattern.c_str(), FirstFrame + k))) {
      frames.push_back(frame);
    }
  }
  if (frames.empty()) return nullptr;
  Sprite* face = make<Sprite>(frames.front());
  face->runAction(act::forever(act::animate(frames, FrameSeconds)));
  return face;
}

bool isUser(uint64_t user, const Value& userId) {
  // User 4294967301 matches a received 5, as their low 32 bits are equal; user 0 never matches.
  return user != 0 && static_cast<uint32_t>(user) == static_cast<uint32_t>(userId.asInt64());
}

uint64_t speaker(const Value& userId) {
  const auto widened = static_cast<uint64_t>(static_cast<int64_t>(userId.asInt()));
  if (isUser(app->userModel->getMyUserId(), userId)) return app->userModel->getMyUserId();
  for (int seat : AllSeats) {
    if (const uint64_t user = app->gameTableModel->getUserSeated(seat); isUser(user, userId)) return user;
  }
  return widened;
}

std::string faceSound(int id) { return config::isValidChatVipExp(id) ? config::getVipExp(id) : ""; }

}  // namespace chatface
