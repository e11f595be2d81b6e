/*
 * Builds the table's chat panel and sends what the player picks or types. init() creates the
 * panels first, fills them with the phrase list, the record, the face grids and the tabs, and then
 * chooses the opening tabs. Faces, phrases and typed text all pass through sendChatMsg(), which
 * asks once whether chatting is allowed and hands over to the sender for that kind. Lines that
 * arrive while the panel is on stage reach the record through the listeners that onEnter() adds
 * and onExit() removes.
 */
#include "table/chat/ChatLayer.h"

#include "Engine/scene/Clipper.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Profile.h"
#include "config/QuickChat.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/ChatModel.h"
#include "models/user/MemberModel.h"
#include "records/Shop.h"
#include "records/Unset.h"
#include "table/chat/ChatFaces.h"
#include "table/chat/ChatRecPanel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/notices/StorePolicyNotice.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/scroll/SlideModule.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TipSprite.h"
#include "util/CharsetUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size BoxSize{820, 520};
constexpr Color TextColor{0, 116, 101};
constexpr Color TabColor{20, 188, 155};
// Applied twice: by the input box while typing and by the text filter when editing ends.
constexpr int InputLength = 30;
constexpr int SettingsEntry = 2;
constexpr int BuyAtTable = 4;
constexpr float ListHeight = 304;
constexpr Vec2 HornButtonAt{95, 70};

// The grids, row by row: a face and the frame that stands for it.
const std::vector<std::pair<int, int>> OrdinaryFaceGrid = {{3009, 10001}, {3010, 10002}, {3012, 10005}, {3013, 10001},
                                                           {3017, 10001}, {3018, 10002}, {3019, 10001}, {3002, 10001},
                                                           {3003, 10001}, {3001, 10004}, {3004, 10003}, {3015, 10003},
                                                           {3020, 10001}, {3005, 10002}, {3006, 10001}, {3011, 10001}};
const std::vector<std::pair<int, int>> MemberFaceGrid = {{4001, 10001}, {4002, 10001}, {4003, 10001}, {4004, 10001},
                                                         {4005, 10003}, {4006, 10003}, {4007, 10001}, {4008, 10001},
                                                         {4009, 10001}, {4010, 10003}, {4011, 10002}, {4012, 10005},
                                                         {4013, 10004}, {4014, 10003}, {4015, 10005}, {4016, 10005}};
constexpr float GridX[] = {50, 140, 230, 320};
constexpr float GridY[] = {324 - 40, 324 - 120, 324 - 200, 324 - 280};
// The phrases that open a game; after the first hand the others come first.
constexpr int OpeningPhrases = 17;

bool isMember() { return app->memberModel->getMyMemberValid(); }

std::string facePicture(int id, int frame) { return str_format("exps/%d/%d.png", id, frame); }

}  // namespace

ChatTableViewCell* ChatTableViewCell::create(int chatId) {
  auto* cell = make<ChatTableViewCell>();
  cell->chatId_ = chatId;
  cell->setSize({370, 60});
  add(cell, nineSlice("bg/bg_useful_chat.png", {350, 50})).centered();
  // The highlight callbacks find this background by its tag 0 and show or hide it.
  add(cell, nineSlice("bg/bg_chat_select.png", {350, 50})).centered().tag(0).hidden();
  add(cell, label(config::getChatText(chatId), 24)).anchor(anchors::Left).at(15, 30).textColor(TextColor);
  return cell;
}

ChatTableViewDataSource::ChatTableViewDataSource(bool handStarted) {
  std::vector<int> opening;
  std::vector<int> later;
  for (int id = 0; id < config::ChatTextCount; ++id) {
    if (config::isValidChatText(id)) (id < OpeningPhrases ? opening : later).push_back(id);
  }
  // handStarted puts the valid ids below 17 first; otherwise those from 17 up lead. The other run
  // follows in either case, so the list holds every valid phrase once.
  ids_ = handStarted ? opening : later;
  const std::vector<int>& rest = handStarted ? later : opening;
  ids_.insert(ids_.end(), rest.begin(), rest.end());
}

