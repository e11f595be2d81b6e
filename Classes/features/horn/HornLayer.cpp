/*
 * Takes a typed or ready-made horn from the player, checks it and hands it to the horn service,
 * and shows the horns appended to its history. Typed text goes from the edit box through onSend();
 * the shortcuts travel as "NTF_SEND_HORN_TEXT" and come back to onSendHornText(). Both paths count
 * the player's horns, turn to lackHorn() when there are too few, and then ask mayBroadcast(). The
 * views are built once in init(), while the event listeners live from onEnter() to onExit().
 * tipNode_, costNode_ and stateNode_ are holders that are emptied before each refill.
 */
#include "features/horn/HornLayer.h"

#include <algorithm>

#include "Net/Socket/Services/HornService.h"
#include "app/Application.h"
#include "config/MyHorn.h"
#include "config/Profile.h"
#include "features/horn/Horn.h"
#include "features/horn/HornConfigLayer.h"
#include "features/horn/HornMenu.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/HornModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Horn.h"
#include "records/SelectMenu.h"
#include "records/Shop.h"
#include "records/Unset.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/notices/StorePolicyNotice.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/richtext/RichTextScrollPanel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/SelectMenuPanel.h"
#include "ui/widgets/TipSprite.h"
#include "util/CharsetUtil.h"
#include "util/EffectUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr Size FrameSize{820, 520};
constexpr int OwnWords = 1;
constexpr int TemplateWords = 18;
constexpr int NotEnoughHorns = 1;
constexpr int LackPosition = 4;

// The template that the server fills for a ready-made horn.
enum PlayerHornType { NoTemplate = 0, RedBagTemplate = 2, RecordTemplate = 3 };

constexpr Size QuickItemSize{170, 60};
constexpr const char* QuickItemPicture = "bg/bg_9_15ae67.png";

// Only the plain space is removed; other blanks, such as the full-width one, stay.
std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A green button face with its caption, darker when pressed.
Node* getSpriteItem(const std::string& text, bool grey) {
  NineSlice* face = place(nineSlice(QuickItemPicture, QuickItemSize)).cascading();
  if (!face) return nullptr;
  add(face, label(text, 26)).centered();
  if (grey) face->setColor(palette::Pressed);
  return face;
}

// The drop-down list of the ready-made horns, one item a shortcut, stacked from the bottom.
QVSELECTMENUOBJ getSelectMenuObj() {
  QVSELECTMENUOBJ menu;
  menu.ids = config::getUseHornType();
  menu.texts = config::getUseHornDes();
  // Each item takes its height of 60 plus the gap of 6. Two items make a panel 166 high and a clip
  // area 196 high.
  const float panelHeight = 66 * static_cast<float>(menu.ids.size()) + 34;
  menu.panelSize = {190, panelHeight};
  menu.clipSize = {190, panelHeight + 30};
  menu.picture = QuickItemPicture;
  menu.colour = colors::White;
  menu.itemSize = QuickItemSize;
  menu.fontSize = 26;
  menu.gap = 6;
  menu.baseY = 20;
  return menu;
}

}  // namespace

HornLayer* HornLayer::getInstance() {
  static HornLayer* layer = [] {
    auto* made = &engine::immortal<HornLayer>();
    made->init();
    return made;
  }();
  return layer;
}

// This static is separate from the one in HornLayer, so the hall and the table each have their own
// edit box and history. init() is called after construction, so that the virtual initBg() and
// recordSize() it reaches are those of this class.
HornClassifiedLayer* HornClassifiedLayer::getInstance() {
  static HornClassifiedLayer* layer = [] {
    auto* made = &engine::immortal<HornClassifiedLayer>();
    made->init();
    return made;
  }();
  return layer;
}

// At the table it is a page of the chat window, which leaves the table in sight.
bool HornLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  // In a game the back key is left to the window that holds this page, the table's chat window.
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    if (key.key != engine::Key::Back || app->gameModel->isInGame()) return;
    key.stop();
    PlatformFunction::reportClickEvent("大厅-喇叭-安卓物理返回键-关闭-点击");
    removeFromParent();
  }});
  return true;
}

