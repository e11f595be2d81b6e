#pragma once

#include "ui/View.h"

// The horn dialog's send button, which shows what the next horn costs when the server gives a price table. A rebuilt
// button stays disabled until there is text to send.
class HornMenu : public Node {
 public:
  explicit HornMenu(MenuCallback pressed) : pressed_(std::move(pressed)) {}
  static HornMenu* create(MenuCallback pressed) { return build<HornMenu>(std::move(pressed)); }
  bool init();
  void onEnter() override;

  void updateView();
  void setEnabled(bool enabled);

 private:
  Node* getMenuView(const std::string& picture, const std::string& text, bool grey) const;

  MenuCallback pressed_;
  RefPtr<MenuItem> item_;
};
