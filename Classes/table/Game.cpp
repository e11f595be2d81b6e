#include "table/Game.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "table/BackgroundLayer.h"
#include "table/cards/CardBuy.h"
#include "table/cards/CardTribute.h"
#include "table/effects/AnimLayer.h"
#include "table/hand/AnimDealCards.h"
#include "table/hand/CardLayer.h"
#include "table/popups/MutexLayer.h"
#include "table/prompts/ClockLayer.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RoleLayer.h"
#include "util/MusicUtil.h"

namespace {

// What a hand shows only as it goes: the seats' marks, answers and bubbles, the badges of a declaration or a burn,
// the counts of a seat's last cards, the tips, the buttons of each choice, and the settlement at its end. They are
// decoded when the table opens rather than in the frame that first shows one.
// clang-format off
constexpr const char* PicturesOfAHand[] = {
    "status/sta_burn.png", "status/sta_burned.png", "status/sta_declare.png", "status/sta_declared.png",
    "status/sta_door.png", "status/sta_less_ten.png", "status/sta_lessten_bg.png", "status/sta_natural_point.png",
    "status/sta_point.png", "status/sta_pointed.png", "status/sta_revolt.png", "status/sta_stifle.png",
    "status/sta_stifled.png", "bg/bg_red_circle.png", "bg/bg_gray_circle.png", "txt/txt_pass.png", "txt/txt_give.png",
    "txt/txt_cover.png", "txt/txt_abandon.png", "txt/txt_anim_burn.png", "txt/txt_anim_card.png",
    "txt/txt_burn_tip.png", "txt/txt_solved_burn.png", "txt/txt_solved_card.png", "txt/txt_unbeatable.png",
    "txt/txt_goki_invalid.png", "txt/txt_pattern_undefined.png", "anim/anim_double_kill.png", "anim/text_x2.png",
    "num/num_burn_card.png", "button/btn_burn_yes.png", "button/btn_burn_no.png",
    "button/btn_burn_reverse.png", "button/btn_buy_yes.png", "button/btn_buy_no.png", "button/btn_declare_yes.png",
    "button/btn_declare_no.png", "button/btn_revolt_yes.png", "button/btn_revolt_no.png",
    "button/btn_want_door_yes.png", "button/btn_want_door_no.png", "button/btn_give.png", "button/btn_pass.png",
    "button/btn_play.png", "button/btn_prompt.png", "button/btn_cover.png", "button/btn_cancel_take_over.png",
    "button/btn_tribute.png", "button/btn_tribute_back.png", "bg/bg_role_circle.png", "bg/head_default.png",
    "bg/bg_rlt_dg.png", "bg/bg_rlt_fg.png", "bg/bg_rlt_rail.png", "bg/bg_rlt_bamboo.png", "txt/txt_rlt_rank.png",
    "txt/txt_rlt_nike.png", "txt/txt_rlt_point.png", "txt/txt_rlt_burn.png", "txt/txt_rlt_stifled.png",
    "txt/txt_rlt_group.png", "txt/txt_rlt_score.png", "txt/txt_rlt_rank1.png", "txt/txt_rlt_rank2.png",
    "txt/txt_rlt_rank3.png", "txt/txt_rlt_rank4.png", "txt/txt_rlt_rank5.png", "txt/txt_rlt_rank6.png",
    "txt/txt_rlt_win.png", "txt/txt_rlt_lose.png", "txt/txt_rlt_deuce.png", "txt/txt_rlt_top3.png",
    "txt/txt_rlt_top3_gray.png", "txt/txt_game_money.png", "txt/txt_mark_score.png", "bg/bg_progress.png",
    "bg/fg_progress.png", "icon/team/icon_team_blue.png", "icon/team/icon_team_red.png", "button/btn_x.png",
    "button/btn_round_border_1.png", "button/btn_round_border_2.png", "bg/bg_prompt.png", "bg/bg_tip_black.png",
    "theme/bg_theme_tip.png", "bg/bg_gray_rect.png", "button/btn_help_circle.png",
};
// What a table whose hands can begin with a tribute shows of it: the banners of the tribute and of the tribute handed
// back.
constexpr const char* PicturesOfATribute[] = {"txt/txt_tri.png", "txt/txt_tri_back.png"};
// The kinds of tribute, stamped onto its banner from half as large again as they rest there.
constexpr const char* PicturesOfTheTributeKinds[] = {"txt/txt_tri_point.png", "txt/txt_tri_burn.png",
                                                     "txt/txt_tri_stifle.png", "txt/txt_tri_last.png",
                                                     "txt/txt_tri_top3.png"};
constexpr float TributeKindStampScale = 1.5f;
// Those that are shown small too, as the cards at the seats are, the bubbles of the seats drawn smaller, the badges of a
// declaration, a point or a stifle, which swell from small and shrink away, the settlement's bean and score, and the
// count of a big play, which comes to rest smaller than its picture, and the record of the plays, which is also
// stretched.
constexpr const char* PicturesShownSmall[] = {
    "card/card.png", "bg/bg_clock.png", "bg/bg_pop_green.png", "bg/bg_pop_yellow.png", "bg/bg_pop_black.png",
    "anim/animtxt/anim_bg.png", "anim/animtxt/anim_declare.png", "anim/animtxt/anim_point.png",
    "anim/animtxt/anim_stifle.png", "anim/animtxt/anim_bg_gray.png", "anim/animtxt/anim_stifle_gray.png",
    "icon/icon_bean_small.png", "icon/icon_score.png", "anim/cardnum/cardnum_5.png", "anim/cardnum/cardnum_6.png",
    "anim/cardnum/cardnum_7.png", "anim/cardnum/cardnum_8.png", "anim/cardnum/cardnum_9.png",
    "anim/cardnum/cardnum_10.png", "anim/cardnum/cardnum_11.png", "anim/cardnum/txt_card_num_15.png",
    "anim/cardnum/txt_num.png", "bg/bg_tribute_panel.png",
};
// Shown at their size or smaller, and so decoded as the window shows them: the net over a burning seat and the one over
// a burn put out, the mark of a seat's points, and a seat's count of points or burns.
constexpr const char* PicturesOfThePlays[] = {
    "anim/net_red.png", "anim/net_blue.png", "bg/bg_privy_circle.png", "bg/bg_degree_point.png",
    "num/num_red_stroke.png", "num/num_blue_stroke.png",
};
// Those shown small too: the places of the seats that are out, and the cards of the record of the plays.
constexpr const char* PicturesOfThePlaysShownSmall[] = {
    "result/rlt_rank_0.png", "result/rlt_rank_1.png", "result/rlt_rank_2.png", "result/rlt_rank_3.png",
    "result/rlt_rank_4.png", "result/rlt_rank_5.png", "card/bg_card_tribute.png", "card/tributecard_rjoker.png",
    "card/tributecard_bjoker.png",
};
// The sheets of the big plays' animations, of the flash beside a long play's count, of a seat's burning and of the
// clock's last seconds: the hall has let go of their pixels, and a play would otherwise decode them in its own frames.
constexpr const char* SheetsOfTheBigPlays[] = {
    "anim/spark_red.png", "anim/snow.png", "anim/fire.png", "anim/burn_circle.png", "anim/pail.png",
    "anim/water_down.png", "anim/ice_break.png", "anim/effect.png", "anim/anim_shaopai_game.png",
    "anim/anim_fireLose.png", "anim/anim_djs.png",
};
constexpr float SheetsOfTheBigPlaysDelay = 1;
const engine::TimerKey BigPlaysTimer = "bigPlaysSheets";
// The settings that the table's menu opens, and their dividing lines, which are stretched.
constexpr const char* PicturesOfTheSettings[] = {
    "bg/bg_set_game.png", "bg/bg_set_shield.png", "icon/set/bg_off.png", "icon/set/bg_on.png", "icon/set/icon_on.png",
    "icon/set/set_close.png", "icon/set/set_close2.png", "icon/set/set_on.png", "icon/set/T_01.png",
    "icon/set/T_02.png", "icon/set/thumb.png",
};
constexpr const char* StretchedPicturesOfTheSettings[] = {"icon/set/line.png"};
// clang-format on

}  // namespace

