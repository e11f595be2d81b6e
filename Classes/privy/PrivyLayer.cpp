/*
 * Draws the waiting lobby of a private room as a stack of groups and keeps it current through
 * events. init builds the nodes once, most of the changing ones hidden; onEnter adds the listeners
 * and shows the room number. When that banner ends, clearAnimLayer decides on the share panel, the
 * duel warning and the watcher's band. The rules line has its own cycle: a tribute tip rewrites it
 * while hidden, and a timer brings it back. onExit removes the listeners.
 */
#include "privy/PrivyLayer.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/PlayTypes.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "privy/PrivySharePanel.h"
#include "privy/SeatSelectLayer.h"
#include "records/Privy.h"
#include "records/RoomType.h"
#include "records/Unset.h"
#include "table/BackgroundLayer.h"
#include "table/chat/SeatChat.h"
#include "table/online/menu/GameMenu.h"
#include "table/prompts/TipViewer.h"
#include "util/MusicUtil.h"

namespace {

// With the fade the banner lasts 2 + 0.5 = 2.5 seconds, and the share panel stays hidden for that
// long after the lobby is first entered.
constexpr float BannerSeconds = 2;
constexpr float BannerFadeSeconds = 0.5f;
constexpr float RulesReturnSeconds = 2.5f;
constexpr int ChatItemTag = 0;

// This and the next helper ask the models at every call, because the answer can change while the
// layer lives.
int privyType() { return app->privyModel->getPlayConfig().privytype; }
bool spectating() { return app->viewerModel->getMyViewStatus() == ViewerModel::Watching; }

}  // namespace

// The groups must exist before anything is added to them, and the seats must come before the menu,
// which hands the seat layer a callback.
bool PrivyLayer::init() {
  if (!ModalLayer::init()) return false;
  initLayers();
  initBackground();
  initSeat();
  initChat();
  initMenu();
  initTip();
  return true;
}

void PrivyLayer::initLayers() {
  // Writes through the members' addresses, so each field holds its group from here on; the groups
  // are added from the background up to the tips.
  for (Node** layer : {&background_, &seats_, &chat_, &menu_, &animation_, &tip_}) *layer = add(this, group());
}

void PrivyLayer::initBackground() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  if (room.roomtype != kPrivyRoomType) {
    engine::log::info("PrivyLayer::initBackground >>> error! is not privy.");
    // A hidden layer also stops claiming touches, since onTouchBegan answers with its visibility.
    setVisible(false);
    return;
  }
  const float fit = win::scaleFit;
  const float w = win::width();
  add(background_, BackgroundLayer::create());
  Sprite* logo =
      add(background_, sprite("theme/bg_theme_logo.png")).at(w / 2, win::height() - 270 * win::scaleY).scale(fit);
  NineSlice* plate = add(background_, nineSlice("theme/bg_theme_label.png", {248, 32}, {40, 0, 6, 32})).scale(fit);
  // The plate touches the logo's lower edge: at scale 1 a logo 100 high and the 32 high plate put
  // their centres 50 + 16 = 66 apart.
  if (logo && plate) place(plate).at(w / 2, logo->y() - logo->height() * fit / 2 - plate->height() * fit / 2);
  // A duel has its own theme picture whatever its play type.
  const std::string theme =
      privyType() == kDuelPrivyType ? "theme/txt_theme_duel.png" : config::getThemeBgFile(room.roomtype, room.playtype);
  Sprite* themeText = theme.empty() ? nullptr : add(background_, sprite(theme)).scale(fit).get();
  if (themeText && plate) place(themeText).at(plate->position());
  // The bare plate is the fallback when there is no theme picture. It is placed even when hidden,
  // because the picture takes its position.
  if (plate) plate->setVisible(themeText == nullptr);

  // A money room with tribute and base 100 reads "进贡 底分: 100", and a practice room with tribute
  // "进贡 不计分和豆". For a duel rulesText_ stays empty.
  const std::string prefix = room.tribute ? "进贡 " : "";
  if (privyType() == kMoneyPrivyType) rulesText_ = str_format("%s底分: %d", prefix.c_str(), room.base_point);
  if (privyType() == kCardPrivyType) rulesText_ = prefix + "不计分和豆";
  // Made even for an empty text, because onTributeTip writes into the same label later.
  rulesLabel_ = add(background_, label(rulesText_, 26))
                    .textColor(colors::Black)
                    .opacity(76)
                    .scale(fit)
                    .at(w / 2, 375 * win::scaleY);
  ornamentLeft_ = add(background_, sprite("theme/bg_theme_tip.png")).anchor(anchors::Right).scale(fit);
  // The same picture turned by 180 degrees about its right end, so it points away from the text on
  // this side too.
  ornamentRight_ = add(background_, sprite("theme/bg_theme_tip.png")).anchor(anchors::Right).rotation(180).scale(fit);
  placeOrnaments();
  setRulesLineVisible(true);
}

