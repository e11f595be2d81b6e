/*
 * Shows one week's family welfare record and redraws it whenever a request that concerns it has
 * finished. The frame, the tabs and the close button are built once; everything that depends on
 * the record hangs under background_, which onUpdateContentView empties and fills again. Choosing
 * a tab stores week_ and sends a refresh, and the drawn content changes when onFamilyFinish reads
 * the model again. welfare_ and week_ are the state that the drawing methods share, so both must
 * be set before a redraw.
 */
#include "features/family/welfare/FamilyWelfareDialog.h"

#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyFigures.h"
#include "models/social/FamilyModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/EffectUtil.h"

using enum LabelButtonStyle;
using enum FamilyOperation;
using familyfigures::StepX;

namespace {

// The panel holds its title above the tabs; the week's content stands in the lower part.
constexpr Size DialogSize{985, 650};
// Lower than the panel by 80, which leaves the strip at the top for title and tabs out of the part
// that is rebuilt.
constexpr Size ContentSize{985, 570};
constexpr Size TabSize{250, 64};
constexpr float BarLength = 508;
constexpr Color Cyan{0, 255, 255};
constexpr int Claimable = 1;
constexpr int Claimed = 2;
// The furthest right end of the total reward text at which the help button still fits behind it.
constexpr float WideTotal = 672;
// The hall's code of the explanation picture.
constexpr int HelpPictureCode = 18;
constexpr const char* LockedVeil = "bg/bg_reward_locked.png";

const char* const ProgressPicture = "bg/bg_family_progress.png";

FamilyModel* family() { return app->familyModel; }

struct ClaimLook {
  const char* text;
  bool enabled;
  LabelButtonStyle style;
};

// Status 0 and Claimed both give a gray, disabled button and differ in their words; any other
// status, such as Claimable, gives the gold one that can be pressed.
ClaimLook claimLook(int rewardStatus) {
  if (rewardStatus == 0) return {"领取", false, Gray};
  if (rewardStatus == Claimed) return {"已领取", false, Gray};
  return {"领取", true, Gold};
}

}  // namespace

bool FamilyWelfareDialog::init() {
  if (!ModalLayer::init()) return false;
  initData();
  initView();
  initMenu();
  initKey();
  return true;
}

// Last week's opens while its reward waits; otherwise this week's.
void FamilyWelfareDialog::initData() {
  welfare_ = family()->getFamilyWelfareInfo(FamilyModel::LastWeek);
  // A last week that is already claimed (status 2) or has nothing to claim (0) gives way to this
  // week's record.
  if (welfare_.rewardstatus != Claimable) welfare_ = family()->getFamilyWelfareInfo(FamilyModel::ThisWeek);
  // The week is taken from the record itself, not from the one asked for; a type other than
  // LastWeek counts as this week.
  week_ = welfare_.type == FamilyModel::LastWeek ? FamilyModel::LastWeek : FamilyModel::ThisWeek;
}

void FamilyWelfareDialog::initView() {
  container_ = add(this, group(DialogSize))
                   .anchor(anchors::Center)
                   .scale(framing::fitScale(DialogSize, win::scaleFitV2))
                   .at(win::width() / 2, win::height() / 2 - 20 * win::scaleY);
  framing::panel(container_);
  framing::title(container_, "家族福利");
  background_ = add(container_, group(ContentSize)).anchor(anchors::BottomLeft).at(0, 5);
  // The first drawing happens before initMenu has made the tabs, so onUpdateContentView must not
  // use tabs_.
  onUpdateContentView();
}

