#pragma once

#include <string>

#include "records/Shop.h"
#include "ui/View.h"
#include "ui/scroll/PageScrollView.h"

// The places that the member entry stands in.
enum VIP_ENTERANCE_TYPE {
  EnteranceUserInfo = 0,
  EnteranceMemberTab = 1,
  EnteranceProfile = 2,
  EnteranceFacePicker = 3
};

// The member entry: a coloured link that opens, renews or upgrades a membership by the player's one, through the
// purchase dialog, or the member purchase dialog for a number of months or a year.
class VipEnterance : public Node, public EventWrapper {
 public:
  static VipEnterance* create(int mode, int kind);

  virtual bool init(int mode, int kind);
  // Builds the link again for the present membership.
  void updateVipEnterance(int kind);
  void setClickEvent(const std::string& eventName) { clickEvent_ = eventName; }

  // The link's text and what a press offers, by the member model: "开通会员>>", "续费会员>>" or "升级年会员>>".
  static std::string textOf();
  // Either {"EVT_SHOW_BUY_DIALOG", a BuyRequest} or {"NTF_BUY_SHOPVIPNUM_ITEM", {"membertype", "num", "buyposition"}}.
  struct Offer {
    std::string event;
    BuyRequest request;
    ValueMap renewal;
  };
  static Offer offerOf();

 private:
  void createVipMenu(int kind);
  void removeVipMenu();
  void buyVip(const QVSHOPITEMINFO& item);
  void onMenuCall(const std::string& text, int kind);

  int mode_ = 0;
  RefPtr<Menu> menu_;
  std::string clickEvent_;
};

// One face of the system avatar picker. It keeps the member faces to the members they belong to, and asks before it
// replaces an uploaded avatar.
class FaceMenuItem : public PageScrollViewCell, public EventWrapper {
 public:
  static FaceMenuItem* create(const std::string& pictureName, int faceId, bool yearTag, bool selected);
  explicit FaceMenuItem(int faceId) : faceId_(faceId) {}

  virtual bool init(const std::string& pictureName, bool yearTag, bool selected);
  void onEnter() override;
  void onExit() override;

  int getFaceID() const { return faceId_; }
  void setSelectSpriteVisible(bool visible);

 private:
  void onTapped();

  int faceId_;
  RefPtr<Node> container_;
  RefPtr<Node> selection_;
  engine::InputListener* touches_ = nullptr;
  Vec2 touchStart_;
  bool moved_ = false;
};
