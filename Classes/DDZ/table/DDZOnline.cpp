#include "DDZ/table/DDZOnline.h"

#include <algorithm>
#include <iterator>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/table/anim/DDZAnimDeal.h"
#include "DDZ/table/anim/DDZShowAnimLayer.h"
#include "DDZ/table/bars/DDZRoleBar.h"
#include "DDZ/table/chat/DDZChatLayer.h"
#include "DDZ/table/clock/DDZClockLayer.h"
#include "DDZ/table/hand/DDZCardLayer.h"
#include "DDZ/table/result/DDZResultLayer.h"
#include "DDZ/table/seats/DDZRoleLayer.h"
#include "DDZ/table/thrown/DDZCIExpPanel.h"
#include "DDZ/table/widgets/DDZGameMenuLayer.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Faces.h"
#include "controllers/EventRoute.h"
#include "models/games/DozezModel.h"
#include "models/games/RozazeModel.h"
#include "models/table/GameModel.h"
#include "records/EventInfo.h"
#include "records/Shop.h"
#include "table/effects/ExpressionAnimation.h"
#include "ui/dialogs/rewards/GetRewardDialog.h"
#include "ui/widgets/WelfareEntry.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr int LeaveCompetition = 3;  // EVT_COMPETE_OPTION's.
constexpr int LeavingFinished = 3;   // NTF_COMPETE_FINISH's.
constexpr int HornStrip = 6;
constexpr int HornWidth = 850;
constexpr float WelfareClearance = 64;
constexpr float ResultDelay = 2;
constexpr float HeadHalf = 47.5f;

// What a hand shows of the table, decoded as the table is made behind the hall rather than in the frame that first
// shows one: the seats and their bar, the clock and the buttons of a turn, the seats' answers, the marks of the lord
// and the cards left, the notices over the hand and the animations of the start and of the big plays.
// clang-format off
constexpr const char* PicturesOfAHand[] = {
    "ddz/bg/bg_role_bar_score.png", "ddz/txt/txt_integral.png", "ddz/txt/txt_rank.png", "ddz/num/num_times.png",
    "ddz/txt/txt_times.png", "bg/bg_battery_frame.png", "bg/bg_battery_full.png", "bg/head_default.png",
    "ddz/bg/head_bg.png", "ddz/icon/icon_takeover.png", "ddz/bg/bg_role_nickname.png",
    "ddz/icon/icon_score.png", "ddz/bg/bg_remain.png", "ddz/num/num_remain.png", "ddz/icon/icon_load.png",
    "ddz/num/num_result_add.png", "ddz/num/num_result_less.png", "ddz/bg/bg_clock.png", "ddz/bg/bg_clock_hammer.png",
    "ddz/num/num_clock.png", "ddz/button/btn_opt_blue.png", "ddz/button/btn_opt_yellow.png",
    "ddz/txt/txt_opt_score1.png", "ddz/txt/txt_opt_score2.png", "ddz/txt/txt_opt_score3.png",
    "ddz/txt/txt_opt_bujiao.png", "ddz/txt/txt_opt_pass.png", "ddz/txt/txt_opt_prompt.png", "ddz/txt/txt_opt_play.png",
    "ddz/txt/txt_opt_unplay.png", "ddz/txt/txt_unfollow.png", "ddz/txt/txt_opt_untakeover.png",
    "ddz/txt/txt_takeover.png", "ddz/txt/txt_pass.png", "ddz/txt/txt_jdz_0.png", "ddz/txt/txt_jdz_1.png",
    "ddz/txt/txt_jdz_2.png", "ddz/txt/txt_jdz_3.png", "ddz/txt/txt_auto_play.png", "ddz/txt/txt_pattern_undefined.png",
    "ddz/button/btn_game_back.png", "ddz/button/btn_chat_normal.png", "ddz/button/btn_chat_pressed.png",
    "ddz/bg/bg_start_anim.png", "ddz/txt/txt_start_final.png", "ddz/txt/txt_start_score.png",
    "ddz/num/num_start_score.png", "ddz/txt/txt_start_di.png", "ddz/num/num_start_game.png", "ddz/txt/txt_start_ju.png",
    "ddz/txt/txt_start_qian.png", "ddz/num/num_start_rank.png", "ddz/txt/txt_start_mingjinji.png",
    "ddz/anim/anim_txt_plane.png", "ddz/anim/anim_spring.png", "ddz/anim/anim_unspring.png",
    "ddz/anim/anim_spring_petals.png", "ddz/anim/anim_rocket.png", "ddz/icon/icon_bomb.png", "anim/effect.png",
};
// clang-format on
// Those shown small too: the cards, at their size in the hand and small at the seats, with the marks of the lord's
// cards, the seats' scores, the frame of a seat's head, and the animations, which swell from small.
constexpr const char* PicturesOfAHandShownSmall[] = {
    "ddz/card/ddz_card.png",        "ddz/icon/icon_card_dz.png", "ddz/icon/icon_card_lord.png",
    "ddz/num/num_score.png",        "ddz/anim/bisaikaishi.png",  "ddz/anim/shunzi.png",
    "ddz/anim/liandui.png",         "ddz/anim/feijidonghua.png", "ddz/anim/baozha.png",
    "ddz/anim/wangzha.png",         "ddz/anim/jingbaodeng.png",  "ddz/anim/anim_rocket_light.png",
    "ddz/num/num_mulit_yellow.png", "bg/bg_avatar.png",
};
// The stretched plates.
constexpr const char* StretchedPicturesOfAHand[] = {"ddz/bg/bg_deck_bottom.png", "ddz/bg/bg_role_battery.png",
                                                    "bg/bg_000000.png"};
