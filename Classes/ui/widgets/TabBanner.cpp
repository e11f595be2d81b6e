/*
 * Lays out tabs and a frame that marks the chosen one, either in a banner across a screen's top or
 * as a strip in a box. Both kinds take their buttons from TabBanner::tab. A tap just passes the
 * tab's number to onTab; the highlight moves when select is called, which disables the chosen tab
 * and enables the one before it. The constructors choose no tab themselves.
 */
#include "ui/widgets/TabBanner.h"

namespace {

constexpr float BannerHeight = 120;
constexpr float FrameHeight = 100;
// The room that a label leaves on each side of its tab.
constexpr float SideRoom = 8;

}  // namespace

Node* TabBanner::face(const std::string& text, Color color, Size size, float scale) {
  Node* face = group(size);
  Label* caption =
      add(face, label(text, FontSize)).align(Align::Center).textColor(color).outline(color).name(FaceName).centered();
  const float room = size.width - 2 * SideRoom * scale;
  // Shrinks a caption that is too wide: in a tab of 120 at scale 1 the room is 104, so a caption
  // of 130 gets 0.8. Without any room the given scale stays.
  if (caption->width() * scale > room && room > 0) scale = room / caption->width();
  caption->setScale(scale);
  return face;
}

MenuItem* TabBanner::tab(const std::string& text, Size size, MenuCallback callback, float scale) {
  // The faces are for normal, pressed and disabled. The chosen tab is disabled, so it shows in
  // white.
  return menuItem(face(text, palette::Mint, size, scale), face(text, colors::White, size, scale),
                  face(text, colors::White, size, scale), std::move(callback));
}

TabBanner::TabBanner(Node* screen, float tabWidth, const std::vector<Tab>& tabs, std::function<void(int)> onTab) {
  const float f = win::scaleFit;
  const float width = win::width();
  const float height = win::height();
  add(screen, nineSlice("bg/bg_common.png", win::sizeDevice)).anchor(anchors::BottomLeft).at(0, 0);
  // The 130 left out is 10 below the content and 120 for the banner above it.
  content_ = add(screen, make<Layer>()).size(width, height - 130 * f).at(0, 10 * f);
  add(screen, nineSlice("bg/bg_banner_com.png", {width / f, BannerHeight}))
      .scale(f)
      .anchor(anchors::TopLeft)
      .at(0, height);
  const float bannerBottom = height - BannerHeight * f;
  frame_ = add(screen, nineSlice("bg/bg_frame.png", {tabWidth, FrameHeight}))
               .scale(f)
               .anchor(anchors::Bottom)
               .at(0, bannerBottom + 13 * f);

  const Size size{tabWidth * f - 14 * f, BannerHeight * f - 14 * f};
  y_ = height - size.height / 2;
  menu_ = add(screen, menuAtOrigin()).z(3);
  const int last = static_cast<int>(tabs.size()) - 1;
  items_.resize(tabs.size());
  for (int tab = last; tab >= 0; --tab) {
    // Placed from the right edge, the last tab outermost. With f 1, a screen 1280 wide and
    // tabWidth 214, tabs are 200 wide: the last is centred at 1161, the one before at 961.
    const float x = width - 12 * f - (size.width + 14 * f) / 2 - static_cast<float>(last - tab) * size.width;
    const std::string& text = tabs[static_cast<size_t>(tab)].text;
    items_[static_cast<size_t>(tab)] = add(menu_, TabBanner::tab(text, size, [onTab, tab] { onTab(tab); }))
                                           .tag(tab)
                                           .name(tabs[static_cast<size_t>(tab)].name)
                                           .at(x, y_);
  }
}

void TabBanner::select(int tab) {
  // Enabling comes first, so that selecting the same tab again still leaves it disabled.
  items_[static_cast<size_t>(selected_)]->setEnabled(true);
  selected_ = tab;
  MenuItem* item = items_[static_cast<size_t>(tab)].get();
  item->setEnabled(false);
  frame_->setPosition({item->position().x, frame_->position().y});
}

TabStrip::TabStrip(Node* box, Vec2 corner, Size size, const std::vector<std::string>& texts,
                   std::function<void(int)> onTab, Flow flow) {
  frame_ = add(box, nineSlice("bg/bg_frame.png", size)).anchor(anchors::BottomLeft).at(corner).hidden();
  Menu* menu = add(box, menuAtOrigin());
  // `corner` is the lower left of the first tab. Going down from (0, 200) with tabs of 100 by 40,
  // the middles are (50, 220) and (50, 180).
  const Vec2 step = flow == Flow::Across ? Vec2{size.width, 0} : Vec2{0, -size.height};
  for (size_t tab = 0; tab < texts.size(); ++tab) {
    const Vec2 middle = corner + Vec2{size.width / 2, size.height / 2} + step * static_cast<float>(tab);
    items_.emplace_back(add(menu, TabBanner::tab(
                                      texts[tab], size, [onTab, tab] { onTab(static_cast<int>(tab)); }, 1))
                            .at(middle));
  }
}

void TabStrip::select(int tab) {
  // A negative selected_ means that there is no earlier tab to enable.
  if (selected_ >= 0) item(selected_)->setEnabled(true);
  selected_ = tab;
  MenuItem* chosen = item(tab);
  chosen->setEnabled(false);
  frame_->setVisible(true);
  // Anchored at its centre from here on, so the tab's own position fits the frame.
  place(frame_.get()).anchor(anchors::Center).at(chosen->position());
}