// At the label's two ends, 50 units out.
void PrivyLayer::placeOrnaments() {
  // The label's width is unscaled, hence the factor: at scale 1 a text 200 wide puts the ornaments
  // 150 to each side of its middle. Call this again after every change of text.
  const float half = rulesLabel_->width() * win::scaleFit / 2;
  const float y = rulesLabel_->y();
  if (ornamentLeft_) place(ornamentLeft_).at(rulesLabel_->x() - half - 50 * win::scaleFit, y);
  if (ornamentRight_) place(ornamentRight_).at(rulesLabel_->x() + half + 50 * win::scaleFit, y);
}

void PrivyLayer::setRulesLineVisible(bool visible) {
  // Without words the ornaments would flank an empty gap, as in a duel before its first tribute
  // tip.
  const bool withText = visible && !rulesLabel_->text().empty();
  rulesLabel_->setVisible(visible);
  if (ornamentLeft_) ornamentLeft_->setVisible(withText);
  if (ornamentRight_) ornamentRight_->setVisible(withText);
}

void PrivyLayer::initSeat() { seatSelect_ = add(seats_, SeatSelectLayer::create()); }

void PrivyLayer::initChat() { add(chat_, SeatChatLayer::create()); }

void PrivyLayer::initMenu() {
  const float fit = win::scaleFit;
  // Starts hidden and is shown and hidden by the CHANGE_AND_READY events; a press hides it as
  // well.
  ready_ = menuItem(sprite("button/btn_ready.png"), place(sprite("button/btn_ready.png")).color(palette::Pressed),
                    [this] { onMenuCall(Ready); });
  add(menu_, menuAtOrigin({ready_}));
  place(ready_).at(win::width() / 2, 306 * win::scaleY).scale(fit).hidden();

  MenuItem* chat =
      menuItem(sprite("button/btn_chat_normal.png"), sprite("button/btn_chat_pressed.png"),
               place(sprite("button/btn_chat_normal.png")).color(palette::Pressed), [this] { onMenuCall(Chat); });
  chat->setTag(ChatItemTag);
  chatMenu_ = add(menu_, menuAtOrigin({chat}));
  place(chat).at(win::adaptX + win::sizeAdapt.width - 54 * win::scaleX, 100 * win::scaleY).scale(fit);

  sharePanel_ = add(menu_, PrivySharePanel::create())
                    .anchor({0, 0})
                    .at(win::adaptX + 100 * win::scaleX, 68 * win::scaleY)
                    .scale(fit)
                    .hidden();

  // Added to the layer itself with z 1, not to the menu group, so it stands over all the groups.
  duelWarning_ = add(this, nineSlice("bg/bg_9_opacity_75.png", {570, 120}))
                     .anchor({0, 0})
                     .at(393 * win::scaleX, 68 * win::scaleY)
                     .opacity(191)
                     .scale(fit)
                     .z(1)
                     .hidden();
  if (duelWarning_) {
    add(duelWarning_, sprite("icon/icon_duel_tip.png")).anchor(anchors::Left).at(26, 60);
    add(duelWarning_, label("生死局输赢较大，请谨慎选择联邦", 26))
        .anchor(anchors::Left)
        .at(76, 80)
        .textColor(palette::Mint);
    add(duelWarning_, label("凡涉及违规一经查证账号及设备永久冻结", 26))
        .anchor(anchors::Left)
        .at(76, 40)
        .textColor(palette::Mint);
  }
  // The reference captured below keeps the menu alive as long as the callback is held, and the
  // corner is read whenever the callback runs, so it follows the menu's current layout.
  RefPtr<GameMenu> menu = add(menu_, GameMenu::create()).get();
  // The top seat's readiness mark stands clear of the timed props in the corner beside it.
  if (menu && seatSelect_) seatSelect_->keepReadyMarksClearOf([menu] { return menu->leftCorner(); });
}

// The band stays hidden until the banner ends for a watcher or NTF_SHOW_WATCH_TIP arrives.
void PrivyLayer::initTip() {
  // The watcher's band stands at the foot of the lobby, under the name of the bottom seat, which the band at its middle
  // hid with the lower seats' names; at the table's scale, as the table's own band once the hand starts.
  viewerTip_ = add(tip_, TipViewer::create())
                   .at(win::width() / 2, TipViewer::Height / 2 * win::scaleFit)
                   .scale(win::scaleFit)
                   .hidden();
}

