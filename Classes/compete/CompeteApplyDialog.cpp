/*
 * Builds the dialogs for entering a contest and for giving up an entry, on a common base that sets
 * the frame, title and position. The entry dialog draws prizes, start condition and terms from
 * info_, and its buttons store the chosen way to apply in the compete model. Entry then goes out
 * as an event, at once or, for the shared way, after the share reports success. Subclasses change
 * the look by overriding the init steps, whose order matters.
 */
#include "compete/CompeteApplyDialog.h"

#include <algorithm>
#include <ranges>

#include "app/Application.h"
#include "config/Props.h"
#include "models/table/CompeteModel.h"
#include "records/Share.h"

namespace {

constexpr Color Brown{136, 67, 1};
// The title of a frame whose light panels come up close under it, so that it needs no line.
constexpr float TitleOverPanels = 46;
constexpr Color PaidText{4, 223, 6};
// Join and Leave are the arguments of "EVT_COMPETE_OPTION", so its handlers must know the same
// numbers.
constexpr int Join = 2;
constexpr int Leave = 3;
constexpr int DailyShareId = 5;
// Beans and Coins are prop ids, compared with the ids of prizes and prices to choose their
// pictures.
constexpr int Beans = 800;
constexpr int Coins = 900;

Label* brownLabel(const std::string& text, float fontSize = 26) {
  // The null parent leaves the label loose for the caller to add; add() serves here only for its
  // chained colour.
  return add(nullptr, label(text, fontSize)).color(Brown);
}

MenuItem* imageButton(const std::string& background, const std::string& caption, float minWidth, float iconY,
                      std::function<void()> action) {
  return LabelButton::createImageBtn(
      background, caption,
      [action = std::move(action)] {
        // The click sounds first, because the action may take the dialog off the screen.
        playClick();
        action();
      },
      minWidth, iconY);
}

// Beans in place 2 give icon_cmperank_dou2.png and coins in place 1 the pile 3006.png. Any other
// prize, or a place outside 1 to 3, falls back to the prop's own icon.
std::string rewardPicture(const QVCMPEPROP& prize, int place) {
  if (prize.id == Beans && place >= 1 && place <= 3) return str_format("icon/icon_cmperank_dou%d.png", place);
  if (prize.id == Coins) {
    static constexpr const char* CoinPiles[] = {"icon/shop/3006.png", "icon/shop/3003.png", "icon/shop/3001.png"};
    if (place >= 1 && place <= 3) return CoinPiles[place - 1];
  }
  return config::getPropIconFile(prize.id);
}

}  // namespace

bool CompeteBaseDialog::init() {
  // The size, scale, title and offset must be set before BaseDialog::init, as the views are laid
  // out from them. initCustom comes last because it adds to the container and panel, which must
  // exist by then.
  initParams();
  if (!BaseDialog::init()) return false;
  initCustom();
  return true;
}

void CompeteBaseDialog::initParams() {
  dialogSize = {880, 560};
  containerScale = wideScale();
  title_ = "我的战绩";
  offsetY_ = -18 * win::scaleY;
}

void CompeteBaseDialog::initView() {
  initContainer();
  initBackground();
  initTitle();
  initMenu();
  initKey();
}

void CompeteBaseDialog::initContainer() {
  BaseDialog::initContainer();
  // Keeps the x that the base chose and shifts y from the middle of the window; a negative offset
  // lowers the dialog.
  container->setPosition(container->x(), win::height() / 2 + offsetY_);
}

void CompeteBaseDialog::initBackground() { initBg(framing::Panel); }

void CompeteBaseDialog::initTitle() { framing::title(container, title_, TitleOverPanels, false); }

void CompeteApplyDialog::initParams() {
  dialogSize = {900, 580};
  containerScale = wideScale();
  title_ = "比赛报名";
  offsetY_ = -28 * win::scaleY;
}

void CompeteApplyDialog::initBackground() {
  CompeteBaseDialog::initBackground();
  add(container, nineSlice("bg/bg_cmpe_floor.png", {806, 376})).at(dialogSize.width / 2, 315);
  // content_ is the upper of two equal panels in one spot, and everything that initCustom draws
  // goes into it.
  content_ = add(container, nineSlice("bg/bg_cmpe_floor.png", {806, 376})).at(dialogSize.width / 2, 315);
}

