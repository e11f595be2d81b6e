/*
 * Shows what a member level's gift bag holds and lets a member claim it. The level is settled
 * first, from the caller or from setCurLevel, and then decides the heading and the items that the
 * page view draws from items_ as its data source. A claim is only sent as an event; the dialog
 * stays open and hears of the start and the result through the listeners set in onEnter. A player
 * without a valid membership gets a notice instead, and the dialog goes.
 */
#include "features/member/privileges/GetGiftBagDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Props.h"
#include "features/member/trial/BecomeMember.h"
#include "models/user/MemberModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/PromptText.h"

using enum LabelButtonStyle;

namespace {

enum Kind { Claim = 0, Close = 1 };

constexpr Size BagSize{766, 560};
// The frame holds its title above the bag, which keeps to the lower BagSize around the container's origin.
constexpr Size FrameSize{766, 630};
// Half of 630 less 560, so 35: a frame centred there runs from -280 to 350, and its lower 560 lie
// evenly around the origin.
constexpr float FrameRise = (FrameSize.height - BagSize.height) / 2;
constexpr Size ViewSize{681, 322};
constexpr Size GridSize{680, 320};
constexpr Size CellSize{170, 160};
constexpr int GiftBagNotice = 0;

}  // namespace

GetGiftBagDialog* GetGiftBagDialog::create(int level) {
  auto* dialog = make<GetGiftBagDialog>();
  return dialog->init(level) ? dialog : nullptr;
}

bool GetGiftBagDialog::init(int level) {
  if (!ModalLayer::init()) return false;
  // A level counts as given from 1 up to the highest configured one; any other value falls back on
  // setCurLevel.
  const bool levelGiven = level != NoLevel && level > 0 && level <= app->memberModel->getMaxConfigShowLevel();
  if (levelGiven) level_ = level;
  initView(levelGiven);
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

void GetGiftBagDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_GET_MEMBER_AWARD_BEGAN", [this] { onGetGiftBegan(); });
  addEventListener("NTF_GET_MEMBER_AWARD_FINISH", [this](Event* event) { onGetGiftFinished(event->value()); });
  enterSceneAnimation();
}

void GetGiftBagDialog::setCurLevel() {
  const MemberModel& member = *app->memberModel;
  const int highest = member.getMaxConfigShowLevel();
  // With 7 as the highest level, a member of level 9 sees bag 7 and one of level 3 bag 3; a
  // non-member sees bag 7.
  level_ = member.getIsMyMember() ? std::min(member.getMyMemberLevel(), highest) : highest;
}

void GetGiftBagDialog::initView(bool levelGiven) {
  const float scale = framing::fitScale(FrameSize, win::scaleFit);
  // The container sinks by as much as the frame rises within it, so the frame stands in the middle
  // of the screen. The drop is scaled because the rise is scaled with the container: at 0.5 both
  // come to 17.5.
  container_ = add(this, group()).at(win::center() - Vec2{0, FrameRise * scale}).scale(scale).cascading();
  Node* frame = add(container_, group(FrameSize)).anchor(anchors::Center).at(0, FrameRise);
  framing::panel(frame);
  framing::title(frame, "会员礼包");

  // Must come before the heading and initContent, which both read level_.
  if (!levelGiven) setCurLevel();
  const bool member = app->memberModel->getIsMyMember();
  Node* header = nullptr;
  if (levelGiven || member) {
    header = place(label(str_format("%d级会员可领取：", level_), 24)).color(palette::Mint);
  } else {
    header = row({place(label("最多", 24)).color(palette::Figure).get(),
                  place(label("可领取（展示内容为最高等级会员大礼包）", 24)).color(palette::Mint).get()});
  }
  add(container_, header).anchor(anchors::Left).at(-330, 215);
  add(container_, label("双倍积分卡每张2小时，获得立即生效；", 24))
      .anchor(anchors::Left)
      .at(-330, -192)
      .color(palette::Figure);
  add(container_, label("礼包领取后可在个人中心我的道具中查看。", 24))
      .anchor(anchors::Left)
      .at(-330, -227)
      .color(palette::Figure);

  initContent();

  claim_ = add(container_, LabelButton::createDisabledButton(Green, "领取", 210, [this] { onMenuCall(Claim); }))
               .at(245, -210);
  framing::crossOver(frame, [this] { onMenuCall(Close); });
}

