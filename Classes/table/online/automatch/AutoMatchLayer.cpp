/*
 * Covers the table while a player waits to be matched, and runs the search countdown. The start
 * button only announces the wish to start; what follows is driven by events from outside, which
 * hide the button, start the search animation or bring the button back after a failure. The
 * animation sets the seconds and a timer of one second, and each tick rewrites the label until
 * zero, when the timer stops and the dialog about finding nobody is requested. The views are built
 * once in init, while the listeners live from onEnter to onExit.
 */
#include "table/online/automatch/AutoMatchLayer.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "config/PlayTypes.h"
#include "game/GameConfig.h"
#include "game/rules/values/UserVO.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/GameDialog.h"
#include "table/BackgroundLayer.h"
#include "table/online/menu/GameMenu.h"
#include "table/seats/RoleOnlooking.h"
#include "util/MusicUtil.h"

namespace {

constexpr const char* SearchText = "正在速配玩伴（%d）";

}  // namespace

// The five layers come first because the three steps below put their views into them.
bool AutoMatchLayer::init() {
  if (!ModalLayer::init()) return false;
  for (Layer** layer : {&layerBackground_, &layerSeat_, &layerMenu_, &layerAnimation_, &layerTop_}) {
    *layer = add(this, make<Layer>());
  }
  initBackground();
  initSeat();
  initMenu();
  return true;
}

void AutoMatchLayer::initBackground() {
  add(layerBackground_, BackgroundLayer::create());
  const float fit = win::scaleFit;
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  Sprite* logo = add(layerBackground_, sprite("theme/bg_theme_logo.png"))
                     .at(win::width() / 2, win::height() - 270 * win::scaleY)
                     .scale(fit);
  // The plate is 32 high and sits right under the logo, both measured from their centres. With a
  // logo 168 high and a fit of 1 its centre lies (168 + 32) / 2 = 100 below the logo's. Without a
  // logo it goes to the middle of the screen.
  const float plateY = logo ? logo->y() - (logo->height() + 32) * fit / 2 : win::height() / 2;
  NineSlice* plate = add(layerBackground_, nineSlice("theme/bg_theme_label.png", {248, 32}, {40, 0, 6, 32}))
                         .at(win::width() / 2, plateY)
                         .scale(fit);
  // Not every room and play type needs a picture here: when the name is empty or the picture can't
  // be made, the bare plate is hidden.
  const std::string theme = config::getThemeBgFile(room.roomtype, room.playtype);
  Sprite* picture = theme.empty() || !plate ? nullptr : add(plate, sprite(theme)).centered();
  if (plate && !picture) plate->setVisible(false);

  Label* text = add(layerBackground_, label(room.tribute ? "进贡" : "", 26))
                    .at(win::width() / 2, game::GameConfig::StakesLineY * win::scaleY)
                    .textColor(colors::Black)
                    .opacity(76)
                    .scale(fit);
  // The ornaments stand 50 beyond either end of the text. For a text 52 wide at a fit of 1 they
  // are anchored 26 + 50 = 76 from its centre. The right one is turned by 180 degrees about its
  // anchor, so that both turn the same end to the text.
  const float halfWidth = text->width() * fit / 2;
  for (const float side : {-1.f, 1.f}) {
    add(layerBackground_, sprite("theme/bg_theme_tip.png"))
        .anchor(anchors::Right)
        .rotation(side > 0 ? 180 : 0)
        .at(text->x() + side * (halfWidth + 50 * fit), text->y())
        .scale(fit)
        .visible(room.tribute);
  }
}

void AutoMatchLayer::initSeat() {
  seat_ = add(layerSeat_, RoleOnlyShow::create()).at(game::GameConfig::posRoles[0]).scale(win::scaleFit);
  seat_->setUserVo(UserVO::create(app->userModel->getMyDisplayedInfo()));
  seat_->setBgCircle(colors::White);
}