engine::TableViewCell* ChatTableViewDataSource::tableCellAtIndex(engine::TableView*, int index) {
  return ChatTableViewCell::create(ids_.at(index));
}

bool ChatLayer::init() {
  if (!initWithColor(colors::Clear)) return false;
  // Set before anything is laid out, because initInput() and initVipMenu() read it as well.
  m_fScale = win::scaleExtra;
  const float scale = win::scaleFit * m_fScale;
  // Over the offer of membership (z 0), which comes out from under it.
  box_ = add(this, nineSlice("bg/dg_bg.png", BoxSize)).anchor(anchors::Center).at(win::center()).scale(scale).z(1);
  if (!box_) return false;
  auto* close = LabelButton::createClickedGrayButton("button/btn_x.png", [this] {
    playClick();
    onClose();
  });
  // At z 3 the cross lies above the shield, whose holder has z 1, so it is not covered while chat
  // is shielded.
  add(this, menuAtOrigin({close})).z(3);
  // Sized and placed as the horn page's own, which lies behind it, so that the two make one cross; it stands clear of
  // the record's tab below it.
  const Vec2 corner = Vec2(BoxSize.width, BoxSize.height) / 2 - framing::CrossInset;
  // The corner is measured from the box's centre in the box's own units, so it is multiplied by
  // the box's scale before it is added to the screen's centre.
  place(close).at(win::center() + corner * scale).scale(scale);

  // The panels come first, since the list, the record, the grids and the tabs are all added to
  // them.
  initPanels();
  // Only initInput() creates the input box and the send button, which is why later code tests
  // input_ before using it.
  if (profile::isCustomChatEnabled()) {
    initInput();
  } else {
    initDisabledInput();
  }
  // The horn that turns the window to the horn page.
  add(box_, screens::createHornButton(true)).at(HornButtonAt);
  // Centred and scaled like the box, so that onUpdateState() can lay out the shield in the panel's
  // units.
  shieldHolder_ = add(this, make<Sprite>()).scale(scale).at(win::center()).z(1);

  phraseList_ =
      add(chatPanel_, make<engine::TableView>(&phrases_, Size(m_fPanelWidth, ListHeight))).anchor(0, 0).at(0, 12).z(4);
  phraseList_->setDelegate(this);
  phraseList_->reloadData();
  phraseList_->scrollToStart();
  auto* slide = SlideModule::create("", "icon/icon_slide.png", ListHeight, phraseList_);
  phraseSlide_ = add(chatPanel_, slide).at(m_fPanelWidth - 3, 10 + ListHeight / 2).z(4);
  slide->setSlideView(-phraseList_->minOffset().y, 60, ListHeight / 2, 150);

  record_ = add(chatPanel_, ChatRecPanel::create()).at(185, 0).z(4).hidden();
  record_->setPanelTextFontSize(24);
  record_->setPanelTextLineWidth(330);
  // Lines spoken before this panel was made are put into the record here. One with a phrase id
  // shows that phrase's text, one with Unset its own.
  for (const CHATITEM& line : app->chatModel->getChatInfo()) {
    record_->displayChatInfo(line.phraseid == Unset ? line.text : config::getChatText(line.phraseid), line.userid,
                             line.phraseid);
  }

  initFaces(OrdinaryFaceGrid, false);
  initFaces(MemberFaceGrid, true);
  // The calls to selectExp() and onTouchTab() below walk through tabs_ and switch the grids, the
  // list and the record, so all of these must exist by then.
  initTabs();
  initVipMenu();
  // With no tab remembered, a member starts on the member faces and anyone else on the ordinary
  // ones.
  const int lastTab = app->chatModel->getCurExpType();
  if (lastTab != Unset) {
    selectExp(lastTab);
  } else {
    selectExp(isMember() ? MemberFaces : Faces);
  }
  // The other panel opens on the phrases each time; onTouchTab() does not store its choice as
  // selectExp() does.
  onTouchTab(Phrases);
  tipLayer_ = add(this, make<Layer>()).z(10);
  return true;
}