void HornLayer::initView() {
  content_ = add(this, group()).at(win::center()).scale(win::scaleFit * win::scaleExtra);
  frame_ = add(content_, group(FrameSize)).anchor(anchors::Center).at(0, 0);
  framing::panel(frame_);
  initBg();
  initEditBox();
  initDisableCustom();
  initRecordPanel();
  add(content_, Horn::create(true)).at(-315, -190);
  // Dims the dialog behind the card of a player whose name was tapped.
  playerShield_ = add(content_, nineSlice("bg/bg_horn_shield.png", {833, 536})).at(6, 8).hidden();
  if (playerShield_) {
    const Size picture = playerShield_->pictureSize();
    playerShield_->setInsets({picture.width / 2, picture.height / 2, 0, 0});
  }
  createQuickHornCtn();
  framing::crossOver(frame_, [this] { onClose(); })->parent()->setZ(2);
  tipNode_ = add(content_, group());
  costNode_ = add(content_, group());
  // The higher z keeps the shield cover above parts that are added to content_ later without a z
  // of their own.
  stateNode_ = add(content_, group()).z(1);
}

bool HornClassifiedLayer::init() {
  if (!HornLayer::init()) return false;
  // The base init() sets a clear fill, so the shade has to come after it.
  setFill(Shade);
  return true;
}

void HornClassifiedLayer::initBg() {
  framing::title(frame_, "游戏消息", 50);
  add(content_, nineSlice("bg/bg_gray_round.png", {790, 418})).at(0, -38);
}

void HornLayer::initEditBox() {
  // initDisableCustom() reads the same switch with the opposite sense, so either this row or its
  // bar is in sight. Both read it while the layer is built, and a later change does not reach a
  // layer already made.
  Node* row = add(content_, group()).at(0, -200).visible(profile::isCustomChatEnabled());
  add(row, nineSlice("login/bg_edit.png", {582, 70})).at(-94, 0);
  constexpr float ToggleX = 151;
  const Sprite* arrow = sprite("icon/icon_horn_up.png");
  const Size arrowSize = arrow ? arrow->size() : Size();
  const Size toggleSize{arrowSize.width + 20, arrowSize.height + 20};
  // The text runs from the frame's left part up to the shortcut toggle, and no further: a tap beside the arrow
  // opens the shortcuts, one on the text the keyboard.
  constexpr float TextLeft = -72 - 414 / 2.0f;
  // TextLeft is -279. An arrow 30 wide makes a toggle 50 wide whose left edge is at 126, so the
  // text gets 405; without an arrow picture the limit of 414 applies.
  const float textWidth = std::min(414.0f, ToggleX - toggleSize.width / 2 - TextLeft);
  // content_ is scaled by f, so the box is made f times as large and scaled back by 1/f, which
  // leaves it with a net scale of 1. With f at 1.5 the font size is 39 and the height 105. Size,
  // font and scale have to change together.
  const float f = win::scaleFit * win::scaleExtra;
  editBox_ = add(row, make<engine::EditBox>(Size{textWidth * f, 70 * f}))
                 .anchor(anchors::Center)
                 .scale(1 / f)
                 .at(TextLeft + textWidth / 2, 0);
  editBox_->setFontSize(26 * f);
  editBox_->setTextColor(colors::Black);
  editBox_->setPlaceholder("请输入全服广播信息…");
  editBox_->setMaxLength(MaxLength);
  editBox_->setDelegate(this);
  editBox_->setText(app->hornModel->getLastInput());
  sendButton_ = add(row, HornMenu::create([this] { onSend(); })).anchor(anchors::Center).at(296, 0);
  MenuItem* toggle = touchArea(toggleSize, [this] { onSelect(); });
  Menu* menu = add(row, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, toggle).anchor(anchors::Center).at(ToggleX, -2);
  upArrow_ = add(toggle, sprite("icon/icon_horn_up.png")).centered().hidden();
  downArrow_ = add(toggle, sprite("icon/icon_horn_down.png")).centered();
}

