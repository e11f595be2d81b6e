/*
 * Builds the invitation panel, its rows of invited friends, the code dialog that opens over it,
 * and a separate share card. The views read their state and figures from the models, mostly while
 * they are built. Taps that need an answer go out as events, and the finish events that come back
 * change the panel's buttons or close the code dialog. Listeners are added in onEnter and removed
 * in onExit, so a view answers events just while it is on stage.
 */
#include "features/welfare/invite/InviteLayer.h"

#include <cmath>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "models/rewards/InviteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size CardSize{900, 580};
constexpr Size ShareCardSize{880, 567};
constexpr float FaceWidth = 210;
constexpr Color Pressed{166, 166, 166};
constexpr int InviteShareKind = 11;
constexpr int NotInvited = 0;
constexpr int HasInvitees = 1;
constexpr int Loyal = 4;
constexpr Size InviteDigits{21, 34};

// The invitation card keeps room above it in the window for its cross.
float cardScale() { return framing::fitScale(CardSize, win::scaleFit * win::scaleExtra); }

void click() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }
void report(const char* path) { PlatformFunction::reportClickEvent(path); }

// Statuses 2 and 3 take the entry button away. Any other status keeps it, Loyal included, because
// a loyal player claims his reward through the same dialog.
bool mayEnterCode() {
  const int status = app->inviteModel->getVerifyStatus();
  return status != 2 && status != 3;
}

// The cast makes the argument match %llu whatever integer type the id has.
std::string myNumber() { return str_format("%llu", static_cast<unsigned long long>(app->userModel->getMyUserId())); }

}  // namespace

QVSHARECONF inviteShare() {
  return {.shareid = InviteShareKind, .action = "inviteshare", .finishevent = "NTF_GET_SHAREREWARD_MONEY"};
}

std::pair<std::string, std::string> InviteLayer::redPacketLook(int count) {
  if (count > 0) return {"txt/txt_can_receive_redbag.png", std::to_string(count)};
  // The empty count is the signal for createFace to leave the digits out.
  return {"txt/txt_received_redbag.png", ""};
}

MenuItem* InviteLayer::createButton(const std::string& background, const std::string& text, int type,
                                    const std::string& number, MenuCallback callback) {
  // The two looks are separate node trees built from the same arguments, so they line up exactly
  // and differ just in the tint.
  return menuItem(createFace(background, text, type, number, false), createFace(background, text, type, number, true),
                  std::move(callback));
}

Node* InviteLayer::createFace(const std::string& background, const std::string& text, int type,
                              const std::string& number, bool pressed) {
  {
    // The probe is measured and never added to the tree. If the picture is missing, the face is
    // still laid out, with a height of 80.
    Sprite* probe = sprite(background);
    const float height = probe ? probe->height() : 80;
    Node* node = group({250, height});
    // Just a 3 by 3 patch in the middle of the picture stretches, so its edges keep their shape.
    // For a picture 100 wide and 80 high the patch starts at (48.5, 38.5).
    add(node, nineSlice(background, {250, height}, {probe ? probe->width() / 2 - 1.5F : 0, height / 2 - 1.5F, 3, 3}))
        .at(125, height / 2);
    Node* content = add(node, group()).get();
    Sprite* caption = add(content, sprite(text)).anchor(anchors::Left).at(0, 0).get();
    // Running width of the content, which is also where the digits start. A caption 120 wide with
    // digits 42 wide makes 162, and centring that on x 125 starts the caption at 44.
    float width = caption ? caption->width() : 0;
    if (type == RedPackets && !number.empty()) {
      AtlasLabel* digits = add(content, atlasLabel(number, "txt/txt_invite_num_0_9.png", InviteDigits, '0'))
                               .anchor(anchors::Left)
                               .at(width, 0)
                               .get();
      if (digits) width += digits->width();
    }
    // With a height of 0, children at y 0 that are anchored at their left middle are centred on
    // one line, however much their own heights differ.
    content->setSize({width, 0});
    content->setAnchor(anchors::Center);
    // The share caption sits 2 units lower than the others. On a face 80 high it stands at y 43,
    // the red-packet caption at 45.
    content->setPosition(125, height / 2 + 5 - (type == Share ? 2 : 0));
    for (Node* child : content->children()) child->setPosition(child->position().x, 0);
    if (type == RedPackets) add(node, sprite("icon/icon_redbag.png")).at(5, height / 2);
    // The pressed tint is set on the outer node alone; cascading carries it down to the
    // background, caption, digits and icon.
    EffectUtil::setEnableRecursiveCascading(node, true);
    if (pressed) node->setColor(Pressed);
    return node;
  }
}