void FamilyWelfareDialog::initMenu() {
  // A tap on the tab already shown sends nothing. Otherwise the tab switches at once, while the
  // content waits for the answer to the refresh. The lambda reads tabs_, so it may run only after
  // the strip below has been stored there.
  const auto choose = [this](int tab) {
    if (tab == tabs_->selected()) return;
    playClick();
    tabs_->select(tab);
    week_ = tab == 0 ? FamilyModel::ThisWeek : FamilyModel::LastWeek;
    familyrequests::send(RefreshWelfare, week_);
  };
  tabs_ = std::make_unique<TabStrip>(container_, Vec2{32, 467}, TabSize,
                                     std::vector<std::string>{"本周福利", "上周福利"}, choose);
  // Brings the tab in line with the week that initData chose: index 0 is this week, index 1 last
  // week.
  tabs_->select(week_ == FamilyModel::LastWeek ? 1 : 0);
  framing::cross(container_, [this](MenuItem* sender) { onMenuClick(sender, Close); });
}

void FamilyWelfareDialog::initKey() {
  listenToBackKey([this] { removeFromParent(); });
}

// Rebuilds all the content from welfare_ and week_. The old nodes are dropped first, so no pointer
// to one of them may be kept across calls; the nodes made here are held in locals or by their
// parents.
void FamilyWelfareDialog::onUpdateContentView() {
  background_->removeAllChildren();
  const float middle = background_->width() / 2;
  // The source picture is 51 wide. Its two middle columns stretch to the full width, while the 25
  // to their left and the 24 to their right keep their shape.
  NineSlice* panel = add(background_, nineSlice("bg/bg_family_welfare.png", {920, 350}, {25, 0, 2, 350}))
                         .anchor(anchors::Bottom)
                         .at(middle, 110);
  if (panel) panel->setSourceRect({0, 0, 51, 350});
  // Without the panel the progress node goes straight onto background_, so the bar and the rewards
  // still appear.
  add(panel ? static_cast<Node*>(panel) : background_.get(), createProgressNode()).anchor(anchors::BottomLeft).at(0, 0);
  Label* total =
      add(background_,
          label(str_format("总奖励：%s", familyfigures::totalRewardText(welfare_.totalrewardinfolist).c_str()), 36))
          .color(palette::Figure)
          .anchor(anchors::Left)
          .at(55, 140);
  Label* condition = add(background_, label(str_format("领取条件：周贡献%d", welfare_.condition.rewarduserpoint), 26))
                         .color(palette::Figure)
                         .anchor(anchors::Left)
                         .at(55, 60);
  add(background_, createExtraNode()).anchor(anchors::Top).at(834, 485);
  // The condition can be changed by the family's owner alone, and from this week's tab. The button
  // follows the text by 10: a label 200 wide puts it at 55 + 200 + 10 = 265.
  if (family()->getMyAuthority() == FamilyModel::Owner && week_ == FamilyModel::ThisWeek) {
    add(background_,
        LabelButton::createClickedGrayButton("button/btn_familywelfare_set.png",
                                             [this](MenuItem* sender) { onMenuClick(sender, SetCondition); }))
        .anchor(anchors::Left)
        .at(condition->position().x + condition->width() + 10, condition->position().y);
  }
  MenuItem* help = add(
      background_, LabelButton::createClickedGrayButton(
                       "button/btn_privy_guide.png", [this](MenuItem* sender) { onMenuClick(sender, Help); }, true));
  // The label is anchored at its left edge, so x plus width is its right end. A text wider than
  // 617 ends beyond 672, and the help button then moves down to the line of the condition, below
  // the extra boxes.
  const float totalEnd = total->position().x + total->width();
  if (totalEnd > WideTotal) {
    place(help).at(834, condition->position().y);
  } else {
    place(help).anchor(anchors::Left).at(totalEnd, total->position().y);
  }
  if (week_ == FamilyModel::LastWeek) {
    const ClaimLook look = claimLook(welfare_.rewardstatus);
    MenuItem* claim =
        add(background_, LabelButton::create(look.style, look.text, 245, nullptr)).at(middle, condition->position().y);
    // The callback is set afterwards because it hands over the button itself, which does not exist
    // while create runs; onMenuClick ignores a null sender.
    claim->setCallback([this, claim] { onMenuClick(claim, Claim); });
    claim->setEnabled(look.enabled);
  }
}

