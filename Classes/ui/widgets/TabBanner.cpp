#include "ui/widgets/TabBanner.h"

namespace {

constexpr float BannerHeight = 120;
constexpr float FrameHeight = 100;

}  // namespace

Node* TabBanner::face(const std::string& text, Color color, Size size) {
  Node* face = group(size);
  add(face, label(text, 32)).align(Align::Center).scale(win::scaleFit).textColor(color).outline(color).centered();
  return face;
}

TabBanner::TabBanner(Node* screen, float tabWidth, const std::vector<Tab>& tabs, std::function<void(int)> onTab) {
  const float f = win::scaleFit;
  const float width = win::width();
  const float height = win::height();
  add(screen, nineSlice("bg/bg_common.png", win::sizeDevice)).anchor(anchors::BottomLeft).at(0, 0);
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
    const float x = width - 12 * f - (size.width + 14 * f) / 2 - static_cast<float>(last - tab) * size.width;
    const std::string& text = tabs[static_cast<size_t>(tab)].text;
    items_[static_cast<size_t>(tab)] =
        add(menu_, make<MenuItem>(face(text, palette::Mint, size), face(text, colors::White, size),
                                  face(text, colors::White, size), [onTab, tab] { onTab(tab); }))
            .tag(tab)
            .name(tabs[static_cast<size_t>(tab)].name)
            .at(x, y_);
  }
}

void TabBanner::select(int tab) {
  items_[static_cast<size_t>(selected_)]->setEnabled(true);
  selected_ = tab;
  MenuItem* item = items_[static_cast<size_t>(tab)].get();
  item->setEnabled(false);
  frame_->setPosition({item->position().x, frame_->position().y});
}
