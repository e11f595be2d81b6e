/*
 * Shows the family window and swaps the page under its tabs. A tap on a tab marks nothing yet: it
 * sends EVT_FAMILY with the tab's code, and the answer comes back as NTF_FAMILY_FINISH to
 * onFamilyFinish. From there select stores the code and marks the tab, then onUpdateView builds a
 * page from the stored code, so the two must run in that order. The slides in and out share the
 * moving_ flag, which keeps the back button and back key from starting a second slide.
 */
#include "features/family/FamilyLayer.h"

#include "app/Application.h"
#include "features/family/FamilyCommonView.h"
#include "features/family/FamilyListInfoLayer.h"
#include "features/family/FamilyMemberView.h"
#include "features/family/FamilyMineView.h"
#include "models/social/FamilyModel.h"
#include "records/FamilyEvent.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float SlideSeconds = 0.3F;
constexpr float BannerHeight = 120;
constexpr Size TabSize{180, 86};
constexpr int HelpCode = 18;

struct Tab {
  const char* caption;
  int code;
};
constexpr Tab Tabs[] = {
    {"家族纵览", FamilyLayer::Ranking}, {"我的家族", FamilyLayer::Mine}, {"成员列表", FamilyLayer::Members}};

// A caption outlined in its own colour, centred on a tab.
// The chosen tab sits in a frame.
Node* chosenLook(const std::string& text) {
  Node* tab = group(TabSize);
  add(tab, nineSlice("bg/bg_frame.png", {194, 100})).anchor(anchors::BottomLeft).at(-7, -7);
  add(tab, TabBanner::face(text, colors::White, TabSize, 1)).anchor(anchors::BottomLeft).at(0, 0);
  return tab;
}

}  // namespace

bool FamilyLayer::init() {
  if (!ModalLayer::init()) return false;
  initView();
  doMoveToScene();
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-家族-安卓物理返回键-返回-点击");
    // During a slide the key press is still reported, but it does not start another one.
    if (!moving_) doBackToScene();
  });
  return true;
}

void FamilyLayer::onEnter() {
  ModalLayer::onEnter();
  // The callback holds this, so onExit removes it. An event without a code is dropped before asInt
  // reads it.
  addEventListener("NTF_FAMILY_FINISH", [this](Event* event) {
    if (event->hasPayload()) onFamilyFinish(event->asInt());
  });
}

void FamilyLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void FamilyLayer::initView() {
  const float f = win::scaleFit;
  const float W = win::width();
  const float H = win::height();
  add(this, nineSlice("bg/bg_common.png", {W, H})).anchor(anchors::BottomLeft);
  add(this, nineSlice("bg/bg_banner_com.png", {W / f, BannerHeight}, {24, 60, 1, 1}))
      .scale(f)
      .anchor(anchors::TopLeft)
      .at(0, H);
  // Pages are laid out around (0, 0), which this node puts at the middle of the window, and they
  // inherit its scale.
  content_ = add(this, group()).scale(f).at(W / 2, H / 2);

  Menu* banner = add(this, menuAtOrigin());
  MenuItem* back = add(banner, LabelButton::createButtonBack([this] { onClickBack(); }))
                       .scale(f)
                       .anchor(anchors::Left)
                       .at(14 * f, H - BannerHeight * f / 2);
  // The button's width is unscaled, so it is multiplied by f. With f = 1 and a width of 100, it
  // ends at 114 and the help button starts at 136.
  const float backRight = back ? back->x() + back->width() * f : 14 * f;
  add(banner, LabelButton::createClickedGrayButton("guesscards/btn_help.png", [this] { onClickHelp(); }))
      .scale(f)
      .anchor(anchors::Left)
      .at(backRight + 22 * f, H - BannerHeight * f / 2);

  Menu* tabs = add(this, menuAtOrigin());
  // Laid from the right edge leftwards, so that they read in the order of the table.
  float x = W - 21 * f - 90 * f;
  // With f = 1 the tab centres are W - 111, W - 291 and W - 471. The vector ends up in reverse
  // order, which does no harm because select finds a tab by its tag.
  for (auto row = std::rbegin(Tabs); row != std::rend(Tabs); ++row) {
    tabs_.push_back(add(tabs, createTab(row->caption, row->code)).scale(f).anchor(anchors::Bottom).at(x, H - 100 * f));
    x -= TabSize.width * f;
  }
  // The first page is built at once from what the model already holds, without a request.
  select(Mine);
  onUpdateView();
}

