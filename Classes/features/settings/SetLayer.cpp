/*
 * Shows the hall's settings and acts on them: account buttons, sound and shield switches, and a
 * bar of services chosen by login state and profile. init builds everything onto content_; onEnter
 * then fades it in and starts listening for events, and onExit stops that and saves the sound
 * settings. Controls carry a tag that picks the action: buttons and bar items end in menuCall,
 * switches in callBackSwitch. Switches start from isSettingOn and later flip the stored value, so
 * the two must agree on each tag.
 */
#include "features/settings/SetLayer.h"

#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "features/settings/OnOffSwitch.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/user/Avatar.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"
#include "util/platform/AppUpdate.h"
#include "util/platform/CSysUtil.h"
#include "util/platform/PlatformFunction.h"

using util::MusicUtil;

namespace {

constexpr Size ContentSize{860, 530};
constexpr int64_t TipThreshold = 5 * 1024 * 1024;
constexpr float SwitchRight = 813;
constexpr Size DownItemSize{110, 116};

enum class Shown { Always, AccountSafety, AutoUpdate };

// Pairs an entry with the condition for showing it, not with the answer, since the login state can
// change while the static table stays.
struct BarEntry {
  QVSETINFOCONFIG entry;
  Shown shown;
};

const std::vector<BarEntry>& barEntries() {
  static const std::vector<BarEntry> entries{
      {{"账号安全", "icon/icon_set_safety.png", SetLayer::AccountSafety}, Shown::AccountSafety},
      {{"常见问题", "icon/icon_set_faq.png", SetLayer::Faq}, Shown::Always},
      {{"联系我们", "icon/icon_set_relation.png", SetLayer::Contact}, Shown::Always},
      {{"清理缓存", "icon/icon_set_clean.png", SetLayer::ClearCache}, Shown::Always},
      {{"检查更新", "icon/icon_set_update.png", SetLayer::CheckUpdate}, Shown::AutoUpdate},
  };
  return entries;
}

bool entryShown(Shown shown) {
  switch (shown) {
    case Shown::AccountSafety: {
      const RemoteModel& remote = *app->remoteModel;
      return remote.isOnline() && profile::isAccountEnabled() && (remote.isGuestLogin() || remote.isCommonLogin());
    }
    case Shown::AutoUpdate: return profile::isAutoUpdateEnabled();
    case Shown::Always: return true;
  }
  return true;
}

// Only the confirmation switches personalised recommendations off.
void askPersonalized() {
  // The record is a local passed by pointer, so it is valid only until dispatchEvent returns.
  // Confirming sends false with NTF_UPDATE_PERSONALIZED, which the listener in onEnter hands to
  // setPersonalized; the cancel button names no event, so the setting stays on.
  QVCOMMONDIALOG question{.title = "提 示",
                          .content =
                              "关闭后，您看到的广告和推荐数量不会减少，但其精准度会相对降低；"
                              "卸载重装后会再次开启，到时仍可选择再次关闭。",
                          .greenButton = {"取 消"},
                          .blueButton = {"确 认", "NTF_UPDATE_PERSONALIZED", false},
                          .closeOnOutside = true};
  EventWrapper::dispatchEvent("NTF_SHOW_COMMON_DIALOG", &question);
}

void tip(const std::string& text) { PromptText(engine::stage().scene(), 345 * win::scaleY, text, 3); }

// Whether the switch of a setting shows state 0 (on).
bool isSettingOn(int tag) {
  const LocalStorageModel& storage = *app->localStorageModel;
  switch (tag) {
    case SetLayer::Music: return MusicUtil::is_background_music_on();
    case SetLayer::Effect: return MusicUtil::is_effect_music_on();
    // Shields are stored the other way round: a stored true means the switch shows off.
    case SetLayer::HornShield: return !storage.getHornShield();
    case SetLayer::ChatShield: return !storage.getChatShield();
    case SetLayer::Personalized: return storage.getPersonalized();
    default: return true;
  }
}

}  // namespace

const std::vector<std::string>& SetLayer::cacheFolders() {
  static const std::vector<std::string> folders{"cache/", "filecache/", "imgcache/"};
  return folders;
}

std::vector<QVSETINFOCONFIG> SetLayer::shownEntries() {
  std::vector<QVSETINFOCONFIG> shown;
  for (const BarEntry& entry : barEntries()) {
    if (entryShown(entry.shown)) shown.push_back(entry.entry);
  }
  return shown;
}

