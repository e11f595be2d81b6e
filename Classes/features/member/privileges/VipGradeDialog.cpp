/*
 * Shows the player's growth points: nameplate, daily gain or loss, a progress bar towards the next
 * level, and a chart with the points that each level needs. All of it is built once in init from
 * the member model, and updataDisplay then sets the bar that initView made. The number of levels
 * picks both the chart picture and the table of mark positions, so the two choices must agree. The
 * kind of dialog sets the title and where the year member button leads.
 */
#include "features/member/privileges/VipGradeDialog.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size BoxSize{950, 640};
// The title keeps above the chart's panel.
constexpr float TitleTop = 48;
constexpr float BarWidth = 300;
constexpr Color Aqua{0, 255, 216};
// A level's growth points stand above its mark, its caption on the chart's foot under it; the chart is tall enough
// that the highest level's figure keeps inside its upper edge.
constexpr float ThresholdRise = 24;
constexpr float CaptionY = 88;
constexpr int MembersPageOfShop = 2;
constexpr int InShop = 2;

// These points are in the coordinates of background_, not of the chart sprite, so moving the chart
// means shifting all three tables.
constexpr std::array<Vec2, 7> SevenLevels{
    {{145, 130}, {257, 145}, {370, 170}, {481, 191}, {597, 233}, {709, 268}, {828, 357}}};
constexpr std::array<Vec2, 8> EightLevels{
    {{133, 128}, {230, 140}, {326, 167}, {424, 190}, {523, 235}, {620, 271}, {719, 304}, {820, 357}}};
constexpr std::array<Vec2, 9> NineLevels{
    {{113, 125}, {201, 136}, {293, 164}, {385, 185}, {477, 231}, {570, 267}, {660, 293}, {750, 328}, {841, 365}}};

// Counts other than 8 and 9 use the seven-level table, the same fallback as in chartPicture.
std::span<const Vec2> markersOf(int levelCount) {
  if (levelCount == 8) return EightLevels;
  if (levelCount == 9) return NineLevels;
  return SevenLevels;
}

}  // namespace

Vec2 VipGradeDialog::markerPosition(int levelCount, int level) {
  const std::span<const Vec2> points = markersOf(levelCount);
  // The level is clamped to the table: with eight levels, level 3 gives {326, 167}, level 0 the
  // first point and level 12 the eighth.
  return points[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(points.size())) - 1)];
}

std::string VipGradeDialog::chartPicture(int levelCount) {
  if (levelCount == 8) return "bg/bg_vip_grade_8.png";
  if (levelCount == 9) return "bg/bg_vip_grade_9.png";
  return "bg/bg_vip_grade.png";
}

bool VipGradeDialog::init() {
  if (!ModalLayer::init()) return false;
  background_ = add(this, group(BoxSize))
                    .anchor(anchors::Center)
                    .at(win::center())
                    .scale(framing::fitScale(BoxSize, win::scaleFit));
  framing::panel(background_);
  title_ = framing::title(background_, "", TitleTop);
  // Comes after title_ is made, since setting the type also sets the title. Growth is the starting
  // kind.
  setDialogType(Growth);
  // Raised because initView adds its panel and contents to the same parent afterwards.
  framing::cross(background_, [this] { onMenuClose(); })->setZ(10);
  listenToBackKey([this] { removeFromParent(); });
  initView();
  return true;
}

void VipGradeDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, background_);
}

void VipGradeDialog::setDialogType(int kind) {
  // An unknown kind is ignored, and the former kind and title stay.
  if (kind != Growth && kind != Levels) return;
  kind_ = kind;
  setDialogTitle(kind == Growth ? "我的成长值" : "会员等级");
}

