#pragma once

#include <string>
#include <vector>

#include "ui/View.h"

class RolePop;

// What the players at a Gouji table say, drawn over their seats: a phrase or a typed text in the seat's bubble (a
// phrase with its spoken voice), and a chat face that plays for two seconds. It shows only what has passed the filters
// of the channel and the chat model, which then sent the table event.
class ChatShowLayer : public Layer, public EventWrapper {
 public:
  static ChatShowLayer* create() { return build<ChatShowLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  void doPresetChat(int messageId, int seat, int gender);
  void doCustomChat(int seat, const std::string& text);
  void removeExpsSprite(int seat);

 private:
  void initChat();
  void onShowPresetChat(Event* event);
  void onShowVideoPresetChat(Event* event);
  void onShowCustomChat(Event* event);
  void onShowVideoCustomChat(Event* event);
  void setPosStart();
  // The screen seat of a user at the table: unrotated while I have no seat, Unset for a user who has none.
  static int screenSeatOf(uint64_t userId);

  std::vector<RefPtr<RolePop>> m_vecRolePops;
  std::vector<RefPtr<Sprite>> m_pExpSprites;
  bool m_bStarted = false;
};
