#include "DDZ/table/thrown/DDZCIExpPanel.h"

#include "app/Application.h"
#include "models/user/PropsDataModel.h"
#include "util/MusicUtil.h"

namespace {

constexpr int TenInARow = 10;

void click() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

// The table's own item picture, with the count a little higher, and its own requests.
CIExpLook look() {
  CIExpLook look;
  look.background = "ddz/bg/exp_item_bg.png";
  look.emptyText = "";
  look.countY = 8;
  look.useEvent = "DDZ_USE_INT_EXP";
  look.closeEvent = "DDZ_NTF_CLOSE_INTEXP_PANEL";
  look.target = &DDZCIExpPanel::getTargetUserID;
  look.toastOnScene = true;
  return look;
}

}  // namespace

bool DDZCIExpPanel::init() {
  setSize({BG_WIDTH, BG_HEIGHT});
  initView();
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         m_bTouchInside = contains(touch.location);
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         if (!m_bTouchInside && !contains(touch.location)) {
                           click();
                           close();
                         }
                         m_bTouchInside = false;
                       },
                   .swallows = true});
  return true;
}

void DDZCIExpPanel::initView() {
  add(this, nineSlice("ddz/bg/ddz_bg_chat.png", {BG_WIDTH, BG_HEIGHT}, {24, 24, 3, 3}))
      .anchor(anchors::Bottom)
      .at(BG_WIDTH / 2, 0);
  add(this, nineSlice("bg/bg_black_gradient.png", {BG_WIDTH, 40}))
      .anchor(anchors::Bottom)
      .at(BG_WIDTH / 2, 5)
      .opacity(128);
  m_pTick = CIExpPanel::addTenInARow(this, {35, 13}, [this] { toggleTenInARow(); });
  m_pScrollView = add(this, make<engine::ScrollView>(m_sizeView, engine::ScrollView::Direction::Horizontal)).at(20, 55);
  m_vecItems = CIExpPanel::fillStrip(m_pScrollView, look());
}

void DDZCIExpPanel::onEnter() {
  Sprite::onEnter();
  addEventListener("UPDATE_INT_EXP_PACKAGE", &DDZCIExpPanel::updateData);
  addEventListener("DDZ_NTF_CLOSE_INTEXP_PANEL", [this] { close(); });
}

void DDZCIExpPanel::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

void DDZCIExpPanel::close() {
  if (parent()) removeFromParent();
}

void DDZCIExpPanel::updateData() {
  for (const auto& item : m_vecItems) item->updateData(getIntExpNum(item->getData().first));
}

int64_t DDZCIExpPanel::getIntExpNum(int propId) { return app->propsDataModel->getPropItemNumByPropId(propId); }

void DDZCIExpPanel::toggleTenInARow() {
  click();
  m_pTick->setVisible(!m_pTick->isVisible());
  app->propsDataModel->setContinousTime(m_pTick->isVisible() ? TenInARow : 1);
}