MenuItem* FamilyLayer::createTab(const std::string& caption, int code) {
  // The last of the three looks belongs to the chosen tab, which select disables; that also stops
  // a second tap on it.
  MenuItem* tab =
      menuItem(TabBanner::face(caption, palette::Mint, TabSize, 1), TabBanner::face(caption, colors::White, TabSize, 1),
               chosenLook(caption), [this, code, caption] { onClickTag(code, caption); });
  place(tab).tag(code).size(TabSize);
  return tab;
}

void FamilyLayer::onClickTag(int code, const std::string& caption) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-家族-%s-点击", caption.c_str()));
  // Without a family the request is not sent, so the present tab and page stay.
  if (code == Members && !app->familyModel->getHasFamily()) return toast("您目前还没有家族呢~");
  // Page values are cast straight to operations, so their numbers must match FamilyOperation. The
  // record is a local, so its pointer is good only during the dispatch.
  const FamilyEvent request{.code = static_cast<FamilyOperation>(code)};
  dispatchEvent("EVT_FAMILY", &request);
}

void FamilyLayer::onClickBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  PlatformFunction::reportClickEvent("大厅-家族-返回-点击");
  if (!moving_) doBackToScene();
}

void FamilyLayer::onClickHelp() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  PlatformFunction::reportClickEvent("大厅-家族-家族说明-点击");
  const std::string url = app->familyModel->getFamilyExplainUrl();
  if (url.empty()) return;
  const FamilyEvent help{.code = static_cast<FamilyOperation>(HelpCode),
                         .value = ValueMap{{"url", url}, {"title", "家族说明"}}};
  dispatchEvent("NTF_FAMILY", &help);
}

void FamilyLayer::onFamilyFinish(int code) {
  using enum FamilyOperation;
  switch (static_cast<FamilyOperation>(code)) {
    case FamilyList:
    case Refresh:
    case MemberList: return select(code), onUpdateView();
    case Kick: return select(Members), onUpdateView();
    // These answers keep the tab but rebuild its page, so that Mine, for one, asks again whether
    // the player has a family.
    case Create:
    case Invite:
    case Join:
    case BuyInvitations:
    case Rename:
    case ScaleUp:
    case Quit:
    case Dissolve:
    case Transfer: return onUpdateView();
    default: return;
  }
}

void FamilyLayer::select(int code) {
  for (const RefPtr<MenuItem>& tab : tabs_) {
    // A code that no tab carries leaves both code_ and selected_ as they were.
    if (!tab || tab->tag() != code) continue;
    if (selected_ && selected_ != tab) selected_->setEnabled(true);
    code_ = code;
    selected_ = tab;
    tab->setEnabled(false);
  }
}

void FamilyLayer::onUpdateView() {
  // The old page goes with its state: a rebuilt member list, for example, starts again from the
  // all-time order.
  content_->removeAllChildren();
  Node* page = nullptr;
  switch (code_) {
    case Mine:
    case 15:
    case 16:
    case 17:
      page = app->familyModel->getHasFamily() ? static_cast<Node*>(FamilyMineView::create())
                                              : static_cast<Node*>(FamilyCommonView::create());
      break;
    case Members: page = FamilyMemberView::create(); break;
    case Ranking: page = FamilyListInfoLayer::create(); break;
    default: break;
  }
  if (page) content_->addChild(page);
}

void FamilyLayer::doMoveToScene() {
  moving_ = true;
  setPosition(0, -win::height());
  runAction(act::sequence(act::moveTo(SlideSeconds, {0, 0}), act::call([this] { moving_ = false; })));
}

void FamilyLayer::doBackToScene() {
  // The flag is not cleared here, so once the window is leaving, further back presses do nothing.
  moving_ = true;
  leave(act::moveTo(SlideSeconds, {0, -win::height()}));
}