// The invite status picks the upper part of the card: the picture for NotInvited, the friend list
// for HasInvitees. With any other status that part stays without a title, and just the player's
// code and the row of buttons are built.
bool InviteLayer::init() {
  if (!ModalLayer::init()) return false;
  card_ = add(this, group(CardSize)).anchor(anchors::Center).scale(cardScale()).centered().get();
  framing::panel(card_.get());
  // This empty holder keeps the code dialog above the card. Whether it has children also tells
  // onTouchEnded if that dialog is open.
  inputHolder_ = add(this, group()).z(2).get();
  const int status = app->inviteModel->getInviteStatus();
  if (status == NotInvited) {
    // The picture stands where the title's line would.
    framing::title(card_.get(), "邀好友一起领红包", CardSize.height - 530, false);
    add(card_.get(), sprite("icon/icon_redbag_share.jpg")).anchor(anchors::Bottom).at(450, 117);
  } else if (status == HasInvitees) {
    initInviteView();
  }
  add(card_.get(), label("我的红包口令：", 26)).anchor(anchors::Left).at(20, 83);
  add(card_.get(), label(myNumber(), 36))
      .color(palette::Figure)
      .outline(palette::Figure, 1)
      .anchor(anchors::Left)
      .at(20, 45);

  Menu* menu = add(card_.get(), menuAtOrigin()).z(1);
  const auto [caption, count] = redPacketLook(app->inviteModel->getRedPackets());
  redPacketButton_ = add(menu, createButton("button/btn_bg_orange.png", caption, RedPackets, count,
                                            [this] { onButtonClick(RedPackets); }))
                         .at(631, 60)
                         .get();
  // The buttons have fixed places, so without sharing the gap at x 341 stays and the other two do
  // not move.
  if (profile::isShareEnabled()) {
    add(menu, createButton("button/btn_bg_green.png", "txt/txt_share_redbag.png", Share, "",
                           [this] { onButtonClick(Share); }))
        .at(341, 60);
  }
  // The pressed look is a second sprite of the same picture, tinted, so the normal one keeps its
  // own colour.
  Sprite* pressedInput = sprite("button/btn_input_code.png");
  if (pressedInput) pressedInput->setColor(Pressed);
  inputButton_ =
      add(menu, menuItem(sprite("button/btn_input_code.png"), pressedInput, [this] { onButtonClick(InputCode); }))
          .at(830, 63)
          .get();
  inputButton_->setVisible(mayEnterCode());
  inputButton_->setEnabled(mayEnterCode());
  framing::cross(card_.get(), [this] { onButtonClick(Close); })->setZ(1);
  listenToBackKey([this] { onButtonClick(Close); });
  return true;
}

void InviteLayer::initInviteView() {
  // The card's position is in its parent's units, so the shift of 15 card units has to be scaled
  // like the card itself.
  card_->setPosition(card_->position() - Vec2{0, 15 * cardScale()});
  framing::title(card_.get(), "我邀请的好友", CardSize.height - 545, false);
  Node* area = add(card_.get(), group({860, 404})).anchor(anchors::Bottom).at(450, 115).get();
  add(area, nineSlice("bg/bg_invite_info.png", {860, 404})).anchor(anchors::BottomLeft).at(0, 0);
  const struct {
    const char* text;
    float x;
  } heads[] = {{"沐禾号", 130}, {"昵称", 390}, {"游戏胜局", 702}};
  for (const auto& head : heads) add(area, label(head.text, 30)).color(palette::Figure).at(head.x, 367);
  add(area, label("领取红包成功条件：1.好友正确填写你的红包口令 2.好友游戏累计胜5局", 24)).at(430, 26);
  const std::vector<QVINVITEITEM> friends = app->inviteModel->getInviteList();
  if (friends.empty()) {
    add(area, label("输入您口令的朋友都已达成条件，继续分享口令吧！", 26)).color(palette::Mint).at(430, 202);
    // With no friend left to list, the message takes the place of the scroll view, though the
    // heads and the condition line remain.
    return;
  }
  const Size view{860, 277};
  // The content is never lower than the view, so a short list still hangs from the top. Two
  // friends need 120 but get 277, which puts the first row at y 217; ten friends give 600 and the
  // list scrolls. The 60 here must stay equal to InviteItem's height.
  const float height = std::max(60.0F * static_cast<float>(friends.size()), view.height);
  Node* inner = group({860, height});
  float y = height;
  for (const QVINVITEITEM& item : friends) {
    // Rows are anchored at their bottom left, so y drops by one row before each is placed, and the
    // first friend ends up on top.
    y -= InviteItem::ItemSize.height;
    add(inner, InviteItem::create(item)).anchor(anchors::BottomLeft).at(0, y);
  }
  auto* scroll = add(area, make<engine::ScrollView>(view, engine::ScrollView::Direction::Vertical, inner))
                     .anchor(anchors::BottomLeft)
                     .at(0, 59)
                     .get();
  scroll->setContentSize({860, height});
  scroll->setBounces(true);
  // Positions count upwards from the bottom, so the lowest offset is the one that opens the list
  // at the first friend.
  scroll->setOffset(scroll->minOffset());
}

