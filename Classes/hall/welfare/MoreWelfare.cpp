/*
 * Builds the welfare buttons for one place, the hall or a table, as a bar and a panel that folds
 * out of it. buttonsOf asks the models which buttons are due; updatePanelView puts its share into
 * the box and updateMenuView the rest into the bar. They run in that order, because the first
 * stores the place, the secret tasks and the button count that the second uses. While the node is
 * on the scene, status events repeat both steps. Opening and folding share animating_, which keeps
 * a new toggle out until the running one ends.
 */
#include "hall/welfare/MoreWelfare.h"

#include <algorithm>
#include <limits>

#include "Engine/animation/Armature.h"
#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "features/account/experience/ExperienceDialogs.h"
#include "features/comeback/ReturnActivityLayer.h"
#include "features/dozez/DozezViews.h"
#include "features/mammon/MammonButtons.h"
#include "features/member/trial/TryOutButton.h"
#include "features/shop/offers/MagicBean.h"
#include "hall/HallKit.h"
#include "hall/welfare/SecretButton.h"
#include "hall/welfare/WelfarePop.h"
#include "models/games/GuessCardsModel.h"
#include "models/games/MammonModel.h"
#include "models/games/MoreGameModel.h"
#include "models/games/RozazeModel.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/session/ExperienceModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "records/RoomType.h"
#include "records/Unset.h"
#include "ui/widgets/PopOutBox.h"

namespace {

// Secret tasks bring their own weights, so one above 100 stands before the plain buttons and one
// below 100 after them.
constexpr int PlainWeight = 100;
constexpr Size ButtonSize{100, 100};
constexpr float FoldSeconds = 0.2f;
constexpr int PerRow = 5;
// Between the middles of the Dou Di Zhu table's buttons, at the bar's own scale.
constexpr float DDZStep = 110;

struct Look {
  const char* armature;
  float speed;
};

const Look Looks[] = {{"gj_zcj", 0.5f}, {"gj_dhzx", 1}, {"gj_mryd_icon", 0.5f}, {"gj_csp", 0.5f}};

// Only asked for types that have no button class of their own; the first charge has its own face
// as well. The default look is also that of the more-welfare button.
Look lookOf(int type) {
  switch (type) {
    case MoreWelfare::AttachedGames: return Looks[0];
    case MoreWelfare::Exchange: return Looks[1];
    case MoreWelfare::Question: return Looks[2];
    case MoreWelfare::GuessCards: return Looks[3];
    case MoreWelfare::Rozaze: return {"bh_rozaze", 0.5f};
    default: return {"gj_gdfl", 0.5f};
  }
}

// Each of these makes a bar on the scene rebuild itself. A new kind of button whose model can
// change needs its event here, or it shows up late.
const char* const StatusEvents[] = {
    "NTF_FIRSTCHARGE_STATUS_CHANGE", "NTF_MAGICBEAN_STATUS_CHANGE",  "NTF_QUESTION_STATUS",
    "NTF_ATTACHED_GAME_STATE",       "NTF_ROZAZEBUTTON_UPDATE",      "NTF_MAMMON_BUTTON_UPDATE",
    "NTF_MAMMON_BUTTON_SHOW",        "NTF_GET_MEMBER_TRYOUT_FINISH", "NTF_SHOW_RETURN",
    "NTF_GET_SECRET_TASKS",          "NTF_EXPMODE_STATUS",           "NTF_GUESS_CARDS_UPDATE",
};

// A face of an animated button, looping beside the game; the pressed one darker.
Node* armatureFace(const std::string& name, const std::string& movement, float speed, bool pressed) {
  Node* face = place(group(ButtonSize)).cascading();
  add(face, engine::playingArmature(name, movement, speed, engine::Armature::Loop::Ambient))
      .at(ButtonSize.width / 2, ButtonSize.height / 2);
  if (pressed) setPressedLook(face, true);
  return face;
}

// The first charge's chest, its gleam cut to the chest's shape, and its words.
Node* firstChargeFace(bool pressed) {
  // Asked for unpressed, so that the darker look is set once, at the end, when the gleam and the
  // words are in place too.
  Node* face = armatureFace("bh_FirstRecharge", "bh_FirstRecharge", 1, false);
  const Vec2 middle{ButtonSize.width / 2, ButtonSize.height / 2};
  auto* gleam = add(face, make<engine::Clipper>(sprite("icon/icon_firstrecharge_mask.png"))).at(middle).get();
  gleam->setAlphaThreshold(0.5f);
  add(gleam, engine::playingArmature("bh_FirstRecharge", "bh_FirstRecharge_light", 1, engine::Armature::Loop::Ambient));
  add(face, engine::playingArmature("bh_FirstRecharge", "bh_FirstRecharge_word", 1, engine::Armature::Loop::Ambient))
      .at(middle - Vec2{0, 3});
  if (pressed) setPressedLook(face, true);
  return face;
}

}  // namespace

