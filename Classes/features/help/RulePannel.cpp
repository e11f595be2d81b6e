/*
 * Shows a scrolling column of play types beside a scrolling stack of rule pictures for the chosen
 * type. A click stores the type, switches which button is disabled and refills the picture view
 * through updateView. That method also computes margin_, the spare width from which the column,
 * the dividing line and the backdrop are placed, so it has to run before initMenu and initBG.
 */
#include "features/help/RulePannel.h"

#include "Engine/widget/ScrollView.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/scroll/SlideModule.h"

using engine::ScrollView;

namespace {

constexpr float MenuWidth = 239;
constexpr Size ButtonSize{231, 90};

float W() { return win::sizeDevice.width; }
float H() { return win::sizeDevice.height; }
float fit() { return win::scaleFit; }

// The smallest offset, not the largest, is the one that brings the top of the content into view.
void scrollToTop(ScrollView* view) {
  if (view) view->setOffset(view->minOffset());
}

}  // namespace

const std::vector<std::pair<std::string, int>>& RulePannel::playMenus() {
  static const std::vector<std::pair<std::string, int>> menus{
      {"6副牌够级", SixDecks}, {"青岛普够", Qingdao},    {"经典普够", Classic}, {"我是头科", TouKe},
      {"开点发4", KaiDian},    {"大王2杀1", DoubleKill}, {"通用规则", General},
  };
  return menus;
}

// The rows stand in the order of RULETYPE: KaiDian is 2 and takes the third row. A type added to
// the enum needs a row here at the same index, or at() throws for it. Numbers outside the enum
// give the General pictures.
const std::vector<std::string>& RulePannel::ruleFiles(int type) {
  static const std::vector<std::vector<std::string>> files{
      {"help/rule_tygz4.png", "help/rule_tygz3.png", "help/rule_tygz2.png", "help/rule_tygz1.png"},
      {"help/rule_dw2s1.png"},
      {"help/rule_kdf4.png"},
      {"help/rule_wstk.png"},
      {"help/rule_jdpg.png"},
      {"help/rule_qdpg.png"},
      {"help/rule_lfpgj.png"},
  };
  return files.at(type >= 0 && type < TypeCount ? type : General);
}

bool RulePannel::init() {
  initView();
  return true;
}

void RulePannel::initView() {
  setSize({W(), H() - 100 * fit()});
  pictureView_ = add(this, make<ScrollView>(Size{W() - MenuWidth * fit(), H() - 140 * fit()},
                                            ScrollView::Direction::Vertical, make<Layer>()));
  // Must come first: the slider needs the content height, and the menu and backdrop need margin_.
  updateView();
  SlideModule* slide = add(this, SlideModule::create("", "icon/icon_slide.png", size().height, pictureView_))
                           .at(W() - 10 * fit(), (H() - 110 * fit()) / 2);
  if (slide) {
    slide->setSlideView(pictureView_->contentSize().height - pictureView_->size().height, 60, size().height / 2, 150);
  }
  initMenu();
  initBG();
}

// Stacks the chosen type's pictures upwards from zero, skipping those that did not load. The
// holder takes the width of the last one loaded, so pictures of one type need equal widths to be
// centred properly.
Node* RulePannel::getItemSprite() const {
  Node* holder = group();
  float height = 0;
  float width = 0;
  for (const std::string& file : ruleFiles(type_)) {
    Sprite* picture = add(holder, sprite(file)).anchor(anchors::BottomLeft).at(0, height);
    if (!picture) continue;
    height += picture->size().height;
    width = picture->size().width;
  }
  holder->setSize({width, height});
  return holder;
}