void CompeteApplyDialog::initCustom() {
  const Size panel = content_->size();
  // The podium stands at 115, just clear of the strip below, which is 106 high. Its three rewards
  // are placed in the picture's own coordinates.
  Sprite* podium = add(content_, sprite("bg/bg_apply_item.png")).anchor(anchors::Bottom).at(panel.width / 2, 115);
  if (podium) {
    add(podium, createReward(1)).at(304, 62);
    add(podium, createReward(2)).at(57, 41);
    add(podium, createReward(3)).at(550, 34);
  }
  NineSlice* strip = add(content_, nineSlice("bg/bg_cmpe_floor.png", {806, 106})).anchor(anchors::BottomLeft).at(0, 0);
  // The strip holds two rows of text, at two thirds and one third of its height: about 71 and 35.
  const float top = strip->height() * 2 / 3;
  Label* start =
      add(strip, brownLabel(str_format("开赛条件：满%d人开赛", info_.num))).anchor(anchors::Left).at(40, top);
  // With a left anchor x is the label's left edge, so x plus width is where the first text ends;
  // the second follows 40 further on.
  add(strip, brownLabel(info_.condition.desc)).anchor(anchors::Left).at(start->x() + start->width() + 40, top);
  Label* terms = add(strip, brownLabel("报名条件：")).anchor(anchors::Left).at(40, strip->height() / 3);
  add(strip, entryTerms()).anchor(anchors::Left).at(terms->x() + terms->width(), terms->y());
}

// The price of a paid entry, or the free entries left, or nothing.
Node* CompeteApplyDialog::entryTerms() {
  // A paid entry takes precedence: with both Free and Paid offered, the price is shown and not the
  // free entries left. An empty list, or a paid type without a cost record, gives an empty group,
  // so the caller always has a node to add.
  const auto& types = info_.applytypelist;
  if (types.empty()) return group();
  if (std::ranges::find(types, Paid) == types.end()) {
    return brownLabel(str_format("免费报名（今日剩%d次）", info_.freeremaintimes));
  }
  const auto price = std::ranges::find(info_.costinfo, Paid, &QVCMPERECHARGE::type);
  if (price == info_.costinfo.end()) return group();
  const bool money = price->id == Beans || price->id == Coins;
  const std::string iconPicture = price->id == Beans   ? "icon/icon_bean_small.png"
                                  : price->id == Coins ? "icon/icon_gold_small.png"
                                                       : config::getPropIconFile(price->id);
  Sprite* icon = sprite(iconPicture);
  Label* amount = brownLabel(str_format("%lld", static_cast<long long>(price->num)));
  // Prop icons are drawn at half the scale of the bean and coin icons.
  if (icon) icon->setScale(money ? 0.6F : 0.3F);
  return row({icon, amount}, 6);
}

// The first prize of every section that covers the place; one without an upper bound covers all that follow.
Node* CompeteApplyDialog::createReward(int place) {
  Node* node = group({175, 155});
  for (const QVSECTPROP& section : info_.reward) {
    // A section from 1 to 3 covers place 2; one from 2 with a max of -1 covers places 2 and 3 but
    // not 1. A place without a prize still gets an empty node of the full size.
    const bool covers = section.min <= place && (place <= section.max || section.max < 0);
    if (!covers || section.props.empty()) continue;
    const QVCMPEPROP& prize = section.props.front();
    add(node, sprite(rewardPicture(prize, place))).centered();
    add(node, label(str_format("×%lld", static_cast<long long>(prize.num)), 22))
        .anchor(anchors::Bottom)
        .at(175.0F / 2, 155)
        .color(Brown)
        .opacity(178);
  }
  return node;
}

void CompeteApplyDialog::initMenu() {
  CompeteBaseDialog::initMenu();
  Menu* menu = add(container, menuAtOrigin());
  const Vec2 at{dialogSize.width / 2, 80};
  const auto& types = info_.applytypelist;
  // Paid as the sole type gets the large button in the middle. Next to other types it shrinks to a
  // text link 140 to the right, so [Free, Paid] gives a free button with the price beside it.
  const bool onlyPaid = types.size() == 1 && types.front() == Paid;
  int made = 0;
  for (const int type : types) {
    MenuItem* button = nullptr;
    // The lambda copies `type`, since the loop variable is gone by the time of the press.
    if (type == Free || type == FreeAfterShare) {
      button =
          imageButton("button/btn_cmpe_blue.png", "txt/txt_now_free.png", 242, 3, [this, type] { onMenuClick(type); });
      add(menu, button).at(at);
    } else if (type == Paid && onlyPaid) {
      button = imageButton("button/btn_cmpe_blue.png", "txt/txt_now_apply.png", 242, 3, [this] { onMenuClick(Paid); });
      add(menu, button).at(at);
    } else if (type == Paid) {
      const auto last = std::ranges::find(info_.costinfo | std::views::reverse, Paid, &QVCMPERECHARGE::type);
      // Without a cost there is no text for the link, so it is skipped and not counted in `made`.
      if (last == (info_.costinfo | std::views::reverse).end()) continue;
      const std::string text = str_format("%lld%s报名", static_cast<long long>(last->num), last->name.c_str());
      button = LabelButton::createLabelButton(
          text,
          [this] {
            playClick();
            onMenuClick(Paid);
          },
          PaidText, 30, false, false, 0, false);
      add(menu, button).anchor(anchors::Left).at(at.x + 140, at.y);
    }
    if (button) ++made;
  }
  // An empty list, or one whose types made no button, still leaves a way in: the large button,
  // which applies as Paid.
  if (made == 0) {
    add(menu, imageButton("button/btn_cmpe_blue.png", "txt/txt_now_apply.png", 242, 3, [this] { onMenuClick(Paid); }))
        .at(at);
  }
  MenuItem* details = LabelButton::createClickedGrayButton("button/btn_compete_details.png", [this] {
    playClick();
    onMenuClick(Details);
  });
  add(menu, details).at(815, 470);
}

