#include "compete/mobilefee/MobileFeeHelp.h"

#include <algorithm>

#include "app/Application.h"
#include "compete/mobilefee/MobileFeeRank.h"
#include "models/table/MobileFeeModel.h"
#include "web/ImageLoader.h"

namespace {

constexpr Color Brown{136, 67, 1};
constexpr Size DialogSize{880, 560};
constexpr Size TabSize{240, 48};
constexpr Size RuleView{830, 404};

}  // namespace

void MobileFeeCutLayer::initView() {
  initBox(DialogSize, wideScale(), "bg/bg_cmpe_apply.png");
  container->setPosition(win::width() / 2, win::height() / 2 - 18 * win::scaleY);
  content_ = add(container, group(DialogSize));
  const float barY = DialogSize.height - 61;
  add(container, nineSlice("bg/bg_gj_btn_details.png", {480, 48})).at(DialogSize.width / 2, barY);
  Menu* menu = add(container, menuAtOrigin());
  rulesTab_ = add(menu, createTab("比赛规则", Rules, true)).anchor(anchors::Right).at(DialogSize.width / 2, barY);
  gradesTab_ = add(menu, createTab("查看成绩", Grades, false)).anchor(anchors::Left).at(DialogSize.width / 2, barY);
  add(menu, LabelButton::createClickedGrayButton("button/btn_ddz_x.png", [this](MenuItem* sender) { onClose(sender); }))
      .at(DialogSize.width - 30, DialogSize.height - 18);
  initKey();
  onMenuClick(nullptr, Rules);
}

Node* MobileFeeCutLayer::createTabNode(const std::string& text, bool withBackground, bool flipped) {
  Node* tab = group(TabSize);
  if (withBackground) add(tab, nineSlice("button/btn_cmpe_details.png", TabSize)).centered().flippedX(flipped);
  add(tab, label(text, 26)).centered().color(withBackground ? colors::White : Brown);
  return tab;
}

MenuItem* MobileFeeCutLayer::createTab(const std::string& text, int type, bool flipped) {
  return menuItem(createTabNode(text, false, flipped), createTabNode(text, true, flipped),
                  createTabNode(text, true, flipped), [this, type](MenuItem* item) { onMenuClick(item, type); });
}

void MobileFeeCutLayer::onMenuClick(MenuItem* item, int type) {
  if (item) playClick();
  tab_ = type;
  rulesTab_->setEnabled(type != Rules);
  gradesTab_->setEnabled(type != Grades);
  content_->removeAllChildren();
  if (type == Rules) return onCreateCmpeGJRule();
  onCreateCmpeGJGrade();
}

void MobileFeeCutLayer::onCreateCmpeGJRule() { add(content_, MobileFeeRule::create()); }

void MobileFeeCutLayer::onCreateCmpeGJGrade() { add(content_, MobileFeeRank::create()); }

bool MobileFeeRule::init() {
  setSize(DialogSize);
  setTouchEnabled(true);
  setSwallowsTouches(false);
  initView();
  return true;
}

void MobileFeeRule::initView() {
  scroll_ = add(this, make<engine::ScrollView>(RuleView)).at(33, 62);
  container_ = scroll_->container();
  picture_ = add(container_, group()).anchor(anchors::Top);
  ImageLoader::getInstance()->loadImage(picture_, app->mobileFeeModel->getMobileFeeInfo().newpicrule, anchors::Top, "",
                                        "", {RuleView.width, RuleView.width});
  showViewScroll();
}

// The picture is the only child of its holder once it has come.
float MobileFeeRule::getViewHeight() const {
  float pictureHeight = 0;
  for (Node* child : picture_->children()) pictureHeight = std::max(pictureHeight, child->bounds().size.height);
  return std::max(height_, pictureHeight);
}

void MobileFeeRule::showViewScroll() {
  const float height = std::max(getViewHeight(), RuleView.height);
  scroll_->setContentSize({RuleView.width, height});
  picture_->setPosition(RuleView.width / 2, height);
  scroll_->scrollToStart();
}

bool MobileFeeRule::onTouchBegan(const Touch&) {
  if (height_ == 0) {
    height_ = getViewHeight();
    showViewScroll();
  }
  return false;
}
