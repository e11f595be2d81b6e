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

constexpr Size PanelSize{900, 600};
constexpr Size TabSize{70, 192};
constexpr Rect TabSource{0, 0, 60, 134};
constexpr Rect TabMiddle{0, 64, 60, 6};
constexpr Color Current = palette::Figure;
constexpr Color Other{0, 255, 0};
constexpr int FirstMonthFace = 50;
constexpr int FirstYearFace = 80;
// The tabs' right edges lie so far inside the panel, and the member tab's badge so far along it.
constexpr float TabOverlap = 6;
constexpr float BadgeX = 10;
constexpr float CrossInset = 10;
constexpr float EdgeMargin = 6;
constexpr const char* VipBadge = "icon/icon_face_VIP.png";
constexpr const char* CloseButton = "button/btn_x.png";

// One look of a tab: the front or the back picture, stretched in its middle.
NineSlice* tabLook(bool front, bool pressed) {
  NineSlice* look = nineSlice(front ? "button/btn_share_fg.png" : "button/btn_share_bg.png", TabSize, TabMiddle);
  if (look) look->setSourceRect(TabSource);
  if (look && pressed) look->setColor(palette::Pressed);
  return look;
}

Size sizeOf(const char* picture) {
  const Sprite* shown = sprite(picture);
  return shown ? shown->size() : Size{};
}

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
  displayTag(type);
  Label* caption = add(panel_, label("成为会员尊享会员靓丽头像", 26)).anchor(anchors::Left).at(225, 38);
  add(panel_, VipEnterance::create(EnteranceFacePicker, 3))
      .anchor(anchors::Left)
      .at(caption->bounds().right() + 30, 38);
  listenToBackKey([this] { onCloseDialog(); });
  return true;
}

void SetFaceDialog::initContainer() {
  const float scale = win::scaleFit * win::scaleExtra;
  panel_ =
      add(this, nineSlice("bg/dg_bg.png", PanelSize)).scale(scale).cascading().at(panelX(scale), win::height() / 2);
  memberLayer_ = add(panel_, group(PanelSize));
  commonLayer_ = add(panel_, group(PanelSize));
  top_ = add(this, group()).scale(scale).at(0, 0);
  Sprite* cross = sprite(CloseButton);
  add(panel_, menuAtOrigin({place(menuItem(cross, sprite(CloseButton), [this] { onCloseDialog(); }))
                                .at(PanelSize.width - CrossInset, PanelSize.height - CrossInset)
                                .get()}));
}

// A little right of the middle, as far as keeps the tabs and their badge, which stand out at the panel's left, and the
// close button at its top right, inside the window.
float SetFaceDialog::panelX(float scale) {
  const Size badge = sizeOf(VipBadge), cross = sizeOf(CloseButton);
  const float leftReach = std::max(TabSize.width - TabOverlap, TabSize.width - TabOverlap - BadgeX + badge.width / 2);
  const float rightReach = cross.width / 2 - CrossInset;
  const float least = EdgeMargin + (PanelSize.width / 2 + leftReach) * scale;
  const float most = win::width() - EdgeMargin - (PanelSize.width / 2 + rightReach) * scale;
  return std::max(least, std::min(win::width() / 2 + 15 * win::scaleX, most));
}

void SetFaceDialog::SetMenuItem() {
  Menu* menu = add(panel_, menuAtOrigin()).z(5);
  commonTab_ = add(menu, menuItem(tabLook(true, false), tabLook(false, true), tabLook(true, false),
                                  [this] { onTouchTab(Common); }))
                   .anchor(1, 0.5F)
                   .at(TabOverlap, PanelSize.height - 40 - 96);
  memberTab_ = add(menu, menuItem(tabLook(true, false), tabLook(false, true), tabLook(true, false),
                                  [this] { onTouchTab(Member); }))
                   .anchor(1, 0.5F)
                   .at(TabOverlap, commonTab_->y() - 45 - 192);
  add(memberTab_, sprite(VipBadge)).at(BadgeX, 192).z(4);
  const auto caption = [&](const char* text, MenuItem* tab) {
    return add(panel_, label(text, 30)).at(tab->x() - tab->width() / 2 + 2, tab->y()).z(5).get();
  };
  commonCaption_ = caption("普\n通\n头\n像", commonTab_);
  memberCaption_ = caption("会\n员\n头\n像", memberTab_);
}

void SetFaceDialog::displayTag(int type) {
  if (type != Common && type != Member) return;
  shown_ = type;
  const bool common = type == Common;
  commonTab_->setNormalLook(tabLook(common, false));
  commonTab_->setEnabled(!common);
  memberTab_->setNormalLook(tabLook(!common, false));
  memberTab_->setEnabled(common);
  place(commonCaption_.get()).textColor(common ? Current : Other).outline(common ? Current : Other, 1);
  place(memberCaption_.get()).textColor(common ? Other : Current).outline(common ? Other : Current, 1);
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
    FaceMenuItem* cell =
        FaceMenuItem::create(config::getFaceFilename(id), id, firstYearId >= 0 && id >= firstYearId, id == mine);
    if (!cell) continue;
    place(cell).anchor(anchors::Center).tag(id);
    cells_.push_back(cell);
  }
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
  if (panel_->contains(touch.location) || commonTab_->contains(touch.location) ||
      memberTab_->contains(touch.location)) {
    return;
  }
  playClick();
  removeFromParent();
}

void SetFaceDialog::onFaceRefused(const Value& refusal) {
  WaitingLayer::sharedInstance()->hide();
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
  setOpacity(0);
  runAction(act::fadeTo(0.3F, 147));
  EffectUtil::doFadeInAndMoveAction(panel_, 0.3F, 255, 20);
}

void SetFaceDialog::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
