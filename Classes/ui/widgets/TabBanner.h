#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/View.h"

// The top of the full-window screens with tabs, such as the shop and the exchange centre: the backdrop, the content
// area under the banner, the banner with its tabs standing from the right, and the frame that marks the current tab.
// Positions are window pixels.
class TabBanner {
 public:
  struct Tab {
    std::string text;  // Its label, which may hold a line break.
    std::string name;  // For the click report.
  };

  // Builds it all on `screen`; `tabWidth` is the frame's width in design units, and the tabs' order is left to right.
  TabBanner(Node* screen, float tabWidth, const std::vector<Tab>& tabs, std::function<void(int)> onTab);

  Layer* content() const { return content_.get(); }
  Menu* menu() const { return menu_.get(); }
  MenuItem* item(int tab) const { return items_[static_cast<size_t>(tab)].get(); }
  // The height of the tabs' centres, which the back button and the balances share.
  float y() const { return y_; }

  // Moves the frame under a tab and disables its item, so that it shows its white face; enables the previous one.
  void select(int tab);

  // A tab's face: its label on one line, mint while it may be chosen and white while it is the current one. Every bar
  // of tabs at the top of a screen uses it.
  static Node* face(const std::string& text, Color color, Size size);

 private:

  RefPtr<Layer> content_;
  RefPtr<Menu> menu_;
  RefPtr<NineSlice> frame_;
  std::vector<RefPtr<MenuItem>> items_;
  int selected_ = 0;
  float y_ = 0;
};