void ChatLayer::initPanels() {
  const Size panel{m_fPanelWidth, m_fPanelHeight};
  facesPanel_ = add(box_, nineSlice("bg/bg_exps.png", panel)).at(215, BoxSize.height - 240);
  chatPanel_ = add(box_, nineSlice("bg/bg_chat.png", panel)).at(BoxSize.width - 215, BoxSize.height - 240);
}

void ChatLayer::initInput() {
  const float scale = win::scaleFit * m_fScale;
  add(box_, nineSlice("login/bg_edit.png", {582, 70})).at(316, 60);
  // Made larger by the panel's scale and shrunk again by its inverse, so the box fills 440 by 70
  // of the panel's units while its text is set at the size seen on screen. At a scale of 2 it
  // measures 880 by 140 with a font of 52.
  input_ = add(box_, make<engine::EditBox>(Size(440, 70) * scale)).scale(1 / scale).at(350, 60);
  input_->setFontSize(26 * scale);
  input_->setTextColor(colors::Black);
  input_->setPlaceholder(m_strPlaceHolder);
  input_->setMaxLength(InputLength);
  input_->setDelegate(this);
  input_->setText(app->chatModel->getMyLastChat());
  sendButton_ = LabelButton::createDisabledButton(LabelButtonStyle::Green, "发送", 168, [this] { onSend(); });
  add(box_, menuAtOrigin({sendButton_}));
  place(sendButton_).at(BoxSize.width - 115, 60);
  // Nothing has been edited yet, so the button takes its first state from the restored text.
  sendButton_->setEnabled(!input_->text().empty());
}

void ChatLayer::initDisabledInput() {
  NineSlice* bar = add(box_, nineSlice("bg/bg_gray_round.png", {790, 90})).anchor(anchors::Bottom).at(410, 10);
  if (!bar) return;
  const float middle = bar->size().height / 2;
  add(bar, label("点击喇叭按钮可切换至世界聊天窗口", 28)).at(400, middle).textColor(palette::Mint);
  auto* help = LabelButton::createClickedGrayButton("guesscards/btn_help.png", [] {
    playClick();
    showStorePolicyNotice();
  });
  add(bar, menuAtOrigin({help}));
  place(help).anchor(anchors::Right).at(790 - 10, middle);
}

// Uses the same grid and facePicture() as initFaces(), so the paths are the ones the ordinary grid
// loads.
std::vector<std::string> ChatLayer::openingFacePictures() {
  std::vector<std::string> pictures;
  for (const auto& [id, frame] : OrdinaryFaceGrid) pictures.push_back(facePicture(id, frame));
  return pictures;
}

void ChatLayer::initFaces(const std::vector<std::pair<int, int>>& faces, bool member) {
  Node* grid = add(facesPanel_, group({m_fPanelWidth, m_fPanelHeight})).visible(!member).get();
  (member ? memberFacesGrid_ : facesGrid_) = grid;
  Menu* menu = add(grid, menuAtOrigin());
  for (size_t i = 0; i < faces.size(); ++i) {
    const auto [id, frame] = faces[i];
    const std::string icon = facePicture(id, frame);
    auto* item = menuItem(sprite(icon), place(sprite(icon)).color(palette::Pressed), [this, id, member] {
      if (member) {
        onTouchVipExp(id);
      } else {
        onTouchExp(id);
      }
    });
    // Entry 5 goes to column 1 of row 1, at 140 and 204. The position tables have four columns and
    // four rows, so a grid may hold at most 16 faces.
    add(menu, item).tag(id).scale(0.4f).at(GridX[i % 4], GridY[i / 4]);
  }
  // Three lines each way part the four columns and the four rows, each midway between neighbours:
  // the first upright one stands at 95, between 50 and 140, the first level one at 244, between
  // 284 and 204.
  for (int k = 0; k < 3; ++k) {
    add(grid, nineSlice("bg/bg_exps_line_y.png", {4, 310})).at(GridX[k] + 45, 165);
    add(grid, nineSlice("bg/bg_exps_line_x.png", {350, 4})).at(185, GridY[k] - 40);
  }
}