std::span<const char* const> Game::picturesOfAHand() { return PicturesOfAHand; }
std::span<const char* const> Game::picturesShownSmall() { return PicturesShownSmall; }
void Game::preloadTributes() {
  preload(PicturesOfATribute);
  preload(PicturesOfTheTributeKinds, {}, engine::TextureCache::Detail::AsTheWindowShows,
          TributeKindStampScale * win::scaleFit);
}

bool Game::init() {
  // Whole, for the badges that swell past their size; the cards first, which the deal shows at once.
  preload({}, PicturesShownSmall, engine::TextureCache::Detail::Whole);
  preload(PicturesOfAHand, {}, engine::TextureCache::Detail::Whole);
  preload(PicturesOfThePlays, PicturesOfThePlaysShownSmall);
  preload(PicturesOfTheSettings, {}, engine::TextureCache::Detail::AsTheWindowShows, win::scaleFit);
  preload(StretchedPicturesOfTheSettings, {}, engine::TextureCache::Detail::Whole);
  initView();
  // From the first turn, small parts of the table change frame after frame over what lies still there.
  engine::renderer().makeStillAhead();
  listenToBackKey([this] { onExitGame(); });
  // After the rest, which the deal shows, has been read: no big play comes before the deal has ended.
  scheduleOnce(BigPlaysTimer, SheetsOfTheBigPlaysDelay, [this] {
    preload(SheetsOfTheBigPlays, {}, engine::TextureCache::Detail::AsTheWindowShows, win::scaleFit);
  });
  return true;
}

