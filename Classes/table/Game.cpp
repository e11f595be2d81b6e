#include "table/Game.h"

#include <cmath>

#include "table/BackgroundLayer.h"
#include "table/cards/CardBuy.h"
#include "table/cards/CardTribute.h"
#include "table/effects/AnimLayer.h"
#include "table/hand/AnimDealCards.h"
#include "table/hand/CardLayer.h"
#include "table/popups/MutexLayer.h"
#include "table/prompts/ClockLayer.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RoleLayer.h"
#include "util/MusicUtil.h"

bool Game::init() {
  initView();
  listenToBackKey([this] { onExitGame(); });
  return true;
}

void Game::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  util::MusicUtil::StopBackgroundMusic();
  Layer::onExit();
}

MenuItem* Game::createMenuItem(const std::string& picture, MenuCallback callback) {
  MenuItem* item = menuItem(sprite(picture), place(sprite(picture)).color(palette::Pressed), std::move(callback));
  return place(item).at(-item->width() / 2, 0).scale(win::scaleFit);
}

Sprite* Game::createVerticalNormalSprite(const std::string& picture, const std::vector<std::string>& texts,
                                         float angle) {
  Sprite* plate = sprite(picture);
  if (!plate) return nullptr;
  if (std::abs(angle) == 90) {
    Sprite* upright = place(make<Sprite>()).size(plate->height(), plate->width());
    add(upright, plate).centered().rotation(angle);
    plate = upright;
  }
  plate->setCascadesColor(true);

  const float step = plate->height() / static_cast<float>(texts.size() + 1);
  float y = plate->height();
  for (const std::string& text : texts) {
    y -= step;
    add(plate, label(text, 24)).at(plate->width() / 2, y).textColor(palette::Figure).outline(palette::Figure);
  }
  return plate;
}

void Game::initView() {
  initLayers();
  initBackground();
  initRoles();
  initTribute();
  initCard();
  initChat();
  initClock();
  initTip();
  initMenu();
  initAnimation();
  initMutex();
  initResult();
}

void Game::initLayers() {
  addLayers({&layerBackground, &layerRole, &layerCard, &layerRoleBar, &layerChat, &layerClock, &layerCardFlight,
             &layerTip, &layerMenu, &layerAnimation, &layerExtraMenu, &layerTribute, &layerResult, &layerMutex,
             &layerDialog, &layerTop});
}

void Game::addLayers(std::initializer_list<Layer**> fields) {
  for (Layer** field : fields) *field = add(this, make<Layer>());
}

void Game::initBackground() { add(layerBackground, BackgroundLayer::create()); }

NineSlice* Game::initThemePlate() {
  const float fit = win::scaleFit;
  Sprite* logo = add(layerBackground, sprite("theme/bg_theme_logo.png"))
                     .at(win::width() / 2, win::height() - 270 * win::scaleY)
                     .scale(fit);
  const float labelY = logo ? logo->y() - logo->height() * fit / 2 - 16 * fit : win::height() / 2;
  return add(layerBackground, nineSlice("theme/bg_theme_label.png", {248, 32}, {40, 0, 6, 32}))
      .at(win::width() / 2, labelY)
      .scale(fit);
}

void Game::initRoles() {
  add(layerRole, RoleLayer::create()).anchor(0, 0).at(0, 0);
  add(layerRoleBar, RoleBar::create()).at(0, 0);
}

void Game::initCard() {
  add(layerCard, CardLayer::create()).anchor(0, 0).at(0, 0);
  add(layerCard, AnimDealCards::create()).at(0, 0);
  add(layerCardFlight, CardBuy::create()).anchor(0, 0).at(0, 0);
  add(layerCardFlight, CardTribute::create()).anchor(0, 0).at(0, 0);
}

void Game::initClock() { add(layerClock, ClockLayer::create()).anchor(0, 0).at(0, 0); }

void Game::initTip() { add(layerTip, TipLayer::create()).anchor(0, 0).at(0, 0); }

void Game::initAnimation() { add(layerAnimation, AnimLayer::create()).anchor(0, 0).at(0, 0); }

void Game::initMutex() { add(layerMutex, MutexLayer::create()); }