// The backdrop, as tall as the window.
constexpr const char* Backdrop[] = {"ddz/bg/bg_gradient.jpg"};
// The built-in faces, one of which each seat shows as its head, which is no larger than the player's own.
constexpr float LargestHead = 105;
// Behind the hall, in frames that draw nothing, the table rasterises the glyphs of its texts and works out where its
// pictures are opaque, so much a frame, rather than in the frame that brings it forward.
constexpr int CharactersAheadAFrame = 4;
constexpr int PicturePartsAheadAFrame = 16;
// The pictures that a hand shows are read ahead in so many frames that draw nothing, before the glyphs.
constexpr int PictureShares = 5;

std::vector<std::string> builtInFaces() {
  std::vector<std::string> faces;
  for (int i = 0; i < config::getCommonFaceTotal(); ++i) faces.push_back(config::getCommonFaceName(i));
  for (int i = 0; i < config::getMonthVIPFaceTotal(); ++i) {
    faces.push_back(config::getMonthVIPFaceName(config::FirstMonthFace + i));
  }
  for (int i = 0; i < config::getYearVIPFaceTotal(); ++i) {
    faces.push_back(config::getYearVIPFaceName(config::FirstYearFace + i));
  }
  return faces;
}

}  // namespace

DDZOnline* DDZOnline::create() {
  DDZOnline* table = make<DDZOnline>();
  return table->init() ? table : nullptr;
}

// It may be made before the competition is joined, which works out where the heads stand too.
bool DDZOnline::init() {
  DDZGameConfig::initialize();
  return DDZGame::init();
}

// Whole, for the animations that swell past their size; the cards first, which the deal shows at once. The seats and
// their faces are told as the hand begins, with the table already shown. Finding each picture's size reads its file, a
// hundred of them: so many shares, one a frame, rather than all in the frame that makes the table, which is also the
// one that first shows the waiting screen.
void DDZOnline::readAhead(bool all) {
  const auto preload = [this](std::span<const char* const> pictures, std::span<const char* const> shownSmall,
                              TextureCache::Detail detail, float scale) {
    std::ranges::move(textures().preload(pictures, shownSmall, detail, scale), std::back_inserter(preloaded_));
  };
  while (sharesRead_ < PictureShares) {
    const int share = sharesRead_++;
    if (share == 0) {
      preload({}, PicturesOfAHandShownSmall, TextureCache::Detail::Whole, 1);
    } else if (share == 1) {
      preload(PicturesOfAHand, {}, TextureCache::Detail::Whole, 1);
    } else if (share == 2) {
      preload(StretchedPicturesOfAHand, {}, TextureCache::Detail::Whole, 1);
      preload(Backdrop, {}, TextureCache::Detail::AsTheWindowShows, win::scaleY);
    } else {
      // Half of the faces in each of the last two shares.
      const std::vector<std::string> faces = builtInFaces();
      const size_t half = (faces.size() + 1) / 2;
      const size_t first = share == PictureShares - 2 ? 0 : half;
      std::vector<const char*> facePaths;
      for (size_t i = first; i < std::min(faces.size(), first + half); ++i) facePaths.push_back(faces[i].c_str());
      const Texture* face = faces.empty() ? nullptr : textures().load(faces.front());
      if (face && face->size().width > 0) {
        preload({}, facePaths, TextureCache::Detail::AsTheWindowShows,
                LargestHead * win::scaleFit / face->size().width);
      }
    }
    if (!all) return;
  }
}