std::string SetLayer::cacheTipText(int64_t bytes) {
  // The limit itself still gives no text: 5242880 bytes return "", while 6291456 bytes return
  // "6.00M".
  if (bytes <= TipThreshold) return "";
  // The cast comes before the divisions to keep the fraction: 7864320 bytes give "7.50M", not
  // "7.00M".
  return str_format("%.2fM", static_cast<double>(bytes) / 1024 / 1024);
}

bool SetLayer::init() {
  if (!ModalLayer::init()) return false;
  content_ =
      add(this, group(ContentSize)).anchor(anchors::Center).at(win::center()).scale(win::scaleFit * win::scaleExtra);
  framing::panel(content_);
  framing::title(content_, "设置");
  add(content_, nineSlice("bg/bg_00887d.png", {2, 270})).anchor(anchors::Top).at(430, 420);
  initView();
  framing::cross(content_, [this] { menuClose(); })->setZ(10);
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-设置-安卓物理返回键-关闭-点击");
    close();
  });
  return true;
}

void SetLayer::initView() {
  initLeftView();
  initReightView();
  initDownView();
}

void SetLayer::initLeftView() {
  constexpr float x = ContentSize.width * 0.25F;
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  const Vec2 head{x, ContentSize.height - 185};
  // The square portrait is cut to the frame's rounded shape, so that its corners stay inside the frame.
  auto* inFrame = add(content_, make<engine::Clipper>(sprite("bg/bg_set_head_mask.png"))).at(head).get();
  inFrame->setAlphaThreshold(0.5F);
  Node* avatar = nullptr;
  if (!me.avatar.empty() || !me.avatarurl.empty()) {
    avatar = add(inFrame, Avatar::create(me.avatar, me.avatarurl));
  } else {
    avatar = add(inFrame, sprite("bg/bg_set_default_head.png"));
  }
  // Fits the portrait to 125, just inside the frame of 130: a picture 250 wide is scaled by 0.5.
  // The width check avoids dividing by zero when the node has no size.
  if (avatar && avatar->size().width > 0) avatar->setScale(125 / avatar->size().width);
  NineSlice* frame = add(content_, nineSlice("bg/bg_set_head.png", {130, 130})).at(head);
  if (app->remoteModel->isWeChatLogin()) add(frame, sprite("icon/icon_login_wechat.png")).at(5, 5);
  // initMenu writes the text, so the label has to be made before that call.
  name_ = add(content_, label("", 26)).at(x, 260);
  initMenu(x);
}

// Picks the buttons and the name by state. Online, a guest gets upgrade and switch, others only
// switch; the menu is built even with accounts disabled, but then hidden. Offline, the login
// button is there in both cases, and the switch button joins it only with accounts enabled. Paired
// buttons are anchored at x - 18 and x + 18, which leaves a gap of 36 between them.
void SetLayer::initMenu(float x) {
  constexpr float y = 190;
  using enum LabelButtonStyle;
  Menu* menu = add(content_, menuAtOrigin()).z(10);
  const auto button = [&](LabelButtonStyle style, const char* text, int tag) {
    LabelButton* item =
        add(menu, LabelButton::create(style, text, 190, [this, tag] { menuCall(tag); })).scale(0.8F).tag(tag);
    return place(item);
  };
  const bool accounts = profile::isAccountEnabled();
  if (app->remoteModel->isOnline()) {
    if (app->remoteModel->isGuestLogin()) {
      button(Blue, "升级账号", Upgrade).anchor(anchors::Right).at(x - 18, y);
      button(Green, "切换账号", SwitchAccount).anchor(anchors::Left).at(x + 18, y);
    } else {
      button(Green, "切换账号", SwitchAccount).at(x, y);
    }
    menu->setVisible(accounts);
    const QVUSERINFO me = app->userModel->getMyUserInfo();
    // With accounts disabled, or with an empty nickname, the user name stands in.
    name_->setText(accounts && !me.nick.empty() ? me.nick : app->userModel->getUserName());
    return;
  }
  if (accounts) {
    button(Green, "点我登录", Login).anchor(anchors::Right).at(x - 18, y);
    button(Blue, "切换账号", SwitchAccount).anchor(anchors::Left).at(x + 18, y);
  } else {
    button(Green, "点我登录", Login).at(x, y);
  }
  name_->setText("未登录");
}

ToggleItem* SetLayer::createMenuToggle(int tag) {
  return onoff::createSwitch(
      isSettingOn(tag), [this](MenuItem* sender) { callBackSwitch(static_cast<ToggleItem*>(sender)); }, tag);
}