void GetGiftBagDialog::initContent() {
  const QVMEMBERGIFTBAG bag = app->memberModel->getMemberGiftBagInfo(level_);
  items_.clear();
  // Money takes the first cell, and a bag without any starts with its props.
  if (bag.money != 0) items_.emplace_back(GiftItem::create("icon/shop/2001.png", bag.money));
  for (const tagQVPROPINFO& prop : bag.props) {
    items_.emplace_back(GiftItem::create(config::getPropIconFile(static_cast<int>(prop.id)), prop.num));
  }
  PageScrollView* view = PageScrollView::create(this, ViewSize);
  // Eight cells to a page, so a bag of nine items needs a second one.
  view->setRowsAndColumns(2, 4);
  view->setPageIntervalWidth(60);
  view->setPageMarkPosHeight(-20);
  view->setScrollViewShieldLayer(ViewSize, "");
  add(container_, view).anchor(anchors::BottomLeft).at(-340, -130);
  // Loaded last, when items_ is filled and the view has its layout, as the cells come from
  // pageCellAtIndex.
  view->loadPageNode();
}

Node* GetGiftBagDialog::backgroundPageNode() { return createBackgroundPageNode(); }

// The grid of a page: a line across the middle and three down.
Node* GetGiftBagDialog::createBackgroundPageNode() {
  Node* page = group(GridSize);
  add(page, nineSlice("bg/bg_0a7466.png", {GridSize.width, 4})).at(GridSize.width / 2, GridSize.height / 2);
  // Multiples of the cell width of 170, so they must move with CellSize. At 328 high the lines
  // pass the 320 grid by 4 at each end.
  for (const float x : {170.f, 340.f, 510.f}) {
    add(page, nineSlice("bg/bg_0a7466.png", {4, 328})).at(x, GridSize.height / 2);
  }
  return page;
}

Node* GetGiftBagDialog::backgroundPageScrollView() {
  return place(nineSlice("bg/bg_gray.png", {679, 319})).anchor(anchors::BottomLeft);
}

PageScrollViewCell* GetGiftBagDialog::pageCellAtIndex(PageScrollView*, int index) {
  // items_ keeps its hold on the cell and the view gets a bare pointer; an index outside the list
  // gives null.
  return index >= 0 && index < std::ssize(items_) ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int GetGiftBagDialog::numberOfCellsInPageScrollView(PageScrollView*) { return static_cast<int>(items_.size()); }

void GetGiftBagDialog::enterSceneAnimation() { EffectUtil::doDialogEntrance(this, Shade.a, container_); }

void GetGiftBagDialog::onMenuCall(int kind) {
  playClick();
  if (kind == Close) return removeFromParent();
  // The dialog must stay open here to receive the answer to this request.
  if (app->memberModel->getMyMemberValid()) return dispatchEvent("EVT_GET_MEMBER_AWARD_INFO");
  dispatchEvent("SHOW_NON_MEMBER_DIALOG", GiftBagNotice);
  removeFromParent();
}

void GetGiftBagDialog::onGetGiftBegan() { WaitingLayer::sharedInstance()->show(); }

void GetGiftBagDialog::onGetGiftFinished(const Value& answer) {
  // Hidden before the code is looked at, so that a failed claim does not leave the waiting layer
  // up.
  WaitingLayer::sharedInstance()->hide();
  claim_->setEnabled(false);
  if (answer["code"].asInt() != 0) {
    PromptText(this, 300 * win::scaleY, answer["message"].asString(), 3);
    return;
  }
  // The tip about the reward is for trial members; others are done here.
  if (app->memberModel->getMyMemberType() != MemberModel::TrialMember) return;
  Node* tip = add(this, TryOutRewardPrompt::create("礼包领取成功，已存入金猪内！", "立即查看>>")).z(10).hidden();
  // Added hidden and shown after two seconds.
  if (tip) tip->runAction(act::sequence(act::delay(2), act::show()));
}

bool GiftItem::init() {
  setSize(CellSize);
  add(this, sprite(picture_)).at(CellSize.width / 2, CellSize.height / 2 + 15);
  // The cast makes the argument match the format, whatever integer type the count has. The text's
  // lower edge stands at 80 less 70, 10 above the cell's bottom.
  add(this, label(str_format("×%lld", static_cast<long long>(count_)), 30))
      .anchor(anchors::Bottom)
      .at(CellSize.width / 2, CellSize.height / 2 - 70)
      .color(palette::Figure)
      .outline(colors::White);
  return true;
}