MenuItem* ChatLayer::makeTab(const std::string& text, int tag, MenuCallback callback) {
  // Builds a new sprite with its own caption at each call, as the three states of the item each
  // need one.
  auto look = [&](const char* picture, bool pressed, Color textColor) {
    Sprite* tab = sprite(picture);
    if (!tab) return tab;
    if (pressed) tab->setColor(palette::Pressed);
    add(tab, label(text, 26)).centered(0, -2).textColor(textColor);
    return tab;
  };
  // The chosen tab is the disabled one: the bright picture with white text.
  auto* tab = menuItem(look("button/btn_chat_bg.png", false, TabColor), look("button/btn_chat_bg.png", true, TabColor),
                       look("button/btn_chat_fg.png", false, colors::White), std::move(callback));
  tab->setTag(tag);
  // Tabs of both panels share this list; selectExp() and onTouchTab() pick out their own pair by
  // tag.
  tabs_.emplace_back(tab);
  return tab;
}

void ChatLayer::onTouchExp(int id) {
  playClick();
  PlatformFunction::reportClickEvent("对局-聊天框-表情-点击");
  sendChatMsg("", id, kMsgTypeExp);
}

void ChatLayer::onTouchVipExp(int id) {
  playClick();
  PlatformFunction::reportClickEvent("对局-聊天框-会员表情-点击");
  sendChatMsg("", id, kMsgTypeVipExp);
}

void ChatLayer::onMenuExp(int tag) {
  playClick();
  selectExp(tag);
}

void ChatLayer::initTabs() {
  struct TabRow {
    Node* panel;
    const char* text;
    int tag;
    bool right;
    float y;
  };
  const TabRow rows[] = {{facesPanel_, "表情", Faces, false, m_fPanelHeight - 1},
                         {facesPanel_, "会员表情", MemberFaces, true, m_fPanelHeight - 1},
                         {chatPanel_, "常用语", Phrases, false, m_fPanelHeight - 1.5f},
                         {chatPanel_, "聊天记录", Record, true, m_fPanelHeight - 1.5f}};
  for (const TabRow& row : rows) {
    // The callback needs a copy of the tag, since rows is gone by the time a tab is touched.
    const int tag = row.tag;
    MenuItem* tab = makeTab(row.text, tag, [this, tag] {
      // onMenuExp() plays the click itself, while onTouchTab() is silent because init() calls it
      // too, so the click is played here for that branch.
      if (tag == Faces || tag == MemberFaces) {
        onMenuExp(tag);
      } else {
        playClick();
        onTouchTab(tag);
      }
    });
    add(row.panel, menuAtOrigin({tab})).z(5);
    // The tab is anchored at the middle of its bottom edge, so half its width in from the panel's
    // side sets it flush with that side.
    const float half = tab->size().width / 2;
    place(tab).anchor(anchors::Bottom).at(row.right ? m_fPanelWidth - half : half, row.y);
    if (tag == MemberFaces) {
      // Astride the tab's top-right corner, clear of its caption, which reaches the corner's 10 in from each edge.
      add(tab, sprite("bg/bg_new.png")).anchor(anchors::TopRight).scale(0.6f).atFraction(anchors::TopRight, 4, 9);
    }
  }
}