// Every button and the back key come through here, which gives each the click sound. Closing is
// reported in close() instead, so that a tap beside the card is reported as well.
void InviteLayer::onButtonClick(int type) {
  click();
  switch (type) {
    case Close: return close();
    case Share: {
      report("大厅-红包-分享红包口令-点击");
      const QVSHARECONF share = inviteShare();
      return dispatchEvent("EVT_SHARE_INFO", &share);
    }
    case RedPackets:
      report("大厅-红包-已领取红包-点击");
      // The count is asked of the model at the tap, not taken from the button's caption. With
      // nothing to collect, the panel asks for the cumulated view and leaves; otherwise it
      // requests the reward and stays, until the finish event changes the button's look.
      if (app->inviteModel->getRedPackets() <= 0) {
        dispatchEvent("EVT_INVITED_CUMULATE");
        return removeFromParent();
      }
      return dispatchEvent("EVT_INVITE_REWARD");
    case InputCode:
      report("大厅-红包-输入红包口令-点击");
      // Clearing the holder first keeps it to one code dialog at a time.
      inputHolder_->removeAllChildren();
      inputHolder_->addChild(InviteInputLayer::create());
      return;
    default: return;
  }
}

// Swaps both looks of the existing button, which keeps its place and callback. Both must change
// together, or a press would bring the old count back.
void InviteLayer::setRedPacketLook(int count) {
  const auto [caption, number] = redPacketLook(count);
  redPacketButton_->setNormalLook(createFace("button/btn_bg_orange.png", caption, RedPackets, number, false));
  redPacketButton_->setPressedLook(createFace("button/btn_bg_orange.png", caption, RedPackets, number, true));
}

void InviteLayer::close() {
  report("大厅-红包-关闭-点击");
  removeFromParent();
}

void InviteLayer::onTouchEnded(const Touch& touch) {
  // While the code dialog is open, a touch that ends beside the card must not close the panel
  // beneath it.
  if (!inputHolder_->children().empty()) return;
  // bounds() is in the space of the card's parent, so the touch is converted with the parent and
  // not with the card.
  if (!card_->bounds().contains(card_->parent()->toLocal(touch.location))) {
    click();
    close();
  }
}

void InviteLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, 147, card_.get());
  addEventListener("EVT_INVITE_REWARD_FINISH", [this] { setRedPacketLook(0); });
  // The code dialog listens to the same event and removes itself, so one answer both closes it and
  // takes away the button that opened it.
  addEventListener("EVT_BE_INVITED_REWARD_FINISH", [this] {
    inputButton_->setVisible(false);
    inputButton_->setEnabled(false);
  });
}

void InviteLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

// On a bar 175 long, 2 of 5 games give 70. With a least length of 20, 1 of 50 would give 3.5 and
// is raised to 20, while 7 of 5 is capped at 175. A required count of 0 or less avoids the
// division: one game then fills the bar, and none leaves it empty.
float InviteItem::barLength(int games, int required, float whole, float least) {
  float share = required > 0 ? static_cast<float>(games) / static_cast<float>(required) : games > 0 ? 1.0F : 0.0F;
  if (!(share > 0)) return 0;
  share = std::min(share, 1.0F);
  return std::max(share * whole, least);
}

