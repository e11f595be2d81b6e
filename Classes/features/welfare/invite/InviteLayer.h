#pragma once

#include <string>

#include "records/Invite.h"
#include "records/Share.h"
#include "ui/dialogs/BaseEditDialog.h"
#include "util/ModalLayer.h"

// The share of the invitation code that both invitation views send.
QVSHARECONF inviteShare();

// The invitation panel: the friends who entered the player's code and how far each has come, the code itself, and
// the buttons to share it, collect the red packets and enter a friend's code.
class InviteLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Type { Close = 0, Share = 1, RedPackets = 2, InputCode = 3 };

  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;

  // A button of a background stretched to 250 units wide, with its caption picture and, for the red packets, the icon
  // and a count.
  static MenuItem* createButton(const std::string& background, const std::string& text, int type,
                                const std::string& number, MenuCallback callback);
  static Node* createFace(const std::string& background, const std::string& text, int type, const std::string& number,
                          bool pressed);
  // The red-packet button's caption and count: a count that is not above 0 shows the collected look.
  static std::pair<std::string, std::string> redPacketLook(int count);

 private:
  void initInviteView();
  void onButtonClick(int type);
  void setRedPacketLook(int count);
  void close();

  RefPtr<Node> card_;
  RefPtr<Node> inputHolder_;
  RefPtr<MenuItem> redPacketButton_;
  RefPtr<MenuItem> inputButton_;
};

// One invited friend: his number, nick and how many of the wins he has.
class InviteItem : public Node {
 public:
  static constexpr Size ItemSize{860, 60};
  static InviteItem* create(const QVINVITEITEM& item);
  bool init(const QVINVITEITEM& item);
  // The bar's length: 0 for none, never shorter than `least`, never beyond the whole.
  static float barLength(int games, int required, float whole, float least);
};

// Entering a friend's code, or, for a loyal player, claiming the reward without one.
class InviteInputLayer : public BaseEditDialog {
 public:
  static InviteInputLayer* create() { return build<InviteInputLayer>(); }
  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  void onClose(MenuItem* sender) override;
  void updateEditBoxInput(int tag, const std::string& text) override { code_ = text; }
  virtual void initContent();

 private:
  void onClaim();

  std::string code_;
  bool loyal_ = false;
};

// The share card: the player's face, name, what inviting has earned him, and his code to share.
class InviteShareLayer : public util::ModalLayer, public EventWrapper {
 public:
  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void close();

  RefPtr<Node> card_;
  RefPtr<Label> hint_;
};