void ChatLayer::initVipMenu() {
  // Shares the panel's box and units, and lies under it: the offer of membership is a ribbon that comes out from behind
  // the frame's right edge, beside the member faces' own tab rather than on the panel as a second one.
  vipFrame_ =
      add(this, group(BoxSize)).anchor(anchors::Center).at(win::center()).scale(win::scaleFit * m_fScale);
  vipButton_ = LabelButton::createClickedGrayButton("button/btn_vip.png", [this] { onMenuBeVip(); });
  add(vipFrame_, menuAtOrigin({vipButton_}));
  place(vipButton_).at(830, 340);
  engine::Clipper* clipper =
      add(vipFrame_, make<engine::Clipper>(place(sprite("button/btn_clip_vip.png")).at(830, 340).get())).z(1);
  // Sets how opaque the clip picture must be for the light to show through, which keeps the gleam
  // within that picture's shape.
  clipper->setAlphaThreshold(0.05f);
  // The light slides down across the button in 1.5 seconds, waits as long and then jumps back to
  // its start, so a round takes 3 seconds.
  if (Sprite* light = add(clipper, sprite("button/btn_vip_light.png")).at(800, 450)) {
    light->runAction(act::forever(act::sequence(act::moveTo(1.5f, {875, 210}), act::delay(1.5f), act::call([light] {
                                                  light->setPosition({800, 450});
                                                }))));
  }
  setVipMenuVisible(true);
}

// Membership is tested here at each call, so callers may ask for the offer without checking it
// themselves. The frame may not exist yet, in which case nothing happens.
void ChatLayer::setVipMenuVisible(bool show) {
  if (vipFrame_) vipFrame_->setVisible(show && !isMember());
}

void ChatLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("RLT_CUTOM_CHAT", &ChatLayer::onMyCustomChat);
  addEventListener("SHOW_CUSTOM_CHAT", [this](Event* event) {
    if (const auto* chat = event->payload<CHATITEM>())
      record_->displayChatInfo(chat->text, chat->userid, chat->phraseid);
  });
  addEventListener("SHOW_PRESET_CHAT", [this](Event* event) {
    // The user id arrives as an int, so speaker() looks for the full id that belongs to it. An id
    // that is no valid phrase adds nothing to the record.
    const int id = event->value()["msgid"].asInt();
    const uint64_t user = chatface::speaker(event->value()["userid"]);
    if (config::isValidChatText(id)) record_->displayChatInfo(config::getChatText(id), user, id);
  });
  addEventListener("EVT_COPY_CHAT_TEXT", [this](Event* event) {
    const std::string text = event->value().asString();
    if (text.empty() || !input_) return;
    input_->setText(text);
    // Text set from code goes through the same steps as typed text: it is filtered, the send
    // button follows it and the model remembers it.
    editBoxEditingDidEnd(input_);
  });
  addEventListener("EVT_COPY_CHAT_MSGID", [this](Event* event) {
    // A phrase that comes by this event counts as picked, like one touched in the list.
    m_bPresetPicked = true;
    sendChatMsg("", event->asInt(), kMsgTypePreset);
  });
  // Done on entering, so the shield follows the setting as it stands then.
  onUpdateState();
}

void ChatLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

