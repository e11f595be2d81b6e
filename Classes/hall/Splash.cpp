#include "hall/Splash.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/core/Log.h"
#include "Engine/render/TextureCache.h"
#include "app/Application.h"
#include "config/OnlineParams.h"
#include "config/Profile.h"
#include "hall/Home.h"
#include "models/session/LocalStorageModel.h"
#include "util/CWorkQueue.h"
#include "util/TouchCollectorLayer.h"
#include "util/platform/AppUpdate.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float TickSeconds = 0.1f;
constexpr int LeastTicks = 20;

// The table's hand shows its cards at their full size, and its seats and the record of the plays show them small: the
// sheet is read ahead so, whatever the window, rather than as the window shows it and again in the table's first frames.
constexpr const char* WholeSheets[] = {"card/card.png"};
// The hall's backdrop, which would otherwise reach OpenGL inside the hall's first frame.
constexpr const char* PicturesOfTheHall[] = {"bg/bg_homeBg.png"};

constexpr const char* Backdrop = "bg/bg_ffffff.png";
constexpr const char* Logo = "logo/bg_logo_icon.png";
constexpr const char* Motto = "logo/bg_logo_text.png";
constexpr const char* PicturesOfTheFirstFrame[] = {Backdrop, Logo, Motto};

constexpr const char* Sheets[] = {
    "card/card",       "anim/spark_red", "anim/fire",   "anim/burn_circle",     "anim/snow",         "anim/pail",
    "anim/water_down", "anim/ice_break", "anim/effect", "anim/cardnum/cardnum", "ddz/card/ddz_card",
};
// The frame that first shows a picture at its size works out where it is opaque and where clear, a few microseconds
// for each. A table shows the faces of the cards a few at a time as they are dealt, and a dozen at once as a round's
// plays gather: the few dozen of the sheet are looked into here, once it is loaded and its picture has been read.
constexpr const char* SheetsLookedIntoAhead[] = {"card/card"};

// clang-format off
constexpr const char* JsonArmatures[] = {
    "anim/surprise", "anim/anim_9years", "anim/getreward", "anim/getreward_text", "rozaze/anim_rozaze", "anim/bh_smrz",
    "anim/gj_mryd_icon", "anim/answer_wrong", "anim/answer_right", "anim/anim_djs", "anim/anim_gxcz", "anim/gj_zcj",
    "anim/bh_PiggyBank", "anim/bh_ManyWelfare", "anim/bh_FirstRecharge", "anim/bh_rozaze", "anim/gj_gdfl",
    "anim/gj_csp", "anim/gj_dhzx", "anim/anim_shaopai_game", "anim/anim_fireLose", "dozez/Ani_dozez_bg",
    "dozez/Ani_dozez_box", "dozez/Ani_dozez_btn", "dozez/Ani_dozez_gj_icon", "dozez/Ani_dozez_boxShine",
};

constexpr const char* XmlArmatures[] = {
    "intexp/thumb1", "intexp/bomb2", "intexp/slipper", "intexp/rose", "intexp/chook", "intexp/knife",
    "anim/jinbixialuo1", "ddz/anim/jingbaodeng", "ddz/anim/jinjijiesuan", "ddz/anim/feijidonghua",
    "ddz/anim/dengdaijieshu", "ddz/anim/dengdaijieguo", "ddz/anim/baozha", "ddz/anim/wangzha", "ddz/anim/liandui",
    "ddz/anim/shunzi", "ddz/anim/bisaikaishi",
};
// clang-format on

}  // namespace

Scene* Splash::createScene() {
  Scene* scene = make<Scene>();
  scene->addChild(build<Splash>());
  return scene;
}

std::vector<RefPtr<engine::Texture>> Splash::readAheadFirstFrame() {
  return engine::textures().preload(PicturesOfTheFirstFrame);
}

bool Splash::init() {
  initView();
  return true;
}

void Splash::initView() {
  const float scale = win::scaleFit * win::scaleExtra;
  add(this, nineSlice(Backdrop, win::sizeDevice)).centered();
  add(this, sprite(Logo)).centered(26 * scale, 10 * win::scaleY).scale(scale);
  add(this, sprite(Motto)).anchor(anchors::Bottom).atFraction(anchors::Bottom).scale(scale);
  addChild(TouchCollectorLayer::create());
}