Node* FamilyWelfareDialog::createProgressNode() {
  Node* node = group({675, 350});
  const int points = welfare_.welfarepoint;
  Label* caption = add(node, label("荣耀值", 22)).color(Cyan).anchor(anchors::Left).at(27, 290);
  const float captionCentre = 27 + caption->width() / 2;
  add(node, label(str_format("%d", points), 24)).at(captionCentre, 260);
  // Everything to the right starts from the measured caption. StepX counts from the bar's left
  // end, so children of the bar use it as it is and children of node add barX.
  const float barX = 27 + caption->width() + 15;
  NineSlice* bar = add(node, nineSlice(ProgressPicture, {}, {25, 0, 2, 26})).anchor(anchors::Left).at(barX, 260);
  if (bar) {
    bar->setSourceRect({0, 0, 51, 26});
    // Stretches the length alone; the height stays that of the picture.
    bar->setSize({BarLength, bar->height()});
    // The fill shows up to P: its own picture, cut by a copy of itself that is moved to end there.
    Sprite* stencil = sprite("bg/bg_family_progressfg.png");
    auto* clip = add(bar, make<engine::Clipper>(stencil)).centered().get();
    clip->setAlphaThreshold(0.8f);
    if (stencil) {
      clip->setSize(stencil->size());
      place(clip).anchor(anchors::Center).centered();
      add(clip, sprite("bg/bg_family_progressfg.png")).centered();
      const std::optional<float> end = familyfigures::welfareFillEnd(points, welfare_.steprewardlist);
      stencil->setAnchor(anchors::BottomLeft);
      if (end) {
        // The stencil's right edge lands on the end of the fill. With an end of 300 and a stencil
        // 500 wide it starts at -200 and covers up to 300, so the fill shows up to there.
        stencil->setPosition({*end - stencil->width(), 0});
      } else {
        // No end means that nothing is to be cut off: inverted, the clipper shows what lies
        // outside the stencil, and the stencil is pushed beyond the bar's 508.
        clip->setInverted(true);
        stencil->setPosition({510, 0});
      }
    }
    // The bar gets three marks, though up to four step rewards stand above it.
    for (int j = 0; j < 3; ++j) {
      add(bar, nineSlice("bg/bg_000000.png", {2, 19})).anchor(anchors::Left).at(StepX[j], bar->height() / 2);
    }
  }
  add(node, label(week_ == FamilyModel::ThisWeek ? "下周奖励" : "奖励", 22))
      .color(Cyan)
      .anchor(anchors::Left)
      .at(27, 170);
  // The limit of 4 keeps j inside StepX when the record holds more steps; a shorter list simply
  // draws fewer rewards.
  for (size_t j = 0; j < std::min<size_t>(welfare_.steprewardlist.size(), 4); ++j) {
    const QVSTEPREWARD& step = welfare_.steprewardlist[j];
    // A step counts as reached on exactly its own points: 5000 points unlock a step of 5000.
    add(node, createRewardSprite(step.rewardlist, points >= step.welfarepoint))
        .anchor(anchors::Center)
        .at(barX + StepX[j], 170);
    add(node, label(str_format("%d", step.welfarepoint), 24)).color(Cyan).at(barX + StepX[j], 290);
  }
  return node;
}

// Draws one step's reward. An empty list still returns a node, so the caller can place the result
// without a test. One reward shows its icon and amount; several are shown as one unknown prop with
// the count 1.
Node* FamilyWelfareDialog::createRewardSprite(const std::vector<QVPROPNUM>& rewards, bool reached) {
  if (rewards.empty()) return group();
  Sprite* frame = sprite("bg/bg_family_reward.png");
  Node* node = group(frame ? frame->size() : Size());
  add(node, frame).centered();
  const float w = node->width();
  const bool single = rewards.size() == 1;
  if (single) {
    add(node, sprite(rewards[0].propid == prop::Beans ? "icon/icon_family_money.png"
                                                      : config::getPropIconFile(rewards[0].propid)))
        .at(w / 2, 57);
  } else {
    add(node, sprite(config::getPropIconFile(prop::Unknown))).scale(0.6f).at(w / 2, 57);
  }
  // Added after the icon, so veil and lock cover it; the count comes later still and stays
  // readable.
  if (!reached) {
    add(node, sprite(LockedVeil)).scale(0.7f).centered();
    add(node, sprite("icon/icon_lock.png")).scale(0.7f).centered();
  }
  Label* times = label("×", 20);
  // A negative amount is raised to 0 before the cast, as -1 would become 18446744073709551615 in
  // an unsigned type.
  Label* count =
      label(single ? config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(rewards[0].num, 0))) : "1", 26);
  // The sign and the count are centred as a pair: with widths 12 and 28 the pair starts 20 left of
  // the middle.
  const float x = w / 2 - (times->width() + count->width()) / 2;
  add(node, times).color(palette::Figure).anchor(anchors::BottomLeft).at(x, -3);
  add(node, count).color(palette::Figure).anchor(anchors::BottomLeft).at(x + times->width(), -5);
  return node;
}

