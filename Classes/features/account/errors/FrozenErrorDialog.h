#pragma once

#include "records/CommonError.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// Why the player's account is frozen, in the server's words: the reason and what follows from it, with the way to
// another account and to the details page. Only its buttons end it.
class FrozenErrorDialog : public util::ModalLayer, public EventWrapper {
 public:
  explicit FrozenErrorDialog(QVFREZENERROR frozen) : frozen_(std::move(frozen)) {}
  static FrozenErrorDialog* create(const QVFREZENERROR& frozen) { return build<FrozenErrorDialog>(frozen); }
  bool init();

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override { return true; }

 private:
  void initView();
  void initTexts(float lineY);
  void initMenu();

  RefPtr<Node> content_;
  QVFREZENERROR frozen_;
};
