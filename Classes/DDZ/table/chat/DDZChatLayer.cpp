/*
 * Shows what the players send over their seats, and offers the panel from which the player sends
 * faces. The show layer listens while it is on the scene, turns the sender into a seat, and shows
 * the number as a face or as a phrase in a bubble. The panel draws nothing at the table itself: a
 * press goes through sendChatMsg, which checks the limits, dispatches the number as an event and
 * closes the panel. The open page is kept in the chat model, so it outlasts the panel.
 */
#include "DDZ/table/chat/DDZChatLayer.h"

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZChatModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/Menu.h"
#include "app/Application.h"
#include "config/QuickChat.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "table/chat/ChatFaces.h"
#include "table/seats/RolePop.h"
#include "util/Format.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"
#include "util/WindowUtil.h"

using namespace engine;
using util::str_format;

namespace {

constexpr int Seats = 3;
constexpr float FaceScale = 0.7f;
constexpr float FaceSeconds = 2;
// As the recorded page it means that none was chosen, and the player's membership then decides
// which page opens.
constexpr int NoType = -65535;
constexpr int MemberChat = 2;
constexpr int NormalChat = -1;
constexpr Size PanelSize{438, 358};
constexpr Size PageSize{360, 320};
constexpr float StripWidth = 52;
constexpr Size TabSize{46, 172};
constexpr Color InactiveTab{63, 159, 228};

// By page, row by row: the number that a face sends, and the frame that stands for it.
const std::vector<std::pair<int, int>> NormalFaces{{3009, 10001}, {3010, 10002}, {3012, 10005}, {3013, 10001},
                                                   {3017, 10001}, {3018, 10002}, {3019, 10001}, {3002, 10001},
                                                   {3003, 10001}, {3001, 10004}, {3004, 10003}, {3015, 10003},
                                                   {3020, 10001}, {3005, 10002}, {3006, 10001}, {3011, 10001}};
// Sixteen entries fill the grid of four by four. A seventeenth would get row 4 and stand at 320 -
// 80 * 4.5 = -40, below the page.
const std::vector<std::pair<int, int>> MemberFaces{{4001, 10001}, {4002, 10001}, {4003, 10001}, {4004, 10001},
                                                   {4005, 10003}, {4006, 10003}, {4007, 10001}, {4008, 10001},
                                                   {4009, 10001}, {4010, 10003}, {4011, 10002}, {4012, 10005},
                                                   {4013, 10004}, {4014, 10003}, {4015, 10005}, {4016, 10005}};

void toast(const char* text) { PromptText(stage().scene(), 345 * win::scaleY, text, 3); }

}  // namespace

void DDZChatShowLayer::init() {
  const float f = win::scaleFit;
  // One slot for each seat, empty until a face shows; removeFace indexes it without a check of its
  // own.
  faces_.resize(Seats);
  const std::pair<int, bool> looks[] = {{1, false}, {0, true}, {0, false}};
  for (int seat = 0; seat < Seats; ++seat) {
    RolePop* bubble = add(this, RolePop::create(looks[seat].first, looks[seat].second)).scale(f);
    // Seat 1's bubble is shifted to the left of its seat and the other two to the right.
    const Vec2 offset(seat == 1 ? -70 * f : 70 * f, 30 * f);
    bubble->setLocation(DDZGameConfig::posRoles[static_cast<size_t>(seat)] + offset);
    bubbles_.emplace_back(bubble);
  }
}

void DDZChatShowLayer::onEnter() {
  Layer::onEnter();
  addEventListener("DDZ_SHOW_PRESET_CHAT", [this](Event* event) {
    if (!gddz) return;
    const auto user = static_cast<uint64_t>(static_cast<int64_t>(event->value()["userid"].asInt()));
    // A sender whose seat is not 0 to 2 is dropped by the range check in doPresetChat.
    doPresetChat(event->value()["msgid"].asInt(), gddz->seatModel->getTopoSeat(user),
                 app->userModel->getDisplayedInfo(user).gender);
  });
}

void DDZChatShowLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void DDZChatShowLayer::removeFace(int seat) {
  RefPtr<Sprite>& face = faces_[static_cast<size_t>(seat)];
  if (!face) return;
  // Stopping the actions also ends the face's own timer, so it cannot fire for a face already
  // taken away.
  face->stopAllActions();
  face->removeFromParent();
  face = nullptr;
}

void DDZChatShowLayer::doPresetChat(int number, int seat, int gender) {
  if (seat < 0 || seat >= Seats) return;
  if (config::isValidChatExp(number) || config::isValidChatVipExp(number)) {
    // A seat shows one face at a time: a new one replaces the old at once and starts its own two
    // seconds.
    removeFace(seat);
    const float f = win::scaleFit;
    const Vec2 at = DDZGameConfig::posRoles[static_cast<size_t>(seat)] + Vec2(0, seat == 0 ? 75 * f : 0);
    Sprite* face = add(this, chatface::createFace(number)).scale(FaceScale * f).at(at);
    if (!face) return;
    faces_[static_cast<size_t>(seat)] = face;
    face->runAction(act::after(FaceSeconds, [this, seat, face] {
      // The comparison keeps a timer from taking away a later face that has since filled the
      // seat's slot.
      if (faces_[static_cast<size_t>(seat)] == face) removeFace(seat);
    }));
    if (config::isValidChatVipExp(number)) util::MusicUtil::PlayEffectMusic(chatface::faceSound(number));
    return;
  }
  // Numbers that are neither a face nor a phrase are ignored.
  if (!config::isValidChatText(number)) return;
  bubbles_[static_cast<size_t>(seat)]->popChatInfo(config::getChatText(number));
  util::MusicUtil::PlayEffectMusic(config::getChatTextVoice(number, gender));
}

DDZChatLayer* DDZChatLayer::create() {
  DDZChatLayer* panel = make<DDZChatLayer>();
  return panel->init() ? panel : nullptr;
}

bool DDZChatLayer::init() {
  if (!initWithColor(colors::Clear)) return false;
  const float s = win::scaleFit * win::scaleExtra;
  background_ = add(this, nineSlice("ddz/bg/ddz_bg_chat.png", PanelSize))
                    .anchor(anchors::BottomRight)
                    .scale(s)
                    .at(win::width() - 110 * s - 10 * win::scaleX - win::adaptX, 55 * win::scaleFit);
  // The tabs stand one over the other on a strip along the right edge, which the pages stop short of.
  add(background_, nineSlice("ddz/button/ddz_btn_normalchat.png", {StripWidth, 350}))
      .anchor(anchors::Right)
      .at(PanelSize.width - 4, PanelSize.height / 2);
  Menu* tabs = add(background_, menuAtOrigin());
  // The third look, the active one, is for the disabled state: selectPage disables the open page's
  // tab, which both highlights it and keeps it from being pressed again.
  const auto tab = [](const char* picture, const char* words) {
    const auto look = [&](bool active) {
      Node* holder = place(group(TabSize)).cascading();
      if (active) add(holder, nineSlice(picture, TabSize)).centered();
      add(holder, label(words, 26)).centered().textColor(active ? colors::White : InactiveTab);
      return holder;
    };
    return menuItem(look(false), look(false), look(true), nullptr);
  };
  // Centres the tabs on the strip: 438 - 4 - (52 - 46) / 2 = 431, so a tab spans 385 to 431 on a
  // strip from 382 to 434.
  const float tabRight = PanelSize.width - 4 - (StripWidth - TabSize.width) / 2;
  normalTab_ = add(tabs, tab("ddz/button/ddz_btn_selectchat.png", "表\n情"))
                   .anchor(anchors::BottomRight)
                   .at(tabRight, PanelSize.height / 2 + 4);
  memberTab_ = add(tabs, tab("ddz/button/ddz_btn_selectchat2.png", "会\n员\n表\n情"))
                   .anchor(anchors::TopRight)
                   .at(tabRight, PanelSize.height / 2);
  normalTab_->setCallback([this] {
    util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
    selectPage(Normal);
  });
  memberTab_->setCallback([this] {
    util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
    selectPage(Member);
  });
  // Both pages stand at the same place and selectPage shows one of them. They end at 15 + 360 =
  // 375, short of the strip.
  normalPage_ = add(background_, page(NormalFaces, false)).anchor(anchors::Left).at(15, PanelSize.height / 2);
  memberPage_ = add(background_, page(MemberFaces, true)).anchor(anchors::Left).at(15, PanelSize.height / 2);
  const int recorded = gddz ? gddz->chatModel->getCurExpType() : NoType;
  // A recorded page wins; with none, a valid member starts on the members' page and others on the
  // ordinary one.
  const bool member = recorded == Member || (recorded == NoType && app->memberModel->getMyMemberValid());
  // Has to come after the tabs and pages are made, as selectPage uses all four.
  selectPage(member ? Member : Normal);

  listenToBackKey([] {});
  return true;
}