// A share in each frame, each in a wake of its own: a wake that stepped several would do all their shares at once.
void DDZOnline::prepareAhead() {
  if (isShown()) {
    readAhead(true);
    return unschedule(&DDZOnline::prepareAhead);
  }
  scheduler().askForNextFrame();
  if (stage().drawsThisFrame()) return;
  if (sharesRead_ < PictureShares) return readAhead(false);
  if (glyphsLeft_) {
    glyphsLeft_ = Label::preloadGlyphsOf(*this, CharactersAheadAFrame) == CharactersAheadAFrame;
    // Then those of the notices over a hand, together.
    if (!glyphsLeft_ && tips_) tips_->preloadGlyphs();
  }
  picturesLeft_ = picturesLeft_ && learnPicturesOf(*this, PicturePartsAheadAFrame).left;
  if (!glyphsLeft_ && !picturesLeft_) unschedule(&DDZOnline::prepareAhead);
}

DDZOnline::~DDZOnline() { removeAllEventListeners(); }

void DDZOnline::initBackground() { DDZGame::initBackground(); }

void DDZOnline::initCard() {
  cards_ = add(layerCard, DDZCardLayer::create());
  deal_ = add(layerCard, DDZAnimDeal::create());
}

void DDZOnline::initRole() {
  add(layerRole, DDZRoleBar::create()).at(0, 0);
  roles_ = add(layerRole, DDZRoleLayer::create());
  add(layerRole, DDZRoleUp::create()).at(0, 0);
}

void DDZOnline::initChat() { add(layerAnimation, DDZChatShowLayer::create()); }

void DDZOnline::initClock() { clock_ = add(layerClock, DDZClockLayer::create()); }

void DDZOnline::initMenu() { add(layerMenu, DDZGameMenuLayer::create()); }

void DDZOnline::initAnimation() {
  add(layerAnimation, DDZShowAnimLayer::create()).at(0, 0);
  tips_ = add(layerAnimation, DDZTipLayer::create()).at(0, 0);
}

// The welfare bar in the top right corner, where the side games grow out of and shrink into.
void DDZOnline::initRozaze() {
  welfare_ = screens::createDDZWelfare();
  if (!welfare_) return;
  // The bar stands left of the back button, 10 units clear of it at its own scale (its picture reaches 54 units right
  // of its middle): a fixed distance from the window's edge would put it on the button where both grow by the extra
  // scale of a wide window.
  const float scale = win::scaleFit * win::scaleExtra;
  const Vec2 position{DDZGameMenuLayer::backLeft() - WelfareClearance * scale, win::height() - 60 * win::scaleY};
  welfareNode_ = add(layerRozaze, welfare_->entryNode()).scale(scale).at(position);
}

void DDZOnline::initHorn() {
  std::vector<int> skipped;
  for (int kind = 0; kind <= 12; ++kind) skipped.push_back(kind);
  horn_ = add(layerHorn, screens::createHornStrip(win::width() / 2, win::height() / 2 + 255 * win::scaleY, HornStrip,
                                                  skipped, false, HornWidth));
}

void DDZOnline::initExpresstion() { add(layerAnimation, ExpressionAnimation::create()).anchor(0, 0).at(0, 0); }

void DDZOnline::onEnter() {
  DDZGame::onEnter();
  listen();
  listenToWelfare();
  // Behind the hall the table hears no back key.
  listenToBackKey([this] {
    if (isShown()) leave();
  });
  app->gameModel->setInDDZ(true);
  // The side games grow out of the bar from now on, not from the hall's: the table may have been made earlier.
  if (welfareNode_) {
    app->rozazeModel->setRozazeButtonPos(welfareNode_->position());
    app->dozezModel->setButtonPos(welfareNode_->position());
  }
  if (isShown()) {
    readAhead(true);
  } else {
    schedule(&DDZOnline::prepareAhead);
  }
}

void DDZOnline::onExit() {
  unschedule(&DDZOnline::prepareAhead);
  app->gameModel->setInDDZ(false);
  if (gddz) gddz->gameModel->setGameProcess(false);
  util::MusicUtil::StopBackgroundMusic();
  removeAllEventListeners();
  removeAllListeners();
  DDZGame::onExit();
}

void DDZOnline::leave() { dispatchEvent("EVT_COMPETE_OPTION", LeaveCompetition); }

void DDZOnline::remove() {
  dispatchEvent("DDZONLINE_REMOVE");
  removeFromParent();
}

void DDZOnline::clearBetweenHands() {
  layerChat->removeAllChildren();
  layerPanel->removeAllChildren();
  layerResult->removeAllChildren();
}