void HornLayer::initDisableCustom() {
  NineSlice* bar = add(content_, nineSlice("bg/bg_gray_round.png", {790, 90}))
                       .anchor(anchors::Bottom)
                       .at(0, -250)
                       .visible(!profile::isCustomChatEnabled());
  if (!bar) return;
  const float middle = bar->size().height / 2;
  Menu* menu = add(bar, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, LabelButton::createDisabledButton("guesscards/btn_help.png",
                                              [] {
                                                playClick();
                                                showStorePolicyNotice();
                                              }))
      .anchor(anchors::Right)
      .at(780, middle);
  struct Button {
    float right;
    Shortcut shortcut;
    const char* text;
  };
  // The first number is the button's right edge. At a width of 170 the buttons cover 550 to 720
  // and 360 to 530, which leaves 20 between them.
  const Button buttons[] = {{720, RedBagPassword, "分享红包口令"}, {530, ShowRecord, "炫耀个人战绩"}};
  for (const auto& [x, shortcut, text] : buttons) {
    add(menu, menuItem(getSpriteItem(text, false), getSpriteItem(text, true),
                       [value = shortcut] {
                         playClick();
                         // The event comes back through the listener set in onEnter(), so this bar
                         // and the drop-down list share the checks in onSendHornText().
                         EventWrapper::dispatchEvent("NTF_SEND_HORN_TEXT", static_cast<int>(value));
                       }))
        .anchor(anchors::Right)
        .at(x, middle);
  }
}

void HornLayer::createQuickHornCtn() {
  // The old panel is taken out first, so that a second call replaces it instead of stacking
  // another on top.
  if (quickHorns_) quickHorns_->removeFromParent();
  quickHorns_ = SelectMenuPanel::create();
  fillQuickHorns();
  add(content_, quickHorns_.get()).anchor(anchors::Bottom).at(116, -163);
}

void HornLayer::fillQuickHorns() {
  quickHorns_->updateSelectInfo(getSelectMenuObj(), "NTF_SEND_HORN_TEXT", "");
  quickHorns_->initTriangleView(180, {0.5F, 0}, {131, 0});
  quickHorns_->setBgOpacity(0.6666667F);
}

void HornLayer::onSelect() {
  playClick();
  if (quickHorns_->isOpen()) {
    quickHorns_->shrinkPanel();
  } else {
    // The list is filled again before each opening, so it follows the configuration of that
    // moment.
    fillQuickHorns();
    quickHorns_->magnifyPanel();
  }
  updateTriangleVisible();
}

void HornLayer::updateTriangleVisible() {
  const bool open = quickHorns_->isOpen();
  if (upArrow_) upArrow_->setVisible(open);
  if (downArrow_) downArrow_->setVisible(!open);
}

void HornLayer::initRecordPanel() {
  const Size size = recordSize();
  record_ = add(content_, RichTextScrollPanel::create(size, 50)).at(10, -150);
}

void HornLayer::appendHorn(const QVHORNINFO& horn) { record_->append(HornModel::getHornRichText(horn)); }

// The button is set together with the text, by the same rule as for typing: an empty preset
// disables it.
void HornLayer::setPresetText(const std::string& text) {
  editBox_->setText(text);
  sendButton_->setEnabled(!text.empty());
}

void HornLayer::editBoxEditingDidBegin(engine::EditBox* box) {
  box->setPlaceholderColor(palette::Pressed);
  box->setPlaceholder("请输入全服广播信息…");
}

void HornLayer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  sendButton_->setEnabled(!text.empty());
}

// Spaces are taken out only when editing ends, so "a b c" keeps its two blanks while it is being
// typed. The cleaned text goes to the box and also to the model, from which initEditBox() fills a
// new box.
void HornLayer::editBoxEditingDidEnd(engine::EditBox* box) {
  const std::string text = withoutSpaces(CharsetUtil::getBlockedUniversalUTF8Text(box->text(), MaxLength));
  box->setText(text);
  app->hornModel->setLastInput(text);
}

