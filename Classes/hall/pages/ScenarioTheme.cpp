/*
 * Runs the home page on the layers of its scene. The two bars are made once in init and stay in
 * barLayer, while showTheme empties the other four layers and fills them again for each show. The
 * exits move the bars out and empty those layers after a delay, through an action on the scene
 * itself. Taps on quick start and the QR button only send events, which other code answers.
 */
#include "hall/pages/ScenarioTheme.h"

#include <algorithm>

#include "app/Application.h"
#include "config/BuildConstants.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "hall/HallKit.h"
#include "hall/bars/NavBannerHome.h"
#include "hall/bars/NavModule.h"
#include "hall/pages/HallView.h"
#include "hall/playtypes/CommonSelectLayer.h"
#include "hall/welfare/MoreWelfare.h"
#include "models/session/RemoteModel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/ScrollNotice.h"

namespace {

constexpr float GridWidth = 716;
constexpr float CarouselWidth = 272;

}  // namespace

bool ScenarioTheme::init() {
  if (!Scenario::init()) return false;
  // Both bars stay hidden until initBaseView shows them. A bar that cannot be made fails init, so
  // the later methods use them without a null test.
  banner_ = add(barLayer, NavBannerHome::create()).hidden();
  bottom_ = add(barLayer, NavModuleHome::create()).hidden();
  return banner_ && bottom_;
}

void ScenarioTheme::onEnter() {
  Scenario::onEnter();
  // These listeners outlive a single show, and welfare_ is null between resetLayers and the next
  // initBaseView, hence the tests.
  addEventListener("NTF_WELFAREBUTTON_UPDATE", [this] {
    if (welfare_) welfare_->setVisible(welfare_->isShowWelfare());
  });
  addEventListener("NTF_WELFAREPANEL_SHRINK", [this] {
    if (welfare_) welfare_->shrinkPanel();
  });
  dispatchEvent("NTF_UPDATE_MAGICBEAN_INFO");
}

void ScenarioTheme::onExit() {
  unscheduleAll();
  Scenario::onExit();
}

void ScenarioTheme::showTheme(bool animate) {
  resetLayers();
  initBaseView();
  initNotice();
  initView();
  if (animate) enterSceneAnimation(0.5f);
}

void ScenarioTheme::resetLayers() {
  // barLayer is left out so that the bars survive a rebuild. welfare_ sits in buttonLayer, so its
  // pointer is dropped along with it; otherwise the listeners would go on driving a panel that has
  // left the page.
  emptyLayers({buttonLayer, contentLayer, textLayer, overlayLayer});
  welfare_ = nullptr;
}

void ScenarioTheme::initBaseView() {
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float f = win::scaleFit;
  const float W = win::width();
  const float H = win::height();

  createQRCode(addVersionText());

  banner_->setVisible(true);
  bottom_->setVisible(true);

  // The free width is split into three equal gaps: left of the carousel, between it and the grid,
  // and right of the grid. With all scales 1 and a width of 1138, the gap is (1138 - 988) / 3 =
  // 50, and quick start is centred under the grid at 100 + 272 + 358 = 730.
  const float gap = (W - (CarouselWidth * f + GridWidth * sx)) / 3;
  MenuItem* quick = LabelButton::createClickedGrayButton("button/btn_quick.png", [this] { onQuickStart(); });
  place(quick).scale(f).at(gap * 2 + CarouselWidth * f + GridWidth / 2 * sx, H / 4 - 45 * sy);
  add(buttonLayer, menuAtOrigin({quick}));

  // The welfare row keeps below the grid of tiles, whose touches reach a little under its lower row.
  welfare_ = add(buttonLayer, MoreWelfare::create(-45, 180, !app->remoteModel->isLoginSuccess()))
                 .scale(f)
                 .at(W / 2 - 216 * sx + 50 * f, H / 4 - 42 * sy);
  welfare_->updatePanelView(MoreWelfare::Hall);
  welfare_->updateMenuView();
  welfare_->setVisible(welfare_->isShowWelfare());
}

std::string ScenarioTheme::versionText() {
  return str_format("%s渠道%s定制%s版", "", config::getShownChannel().c_str(), CLIENT_VERSION);
}

Label* ScenarioTheme::addVersionText() {
  const float f = win::scaleFit;
  return add(textLayer, label(versionText(), 24))
      .anchor(1, 0.5f)
      .color(palette::Mint)
      .scale(f)
      .at(win::width() - 10 * win::scaleX, win::height() / 4 - 32 * win::scaleY - 41 * f - 13 * f);
}

void ScenarioTheme::initNotice() { add(contentLayer, ScrollNotice::create()); }

void ScenarioTheme::createQRCode(const Label* versionText) {
  const float f = win::scaleFit;
  // The button and its pulsing light share this holder, so one visibility test covers both.
  Node* holder =
      add(buttonLayer, group()).at(0, 0).visible(profile::isMoreContactWayEnabled() || profile::isMoreGameEnabled());
  MenuItem* button = place(LabelButton::createClickedGrayButton("icon/icon_qr_code_black.png",
                                                                [] {
                                                                  playClick();
                                                                  reportClick("大厅-右下角二维码-点击");
                                                                  dispatchEvent("NTF_SHOW_QRCODE_PANEL");
                                                                }))
                         .scale(f)
                         .anchor(anchors::Right)
                         .at(win::width() - 10 * win::scaleX, win::height() / 4 - 42 * win::scaleY);
  // The button stands on the version text beneath it, not over it.
  if (versionText) {
    // The text is anchored at mid-height, so half its scaled height leads to its top. At scale 1,
    // a text at y 94 and 30 high ends at 109; a button 80 high then needs y 149 and is raised from
    // 138.
    const float textTop = versionText->y() + versionText->height() * f / 2;
    place(button).at(button->x(), std::max(button->y(), textTop + button->height() * f / 2));
  }
  add(holder, sprite("icon/icon_qrcode_light.png"))
      .scale(f)
      .at(button->x() - 41 * f, button->y())
      .run(act::forever(act::sequence(act::scaleTo(0.5f, 0.8f * f), act::scaleTo(0.5f, f))));
  add(holder, menuAtOrigin({button}));
}

void ScenarioTheme::initView() { add(contentLayer, HallView::create()).at(0, 0); }

void ScenarioTheme::enterSceneAnimation(float seconds) {
  // This also cancels a reset still waiting from an earlier exit, which would otherwise empty the
  // page just built.
  stopAllActions();
  slideBarsIn(banner_, bottom_, seconds);
}

void ScenarioTheme::exitSceneAnimation(float seconds) {
  stopAllActions();
  slideBarsOut(banner_, bottom_, seconds);
  for (Node* layer : {buttonLayer.get(), contentLayer.get(), textLayer.get(), overlayLayer.get()}) fadeOutLayer(layer);
  runAction(act::after(0.5f, [this] { resetLayers(); }));
}

void ScenarioTheme::showCommonTheme() { add(overlayLayer, CommonSelectLayer::create()).anchor(0, 0).at(0, 0); }

void ScenarioTheme::exitCommonAnimation(float seconds) {
  stopAllActions();
  slideBarsOut(banner_, bottom_, seconds, 0);
  // The wait equals the 0.3 second fade of CommonSelectLayer, which lives in overlayLayer and is
  // cleared here too.
  runAction(act::after(0.3f, [this] { resetLayers(); }));
}

void ScenarioTheme::onQuickStart() {
  playClick();
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  reportClick("大厅-快速开始-点击");
  dispatchEvent("EVT_QUICK_ENTER");
}