// Starts from a clear state on each call: the old shield is removed and the input enabled, and
// that is the result if the chat shield is off. Otherwise the input is disabled and a new shield
// is laid over the panel.
void ChatLayer::onUpdateState() {
  shieldHolder_->removeAllChildren();
  if (input_) input_->setEnabled(true);
  if (!app->localStorageModel->getChatShield()) return;
  if (input_) input_->setEnabled(false);
  ShieldLayer* shield = add(shieldHolder_, ShieldLayer::create(790, 490)).anchor(anchors::Center).at(0, 0);
  // Keeps touches from reaching the grids, lists and buttons under the shield.
  shield->setSwallowsTouches(true);
  add(shield, nineSlice("bg/bg_9_opacity_75.png", {790, 490})).centered().opacity(229);
  add(shield, label("你已设置屏蔽世界喇叭/游戏聊天", 32))
      .anchor(anchors::Bottom)
      .at(395, 255)
      .textColor(palette::Figure);
  Label* text = add(shield, label("发言请先", 32)).anchor(anchors::TopRight).textColor(palette::Figure);
  auto* settings = LabelButton::createLabelButton(
      "切换设置>>",
      [] {
        playClick();
        EventWrapper::dispatchEvent("EVT_MENUOPT_CLICK", Value(SettingsEntry));
      },
      colors::Green, 32, false, false, 0, false);
  add(shield, menuAtOrigin({settings}));
  // Centres the text and the button as one line about 395, the shield's middle, with a gap of 10.
  // For a text 100 wide and a button 140 wide c is 375: the text spans 270 to 370 and the button
  // 380 to 520.
  const float c = 395 - (settings->size().width - text->size().width) / 2;
  place(settings).anchor(anchors::TopLeft).at(c + 5, 237);
  place(text).at(c - 5, 235);
}

bool ChatLayer::onTouchBegan(const Touch& touch) {
  m_bTouchOutside = !box_->worldBounds().contains(touch.location);
  // Touches outside the box are claimed too, so that onTouchEnded() hears of them and they go no
  // further as taps for it to judge by m_bTouchOutside.
  return true;
}

void ChatLayer::onTouchEnded(const Touch&) {
  // A touch that began inside the box closes the window once a phrase has been picked and its
  // sending was not refused. Clearing m_bMayClose before onClose() gives one close for each send.
  if (!m_bTouchOutside && m_bPresetPicked && m_bMayClose) {
    m_bMayClose = false;
    onClose();
  }
}

void ChatLayer::selectExp(int tag) {
  const bool member = tag == MemberFaces;
  facesGrid_->setVisible(!member);
  memberFacesGrid_->setVisible(member);
  for (const auto& tab : tabs_) {
    // Disabling the chosen tab gives it the chosen look and also stops a second touch on it.
    if (tab->tag() == Faces || tab->tag() == MemberFaces) tab->setEnabled(tab->tag() != tag);
  }
  // The model outlives this panel, so the next one opens on the same tab.
  app->chatModel->setCurExpType(tag);
}

void ChatLayer::onTouchTab(int tag) {
  const bool phrases = tag == Phrases;
  phraseList_->setVisible(phrases);
  phraseSlide_->setVisible(phrases);
  if (phrases) phraseList_->scrollToStart();
  record_->setVisible(!phrases);
  for (const auto& tab : tabs_) {
    if (tab->tag() == Phrases || tab->tag() == Record) tab->setEnabled(tab->tag() != tag);
  }
}

void ChatLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  playClick();
  PlatformFunction::reportClickEvent("对局-聊天框-常用语-点击");
  // sendChatMsg() does not close the window for a phrase; this flag lets onTouchEnded() do it.
  m_bPresetPicked = true;
  if (auto* line = dynamic_cast<ChatTableViewCell*>(cell)) sendChatMsg("", line->getChatId(), kMsgTypePreset);
}

void ChatLayer::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (Node* highlight = cell->childByTag(0)) highlight->setVisible(true);
}

void ChatLayer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (Node* highlight = cell->childByTag(0)) highlight->setVisible(false);
}

void ChatLayer::editBoxEditingDidBegin(engine::EditBox* box) {
  if (box != input_) return;
  PlatformFunction::reportClickEvent("对局-聊天框-输入聊天信息-点击");
  box->setPlaceholderColor(palette::Pressed);
  box->setPlaceholder(m_strPlaceHolder);
}

void ChatLayer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  // While typing, the raw text decides; editBoxEditingDidEnd() decides again on the filtered text,
  // which can be empty when the raw one is not.
  if (sendButton_) sendButton_->setEnabled(!text.empty());
}

