#pragma once

#include <cstdint>

#include "controllers/BaseController.h"

struct CHATITEM;

// The chat at the table: the game channel's lines, answers, reports and bans. It records each line, decides which are
// shown, and explains refusals and bans. It also fetches what each chat prop does to the charm.
class ChatController : public BaseController {
 public:
  ChatController();

 private:
  static void onCustomChat(const CHATITEM& line);
  static void onCustomChatResult(const engine::Value& result);
  static void onChatPropResult(const engine::Value& result);
  static void onReportChatResult(int result);
  static void onReportChat(const engine::Value& report);
  static void onBanChat(const engine::Value& ban);
  void onGetCharmConfig(bool immediate);
};

// Answers the confirmations of the forced look at the table and of the avatar's kind.
class ForceLookController : public BaseController {
 public:
  ForceLookController();

 private:
  static void onForceLookResult();
  static void onAvatarCustomResult();
};
