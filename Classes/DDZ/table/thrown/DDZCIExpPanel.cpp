/*
 * Builds the strip of expressions and closes it on a tap outside or on its close event. The look
 * carries the table's own pictures, event names and target to the shared code that fills the
 * strip.
 */
#include "DDZ/table/thrown/DDZCIExpPanel.h"

namespace {

// The table's own item picture, with the count a little higher, and its own requests.
CIExpLook look() {
  CIExpLook look;
  look.background = "ddz/bg/exp_item_bg.png";
  look.emptyText = "";
  look.countY = 8;
  look.useEvent = "DDZ_USE_INT_EXP";
  look.closeEvent = "DDZ_NTF_CLOSE_INTEXP_PANEL";
  // Passes the function and not the id, so the target can be read when it is needed.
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
                         // The panel closes only if a touch both begins and ends outside, so a
                         // drag that leaves the strip keeps it open. Returning true claims touches
                         // outside as well, and swallowing them keeps them from what lies beneath.
                         m_bTouchInside = contains(touch.location);
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         if (!m_bTouchInside && !contains(touch.location)) {
                           playClick();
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
  m_pTick = addTenInARow(this, {35, 13}, [this] { toggleTenInARow(); });
  m_pScrollView = add(this, make<engine::ScrollView>(m_sizeView, engine::ScrollView::Direction::Horizontal)).at(20, 55);
  m_vecItems = fillStrip(m_pScrollView, look());
}

void DDZCIExpPanel::onEnter() {
  ExpPickerPanel::onEnter();
  addEventListener("DDZ_NTF_CLOSE_INTEXP_PANEL", [this] { close(); });
}

void DDZCIExpPanel::close() {
  // Both the tap and the event lead here; once the panel has been removed, a further call does
  // nothing.
  if (parent()) removeFromParent();
}