// Builds the column for the boxes beyond the last step. Heights are measured down from the top
// edge, and the fallback size of 300 by 400 keeps the layout usable when the frame picture is
// absent.
Node* FamilyWelfareDialog::createExtraNode() {
  Sprite* frame = sprite("bg/bg_family_extra.png");
  Node* node = group(frame ? frame->size() : Size(300, 400));
  const float w = node->width();
  const float h = node->height();
  add(node, frame).centered();
  // Veil and lock are drawn in any case and hidden again below once at least one box has been
  // earned.
  Sprite* lock = add(node, sprite(LockedVeil)).at(w / 2, h - 148);
  if (lock) add(lock, sprite("icon/icon_lock.png")).centered();
  NineSlice* bar = add(node, nineSlice(ProgressPicture, {155, 26}, {25, 0, 2, 26})).at(w / 2, h - 233);
  if (bar) bar->setSourceRect({0, 0, 51, 26});
  const QVFAMILYWELFARE::ExtraReward& extra = welfare_.extrareward;
  const familyfigures::ExtraBoxes boxes = familyfigures::extraBoxes(welfare_.welfarepoint, welfare_.steprewardlist,
                                                                    extra.stepwelfarepoint, bar ? bar->width() : 155);
  if (bar) {
    NineSlice* fill = add(bar, nineSlice("bg/bg_familyextra_progressfg.png", {21, 16}, {10, 0, 2, 16}))
                          .anchor(anchors::Left)
                          .at(4, bar->height() / 2)
                          .visible(boxes.progress > 0);
    if (fill) {
      fill->setSourceRect({0, 0, 21, 16});
      // The fill is never made narrower than its picture, whose end caps would no longer fit: a
      // width of 12 stays at 21, a width of 80 is applied.
      if (boxes.fillWidth > 21) fill->setSize({boxes.fillWidth, 16});
    }
    Label* done = label(str_format("%d", boxes.progress), 22);
    Label* slash = label("/", 22);
    Label* each = label(str_format("%d", extra.stepwelfarepoint), 22);
    // Three separate labels are centred as one row, which lets the slash sit one unit higher than
    // the numbers.
    float x = (bar->width() - done->width() - slash->width() - each->width()) / 2;
    const float y = bar->height() / 2;
    for (Label* part : {done, slash, each}) {
      add(bar, part).anchor(anchors::Left).at(x, part == slash ? y + 1 : y);
      x += part->width();
    }
  }
  if (boxes.boxes > 0) {
    if (lock) lock->setVisible(false);
    const size_t kinds = extra.rewardlist.size();
    if (kinds == 1) {
      const QVPROPNUM& content = extra.rewardlist[0];
      // More than 10000 beans are written in units of ten thousand: 50000 gives the digit 5, with
      // the unit picture behind it.
      const bool inTenThousands = content.propid == prop::Beans && content.num > 10000;
      const Size glyph{22, 32};
      AtlasLabel* amount =
          add(node, atlasLabel(inTenThousands ? str_format("%lld", static_cast<long long>(content.num / 10000)) : "",
                               "num/num_familyextra_num.png", glyph))
              .at(w / 2, h - 86);
      AtlasLabel* times = atlasLabel(str_format(":%d", boxes.boxes), "num/num_familyextra_num.png", glyph);
      // The amount moves left by half the width of the box count and 4 more, to make room for the
      // count on its right.
      place(amount).at(w / 2 - times->width() / 2 - 4, h - 86);
      // The amount is placed by its centre, so half its width leads to its right end, where the
      // unit and then the box count follow.
      float after = amount->position().x + amount->width() / 2;
      if (inTenThousands) {
        Sprite* wan = add(node, sprite("txt/txt_familywelfare_wan.png")).anchor(anchors::Left).at(after, h - 86);
        if (wan) after += wan->width();
      }
      add(node, times).anchor(anchors::Left).at(after + 8, h - 86);
    } else if (kinds >= 2) {
      add(node, label(str_format("神秘礼盒×%d", boxes.boxes), 26)).color(palette::Figure).at(w / 2, h - 86);
    }
  }
  // A sample sentence sets the wrapping width, so the lines break at the same width whatever text
  // the record brings.
  const float descWidth = label("超25000部分每5000点", 22)->width();
  add(node, label(extra.extradesc, 22)).wrap(descWidth, Align::Center).at(w / 2, h - 290);
  return node;
}