// Because the sort is stable, the order of the push_back calls in buttonsOf decides between equal
// weights. Weights 100, 150, 100 come out as the second, the first, the third.
std::vector<MoreWelfare::Button> MoreWelfare::sortedByWeight(std::vector<Button> buttons) {
  std::ranges::stable_sort(buttons, std::greater{}, &Button::weight);
  return buttons;
}

// Gives the middle of the button's bottom edge, five to a row, with later rows higher up. Button 0
// stands at (60, 20), button 4 at (540, 20) and button 7 at (300, 145).
Vec2 MoreWelfare::hallSlot(int k) {
  return {static_cast<float>(k % PerRow) * 120 + 60, static_cast<float>(k / PerRow) * 125 + 20};
}

// The row count is rounded up: 7 buttons need (7 + 4) / 5 = 2 rows, so 600 by 260. Up to five
// buttons make one row just as wide as they need, 360 for three.
Size MoreWelfare::hallBoxSize(int count) {
  if (count > PerRow) return {600, static_cast<float>((count + PerRow - 1) / PerRow) * 130};
  return {static_cast<float>(count) * 120, 130};
}

bool MoreWelfare::init() {
  menuNode_ = add(this, group()).anchor(0, 0).at(0, 0);
  menuNode_->setCascadesOpacity(true);
  initPanel();
  popNode_ = add(this, group());
  return true;
}

void MoreWelfare::onEnter() {
  Node::onEnter();
  // A touch is claimed only while the panel stands fully open. Lifting the finger outside the box
  // folds it; inside the box it stays open.
  touchListener_ = listenToTouches({
      .began = [this](const Touch&) { return isPanelVisible() && !animating_; },
      .ended =
          [this](const Touch& touch) {
            playClick();
            if (!box_->bounds().contains(box_->parent()->toLocal(touch.location))) shrinkPanel();
          },
  });
  // This event toggles: sent while the panel is open, it folds it.
  addEventListener("NTF_WELFAREPANLE_SHOW", [this] { doAnimation(); });
  addEventListener("NTF_WELFAREPANLE_HIDE", [this] {
    // Hiding must work in the middle of an opening too. Without the stop, the opening would go on
    // scaling against the folding, and its last step would clear animating_ too early.
    panel_->stopAllActions();
    animating_ = false;
    shrinkPanel();
  });
  for (const char* event : StatusEvents) addEventListener(event, [this] { rebuild(); });
  addEventListener("NTF_DELAYLOGIN_MOREWELFARE", [this] {
    // After a successful login the hall's box takes all the buttons, including the first, which
    // the bar shows as well. This holds for one build, since updateMenuView clears the flag.
    allInPanel_ = app->remoteModel->isLoginSuccess();
    rebuild();
  });
  // Made before it came on the scene, as a table's bar is, it heard no change meanwhile.
  if (built_ && *built_ != buttonsOf(place_)) rebuild();
}

void MoreWelfare::onExit() {
  if (touchListener_) touchListener_->remove();
  // The panel's animations test this pointer before they use it, so it must not outlive the
  // listener. onEnter makes a new one.
  touchListener_ = nullptr;
  removeAllEventListeners();
  Node::onExit();
}

void MoreWelfare::rebuild() {
  updatePanelView(place_);
  updateMenuView();
}

