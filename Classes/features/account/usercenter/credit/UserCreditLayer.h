#pragma once

#include <string>
#include <vector>

#include "ui/View.h"

struct GetCreditConfigResult;

// The credit tab of the user centre: a ring filled up to the player's credit score, the server's word for it and a tip
// for its band, the link to the history of changes and the button to the rules. It asks for the score each time it
// is shown.
class UserCreditLayer : public Layer, public EventWrapper {
 public:
  static UserCreditLayer* create() { return build<UserCreditLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void initCustom();
  void onGetCreditInfoFinish(const GetCreditConfigResult& config);

  Vec2 centre_;
  int score_ = 0;
  std::string desc_;
  std::vector<int> range_;
  std::string url_;
  RefPtr<Node> custom_;
};