// The modal layer's own listener hears every touch first and keeps it, so the panel closes through its hook.
void DDZChatLayer::onTouchEnded(const Touch& touch) {
  if (!background_->contains(touch.location)) removeFromParent();
}

Node* DDZChatLayer::page(const std::vector<std::pair<int, int>>& faces, bool member) {
  Node* holder = place(group(PageSize));
  // Three lines each way, at 90, 180 and 270 across and 80, 160 and 240 up, divide the page into
  // its sixteen cells.
  for (int k = 1; k < 4; ++k) {
    add(holder, nineSlice("bg/bg_exps_line_y.png", {4, PageSize.height})).at(90.f * k, PageSize.height / 2);
    add(holder, nineSlice("bg/bg_exps_line_x.png", {PageSize.width, 4})).at(PageSize.width / 2, 80.f * k);
  }
  Menu* menu = add(holder, menuAtOrigin());
  const float cell = PageSize.width / 4;
  const float row = PageSize.height / 4;
  for (size_t i = 0; i < faces.size(); ++i) {
    const auto [number, frame] = faces[i];
    const std::string icon = str_format("exps/%d/%d.png", number, frame);
    // Filled from the top left: entry 5 is in column 1 of row 1, at 90 * 1.5 = 135 across and 320
    // - 80 * 1.5 = 200 up.
    MenuItem* item =
        add(menu, menuItem(sprite(icon), place(sprite(icon)).color({166, 166, 166}),
                           [this, number, member] { sendChatMsg(number, member); }))
            .tag(number)
            .at(cell * (static_cast<float>(i % 4) + 0.5f), PageSize.height - row * (static_cast<float>(i / 4) + 0.5f));
    // Wide icons shrink to leave 10 units of the cell free, so one 120 wide gets 80 / 120; smaller
    // ones are not enlarged. The test on the width avoids dividing by zero.
    if (item && item->size().width > 0) item->setScale(std::min(1.f, (cell - 10) / item->size().width));
  }
  return holder;
}

void DDZChatLayer::selectPage(Page page) {
  const bool member = page == Member;
  normalTab_->setEnabled(member);
  memberTab_->setEnabled(!member);
  normalPage_->setVisible(!member);
  memberPage_->setVisible(member);
  if (gddz) gddz->chatModel->setCurExpType(page);
}

void DDZChatLayer::sendChatMsg(int number, bool member) {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  if (!gddz || number == NoType) return;
  DDZChatModel& chat = *gddz->chatModel;
  // A press refused here leaves the panel open, while each way through the branches below ends by
  // closing it.
  if (!chat.isChatEnabled(member ? MemberChat : NormalChat))
    return toast("聊天过于频繁请10秒后再试（成为会员聊天无限制）");
  if (!member) {
    // Noted only for an ordinary face that goes out, so refused presses do not lengthen the wait.
    chat.updateChatTime();
    dispatchEvent("DDZ_EVT_CHAT", number);
  } else if (app->memberModel->getMyMemberValid()) {
    dispatchEvent("DDZ_EVT_VIP_EXPRESS", number);
  } else {
    toast("成为会员，可免费使用");
  }
  // Comes last, since leaving the parent may release the panel.
  removeFromParent();
}