// The buttons that this version can draw, heaviest first. The prize wheel's entry stands beside the fruit board's
// while the bet features are on, at every place.
std::vector<MoreWelfare::Button> MoreWelfare::buttonsOf(int place) const {
  std::vector<Button> buttons;
  const bool trial = app->memberModel->getShowTryOut();
  const bool magicBean = app->magicBeanModel->isMagicBeanTime();
  const bool bet = profile::isBetEnabled();
  if (place == Hall) {
    // The highest possible weight puts the trial time first, and so into the hall's bar.
    if (app->experienceModel->isInExperience()) buttons.push_back({Experience, std::numeric_limits<int>::max()});
    if (app->questionModel->isQuestionEnabel()) buttons.push_back({Question, PlainWeight});
    if (app->activityModel->getReturnActivityCfg().showstatus == 1) buttons.push_back({ComeBack, PlainWeight});
    if (trial) buttons.push_back({TryOut, PlainWeight});
    if (magicBean) buttons.push_back({MagicBean, PlainWeight});
    if (app->remoteModel->hasFirstChargeChance()) buttons.push_back({FirstCharge, PlainWeight});
    if (profile::isAttachedGameEnabled()) buttons.push_back({AttachedGames, PlainWeight});
    if (bet) buttons.push_back({Dozez, PlainWeight});
    if (bet) buttons.push_back({Rozaze, PlainWeight});
    if (!app->guessCardsModel->getGuessInfos().empty()) buttons.push_back({GuessCards, PlainWeight});
    // Added without a condition, so the hall's list is never empty.
    buttons.push_back({Exchange, PlainWeight});
    const std::vector<SECRETTASK> tasks = app->moreGameModel->getSecretTasks();
    // The type carries the task's index, 101 for the second task; createItemByType takes it apart
    // again.
    for (size_t i = 0; i < tasks.size(); ++i) buttons.push_back({SecretTask + static_cast<int>(i), tasks[i].weight});
  } else if (place == GoujiTable) {
    // The trial time is not listed for this table, because updateMenuView places it beside the bar
    // itself.
    if (trial) buttons.push_back({TryOut, PlainWeight});
    if (magicBean) buttons.push_back({MagicBean, PlainWeight});
    if (bet) buttons.push_back({Dozez, PlainWeight});
    if (bet) buttons.push_back({Rozaze, PlainWeight});
    if (app->remoteModel->hasFirstChargeChance()) buttons.push_back({FirstCharge, PlainWeight});
    if (bet && app->mammonModel->isShowMammon() && app->roomModel->getCurrentRoomInfo().roomtype != kPrivyRoomType) {
      buttons.push_back({Mammon, PlainWeight});
    }
  } else if (place == DDZTable && bet) {
    buttons.push_back({Dozez, PlainWeight});
    buttons.push_back({Rozaze, PlainWeight});
  }
  return sortedByWeight(buttons);
}

void MoreWelfare::initPanel() {
  // Starts at scale 0 and hidden, so that the first opening grows from nothing.
  panel_ = add(this, group()).anchor(0, 0).at(0, -48).scale(0).hidden();
  arrow_ = add(panel_, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchors::Top).at(0, 0);
  const float arrowHeight = arrow_ ? arrow_->height() : 0;
  box_ = add(panel_, popOutBox("guesscards/bg_select_menu.png", {120, 130}))
             .anchor(anchors::TopRight)
             .at(boxX_, -arrowHeight);
  // Turned by 180, the arrow lies above the panel's origin instead of below it, so the panel opens
  // upwards: the box then stands on the arrow and is anchored at its bottom left. Only exactly 180
  // does this.
  if (arrowRotation_ == 180) {
    place(panel_).at(0, 45);
    place(arrow_).rotation(180);
    place(box_).anchor(0, 0).at(boxX_, arrowHeight);
  }
}

void MoreWelfare::updatePanelView(int place) {
  place_ = place;
  box_->removeAllChildren();
  // Fetched anew before any button is made, since createItemByType looks tasks up here by index.
  secretTasks_ = app->moreGameModel->getSecretTasks();
  const std::vector<Button> buttons = buttonsOf(place);
  // Counts the whole list, not just the box, and starts afresh on each call. The extra button that
  // updateMenuView counts on top relies on that.
  buttonCount_ = static_cast<int>(buttons.size());
  std::vector<Button> inBox = buttons;
  if (place == Hall && !allInPanel_) {
    // Below three buttons the bar holds them all and the box stays empty. With four, the bar shows
    // the first beside the more-welfare button and the box takes the other three. The limit must
    // match the one in updateMenuView.
    inBox = buttons.size() < 3 ? std::vector<Button>{} : std::vector<Button>(buttons.begin() + 1, buttons.end());
  }
  // The Dou Di Zhu table's few buttons all stand in its bar, so that no box opens over the seat below it.
  if (place == DDZTable) inBox.clear();
  const int n = static_cast<int>(inBox.size());
  for (int k = 0; k < n; ++k) {
    const Vec2 slot = place == Hall ? hallSlot(k) : Vec2{60 + 120 * static_cast<float>(k), 20};
    createItemByType(inBox[k].type, slot.x, slot.y, box_);
  }
  box_->setSize(place == Hall ? hallBoxSize(n) : Size{static_cast<float>(n) * 120, 130});
  if (buttonCount_ == 0) dispatchEvent("NTF_WELFAREBUTTON_UPDATE");
}