InviteItem* InviteItem::create(const QVINVITEITEM& item) {
  auto* row = make<InviteItem>();
  return row->init(item) ? row : nullptr;
}

bool InviteItem::init(const QVINVITEITEM& item) {
  setSize(ItemSize);
  const float middle = ItemSize.height / 2;
  add(this, label(str_format("%llu", static_cast<unsigned long long>(item.userid)), 26))
      .color(palette::Mint)
      .at(130, middle);
  add(this, label(item.nick, 26)).color(palette::Mint).at(390, middle);
  NineSlice* bar = add(this, nineSlice("task/progressBg.png")).at(702, middle).get();
  if (bar) {
    // The background's own width is read before the bar is stretched to 175, and becomes the
    // shortest length of the fill.
    const float least = bar->width();
    bar->setSize({175, bar->height()});
    const float length = barLength(item.games, item.totalgames, 175, least);
    // At length 0 the fill is hidden and keeps its own size, so it is never resized to a width of
    // 0.
    NineSlice* fill =
        add(bar, nineSlice("task/progressFg.png")).anchor(anchors::Left).at(0, bar->height() / 2).visible(length > 0);
    if (fill && length > 0) fill->setSize({length, fill->height()});
    add(bar, label(str_format("%d/%d", item.games, item.totalgames), 26)).at(87.5F, bar->height() / 2);
  }
  add(this, nineSlice("bg/bg_0a7466.png", {820, 2})).at(430, 1);
  return true;
}

void InviteInputLayer::initView() {
  initBox({750, 480}, wideScale());
  initTitle("红包口令");
  initMenu();
  initKey();
  // This has to be set before initContent, which uses it to choose between the plain message and
  // the edit box. It is read once, so a later change of status does not alter an open dialog.
  loyal_ = app->inviteModel->getVerifyStatus() == Loyal;
  initContent();
}

void InviteInputLayer::initContent() {
  Label* message = add(container.get(), label("", 30)).color(palette::Figure).at(375, 275).get();
  if (loyal_) {
    message->setText("你是忠实玩家，\n不用输入红包口令，直接获得奖励！");
  } else {
    message->setText("填写好友的红包口令，领取你的红包奖励");
    add(container.get(), sprite("icon/icon_redbag.png")).scale(1.5F).at(375, 200);
    add(container.get(), createEditArea({.size = {550, 70},
                                         .placeHolder = "请输入对方分享给你的红包口令",
                                         .tag = 8,
                                         .maxLength = 15,
                                         .fontSize = 26}))
        .anchor(anchors::Bottom)
        .at(375, 310);
  }
  Menu* menu = add(container.get(), menuAtOrigin());
  add(menu, LabelButton::create(LabelButtonStyle::Green, "领取奖励", 250, [this] { onClaim(); })).at(375, 103);
}

void InviteInputLayer::onClaim() {
  click();
  report("大厅-红包-输入红包口令-领取奖励-点击");
  // Loyalty is tested before the code, because a loyal player has no edit box and his code_ stays
  // empty; the other order would refuse him.
  if (loyal_) return dispatchEvent("EVT_BE_INVITED_REWARD");
  if (code_.empty()) return tip("红包口令不能为空哦");
  // The tip that refused an empty code says nothing of this one, whose answer brings its own.
  PromptTextClear(engine::stage().scene());
  dispatchEvent("EVT_BE_INVITED_REWARD_CODE", code_);
}

void InviteInputLayer::onClose(MenuItem*) {
  click();
  report("大厅-红包-输入红包口令-关闭-点击");
  removeFromParent();
}

void InviteInputLayer::onEnter() {
  BaseEditDialog::onEnter();
  // Claiming does not close the dialog. It waits for this event, so without a successful answer
  // the typed code stays there to be corrected.
  addEventListener("EVT_BE_INVITED_REWARD_FINISH", [this] { removeFromParent(); });
}