void RulePannel::updateView() {
  Node* container = pictureView_->container();
  container->removeAllChildren();
  Node* holder = getItemSprite();
  place(holder).scale(win::scaleX).anchor(anchors::Bottom);
  // Read after the scale is set, so the margin and content height are in window units.
  const float holderWidth = holder->bounds().size.width;
  const float holderHeight = holder->bounds().size.height;
  // Half of the width that the column and the picture leave free. With W() 1280, fit() 1 and a
  // scaled picture 881 wide it is (1280 - 239 - 881) / 2 = 80. The view then starts at 40 + 239 =
  // 279 and is 1001 wide, which leaves 60 on either side of the picture.
  margin_ = (W() - MenuWidth * fit() - holderWidth) / 2;
  const Size contentSize{W() - MenuWidth * fit() - margin_ / 2, holderHeight};
  add(container, holder).at(contentSize.width / 2, 0);
  pictureView_->setContentSize(contentSize);
  pictureView_->setPosition({margin_ / 2 + MenuWidth * fit(), 10 * fit()});
  pictureView_->setSize({contentSize.width, H() - 140 * fit()});
  scrollToTop(pictureView_);
}

MenuItem* RulePannel::createPlayTypeMenu(const std::string& name, int type) {
  const auto look = [&](const char* picture, Color text, bool tinted) {
    NineSlice* back = nineSlice(picture, ButtonSize, {{30, 45}, {1, 1}});
    // Both returns are cast to Node* because a lambda with a deduced return type needs the same
    // type from each.
    if (!back) return static_cast<Node*>(nullptr);
    place(back).anchor(anchors::BottomLeft).cascading();
    add(back, label(name, 32)).at(ButtonSize.width / 2, ButtonSize.height / 2 + 2).color(text);
    if (tinted) back->setColor(palette::Pressed);
    return static_cast<Node*>(back);
  };
  MenuItem* item =
      menuItem(look("help/help_normal.png", palette::Mint, false), look("help/help_select.png", colors::White, true),
               look("help/help_select.png", colors::White, false), [this, type] { onPlayMenuClick(type); });
  item->setTag(type);
  // The chosen type's button is disabled, which also keeps a click from reloading the pictures
  // already shown.
  item->setEnabled(type != type_);
  return item;
}

void RulePannel::initMenu() {
  const float width = margin_ / 2 + MenuWidth * fit();
  const float viewHeight = H() - 140 * fit();
  menuView_ = add(this, make<ScrollView>(Size{width, viewHeight}, ScrollView::Direction::Vertical, make<Layer>()))
                  .at(0, 10 * fit());
  Node* container = menuView_->container();
  ScrollViewMenu* menu = add(container, ScrollViewMenu::create(menuView_)).at(0, 0);
  // One button height plus a gap. With both scales at 1 the seven buttons start at 0, 101 and so
  // on up to 606, and the content is 606 + 90 = 696 high.
  const float step = 11 * win::scaleY + 90 * fit();
  float top = 0;
  for (size_t i = 0; i < playMenus().size(); ++i) {
    const auto& [name, type] = playMenus()[i];
    // The x offset centres the button: 231 plus 4 on either side makes MenuWidth, and margin_ / 4
    // on either side makes up the rest of the column.
    MenuItem* button = add(menu, createPlayTypeMenu(name, type))
                           .scale(fit())
                           .anchor(anchors::BottomLeft)
                           .at(4 * fit() + margin_ / 4, static_cast<float>(i) * step);
    buttons_.emplace_back(button);
    top = button->position().y + 90 * fit();
  }
  container->setSize({width, top});
  menu->setSize(container->size());
  scrollToTop(menuView_);
}

void RulePannel::initBG() {
  const float left = margin_ / 2 + MenuWidth * fit();
  add(this, sprite("help/help_line.png")).anchor(1, 0).at(left, 0).scale(1, win::scaleY).z(-1);
  add(this, nineSlice("bg/bg_000000.png", {W() - MenuWidth * fit() - margin_ / 2, H() - 100 * fit()}))
      .anchor(anchors::BottomLeft)
      .at(left, 0)
      .opacity(30)
      .z(-1);
}

void RulePannel::onPlayMenuClick(int type) {
  playClick();
  for (const RefPtr<MenuItem>& button : buttons_) button->setEnabled(button->tag() != type);
  // Has to be set before updateView, which picks the pictures by type_.
  type_ = type;
  updateView();
}

// Only the scroll positions go back; the chosen type stays. HelpLayer calls this whenever it shows
// the rules tab.
void RulePannel::resetView() {
  scrollToTop(pictureView_);
  scrollToTop(menuView_);
}