void MoreWelfare::updateMenuView() {
  allInPanel_ = false;
  menuNode_->removeAllChildren();
  const std::vector<Button> buttons = buttonsOf(place_);
  // Kept so that onEnter can tell whether the list has changed since this build.
  built_ = buttons;
  const float y = -50 * win::scaleY / win::scaleFit;
  const float step = (place_ == GoujiTable ? 110 : 100) * win::scaleX / win::scaleFit;
  const auto moreButton = [&] {
    Node* node = add(menuNode_, group(ButtonSize)).anchor(anchors::Bottom).at(0, y);
    MenuItem* item = place(menuItem(armatureFace("gj_gdfl", "", 0.5f, false), armatureFace("gj_gdfl", "", 0.5f, true),
                                    [this] { onMoreWelfare(); }))
                         .anchor(anchors::Bottom)
                         .at(ButtonSize.width / 2, 0);
    add(node, menuAtOrigin({item}));
  };
  if (place_ == Hall) {
    if (buttons.size() >= 3) {
      moreButton();
      createItemByType(buttons[0].type, step, y, menuNode_);
    } else if (buttons.size() == 2) {
      createItemByType(buttons[0].type, 0, y, menuNode_);
      createItemByType(buttons[1].type, step, y, menuNode_);
    } else if (buttons.size() == 1) {
      createItemByType(buttons[0].type, 0, y, menuNode_);
    }
  } else if (place_ == GoujiTable) {
    // At this table the box already holds the full list, so the bar needs only the button that
    // opens it, or the single button itself.
    if (buttons.size() >= 2) moreButton();
    if (buttons.size() == 1) createItemByType(buttons[0].type, 0, y, menuNode_);
    // The extra list, to the left of the bar: the trial time alone.
    if (app->experienceModel->isInExperience()) {
      // Takes the bar's own place when nothing else stands there, otherwise one step to the left.
      createItemByType(Experience, buttons.empty() ? 0 : -step, y, menuNode_);
      // Counted so that isShowWelfare is true even when the trial time is the only button.
      ++buttonCount_;
    }
  } else {
    // As the hall's bar shows two buttons side by side, the Dou Di Zhu table's shows its own, from the bar's place
    // leftwards, away from the back button.
    for (size_t k = 0; k < buttons.size(); ++k) {
      createItemByType(buttons[k].type, -DDZStep * static_cast<float>(k), y, menuNode_);
    }
  }
}

Node* MoreWelfare::createItemByType(int type, float x, float y, Node* parent) {
  if (type >= SecretTask) {
    const size_t index = static_cast<size_t>(type - SecretTask);
    // A type whose task is no longer in the list makes no button.
    if (index >= secretTasks_.size()) return nullptr;
    return add(parent, SecretButton::create(secretTasks_[index])).anchor(anchors::Bottom).at(x, y);
  }
  if (type == TryOut) return add(parent, TryOutButton::create()).anchor(anchors::Bottom).at(x, y);
  if (type == Dozez) return add(parent, DozezButton::create()).anchor(anchors::Bottom).at(x, y);
  if (type == ComeBack) return add(parent, Returnbutton::create()).anchor(anchors::Bottom).at(x, y);
  if (type == Experience) {
    ExperienceButton* button = add(parent, ExperienceButton::create()).anchor(anchors::Bottom).at(x, y);
    button->updateView();
    return button;
  }
  if (type == Mammon) {
    MammonButton* button = add(parent, MammonButton::create()).anchor(anchors::Bottom).at(x, y);
    const std::vector<QVMAMMONCONFIG> tiers = app->mammonModel->getConfigs();
    // Shows the first tier; with no tiers the button stays as it was created.
    if (!tiers.empty()) button->updateView(tiers.front().depositmoney, tiers.front().cost);
    return button;
  }
  if (type == MagicBean) {
    MagicBeanButton* button = add(parent, MagicBeanButton::create()).anchor(anchors::Bottom).at(x, y);
    button->updateView();
    return button;
  }
  // The remaining types share one build: a menu item with a normal and a pressed face, in a group
  // of the common button size.
  Node* node = add(parent, group(ButtonSize)).anchor(anchors::Bottom).at(x, y);
  MenuItem* item = type == FirstCharge
                       ? menuItem(firstChargeFace(false), firstChargeFace(true), clickOf(type))
                       : menuItem(armatureFace(lookOf(type).armature, "", lookOf(type).speed, false),
                                  armatureFace(lookOf(type).armature, "", lookOf(type).speed, true), clickOf(type));
  place(item).anchor(anchors::Bottom).at(ButtonSize.width / 2, 0);
  add(node, menuAtOrigin({item}));
  return node;
}