void Game::preload(std::span<const char* const> pictures, std::span<const char* const> shownSmall,
                   engine::TextureCache::Detail detail, float scale) {
  std::ranges::move(engine::textures().preload(pictures, shownSmall, detail, scale), std::back_inserter(preloaded_));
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

namespace {

constexpr const char* ThemeLogo = "theme/bg_theme_logo.png";
constexpr float ThemePlateHeight = 32;

float themeLogoY() { return win::height() - 270 * win::scaleY; }

}  // namespace

float Game::themePlateTop() {
  const Sprite* logo = sprite(ThemeLogo);
  const float fit = win::scaleFit;
  return logo ? themeLogoY() - logo->height() * fit / 2 : win::height() / 2 + ThemePlateHeight / 2 * fit;
}

NineSlice* Game::initThemePlate() {
  const float fit = win::scaleFit;
  add(layerBackground, sprite(ThemeLogo)).at(win::width() / 2, themeLogoY()).scale(fit);
  return add(layerBackground, nineSlice("theme/bg_theme_label.png", {248, ThemePlateHeight}, {40, 0, 6, 32}))
      .at(win::width() / 2, themePlateTop() - ThemePlateHeight / 2 * fit)
      .scale(fit);
}

void Game::initRoles() {
  roles_ = add(layerRole, RoleLayer::create()).anchor(0, 0).at(0, 0);
  add(layerRoleBar, RoleBar::create()).at(0, 0);
}

void Game::keepTopPlayBefore(std::function<float()> edge) {
  if (Role* top = roles_ ? roles_->getRole(oppositeOf(LocalSeat)) : nullptr) top->setPlayEnd(std::move(edge));
}

void Game::keepReadyMarksClearOf(const std::function<Rect()>& corner) {
  if (!roles_) return;
  for (int seat : AllSeats) {
    if (Role* role = roles_->getRole(seat)) role->keepReadyMarkClearOf(corner);
  }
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