// Listeners are added on each entry and dropped in onExit, so entering again does not double them.
// SHOW_PRIVY and HIDE_PRIVY only switch visibility; nodes and listeners stay.
void PrivyLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("SHOW_PRIVY", [this] { setVisible(true); });
  addEventListener("HIDE_PRIVY", [this] { setVisible(false); });
  addEventListener("SHOW_CHANGE_AND_READY", [this] { ready_->setVisible(true); });
  addEventListener("HIDE_CHANGE_AND_READY", [this] { ready_->setVisible(false); });
  // Seat changes under the banner can be passed over, because clearAnimLayer works out the share
  // panel afresh when the banner ends.
  addEventListener("SHOW_SEAT_CHANGE", [this] {
    if (!bannerShowing_) updateSharePanel();
  });
  // The advert is offered only in a private room of a known kind, and not while the table's own
  // horn is shown.
  addEventListener("HORN_CLICKED", [] {
    const int kind = privyType();
    const bool privyRoom = app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType;
    if (!screens::isTableHornShown() && privyRoom && kind >= kMoneyPrivyType && kind <= kDuelPrivyType) {
      dispatchEvent("SHOW_PRIVY_SHOUT");
    }
  });
  addEventListener("NTF_TTIBUTETIP_SHOW ", [this](Event* event) { onTributeTip(event->asString()); });
  addEventListener("NTF_TTIBUTETIP_HIDE", [this] {
    // Cancels the return set by an earlier tip; otherwise the timer would show the line again
    // after it was told to hide.
    unschedule("rules line");
    setRulesLineVisible(false);
  });
  addEventListener("NTF_SHOW_WATCH_TIP", [this] { viewerTip_->setVisible(true); });
  addEventListener("NTF_HIDE_WATCH_TIP", [this] { viewerTip_->setVisible(false); });
  showAnimPrivyId();
}

void PrivyLayer::onExit() {
  screens::setHornPresetText("");
  // The callbacks hold a plain pointer to this layer, so they must not outlast its stay on the
  // screen.
  removeAllEventListeners();
  ModalLayer::onExit();
}

void PrivyLayer::showAnimPrivyId() {
  // Clears a banner left from an earlier entry, so two never overlap.
  animation_->removeAllChildren();
  Node* banner = add(animation_, group()).at(win::width() / 2, 477 * win::scaleY).scale(win::scaleFit);
  // The fade runs on the group, which draws nothing itself; without cascading, the plate and the
  // words would stay solid until removed.
  banner->setCascadesOpacity(true);
  add(banner, nineSlice("bg/bg_black.png", {240, 160}));
  add(banner, label("房间号", 34)).at(0, 35);
  add(banner, label(str_format("%d", app->privyModel->getPrivyId()), 50))
      .at(0, -26)
      .textColor(palette::Figure)
      .outline(palette::Figure, 1);
  bannerShowing_ = true;
  banner->runAction(act::sequence(act::delay(BannerSeconds), act::fadeOut(BannerFadeSeconds),
                                  act::call([this] { clearAnimLayer(); })));
}

// The end of the banner, where everything held back by it is decided. The flag is lowered first,
// so later seat changes update the share panel directly.
void PrivyLayer::clearAnimLayer() {
  bannerShowing_ = false;
  animation_->removeAllChildren();
  updateSharePanel();
  const bool seated = app->userModel->getMySeatId() != Unset;
  // Meant for someone who has still to choose a seat: a seated player or a watcher does not get
  // the warning.
  if (privyType() == kDuelPrivyType && !seated && !spectating()) duelWarning_->setVisible(true);
  if (spectating()) viewerTip_->setVisible(true);
}

// Inviting needs a free seat and a viewer who is not just watching; when the last seat is taken,
// the next SHOW_SEAT_CHANGE hides the panel.
void PrivyLayer::updateSharePanel() {
  sharePanel_->setVisible(app->gameTableModel->getFreeSeatCount() > 0 && !spectating());
}

// In a tribute room with base 100 the counter "2/5" gives "进贡-2/5  进贡 底分: 100", and in a duel just
// "进贡-2/5". The text is built from rulesText_, which is not changed, so counters do not pile up.
void PrivyLayer::onTributeTip(const std::string& counter) {
  const std::string prefix = app->roomModel->getCurrentRoomInfo().tribute ? "进贡-" : "";
  const std::string text = rulesText_.empty()
                               ? prefix + counter
                               : str_format("%s%s  %s", prefix.c_str(), counter.c_str(), rulesText_.c_str());
  setRulesLineVisible(false);
  rulesLabel_->setText(text);
  // The new text has another width, so the ornaments move while the line is still hidden.
  placeOrnaments();
  scheduleOnce("rules line", RulesReturnSeconds, [this] { setRulesLineVisible(true); });
}

void PrivyLayer::onMenuCall(int action) {
  if (action == Ready) {
    dispatchEvent("EVT_GAME_READY");
    // Hidden at once, without waiting for an answer, so one showing of the button sends the event
    // once. It has its own sound, hence the return before the click.
    ready_->setVisible(false);
    util::MusicUtil::PlayEffectMusic("music/sfx_ready.mp3");
    return;
  }
  if (action == Chat && chatMenu_->childByTag(ChatItemTag)) {
    dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", 3}, {"chat", 1}});
  }
  playClick();
}

void PrivyLayer::onTouchEnded(const Touch& touch) {
  // Only a touch that ends outside the warning dismisses it; one on the warning leaves it for
  // reading.
  if (duelWarning_->isVisible() && !duelWarning_->worldBounds().contains(touch.location)) {
    duelWarning_->setVisible(false);
  }
}