void Splash::onEnter() {
  PlatformFunction::reportClickEvent("打开闪屏页");
  Layer::onEnter();
  if (profile::isAutoUpdateEnabled() && app->localStorageModel->getCheckPolicy()) {
    AppUpdate::getInstance()->doAutoCheckUpdate();
  }
  // What the hall and the tables need is read and loaded once the splash's first frame is on the screen: the readers
  // would otherwise take the processor from that frame.
  engine::stage().afterFrame([splash = RefPtr<Splash>(this)] { splash->load(); });
  schedule(&Splash::replaceScene, TickSeconds);
}

void Splash::onExit() {
  PlatformFunction::reportClickEvent("闪屏页结束");
  Layer::onExit();
}

void Splash::load() {
  readAhead_ = engine::textures().preload({}, WholeSheets, engine::TextureCache::Detail::Whole);
  std::ranges::move(engine::textures().preload(PicturesOfTheHall, {}, engine::TextureCache::Detail::AsTheWindowShows,
                                               std::max(win::scaleX, win::scaleY)),
                    std::back_inserter(readAhead_));
  loadedCount_ = 0;
  loadNextRes();
}

void Splash::loadNextRes() {
  if (loadedCount_ == std::size(Sheets)) return loadArmatures();
  const std::string picture = str_format("%s.png", Sheets[loadedCount_]);
  engine::log::info("Splash::loadNextRes >>> %s", picture.c_str());
  engine::textures().loadAsync(picture, std::bind_front(&Splash::onResLoaded, RefPtr<Splash>(this)));
}

void Splash::onResLoaded(engine::Texture* texture) {
  if (texture) engine::sheets().load(str_format("%s.plist", Sheets[loadedCount_]), texture);
  ++loadedCount_;
  loadNextRes();
}

void Splash::loadArmatures() {
  const auto loadOne = [this](const std::string& stem, const char* extension) {
    engine::armatures().loadAsync({stem + ".png", stem + ".plist", stem + extension},
                                  std::bind_front(&Splash::onArmatureLoaded, RefPtr<Splash>(this)));
  };
  for (const char* stem : JsonArmatures) loadOne(stem, ".json");
  for (const char* stem : XmlArmatures) loadOne(stem, ".xml");
}

void Splash::loadAllNow() {
  for (const std::string sheet : Sheets) engine::sheets().load(sheet + ".plist");
  for (const std::string stem : JsonArmatures) engine::armatures().load({stem + ".png", stem + ".plist", stem + ".json"});
  for (const std::string stem : XmlArmatures) engine::armatures().load({stem + ".png", stem + ".plist", stem + ".xml"});
}

void Splash::replaceScene() {
  lookIntoSheets();
  if (++ticks_ >= LeastTicks && armaturesLoaded_) onLoadComplete();
}

void Splash::lookIntoSheets() {
  for (; sheetsLookedInto_ < std::size(SheetsLookedIntoAhead); ++sheetsLookedInto_) {
    const std::string list = str_format("%s.plist", SheetsLookedIntoAhead[sheetsLookedInto_]);
    if (!engine::sheets().isLoaded(list) || engine::sheets().learnParts(list, std::numeric_limits<int>::max())) return;
  }
}

void Splash::onLoadComplete() {
  unschedule(&Splash::replaceScene);
  engine::stage().replaceScene(Home::createScene(HallPage::Main, HallTip::None, false));
  app->workQueue->PushItem(this, &Splash::onDelayLogin);
}

// Runs once the hall is on the screen to answer.
void Splash::onDelayLogin() {
  engine::log::info("Splash::onDelayLogin");
  if (!app->localStorageModel->getCheckPolicy()) return dispatchEvent("NTF_POLICY_DIALOG");
  if (app->onlineParams->needShowPolicy()) return dispatchEvent("NTF_POLICY_UPDATE_DIALOG");
  dispatchEvent("EVT_AUTO_CHECK_POLICY");
}
