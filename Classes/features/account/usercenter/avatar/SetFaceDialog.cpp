/*
 * Shows the built-in faces as a paged grid under two tabs. init builds the panel and the tab strip
 * before it calls displayTag, which empties the other tab's layer and has fillLayer make the cells
 * and the view for its own. The dialog follows a change of face through events: the waiting
 * overlay stands from its beginning until it is refused or finished. A refusal leaves the dialog
 * open for another choice, success closes it.
 */
#include "features/account/usercenter/avatar/SetFaceDialog.h"

#include "app/Application.h"
#include "config/Faces.h"
#include "features/member/entry/VipEnterance.h"
#include "models/user/UserModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TipSprite.h"
#include "util/EffectUtil.h"
#include "util/PromptText.h"

namespace {

// The tabs stand in a band over the faces, at the panel's top left.
constexpr Size PanelSize{900, 680};
constexpr Vec2 TabCorner{32, 604};
constexpr Size TabSize{180, 64};
// The face ids fall into ranges: common faces from 0, monthly ones from 50 and yearly ones from
// 80. More than 50 common or 30 monthly faces would run into the next range.
constexpr int FirstMonthFace = 50;
constexpr int FirstYearFace = 80;
constexpr const char* VipBadge = "icon/icon_face_VIP.png";

// Consecutive ids, so first 50 and count 3 give 50, 51 and 52; a count of 0 gives an empty list.
std::vector<int> faceIds(int first, int count) {
  std::vector<int> ids;
  for (int id = first; id < first + count; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

bool SetFaceDialog::init(int type) {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initContainer();
  SetMenuItem();
  // Needs the layers and the tab strip, so it follows both. A type that is neither Common nor
  // Member leaves the panel without faces.
  displayTag(type);
  Label* caption = add(panel_, label("成为会员尊享会员靓丽头像", 26)).anchor(anchors::Left).at(225, 38);
  add(panel_, VipEnterance::create(EnteranceFacePicker, 3))
      .anchor(anchors::Left)
      .at(caption->bounds().right() + 30, 38);
  listenToBackKey([this] { onCloseDialog(); });
  return true;
}

void SetFaceDialog::initContainer() {
  const float scale = framing::fitScale(PanelSize, win::scaleFit * win::scaleExtra);
  panel_ = add(this, group(PanelSize)).anchor(anchors::Center).scale(scale).cascading().at(win::center());
  framing::panel(panel_);
  memberLayer_ = add(panel_, group(PanelSize));
  commonLayer_ = add(panel_, group(PanelSize));
  // Kept apart from panel_ but at the same scale, and added after it, so that the badge of a
  // refusal is drawn over the panel.
  top_ = add(this, group()).scale(scale).at(0, 0);
  framing::cross(panel_, [this] { onCloseDialog(); });
}

void SetFaceDialog::SetMenuItem() {
  tabs_ = std::make_unique<TabStrip>(panel_, TabCorner, TabSize, std::vector<std::string>{"普通头像", "会员头像"},
                                     [this](int tab) { onTouchTab(tab); });
  // On the member tab's top-right corner.
  add(panel_, sprite(VipBadge)).at(TabCorner + Vec2{2 * TabSize.width - 24, TabSize.height - 4}).z(4);
}

void SetFaceDialog::displayTag(int type) {
  if (type != Common && type != Member) return;
  shown_ = type;
  const bool common = type == Common;
  tabs_->select(type);
  // Both tabs share cells_, so it is emptied before the new faces are added. The other layer loses
  // its view in the same step, and no old view is left to read the new cells by its own indices.
  cells_.clear();
  if (common) {
    memberLayer_->removeAllChildren();
    initCommonLayer();
  } else {
    commonLayer_->removeAllChildren();
    initVIPLayer();
  }
}

void SetFaceDialog::fillLayer(Node* layer, const std::vector<int>& ids, int firstYearId) {
  layer->removeAllChildren();
  const int mine = config::getFaceIdByAvatarName(app->userModel->getMyUserInfo().avatar);
  for (int id : ids) {
    // The third argument marks a yearly face: with firstYearId 80 it is false for 79 and true for
    // 80, while the common tab passes -1 and marks none.
    FaceMenuItem* cell =
        FaceMenuItem::create(config::getFaceFilename(id), id, firstYearId >= 0 && id >= firstYearId, id == mine);
    // A face without a cell is skipped, so an index into cells_ need not equal the face id; the
    // tag carries the id.
    if (!cell) continue;
    place(cell).anchor(anchors::Center).tag(id);
    cells_.push_back(cell);
  }
  // The view takes its cells from this dialog, so it is made after cells_ is filled, and its grid
  // is set before the pages load. Three rows of five put 15 faces on a page.
  PageScrollView* view = PageScrollView::create(this, {838, 504});
  view->setRowsAndColumns(3, 5);
  view->setPageMarkPosHeight(-10);
  view->loadPageNode();
  add(layer, view).anchor(anchors::BottomLeft).at(32, 60);
}

void SetFaceDialog::initCommonLayer() { fillLayer(commonLayer_, faceIds(0, config::getCommonFaceTotal()), -1); }

void SetFaceDialog::initVIPLayer() {
  std::vector<int> ids = faceIds(FirstMonthFace, config::getMonthVIPFaceTotal());
  for (int id : faceIds(FirstYearFace, config::getYearVIPFaceTotal())) ids.push_back(id);
  fillLayer(memberLayer_, ids, FirstYearFace);
}

void SetFaceDialog::onTouchTab(int type) {
  playClick();
  displayTag(type);
}

bool SetFaceDialog::onTouchBegan(const Touch&) { return isVisible(); }

void SetFaceDialog::onTouchEnded(const Touch& touch) {
  // Only the place where the finger lifts counts: a touch that began on the panel and ends outside
  // it also closes the dialog.
  if (panel_->contains(touch.location)) return;
  playClick();
  removeFromParent();
}

void SetFaceDialog::onFaceRefused(const Value& refusal) {
  WaitingLayer::sharedInstance()->hide();
  // Dividing by the scale turns the window's centre into top_'s coordinates: at scale 0.8 a centre
  // of 640 becomes 800, which is drawn at 640 again. The badge lasts 2 seconds and then removes
  // itself.
  TipSprite* badge = add(top_, TipSprite::create(0, refusal["message"].asString()))
                         .at(win::center().x / top_->scaleX(), win::center().y / top_->scaleY())
                         .opacity(0);
  badge->runAction(act::sequence(act::fadeIn(0.5F), act::delay(1), act::fadeOut(0.5F), act::removeSelf()));
}

void SetFaceDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_CLOSE_SETFACE_LAYER", [this] { onCloseDialog(); });
  addEventListener("NTF_RESET_FACE", [this](Event* event) {
    const int face = event->asInt();
    // Each cell is set, not just the new one, so that the former choice loses its mark. Only the
    // shown tab has cells; the other gets its mark from the user's record when fillLayer builds
    // it.
    for (const RefPtr<PageScrollViewCell>& cell : cells_) {
      if (auto* item = dynamic_cast<FaceMenuItem*>(cell.get())) item->setSelectSpriteVisible(item->getFaceID() == face);
    }
  });
  addEventListener("NTF_MODIFY_FACE_BEGIN", [] { WaitingLayer::sharedInstance()->show(); });
  addEventListener("NTF_MODIFY_FACE_FAILED", [this](Event* event) { onFaceRefused(event->value()); });
  addEventListener("NTF_MODIFY_FACE_FINISH", [this] {
    WaitingLayer::sharedInstance()->hide();
    PromptText(engine::stage().scene(), 300 * win::scaleY, "修改成功！", 3);
    removeFromParent();
  });
  // The backdrop fades from clear to 147 of 255, while the panel has its own fade and movement.
  setOpacity(0);
  runAction(act::fadeTo(0.3F, 147));
  EffectUtil::doFadeInAndMoveAction(panel_, 0.3F, 255, 20);
}

void SetFaceDialog::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
