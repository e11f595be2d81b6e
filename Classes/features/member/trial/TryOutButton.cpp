/*
 * Shows an animated pig over the number of beans stored and turns a press into the request for the
 * store. updateView() rebuilds what content_ holds from the member model, so it has to be called
 * again for a new total to show. A press also hides the welfare panel, and is reported under one
 * name at the table and another in the hall.
 */
#include "features/member/trial/TryOutButton.h"

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"

namespace {

constexpr Size ButtonSize{100, 100};
constexpr int VisibleRequest = 1;

Node* piggyFace(bool pressed) {
  Node* face = place(group(ButtonSize)).cascading();
  add(face, engine::playingArmature("bh_PiggyBank", "", 0.5f, engine::Armature::Loop::Forever))
      .anchor(anchors::Bottom)
      .at(ButtonSize.width / 2, 0);
  if (pressed) setPressedLook(face, true);
  return face;
}

}  // namespace

bool TryOutButton::init() {
  setSize(ButtonSize);
  content_ = add(this, group(ButtonSize));
  updateView();
  return true;
}

void TryOutButton::onExit() {
  removeAllEventListeners();
  stopAllActions();
  Sprite::onExit();
}

void TryOutButton::updateView() {
  content_->removeAllChildren();
  MenuItem* item = menuItem(piggyFace(false), piggyFace(true), [this] { onPressed(); });
  place(item).anchor(anchors::Bottom).at(ButtonSize.width / 2, 0);
  add(content_, menuAtOrigin({item}));

  const int total = app->memberModel->getMemberTryOut().totalmoney;
  constexpr Size Glyph{15, 22};
  // A total of exactly 10000 is still written out; above it the division drops the remainder, so
  // 25999 shows as 2 and the sign for ten thousand.
  if (total <= PlainLimit) {
    add(content_, atlasLabel(std::to_string(total), "num/num_tryout_btn.png", Glyph)).at(ButtonSize.width / 2, 12);
  } else {
    Node* amount = row({atlasLabel(std::to_string(total / PlainLimit), "num/num_tryout_btn.png", Glyph),
                        sprite("txt/txt_tryout_wan.png")});
    add(content_, amount).at(ButtonSize.width / 2, 12);
  }
}

void TryOutButton::onPressed() {
  playClick();
  reportClick(app->gameModel->isInGame() ? "对局-金猪-点击" : "大厅-金猪-点击");
  dispatchEvent("EVT_GET_MEMBER_TRYOUT", VisibleRequest);
  dispatchEvent("NTF_WELFAREPANLE_HIDE");
}