void HornLayer::onSend() {
  playClick();
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(Horn::PropId);
  // This price stands when there is no valid price config.
  int cost = 1;
  if (config.propid > 0 && config.isvalid) {
    // usednum + 1 asks for the price of the horn about to be sent: after ten horns today, that of
    // the eleventh.
    cost = PropsDataModel::getPropCost(config.costs, config.usednum + 1);
    // A new price is shown before it is paid: this press sends nothing.
    if (config.costchanges && !config.costs.empty()) {
      initHornConfigLayer();
      app->propsDataModel->updatePropCostTip(Horn::PropId, false);
      return;
    }
  }
  // The count is held against the price, not against one: at a price of 3, a player with two horns
  // gets the buy dialog.
  if (app->propsDataModel->getPropDataFromPropId(Horn::PropId).num < cost) return lackHorn();
  const std::string text = editBox_->text();
  // Spaces alone enable the button while they are typed and are removed when editing ends, so an
  // enabled button does not prove that there is text. The check also has to come before
  // mayBroadcast(), which clears the saved input.
  if (text.empty()) return toast("发送内容不能为空");
  if (!mayBroadcast()) return;
  // The box is emptied only after the last check has passed, so a refused text stays in it for
  // another try.
  editBox_->setText("");
  sendButton_->setEnabled(false);
  app->hornService->SendHorn(OwnWords, text, NoTemplate, "");
}

// A ready-made horn costs one horn whatever the price table says, and its words are the server's.
void HornLayer::onSendHornText(int shortcut) {
  playClick();
  // The arrows are brought in line before any of the returns below. For Unset nothing more is
  // done.
  updateTriangleVisible();
  if (shortcut == Unset) return;
  if (app->propsDataModel->getPropDataFromPropId(Horn::PropId).num < 1) return lackHorn();
  if (!mayBroadcast()) return;
  // A shortcut other than these two still goes out, as NoTemplate.
  const PlayerHornType kind = shortcut == RedBagPassword ? RedBagTemplate
                              : shortcut == ShowRecord   ? RecordTemplate
                                                         : NoTemplate;
  app->hornService->SendHorn(TemplateWords, "", kind, "");
}

// Each refusal shows its own toast, so the callers need only return. The saved input is cleared
// before the checks and therefore also when one of them refuses; the text in the edit box is not
// touched here.
bool HornLayer::mayBroadcast() {
  app->hornModel->clearLastInput();
  if (!app->hornModel->isBroadable()) {
    toast("发送失败，请稍候再试！");
    return false;
  }
  if (!app->hornModel->isHornEnabled()) {
    toast(str_format("喇叭使用过于频繁，%d秒后再发吧！", RateLimitSeconds));
    return false;
  }
  return true;
}

void HornLayer::onTip(const std::string& text) {
  // A banner still on show gives way to the new one, so two never overlap. One left alone lasts
  // 0.5 + 1 + 1 = 2.5 seconds and then removes itself.
  tipNode_->removeAllChildren();
  TipSprite* banner = add(tipNode_.get(), TipSprite::create(TipSprite::Gold, text));
  banner->setOpacity(0);
  banner->runAction(act::sequence(act::fadeIn(0.5F), act::delay(1), act::fadeOut(1), act::removeSelf()));
}

void HornLayer::initHornConfigLayer() {
  costNode_->removeAllChildren();
  add(costNode_.get(), HornConfigLayer::create()).anchor(0.85683763F, 0).at(-85, -173);
}

void HornLayer::lackHorn() {
  // The request is a local passed by address, so a listener that needs it after the dispatch has
  // to copy it.
  BuyRequest request;
  request.item = app->shopModel->getShopItemInfoByBuyPropId(Horn::PropId);
  request.position = LackPosition;
  request.costType = ShopModel::getDefaultBuyType(request.item);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

// This variant leaves the closing to whoever handles the event; HornClassifiedLayer overrides it
// and removes itself.
void HornLayer::onClose() {
  playClick();
  dispatchEvent("HORN_CLOSE");
}

void HornClassifiedLayer::onClose() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-喇叭-关闭-点击");
  removeFromParent();
}