// Beside the head that was touched: to its left for the right-hand seat, to its right for the others.
void DDZOnline::showExpressionPanel(const Value& target) {
  const int seat = target["seatId"].asInt();
  if (seat < 0 || seat > 2) return;
  const float f = win::scaleFit;
  const Vec2 head = DDZGameConfig::posRoles[static_cast<size_t>(seat)];
  const float x =
      seat == 1 ? head.x - HeadHalf * f - f * DDZCIExpPanel::BG_WIDTH - 10 * f : head.x + HeadHalf * f + 10 * f;
  DDZCIExpPanel* panel = add(layerPanel, DDZCIExpPanel::create()).anchor(0, 0).at(x, head.y - HeadHalf * f - 15 * f);
  if (!panel) return;
  DDZCIExpPanel::setTargetUserID(static_cast<uint64_t>(target["userId"].asInt64()));
  panel->updateData();
  panel->setScale(f);
}

void DDZOnline::showWelfareIfAny() { welfareNode_->setVisible(welfare_->isShowWelfare()); }

void DDZOnline::listenToWelfare() {
  if (!welfare_) return;
  for (const char* pop : {"NTF_MAMMON_HIDE", "NTF_HIDDEN_ROZAZE", "NTF_DOZEZ_HIDDEN_POP"}) {
    addEventListener(pop, [this](Event* event) { welfare_->showPopText(event->asString()); });
  }
  addEventListener("NTF_WELFAREBUTTON_UPDATE", [this] { showWelfareIfAny(); });
  addEventListener("DDZ_NTF_RLT_SHARE_FINISH", [this] { showWelfareIfAny(); });
  // Out of the picture of the result that is being shared.
  addEventListener("DDZ_NTF_RLT_SHARE_START", [this] { welfareNode_->setVisible(false); });
}

void DDZOnline::listen() {
  const auto open = [this](Node* dialog) { add(layerDialog, dialog); };
  const std::initializer_list<EventRoute> routes = {
      {"DDZ_NTF_GAME_START",
       [this] {
         dispatchEvent("DDZONLINE_START");
         layerResult->unschedule("result");
         layerResult->removeAllChildren();
       }},
      {"DDZ_NTF_COMPETE_BEGIN", [] { dispatchEvent("DDZONLINE_START"); }},
      {"DDZ_NTF_GAME_EXIT", [this] { leave(); }},
      {"NTF_COMPETE_FINISH",
       [this](int step) {
         if (step == LeavingFinished) remove();
       }},
      {"DDZ_NTF_BEKICKED", [this] { remove(); }},
      {"NTF_COMPETE_FAILED", [this](const std::string& text) { tip(text); }},
      {"DDZ_NTF_SHOW_PROMPT", [this](const std::string& text) { tip(text); }},
      {"NTF_COMPETE_RESULT",
       [this] {
         layerResult->scheduleOnce("result", ResultDelay, [this] {
           clearBetweenHands();
           add(layerResult, DDZResultLayer::create());
         });
         if (gddz) gddz->gameModel->setGameProcess(false);
       }},
      {"NTF_COMPETE_SCHEDULE",
       [this] {
         clearBetweenHands();
         add(layerResult, DDZWaitingLayer::create());
       }},
      {"DDZ_NTF_CHAT_LAYER", [this] { add(layerChat, DDZChatLayer::create()); }},
      {"DDZ_NTF_SHOW_INTEXP_PANEL", [this](const Value& target) { showExpressionPanel(target); }},
      {"EVT_SHOW_BUY_DIALOG", [this](const BuyRequest& request) { screens::showBuyDialog(layerDialog, request); }},
      {"NTF_SHOW_BUY_CONFIRM_DIALOG", [this](int64_t beans) { screens::showBuyConfirm(layerDialog, beans); }},
      {"NTF_GET_REWARD",
       [open](const std::vector<QVPROPNUM>& rewards) {
         if (!rewards.empty()) open(GetRewardDialog::create(rewards));
       }},
      {"NTF_SHOW_DOZEZ_LAYER", [this] { screens::showDozez(layerDozez, true); }},
      {"NTF_ROZAZE_OPEN", [this] { screens::showRozaze(layerRozaze, true); }},
      {"NTF_REALNAME", [this](Event* event) { screens::showRealName(layerDialog, event->payload<QVEVENTINFO>()); }},
      {"NTF_EXPMODE_PROMPT",
       [this] {
         dispatchEvent("NTF_EXPMODE_PROMPTCLEAR");
         screens::showExperiencePrompt(layerDialog);
       }},
      {"NTF_EXPMODE_PROCESSDIALOG",
       [this] {
         dispatchEvent("NTF_EXPMODE_PROMPTCLEAR");
         dispatchEvent("NTF_EXPMODE_PROCESSCLEAR");
         screens::showExperienceProcess(layerDialog);
       }},
  };
  for (const EventRoute& route : routes) {
    addEventListener(route.name(), [route](Event* event) { route.run(nullptr, event); });
  }
}