// Paid and Free store the type and apply at once. FreeAfterShare stores it too but only asks for
// the share; apply() follows from onShareWebSucess. Details leaves the dialog open.
void CompeteApplyDialog::onMenuClick(int type) {
  CompeteModel& compete = *app->competeModel;
  switch (type) {
    case Details: return dispatchEvent("NTF_COMPETE_DETAIL", info_.competeid);
    case Paid:
    case Free: compete.setApplyType(type); return apply();
    case FreeAfterShare: {
      compete.setApplyType(FreeAfterShare);
      // The record is a local whose address goes into the event, so it is valid only until
      // dispatchEvent returns. Its finishevent must match, letter for letter, the name that
      // onEnter listens for.
      const QVSHARECONF share{
          .shareid = DailyShareId, .action = "dailyshare", .finishevent = "NTF_COMPETE_SHARE_SUCESS"};
      return dispatchEvent("EVT_SHARE_INFO", &share);
    }
    default: return;
  }
}

void CompeteApplyDialog::apply() {
  // The model gets the contest id before the event goes out, so that a handler of Join finds both
  // id and type set. Removal comes last, as it may release this dialog.
  app->competeModel->setCompeteId(info_.competeid);
  dispatchEvent("EVT_COMPETE_OPTION", Join);
  removeFromParent();
}

void CompeteApplyDialog::onEnter() {
  CompeteBaseDialog::onEnter();
  // Listens only while on the stage; onExit takes the listener off again before the base leaves.
  addEventListener("NTF_COMPETE_SHARE_SUCESS", &CompeteApplyDialog::onShareWebSucess);
}

void CompeteApplyDialog::onExit() {
  removeAllEventListeners();
  CompeteBaseDialog::onExit();
}

void CompeteApplyDialog::onShareWebSucess(Event* event) {
  // A 0 means that the share did not succeed: the dialog stays open and the player can choose
  // again.
  if (event->asInt() == 0) return;
  apply();
}

void CompeteQuitDialog::initParams() {
  dialogSize = {750, 470};
  containerScale = win::scaleFit;
  // title_ stays empty because initTitle below passes its own text to BaseDialog, bypassing the
  // contest frame's title.
  title_.clear();
  offsetY_ = 0;
}

void CompeteQuitDialog::initTitle() { BaseDialog::initTitle("提示"); }

void CompeteQuitDialog::initCustom() {
  // Anchored at its top centre, so its left edge is x minus half the width; the second line starts
  // from there, 2 below the first one's bottom.
  Label* first = add(container, label("现在离开将错失大奖哦，确认放弃报名", 30))
                     .anchor(anchors::Top)
                     .at(dialogSize.width / 2, 296);
  // Just under the first line, flush with it.
  add(container, label("退出比赛吗？", 30))
      .anchor(anchors::TopLeft)
      .at(first->x() - first->width() / 2, first->y() - first->height() - 2);
}

void CompeteQuitDialog::initMenu() {
  CompeteBaseDialog::initMenu();
  Menu* menu = add(container, menuAtOrigin());
  // The buttons mirror each other around the middle: at a width of 750 one ends at 325 and the
  // other starts at 425.
  const float middle = dialogSize.width / 2;
  add(menu, imageButton("button/btn_orange.png", "txt/txt_wait.png", 243, 0, [this] { onMenuClick(0); }))
      .anchor(anchors::Right)
      .at(middle - 50, 112);
  add(menu, imageButton("button/btn_cmpe_blue.png", "txt/txt_quit.png", 243, 0, [this] { onMenuClick(1); }))
      .anchor(anchors::Left)
      .at(middle + 50, 112);
}

void CompeteQuitDialog::onMenuClick(int type) {
  // Waiting just closes the dialog and sends nothing, so the entry stands. Quitting sends Leave
  // and does not itself remove the dialog.
  if (type == 0) return removeFromParent();
  dispatchEvent("EVT_COMPETE_OPTION", Leave);
}