void InviteInputLayer::onExit() {
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

bool InviteShareLayer::init() {
  if (!ModalLayer::init()) return false;
  const float fit = win::scaleFit;
  const Size size = ShareCardSize;
  card_ = add(this, group(size)).scale(fit).at(win::center() - Vec2{0, 21 * fit}).get();
  card_->setAnchor(anchors::Center);
  framing::panel(card_.get());
  add(card_.get(), nineSlice("bg/bg_invite_vertical.png", {2, 400})).at(size.width / 2 + 20, size.height / 2 - 20);
  framing::title(card_.get(), "红包口令", 40);

  const QVUSERINFO me = app->userModel->getMyUserInfo();
  const QVDISPLAYEDINFO shown = app->userModel->getMyDisplayedInfo();
  add(card_.get(), roundFace(shown.avatar, shown.avatarurl, FaceWidth)).at(210, 385);
  add(card_.get(), sprite("bg/head_shield_frame.png")).at(210, 385);
  Label* nick = label(shown.nick, 30);
  nick->setColor(app->memberModel->getMemberNickColor());
  MemberNameplateNode* plate = MemberNameplateNode::create();
  plate->updateNameplateFrame(app->memberModel->getMyMemberType(), app->memberModel->getMyMemberLevel(),
                              app->memberModel->getYearMemberStatus(), app->memberModel->getMaxShowLevel());
  // Sharing one row lets the nameplate follow the nick, whatever the nick's length.
  add(card_.get(), row({nick, plate}, 5)).at(210, 245);

  const QVINVITECUMULATEINFO totals = app->inviteModel->getCumulateInfo();
  // Adds one line of totals. The icon follows the caption's measured width, so a caption 112 wide
  // puts it at x 187, while the values start at a fixed 245 and line up under each other.
  const auto line = [this](const char* caption, const char* icon, float y, const std::string& value, Color color) {
    Label* text = add(card_.get(), label(caption, 28)).anchor(anchors::Left).at(70, y).get();
    add(card_.get(), sprite(icon)).scale(0.65F).anchor(anchors::Left).at(70 + text->width() + 5, y);
    add(card_.get(), label(value, 30)).color(color).anchor(anchors::Left).at(245, y);
  };
  line("领取奖励", "icon/icon_bean_small.png", 185,
       str_format("%llu", static_cast<unsigned long long>(totals.rewardedmoney)), palette::Figure);
  line("推荐人数", "icon/icon_invite_num.png", 135, str_format("%d人", totals.num), colors::White);

  Menu* menu = add(card_.get(), menuAtOrigin()).z(1);
  if (profile::isShareEnabled()) {
    add(menu, LabelButton::create(LabelButtonStyle::Green, "分享", 230,
                                  [] {
                                    click();
                                    report("大厅-红包-已领取红包-分享-点击");
                                    const QVSHARECONF share = inviteShare();
                                    dispatchEvent("EVT_SHARE_INFO", &share);
                                  }))
        .at(210, 60);
  }
  framing::cross(card_.get(), [this] { close(); })->setZ(1);

  // The hint starts hidden and is shown just between the two screenshot events, so it appears in
  // the captured picture and not on the live card.
  hint_ = add(card_.get(), label("长按识别二维码，一起领红包", 22)).at(670, 465).hidden().get();
  if (profile::isMoreGameEnabled()) {
    add(card_.get(), sprite("icon/icon_qr_code.png")).at(665, 295);
  } else {
    // Without the QR code there is nothing for the hint to point to. The label is kept with no
    // text, so the screenshot events can go on toggling it without a check.
    hint_->setText("");
    add(card_.get(), sprite("icon/icon_banner_invite.png")).at(665, 310);
  }
  add(card_.get(), label("记得填写我的红包口令哦~", 24)).at(670, 100);
  Sprite* icon = sprite("icon/icon_redbag_small.png");
  // The digit picture starts at '0' and holds ten digits, which is enough because myNumber formats
  // an unsigned number, without sign or separators.
  AtlasLabel* digits = atlasLabel(myNumber(), "txt/txt_invite_num_0_9.png", InviteDigits, '0');
  add(card_.get(), row({icon, digits}, 10)).at(653, 50);
  listenToBackKey([this] { close(); });
  return true;
}

// The click sound belongs to close() here, so the cross, the back key and a tap beside the card
// all play it without doing so themselves.
void InviteShareLayer::close() {
  click();
  removeFromParent();
}

void InviteShareLayer::onTouchEnded(const Touch& touch) {
  if (!card_->bounds().contains(card_->parent()->toLocal(touch.location))) close();
}

void InviteShareLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, 147, card_.get());
  addEventListener("NTF_SCREENSHOTS_BEGIN", [this] { hint_->setVisible(true); });
  addEventListener("NTF_SCREENSHOTS_END", [this] { hint_->setVisible(false); });
}

void InviteShareLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