// The online-only buttons open the feedback dialog while the player is not online.
MenuCallback MoreWelfare::clickOf(int type) {
  // The hall path is reported in the hall and the table path elsewhere; an empty path is not
  // reported. foldsWhenOffline tells whether the panel also folds when the click leads only to the
  // feedback dialog.
  struct Click {
    const char* hallPath;
    const char* tablePath;
    const char* event;
    int payload;  // Unset for none.
    bool foldsWhenOffline;
  };
  const auto click = [type]() -> Click {
    switch (type) {
      case FirstCharge: return {"大厅-首充-点击", "对局-首充-点击", "NTF_FIRSTCHARGE_DIALOG", Unset, true};
      case AttachedGames: return {"大厅-找刺激-点击", "", "EVT_ATTACHED_GAME_CONFIG", 1, true};
      case Exchange: return {"大厅-兑换中心-点击", "", "EVT_GET_EXCHANG_CONFIG", Unset, true};
      case Question: return {"大厅-每周一答-点击", "", "NTF_QUESTION_SHOW", Unset, false};
      default: return {"大厅-猜手牌-点击", "", "EVT_GUESS_CARDS_CONFIG", 1, false};
    }
  }();
  if (type == Rozaze) return [this] { onRozaze(); };
  return [this, type, click] {
    playClick();
    const bool online = app->remoteModel->isOnline();
    // place_ is read at the click, not when the button is made.
    const char* path = place_ == Hall ? click.hallPath : click.tablePath;
    // Offline, only the first charge is still reported. A question click then reports nothing,
    // leaves the panel open and brings up the feedback dialog.
    if (*path && (online || type == FirstCharge)) reportClick(path);
    if (online || click.foldsWhenOffline) shrinkPanel();
    if (!online) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
    if (click.payload == Unset) return dispatchEvent(click.event);
    dispatchEvent(click.event, click.payload);
  };
}

// A minimised wheel comes back; otherwise it opens.
void MoreWelfare::onRozaze() {
  playClick();
  shrinkPanel();
  // Bringing back a hidden wheel is reported as a click at the table, wherever it happens.
  if (app->rozazeModel->isHidden()) {
    reportClick("对局-转转乐-点击");
    return dispatchEvent("NTF_HIDDEN_ROZAZE_OPEN");
  }
  reportClick(app->gameModel->isInGame() ? "对局-转转乐-点击" : "大厅-转转乐-点击");
  dispatchEvent("EVT_ROZAZE_CONFIG");
}

void MoreWelfare::onMoreWelfare() {
  playClick();
  if (place_ == Hall) reportClick("大厅-更多福利-点击");
  if (place_ == GoujiTable) reportClick("对局-更多福利-点击");
  doAnimation();
}

void MoreWelfare::magnifyPanel() {
  animating_ = true;
  panel_->setVisible(true);
  // Must follow setVisible, because the countdowns check whether they are shown when they are
  // told.
  panelShownOrHidden();
  // While the panel is open, the touches it claims go no further to what lies beneath.
  if (touchListener_) touchListener_->setSwallowing(true);
  panel_->runAction(act::sequence(act::scaleTo(FoldSeconds, 1), act::call([this] { animating_ = false; })));
}

void MoreWelfare::shrinkPanel() {
  // Folding a hidden panel does nothing, so button clicks may call this without asking first.
  if (!panel_->isVisible()) return;
  animating_ = true;
  panel_->runAction(act::sequence(act::scaleTo(FoldSeconds, 0), act::call([this] {
                                    // Hidden only once it has shrunk. The countdowns are told
                                    // after that, so they see themselves hidden and wait just for
                                    // their last second.
                                    panel_->setVisible(false);
                                    panelShownOrHidden();
                                    if (touchListener_) touchListener_->setSwallowing(false);
                                    animating_ = false;
                                  })));
}

// The secret tasks' countdowns in the panel are written only while it shows.
void MoreWelfare::panelShownOrHidden() {
  // Looks only at the box; secret tasks in the bar start their countdown when they enter the
  // scene.
  for (Node* child : box_->children()) {
    if (auto* button = dynamic_cast<SecretButton*>(child)) button->followShowing();
  }
}

void MoreWelfare::doAnimation() {
  // A second tap during the 0.2 seconds of the animation is dropped, not queued.
  if (animating_) return;
  if (isPanelVisible()) return shrinkPanel();
  magnifyPanel();
}

void MoreWelfare::showPopText(const std::string& text) {
  // A new notice replaces the old one, so that two never overlap.
  popNode_->removeAllChildren();
  add(popNode_, WelfarePop::create(text)).anchor(anchors::TopRight).at(-50, -10);
}