void ChatLayer::editBoxEditingDidEnd(engine::EditBox* box) {
  if (box != input_) return;
  // The filtered text goes back into the box as well as into the model, so onSend(), which reads
  // the box, sends what the player sees.
  const std::string text = CharsetUtil::getBlockedUniversalUTF8Text(box->text(), InputLength);
  box->setText(text);
  sendButton_->setEnabled(!text.empty());
  app->chatModel->setMyLastChat(text);
}

void ChatLayer::onSend() {
  playClick();
  if (input_) sendChatMsg(input_->text(), Unset, kMsgTypeCustom);
}

void ChatLayer::sendChatMsg(const std::string& text, int id, MsgType type) {
  // Assumed for every kind and withdrawn below for a refused phrase, so that the window stays open
  // for another try.
  m_bMayClose = true;
  // Only member faces ask under a kind of their own; everything else asks with Unset.
  const bool allowed = app->chatModel->isChatEnabled(type == kMsgTypeVipExp ? ChatModel::MemberPhrase : Unset);
  if (!allowed) {
    if (type == kMsgTypePreset) m_bMayClose = false;
    toast("聊天过于频繁请10秒后再试（成为会员聊天无限制）", 345);
    return;
  }
  switch (type) {
    // Phrases and ordinary faces share a sender, as both travel as a bare id.
    case kMsgTypePreset:
    case kMsgTypeExp: sendNormalPreset(id); break;
    case kMsgTypeVipExp: sendVipPreset(id); break;
    case kMsgTypeCustom: sendCustomText(text); break;
  }
  // Faces and typed text close the window at once. A phrase leaves that to the end of the touch,
  // and a member face picked by a non-member keeps the window open, so that the tip can be read.
  if (type == kMsgTypeExp || type == kMsgTypeCustom || (type == kMsgTypeVipExp && isMember())) onClose();
}

void ChatLayer::sendNormalPreset(int id) {
  if (id == Unset) return;
  app->chatModel->updateChatTime();
  app->tableService->SendChatMsg(id);
}

void ChatLayer::sendVipPreset(int id) {
  if (!isMember()) {
    onShowToBeVipTip();
    return;
  }
  // Unlike the other two senders, this one does not update the chat time.
  if (id != Unset) app->tableService->SendChatVipMsg(id);
}

void ChatLayer::sendCustomText(const std::string& text) {
  if (text.empty()) return;
  app->chatModel->updateChatTime();
  app->tableService->SendCustomChat(text);
}

void ChatLayer::onShowToBeVipTip() {
  // Clearing the layer first keeps repeated touches from piling tips on one another.
  tipLayer_->removeAllChildren();
  TipSprite* tip = add(tipLayer_, TipSprite::create(TipSprite::Black, "成为会员，可免费使用"))
                       .at(win::center())
                       .scale(win::scaleFit)
                       .cascading()
                       .opacity(0);
  tip->setLabelSize(36);
  // Fades in for 0.5 seconds, stays for 1 and fades out for 0.5, so a tip that is not replaced
  // removes itself after 2 seconds.
  tip->runAction(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f), act::removeSelf()));
}

void ChatLayer::onMyCustomChat(Event* event) {
  // Any result but 0 leaves the text and the panel as they are, so the player can send the text
  // again.
  if (event->value()["resultid"].asInt() != 0 || !input_) return;
  input_->setText("");
  input_->setPlaceholder(m_strPlaceHolder);
  removeFromParent();
}

void ChatLayer::onMenuBeVip() {
  playClick();
  BuyRequest request;
  request.item = app->shopModel->getShopVipMonthInfo();
  request.position = BuyAtTable;
  request.costType = ShopModel::getDefaultBuyType(request.item);
  // The dialog is asked for before onClose(), which can lead to the removal of this panel.
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
  onClose();
}

// Only announces the wish to close; the window around this panel listens for the event and removes
// itself, and the panel with it.
void ChatLayer::onClose() { dispatchEvent("CHAT_CLOSE"); }
