/*
 * Shows the match's details as two tabs over one content node that holds a single page at a time.
 * Choosing a tab empties that node and creates the page afresh. The rules page loads its picture
 * into a holder and sizes its scroll view by what the holder contains, first when built and again
 * on touch, as the picture may come later.
 */
#include "compete/mobilefee/MobileFeeHelp.h"

#include <algorithm>

#include "app/Application.h"
#include "compete/mobilefee/MobileFeeRank.h"
#include "models/table/MobileFeeModel.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size DialogSize{880, 560};
constexpr Size TabSize{240, 48};
constexpr Size RuleView{830, 404};

}  // namespace

void MobileFeeCutLayer::initView() {
  initBox(DialogSize, wideScale());
  container->setPosition(win::width() / 2, win::height() / 2 - 18 * win::scaleY);
  content_ = add(container, group(DialogSize));
  // The two tabs stand where the frame's title would, either side of the middle.
  const float barY = DialogSize.height - 61;
  tabs_ = std::make_unique<TabStrip>(container, Vec2{DialogSize.width / 2 - TabSize.width, barY - TabSize.height / 2},
                                     TabSize, std::vector<std::string>{"比赛规则", "查看成绩"},
                                     [this](int tab) { onMenuClick(tabs_->item(tab), tab == 0 ? Rules : Grades); });
  initMenu();
  initKey();
  // Opens on the rules; the null item keeps the click sound out. It must come after tabs_ is set,
  // since the handler selects the tab there.
  onMenuClick(nullptr, Rules);
}

void MobileFeeCutLayer::onMenuClick(MenuItem* item, int type) {
  if (item) playClick();
  tab_ = type;
  tabs_->select(type == Rules ? 0 : 1);
  content_->removeAllChildren();
  if (type == Rules) return onCreateCmpeGJRule();
  onCreateCmpeGJGrade();
}

void MobileFeeCutLayer::onCreateCmpeGJRule() { add(content_, MobileFeeRule::create()); }

void MobileFeeCutLayer::onCreateCmpeGJGrade() { add(content_, MobileFeeRank::create()); }

bool MobileFeeRule::init() {
  setSize(DialogSize);
  setTouchEnabled(true);
  // Touches are only watched here and go on to the scroll view.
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
  // The content is never lower than the view, and the picture hangs from its top. A picture 1200
  // high gives a content of 1200; one of 300 gives 404 with the space below it.
  const float height = std::max(getViewHeight(), RuleView.height);
  scroll_->setContentSize({RuleView.width, height});
  picture_->setPosition(RuleView.width / 2, height);
  scroll_->scrollToStart();
}

bool MobileFeeRule::onTouchBegan(const Touch&) {
  // Zero means not measured yet. If the picture is still missing the height stays 0, and the next
  // touch tries again; after that the layout is left alone, so later touches do not scroll back to
  // the start.
  if (height_ == 0) {
    height_ = getViewHeight();
    showViewScroll();
  }
  return false;
}