void VipGradeDialog::initView() {
  const MemberModel& member = *app->memberModel;
  add(background_, nineSlice("bg/bg_185449.png", {930, 530})).anchor(anchors::BottomLeft).at(10, 20);
  MemberNameplateNode* plate = MemberNameplateNode::create();
  plate->updateNameplateFrame(member.getMyMemberType(), member.getMyMemberLevel(), member.getYearMemberStatus(),
                              member.getMaxShowLevel());
  add(background_, plate).anchor(anchors::Left).at(40, 490);
  // The plate starts at 40, so this leaves a gap of 10 after it: a plate 120 wide ends at 160 and
  // the texts begin at 170.
  const float right = plate->width() + 50;

  std::string daily;
  // Membership is tested first, so the daily loss appears only for someone the model still counts
  // as a member.
  if (!member.getIsMyMember()) {
    daily = "好遗憾，您还不是会员。";
  } else if (member.getIsMyMemberEnd()) {
    daily = str_format("您目前每日成长值-%d", member.getLessPoint());
  } else {
    daily = str_format("您目前的每日成长值+%d", member.getMyDayGrowingPoint());
  }
  add(background_, label(daily, 26)).anchor(anchors::Left).at(right, 450).color(Aqua);

  const Size track = pictureSize("bg/bg_progress.png");
  progressBackground_ = add(background_, stretchedAcross("bg/bg_progress.png", {BarWidth, track.height}))
                            .anchor(anchors::Left)
                            .at(right, 490);
  // Hidden until updataDisplay has given it a width.
  progressBar_ = add(background_, stretchedAcross("bg/fg_progress.png")).anchor(anchors::Left).at(right, 490).hidden();
  progressText_ = add(background_, label("", 26)).at(right + BarWidth / 2, 490).color(palette::OnTrack);

  // A year member has nothing to gain from the offer, so both its text and its button are left
  // out.
  if (member.getMyMemberType() != MemberModel::YearMember) {
    add(background_, label(str_format("开通年会员每日成长值+%d", member.getYearGrowingPoint()), 26))
        .at(575, 510)
        .color(palette::Figure);
    add(background_, LabelButton::create(Green, "开通年会员", 300, [this] { onMenuCall(); })).at(750, 450);
  }
  add(background_, label("会员成长值=每日积累成长值+赠送成长值+活动获得成长值-过期下降成长值", 24))
      .at(475, 40)
      .color(Aqua);
  const int levels = member.getMaxPointShowLevel();
  add(background_, sprite(chartPicture(levels))).at(475, 230);
  // Each level's mark on the chart, with the growth points that reach it and its caption.
  const int marked = std::min(levels, static_cast<int>(markersOf(levels).size()));
  for (int level = 1; level <= marked; ++level) {
    const Vec2 at = markerPosition(levels, level);
    add(background_, sprite("member/icon_level_dot.png")).at(at);
    add(background_, label(std::to_string(member.getMemberGrowingPoint(level)), 20))
        .at(at + Vec2{0, ThresholdRise})
        .color(palette::Mint);
    add(background_, label(str_format("%d级", level), 24)).at(at.x, CaptionY);
  }
  // Needs the track, bar and text made above.
  updataDisplay();

  if (member.getIsMyMember()) {
    // The pulsing mark sits on the member's own level. A level beyond the chart is held at the
    // last one shown.
    add(background_, sprite("icon/icon_cur_animation.png"))
        .at(markerPosition(levels, std::min(member.getMyMemberLevel(), levels)))
        .run(act::forever(act::sequence(act::scaleTo(0.35f, 0.4f), act::scaleTo(0.35f, 1))));
  }
}

// Sets text and bar from the model. The bar's width is a share of BarWidth, the width that
// initView gave the track.
void VipGradeDialog::updataDisplay() {
  const MemberModel& member = *app->memberModel;
  const int points = member.getMyMemberGrowingPoint();
  const int next = member.getNextLevelGrowing();
  const float full = progressBackground_->width();
  // At the highest level there is no next threshold, so the text is the points alone and the bar
  // is full.
  if (member.getMyMemberLevel() >= member.getMaxPointShowLevel() && member.getIsMyMember()) {
    progressText_->setText(str_format("%d", points));
    progressBar_->setSize({full, progressBar_->height()});
    progressBar_->setVisible(true);
    return;
  }
  progressText_->setText(str_format("%d/%d", points, next));
  // Without points the bar hides, as its minimum width would otherwise show progress; a threshold
  // below 1 must not reach the division.
  if (points < 1 || next < 1) return progressBar_->setVisible(false);
  // With 450 of 600 points this is 450 * 300 / 600 = 225. The product is taken in 64 bits because
  // ten million points times 300 no longer fits an int.
  const float width = static_cast<float>(static_cast<int64_t>(points) * static_cast<int>(BarWidth) / next);
  // The bar's current width is the lower bound and the track's the upper: 700 of 600 points would
  // give 350 and is cut to 300.
  progressBar_->setSize({std::min(std::max(width, progressBar_->width()), full), progressBar_->height()});
  progressBar_->setVisible(true);
}

// Claims touches anywhere while the dialog is visible, including those beside the panel that
// onTouchEnded closes it for.
bool VipGradeDialog::onTouchBegan(const Touch&) { return isVisible(); }

void VipGradeDialog::onTouchEnded(const Touch& touch) {
  // What counts is where the touch ends: one that began on the panel and is released outside
  // closes the dialog.
  if (background_->contains(touch.location)) return;
  playClick();
  removeFromParent();
}

void VipGradeDialog::onMenuCall() {
  playClick();
  // The kind is read at the click, so a setDialogType call after init changes the button's target
  // too: the shop's member page for Growth, the year membership offer itself for Levels.
  if (kind_ == Growth) {
    dispatchEvent("NTF_SHOW_SHOP", MembersPageOfShop);
  } else {
    offerShopItem(app->shopModel->getShopVipYearInfo(), InShop);
  }
  removeFromParent();
}

void VipGradeDialog::onMenuClose() {
  playClick();
  removeFromParent();
}