// With x0 = 450 and y0 = 410, the first box is centred at 380 and 110 high, so it spans 325 to 435
// and holds the rows at 407 and 353. The second, centred at 260, holds 287 and 233, and the third,
// centred at 170, holds the last row alone. Boxes and rows are placed separately, so moving a row
// means checking its box.
void SetLayer::initReightView() {
  constexpr float x0 = 20 + ContentSize.width / 2;
  constexpr float y0 = ContentSize.height - 120;
  const struct { float boxY, boxHeight; } boxes[] = {{y0 - 30, 110}, {y0 - 150, 110}, {y0 - 240, 50}};
  for (const auto& box : boxes) {
    NineSlice* frame = nineSlice("bg/bg_set_info.png");
    if (!frame) continue;
    place(frame).size(frame->size().width, box.boxHeight);
    add(content_, frame).anchor(anchors::Left).at(x0, box.boxY);
  }
  const struct {
    const char* text;
    float y;
    int tag;
  } rows[] = {{"音乐", y0 - 3, Music},
              {"音效", y0 - 57, Effect},
              {"世界喇叭", y0 - 123, HornShield},
              {"游戏聊天", y0 - 177, ChatShield},
              {"个性化推荐", y0 - 240, Personalized}};
  Menu* menu = add(content_, menuAtOrigin());
  for (const auto& row : rows) {
    add(content_, label(row.text, 26)).anchor(anchors::Left).at(x0 + 20, row.y);
    ToggleItem* toggle = add(menu, createMenuToggle(row.tag)).anchor(anchors::Right).at(SwitchRight, row.y);
    // Kept because setPersonalized also moves this switch after the dialog's answer, when no
    // sender is at hand.
    if (row.tag == Personalized) personalized_ = toggle;
  }
}

// The caption stands under its disc, clear of it.
Node* SetLayer::createDownItem(const QVSETINFOCONFIG& entry) {
  Node* item = group(DownItemSize);
  add(item, sprite(entry.picture)).anchor(anchors::Top).at(DownItemSize.width / 2, DownItemSize.height);
  add(item, label(entry.text, 26)).anchor(anchors::Bottom).at(DownItemSize.width / 2, 0);
  return item;
}

void SetLayer::initDownView() {
  add(content_, nineSlice("bg/bg_9_opacity_75.png", {837, 120})).anchor(anchors::Bottom).at(430, 10).opacity(76);
  const std::vector<QVSETINFOCONFIG> entries = shownEntries();
  Menu* menu = add(content_, menuAtOrigin());
  // Spreads the entries evenly about the middle, 430. Five entries give a step of 160 and x of
  // 110, 270, 430, 590 and 750; three give a step of 240 and x of 190, 430 and 670.
  const float step = (ContentSize.width + 100) / static_cast<float>(entries.size() + 1);
  for (size_t i = 0; i < entries.size(); ++i) {
    const QVSETINFOCONFIG& entry = entries[i];
    Node* pressed = createDownItem(entry);
    // The group draws nothing itself, so the colour must cascade to reach the disc and the
    // caption.
    place(pressed).cascading().color(palette::Pressed);
    // The tag is copied into the callback because entries is gone once this function returns.
    MenuItem* item = add(menu, menuItem(createDownItem(entry), pressed, [this, tag = entry.tag] { menuCall(tag); }))
                         .tag(entry.tag)
                         .at(step * static_cast<float>(i + 1) - 50, 70);
    // These references keep the items alive, and with them the children that cacheTip_ and
    // updateMark_ point to without owning.
    downItems_.emplace_back(item);
    if (entry.tag == ClearCache) {
      const std::string text = cacheTipText(CSysUtil::GetDirectorySizeInWritablePath(cacheFolders()));
      cacheTip_ = add(item, group()).visible(!text.empty());
      Sprite* tail = add(cacheTip_, sprite("bg/bg_set_tip2.png")).anchor(anchors::Bottom).at(55, DownItemSize.height);
      // With no text, "0.0M" still gives the hidden bubble a size.
      Label* size = label(text.empty() ? "0.0M" : text, 22);
      NineSlice* bubble =
          add(cacheTip_, nineSlice("bg/bg_set_tip1.png", Size{size->size().width + 20, size->size().height + 20}))
              .anchor(anchors::Bottom)
              .at(55, (tail ? tail->size().height : 0) + DownItemSize.height);
      if (bubble) add(bubble, size).centered();
    }
    if (entry.tag == CheckUpdate) {
      updateMark_ = add(item, sprite("bg/bg_tip_update.png")).at(83, DownItemSize.height).scale(0.42F).hidden();
      showUpdateLabel();
    }
  }
}

void SetLayer::showUpdateLabel() {
  if (updateMark_) updateMark_->setVisible(profile::isAutoUpdateEnabled() && AppUpdate::getInstance()->hasUpdate());
}

