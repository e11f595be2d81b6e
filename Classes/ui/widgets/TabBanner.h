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
    std::string text;  // Its label, on one line.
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

  // The name of a tab's label, by which a test finds it.
  static constexpr const char* FaceName = "tabs.face";
  static constexpr float FontSize = 32;

  // A tab of every bar of tabs, in a screen or in a dialog: its label on one line within `size`, mint while it may be
  // chosen and white while it is the current one, which is disabled. `scale` is the label's: the fit scale where
  // positions are window pixels, 1 inside a dialog's box.
  static MenuItem* tab(const std::string& text, Size size, MenuCallback callback, float scale = win::scaleFit);
  static Node* face(const std::string& text, Color color, Size size, float scale = win::scaleFit);

 private:
  RefPtr<Layer> content_;
  RefPtr<Menu> menu_;
  RefPtr<NineSlice> frame_;
  std::vector<RefPtr<MenuItem>> items_;
  int selected_ = 0;
  float y_ = 0;
};

// The same tabs in a row inside a dialog's box, where positions are design units, over the same frame that marks the
// current tab.
class TabStrip {
 public:
  // Left to right, or top to bottom down a side of the box.
  enum class Flow { Across, Down };

  // The tabs stand from `corner`, the bottom-left of the first, each of `size`.
  TabStrip(Node* box, Vec2 corner, Size size, const std::vector<std::string>& texts, std::function<void(int)> onTab,
           Flow flow = Flow::Across);

  MenuItem* item(int tab) const { return items_[static_cast<size_t>(tab)].get(); }
  int selected() const { return selected_; }
  void select(int tab);

 private:
  RefPtr<NineSlice> frame_;
  std::vector<RefPtr<MenuItem>> items_;
  int selected_ = -1;
};