void AutoMatchLayer::initMenu() {
  // The tap doesn't hide the button or start the countdown; both wait for the events handled in
  // onEnter.
  MenuItem* start = menuItem(sprite("button/btn_start_auto.png"),
                             place(sprite("button/btn_start_auto.png")).color(palette::Pressed), [] {
                               util::MusicUtil::PlayEffectMusic("music/sfx_ready.mp3");
                               dispatchEvent("EVT_AUTO_START");
                             });
  // Kept as a member because the event handlers show and hide the start button apart from the chat
  // button and the menu.
  startMenu_ = add(layerMenu_, menuAtOrigin({start}));
  place(start).at(win::width() / 2, 306 * win::scaleY).scale(win::scaleFit);

  MenuItem* chat = menuItem(sprite("button/btn_chat_normal.png"), sprite("button/btn_chat_pressed.png"),
                            place(sprite("button/btn_chat_normal.png")).color(palette::Pressed), [] {
                              playClick();
                              dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Chat}, {"chat", 0}});
                            });
  add(layerMenu_, menuAtOrigin({chat}));
  place(chat).tag(0).at(win::adaptX + win::sizeAdapt.width - 54 * win::scaleX, 100 * win::scaleY).scale(win::scaleFit);
  add(layerMenu_, GameMenu::create());
}

void AutoMatchLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("SHOW_AUTO_MATCH", [this] { setVisible(true); });
  addEventListener("HIDE_AUTO_MATCH", [this] { setVisible(false); });
  addEventListener("SHOW_AUTO_MATCH_MENU", [this] { showStartButton(true); });
  // A failed start goes the same way as a normal return of the button, so a countdown still
  // running is stopped as well.
  addEventListener("NTF_START_FAILED", [this] { showStartButton(true); });
  addEventListener("HIDE_AUTO_MATCH_MENU", [this] { startMenu_->setVisible(false); });
  addEventListener("SHOW_START", [this] {
    layerTop_->removeAllChildren();
    seat_->setVisible(false);
  });
  addEventListener("SHOW_AUTO_MATCH_ANIM", [this] {
    layerTop_->removeAllChildren();
    showAnimMatch();
  });
}

// Undoes onEnter before the base class leaves, so no event or tick reaches a layer that is off the
// stage.
void AutoMatchLayer::onExit() {
  screens::setHornPresetText("");
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

// The seat needs its own call because SHOW_START hides it alone; showing the layer again brings it
// back. The check allows a call before initSeat has made it.
void AutoMatchLayer::setVisible(bool visible) {
  ModalLayer::setVisible(visible);
  if (seat_) seat_->setVisible(visible);
}

bool AutoMatchLayer::onTouchBegan(const Touch&) { return isShown(); }

// The timer stops whichever value is passed, since a visible start button and a running search
// exclude each other.
void AutoMatchLayer::showStartButton(bool visible) {
  startMenu_->setVisible(visible);
  unschedule(&AutoMatchLayer::onTick);
}

// Can be called again for a new search: the old label and magnifier are removed and the seconds
// start over at 20.
void AutoMatchLayer::showAnimMatch() {
  layerAnimation_->removeAllChildren();
  secondsLeft_ = SearchSeconds;
  const float fit = win::scaleFit;
  countdown_ = add(layerAnimation_, label(str_format(SearchText, secondsLeft_), 34))
                   .anchor(anchors::Left)
                   .textColor(palette::Figure)
                   .scale(fit);
  // Anchored at its left end, the label keeps its start when the number drops from two digits to
  // one. The shift of 60 to the right makes room for the magnifier, which is placed 40 left of
  // that start.
  place(countdown_.get()).at(win::width() / 2 - fit * countdown_->width() / 2 + 60 * fit, 410 * win::scaleY);

  const float r = 10 * win::scaleX;
  // Two half circles of radius r, half a second each. Control points at 4r/3 lift the curve to r
  // at its middle, as a cubic Bezier reaches three quarters of their height. The moves of -2r and
  // +2r cancel out, so the endless repetition doesn't drift.
  const auto loop = act::sequence(act::bezierBy(0.5f, {{0, 4 * r / 3}, {-2 * r, 4 * r / 3}, {-2 * r, 0}}),
                                  act::bezierBy(0.5f, {{0, -4 * r / 3}, {2 * r, -4 * r / 3}, {2 * r, 0}}));
  add(layerAnimation_, sprite("anim/fangdajingzhuanquan.png"))
      .at(countdown_->x() - 40 * fit, 410 * win::scaleY)
      .scale(fit)
      .run(act::forever(loop));
  schedule(&AutoMatchLayer::onTick, 1);
}

// Relies on showAnimMatch having set the label and the seconds. The first tick shows 19 and the
// twentieth shows 0.
void AutoMatchLayer::onTick() {
  --secondsLeft_;
  countdown_->setText(str_format(SearchText, secondsLeft_));
  if (secondsLeft_ > 0) return;
  // Stopped before the event goes out, so one search asks for the dialog once.
  unschedule(&AutoMatchLayer::onTick);
  dispatchEvent("SHOW_NON_MATCH_DIALOG");
}
