#pragma once

#include <vector>

#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"
#include "util/ModalLayer.h"

namespace engine {
class MenuItem;
class NineSlice;
}  // namespace engine
class RolePop;

// What the players at the table sent: a face over the sender's seat for two seconds, or a phrase in his bubble, said.
class DDZChatShowLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZChatShowLayer* create() { return engine::create<DDZChatShowLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void doPresetChat(int number, int seat, int gender);

 private:
  void removeFace(int seat);

  std::vector<engine::RefPtr<RolePop>> bubbles_;
  std::vector<engine::RefPtr<engine::Sprite>> faces_;
};

// The chat panel: two pages of sixteen faces, the ordinary ones and the members', and a tab for each.
class DDZChatLayer : public util::ModalLayer, public EventWrapper {
 public:
  static DDZChatLayer* create();
  bool init();
  // A touch that ends outside the panel closes it; every touch is kept from the table beneath.
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  enum Page { Normal = 2, Member = 3 };

  void selectPage(Page page);
  void sendChatMsg(int number, bool member);
  engine::Node* page(const std::vector<std::pair<int, int>>& faces, bool member);

  engine::RefPtr<engine::NineSlice> background_;
  engine::RefPtr<engine::MenuItem> normalTab_;
  engine::RefPtr<engine::MenuItem> memberTab_;
  engine::RefPtr<engine::Node> normalPage_;
  engine::RefPtr<engine::Node> memberPage_;
};
