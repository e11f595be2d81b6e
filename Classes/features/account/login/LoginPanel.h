#pragma once

#include <string>
#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

// One way of logging in that the panel offers.
struct LoginTypeButtonProfile {
  int loginType = 0;
  std::string picture;
};

// The strip at the bottom of the hall from which a player who is not logged in chooses how: a button for each route,
// a "上次登录" mark on the last one used, the agreement line, and a top bar to look around without logging in or to
// reach the customer service. Nothing on it works until the agreement box is ticked. It never calls the network
// itself: each route ends in an event for the login controller, in a dialog of the hall, or in an outside account.
class LoginPanel : public util::ModalLayer, public EventWrapper {
 public:
  enum BUTTON { AgreementBox = 1, ContractLink = 2, PrivacyLink = 3 };

  static LoginPanel* create() { return build<LoginPanel>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void initMiddle();
  void updateTop(float panelHeight);
  void addLogo(float panelTop);
  void initBottom();
  static Node* createTip(const std::string& text);

  bool checkSelectAgree() const;
  void onLogin(int loginType);
  void onOffline(const std::string& text);
  void onMenuFeedBack();
  void onMenuClick(BUTTON button);
  void onCheckPolicy();
  void onClosePanel() { removeFromParent(); }
  void onKeyReleased(engine::KeyEvent& event);

  RefPtr<NineSlice> background_;
  RefPtr<Node> topBar_;
  RefPtr<Sprite> tick_;
  RefPtr<Node> agreementLine_;
  std::vector<LoginTypeButtonProfile> profiles_;
};
