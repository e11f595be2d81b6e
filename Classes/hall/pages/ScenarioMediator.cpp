/*
 * Turns the pages' events into page changes. A handler starts the leaving page's exit animation
 * and queues showLayer() on that same page through after(); showLayer() then picks the next page
 * by its mode. The shared WaitingLayer is put up by NTF_SHOW_LEVEL and taken down in showLayer().
 * initialize() must run before showLayer() or an event, since the pages and the menu layer are
 * used without a test.
 */
#include "hall/pages/ScenarioMediator.h"

#include "app/Application.h"
#include "hall/HallKit.h"
#include "hall/pages/ScenarioLevel.h"
#include "hall/pages/ScenarioTheme.h"
#include "models/table/RoomModel.h"
#include "offline/OfflineScene.h"
#include "records/HallStart.h"
#include "records/SelectMenu.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/SelectMenuPanel.h"

namespace {

constexpr int FirstPlayType = 1;
constexpr int LastPlayType = 6;
constexpr float LevelExitSeconds = 0.5f;
constexpr float ThemeExitSeconds = 0.5f;
constexpr float CommonExitSeconds = 0.3f;
constexpr float PointerInset = 54;  // From the drop-down's right edge to its pointer.

}  // namespace

void ScenarioMediator::initialize(Layer* parent) {
  themePage_ = add(parent, ScenarioTheme::create());
  levelPage_ = add(parent, ScenarioLevel::create());
  // Added last, so that a drop-down is drawn over both pages.
  menuLayer_ = add(parent, make<Layer>());
}

void ScenarioMediator::registerEvents() {
  addEventListener("NTF_SHOW_THEME", [this](Event* event) {
    // With a mode in the event no page animates out, and showLayer() follows after a wait of 0.
    if (event->hasPayload()) {
      const int mode = event->asInt();
      return after(themePage_, 0, [this, mode] { showLayer(true, mode, 0); });
    }
    // The exit has to be called before after(): it stops all actions of the page and would drop
    // the queued showLayer(). It also queues its own emptying for the same half second, so this
    // order lets the old content go before the new is added.
    levelPage_->exitSceneAnimation(LevelExitSeconds);
    after(levelPage_, LevelExitSeconds, [this] { showLayer(true, HallPage::Main, 0); });
  });
  addEventListener("NTF_SHOW_LEVEL", [this](Event* event) {
    WaitingLayer::sharedInstance()->show();
    themePage_->exitSceneAnimation(ThemeExitSeconds);
    const int mode = event->asInt();
    after(themePage_, ThemeExitSeconds, [this, mode] { showLayer(true, mode, 0); });
  });
  addEventListener("NTF_SHOW_COMLEVEL", [this](Event* event) {
    themePage_->exitCommonAnimation(CommonExitSeconds);
    const int mode = event->asInt();
    after(themePage_, CommonExitSeconds, [this, mode] { showLayer(true, mode, 0); });
  });
  addEventListener("NTF_CHANGE_LEVEL", [this](Event* event) {
    levelPage_->exitSceneAnimation(LevelExitSeconds);
    const int mode = event->asInt();
    after(levelPage_, LevelExitSeconds, [this, mode] { showLayer(true, mode, 0); });
  });
  for (const bool fromTop : {false, true}) {
    addEventListener(fromTop ? "NTF_SHOW_TOPEXTEND_LAYER" : "NTF_SHOW_DOWNEXTEND_LAYER", [this, fromTop](Event* event) {
      // An event without a menu record is ignored.
      if (const auto* menu = event->payload<QVSELECTIMGMENUOBJ>()) showDropDown(*menu, fromTop);
    });
  }
}

void ScenarioMediator::showDropDown(const QVSELECTIMGMENUOBJ& menu, bool fromTop) {
  menuLayer_->removeAllChildren();
  SelectMenuPanel* panel = SelectMenuPanel::create();
  const float scale = win::scaleFit * win::scaleExtra;
  const float width = menu.panelSize.width;
  // The panel's anchor is set to the pointer: for a width of 200 the pointer is at 146 and the
  // anchor at 1 - 54 / 200 = 0.73. So at() places the pointer itself, and scaling the panel leaves
  // it where it is.
  const float pointerX = width - PointerInset;
  panel->setAnimTop(fromTop);
  panel->updateSelectImgInfo(menu, "NTF_SHOW_MORE_MENU_RESULT", fromTop ? "NTF_UPDATE_TOPMOREMENUEND" : "");
  if (fromTop) {
    panel->initTriangleView(0, anchors::Bottom, {pointerX, menu.panelSize.height});
    const Size settings = pictureSize("bg/bg_icon_set.png");
    const Size box{(settings.width + 30) * scale, settings.height * scale};
    place(panel)
        .anchor(1 - PointerInset / width, 1)
        .at(win::width() - 15 * win::scaleX - box.width / 2, win::height() - 53 * win::scaleY - box.height / 2);
  } else {
    panel->initTriangleView(180, anchors::Bottom, {pointerX, 0});
    place(panel).anchor(1 - PointerInset / width, 0).at(win::width() - 102 * scale, 70 * win::scaleFit);
  }
  add(menuLayer_, panel).scale(scale);
  panel->magnifyPanel();
}

void ScenarioMediator::after(Node* page, float seconds, std::function<void()> call) {
  page->runAction(act::after(seconds, std::move(call)));
}

void ScenarioMediator::showLayer(bool animate, int mode, int parameter) {
  WaitingLayer::sharedInstance()->hide();
  const std::vector<PKROOM> rooms = app->roomModel->getListRoomInfo(mode);
  if (mode >= FirstPlayType && mode <= LastPlayType) {
    if (rooms.size() > 1) return levelPage_->showCommonLayer(mode);
    // A play type without a list of rooms leaves the player on the home page, also while its only room is entered.
    themePage_->showTheme(animate);
    // With no room, or one whose id is not positive, the player just stays on the home page.
    if (rooms.size() == 1 && rooms.front().roomid > 0) dispatchEvent("EVT_COMMON_ENTER", rooms.front().roomid);
    return;
  }
  // An unknown mode shows no page, though the waiting layer is already down by then.
  switch (mode) {
    case HallPage::Main:
    case HallPage::WithMatches: return themePage_->showTheme(animate);
    case HallPage::MorePlayTypes: return themePage_->showCommonTheme();
    case HallPage::Offline: return engine::stage().replaceScene(OfflineScene::createScene());
    case HallPage::Privy: return levelPage_->showPrivyLayer(parameter);
    default: return;
  }
}