void SetLayer::setPersonalized(bool on) {
  if (personalized_) personalized_->setIndex(on ? onoff::On : onoff::Off);
  app->localStorageModel->setPersonalized(on);
}

// close() removes the window from its parent and may end its life, so it comes last in each branch
// that uses it, after the event is out. Upgrade only hides the window: SHOW_DIALOG_CLOSE shows it
// again, and SHOW_DIALOG_REMOVE closes it for good.
void SetLayer::menuCall(int tag) {
  playClick();
  switch (tag) {
    case Faq: return dispatchEvent("SHOW_FAQ_DIALOG");
    case Contact:
      PlatformFunction::reportClickEvent("大厅-设置-联系我们-点击");
      if (profile::isMoreContactWayEnabled()) return dispatchEvent("NTF_SHOW_CONTACT_US");
      return PlatformFunction::showFeedback();
    case ClearCache:
      for (const std::string& folder : cacheFolders()) CSysUtil::RemoveDirectoryInWritablePath(folder);
      for (const RefPtr<MenuItem>& item : downItems_) {
        // Nothing here enables the entry again, so clearing works once per window.
        if (item->tag() == ClearCache) item->setEnabled(false);
      }
      if (cacheTip_) cacheTip_->setVisible(false);
      return tip("清理成功");
    case CheckUpdate: return AppUpdate::getInstance()->doManualCheckUpdate();
    case Login: dispatchEvent("EVT_AUTO_LOGIN"); return close();
    case Upgrade: dispatchEvent("NTF_LOGIN_RELATED_DIALOG", 3); return setVisible(false);
    case SwitchAccount:
      app->localStorageModel->untickPolicy();
      dispatchEvent("NTF_SELECTLOGIN_PANEL");
      return close();
    case AccountSafety: dispatchEvent("NTF_SHOW_ACCOUNT_SAFE_DIALOG"); return close();
    default: return;
  }
}

// The toggle has already moved when this runs, so flipping the stored value keeps the two in step.
void SetLayer::callBackSwitch(ToggleItem* toggle) {
  playClick();
  LocalStorageModel& storage = *app->localStorageModel;
  switch (toggle->tag()) {
    case Music: return MusicUtil::set_is_background_music_on(!MusicUtil::is_background_music_on());
    case Effect: return MusicUtil::set_is_effect_music_on(!MusicUtil::is_effect_music_on());
    case HornShield: return storage.setHornShield(!storage.getHornShield());
    case ChatShield: return storage.setChatShield(!storage.getChatShield());
    case Personalized:
      if (!storage.getPersonalized()) return setPersonalized(true);
      // Turning off waits for the answer: the toggle, now at 1, goes back to 0, and only a
      // confirmed dialog moves it to 1 and stores false.
      toggle->setIndex(onoff::On);
      return askPersonalized();
    default: return;
  }
}

void SetLayer::menuClose() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-设置-关闭-点击");
  close();
}

// Records where the touch started and claims it by returning true, so that onTouchEnded follows.
bool SetLayer::onTouchBegan(const Touch& touch) {
  touchBeganInside_ = content_->contains(touch.location);
  return true;
}

void SetLayer::onTouchEnded(const Touch& touch) {
  // The window closes only if the touch both began and ended outside, so dragging out of it or
  // into it does nothing. exchange clears the mark for the next touch.
  const bool began = std::exchange(touchBeganInside_, false);
  if (began || content_->contains(touch.location)) return;
  playClick();
  close();
}

void SetLayer::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  runAction(act::fadeTo(0.3F, 147));
  // Has to come before the fade, or the content's children would not follow its opacity.
  EffectUtil::setEnableRecursiveCascading(content_, true);
  EffectUtil::doFadeInAndMoveAction(content_, 0.3F, 255, 20);
  addEventListener("SHOW_CHECKUPDATE_NEW", [this] {
    for (const RefPtr<MenuItem>& item : downItems_) {
      if (item->tag() == CheckUpdate) item->setEnabled(false);
    }
    if (updateMark_) updateMark_->setVisible(false);
    tip("当前已是最新版本");
  });
  addEventListener("SHOW_DIALOG_CLOSE", [this] { setVisible(true); });
  addEventListener("SHOW_DIALOG_REMOVE", [this] { close(); });
  addEventListener("NTF_UPDATE_PERSONALIZED", [this](Event* event) { setPersonalized(event->value().asBool()); });
}

void SetLayer::onExit() {
  // The listeners capture this, so they go before the window does.
  removeAllEventListeners();
  MusicUtil::SaveSettings();
  ModalLayer::onExit();
}