void FamilyWelfareDialog::onMenuClick(MenuItem* sender, Button type) {
  if (!sender) return;
  playClick();
  switch (type) {
    case Close: return removeFromParent();
    // Nothing on screen changes here; the button gets its new look when onFamilyFinish redraws
    // after the answer.
    case Claim: return familyrequests::send(TakeWelfare);
    case Help: {
      // This week's picture, or the shown record's while this week's was never fetched.
      std::string url = family()->getFamilyWelfareInfo(FamilyModel::ThisWeek).url;
      if (url.empty()) url = welfare_.url;
      const FamilyEvent explanation{.code = static_cast<FamilyOperation>(HelpPictureCode),
                                    .value = ValueMap{{"url", url}, {"title", "家族福利说明"}}};
      // The event points at a local variable, so a listener has to take what it needs before
      // dispatchEvent returns.
      return dispatchEvent("NTF_FAMILY", &explanation);
    }
    case SetCondition: return dispatchEvent("NTF_SHOW_FAMILYWELFARE_CONDITION");
  }
}

// Refresh closes the dialog. The three welfare operations reload the record and redraw; any other
// code is ignored, since other family requests report here too.
void FamilyWelfareDialog::onFamilyFinish(int code) {
  if (code == static_cast<int>(Refresh)) return removeFromParent();
  if (code != static_cast<int>(RefreshWelfare) && code != static_cast<int>(TakeWelfare) &&
      code != static_cast<int>(SetWelfareCondition)) {
    return;
  }
  welfare_ = family()->getFamilyWelfareInfo(week_);
  // The record's own type wins if it names one of the two weeks; otherwise week_ stays as the
  // player chose it.
  if (welfare_.type == FamilyModel::ThisWeek || welfare_.type == FamilyModel::LastWeek) week_ = welfare_.type;
  onUpdateContentView();
}

void FamilyWelfareDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, Shade.a, 0);
  // Has to come before the fade of container_, so that the opacity reaches the nested children as
  // well.
  EffectUtil::setEnableRecursiveCascading(container_, true);
  EffectUtil::doFadeInAndMoveAction(container_, 0.3f, 255, 20);
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) { onFamilyFinish(static_cast<int>(code)); });
}

void FamilyWelfareDialog::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

bool FamilyWelfareDialog::onTouchBegan(const Touch& touch) {
  // Where the touch began is remembered for onTouchEnded. The touch is accepted even outside the
  // panel, as otherwise its end would not be reported.
  touchBeganInside_ = container_->contains(touch.location);
  return true;
}

void FamilyWelfareDialog::onTouchEnded(const Touch& touch) {
  // Closes when the touch both began and ended outside the panel; a drag from inside to outside
  // leaves it open.
  if (!touchBeganInside_ && !container_->contains(touch.location)) removeFromParent();
}