// Runs at each entry, so a shield setting changed while the layer was away takes effect then. The
// old cover goes first, or each entry would lay another over it.
void HornLayer::onUpdateState() {
  stateNode_->removeAllChildren();
  const bool shielded = app->localStorageModel->getHornShield();
  editBox_->setEnabled(!shielded);
  if (!shielded) return;
  Node* cover = add(stateNode_.get(), make<ShieldLayer>(Size{790, 490})).anchor(anchors::Center);
  add(cover, nineSlice("bg/bg_9_opacity_75.png", {790, 490})).anchor(anchors::BottomLeft).opacity(165);
  add(cover, label("你已设置屏蔽世界喇叭/游戏聊天", 32)).anchor(anchors::Bottom).at(395, 255).color(palette::Figure);
  Label* ask = label("发言请先", 32);
  MenuItem* link = LabelButton::createLabelButton(
      "切换设置>>",
      [] {
        playClick();
        EventWrapper::dispatchEvent("EVT_MENUOPT_CLICK", 2);
        EventWrapper::dispatchEvent("NTF_SHOW_SET");
      },
      {0, 255, 0}, 32, false, false, 0, false);
  // Centres the question and the link as a pair on 395, with a gap of 10. With widths of 128 and
  // 168, d is 375: the question covers 242 to 370 and the link 380 to 548, and the middle of both
  // is 395.
  const float d = 395 - (link->size().width - ask->size().width) / 2;
  add(cover, ask).anchor(anchors::TopRight).at(d - 5, 235).color(palette::Figure);
  Menu* menu = add(cover, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, link).anchor(anchors::TopLeft).at(d + 5, 237);
}

// The server may refuse a horn that passed the local count, and its refusal opens the same buy
// dialog. Other results, and an event without a payload, are passed over here.
void HornLayer::onUseResult(Event* event) {
  const auto* answer = event->payload<ACKUseHorn>();
  if (answer && answer->result_id() == NotEnoughHorns) lackHorn();
}

void HornLayer::onResetSelectPanel() { updateTriangleVisible(); }

// The layer is not lost by this: getInstance() keeps it, and it can be shown again.
void HornLayer::onCreditLowDialog() { removeFromParent(); }

// The cost line of the send button shows the price of the next horn.
void HornLayer::onUpdataUseHornTimes() { sendButton_->updateView(); }

void HornLayer::onShowHornShield() { EffectUtil::doFadeInAndMoveAction(playerShield_, 0.3F, 255, 0); }

// Stopping the actions ends a fade-in still under way, which would otherwise go on working on the
// hidden shield.
void HornLayer::onHideHornShield() {
  if (!playerShield_) return;
  playerShield_->setVisible(false);
  playerShield_->stopAllActions();
}

void HornLayer::onEnter() {
  // The same layer can enter many times, so the listeners set here have to be removed in onExit().
  // Otherwise a second entry would add a second set, and one shortcut would send two horns.
  ModalLayer::onEnter();
  addEventListener("HORN_CLICKED", [this] { onHornClicked(); });
  addEventListener("NTF_USE_HORN_RESULT", &HornLayer::onUseResult);
  addEventListener("NTF_SHOW_PLAYER_SHIELD", [this] { onShowHornShield(); });
  addEventListener("NTF_HIDE_PLAYER_SHIELD", [this] { onHideHornShield(); });
  addEventListener("NTF_SEND_HORN_TEXT", [this](Event* event) { onSendHornText(event->asInt()); });
  addEventListener("NTF_SET_HORN_TOUCH", [this] { onResetSelectPanel(); });
  addEventListener("NTF_CREDIT_LOW", [this] { onCreditLowDialog(); });
  addEventListener("NTF_UPDATE_HORN_USE_TIMES", [this] { onUpdataUseHornTimes(); });
  onUpdateState();
}

// The page's toasts stand on it, over everything of it, and go when it closes.
void HornLayer::toast(const std::string& text, float y) { PromptText(this, y * win::scaleY, text, ToastSeconds); }

// The layer outlives its exit, so toasts, the player shield and running actions are cleared here,
// or they could still be there at the next entry.
void HornLayer::onExit() {
  PromptTextClear(this);
  onHideHornShield();
  stopAllActions();
  removeAllEventListeners();
  ModalLayer::onExit();
}
