/*
 * Builds a family panel whose left side depends on the number of invitations and whose right side
 * introduces families. The model is read once, during init, so later changes to the invitations do
 * not alter a panel already built. The main buttons report the click and send NTF_FAMILY with an
 * operation code. The three pictures put a FamilyWelfareTip into about_, and the tip removes
 * itself when dismissed.
 */
#include "features/family/FamilyCommonView.h"

#include "app/Application.h"
#include "models/social/FamilyModel.h"
#include "records/FamilyEvent.h"
#include "ui/user/FamilyIcon.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr float LeftX = -245;
constexpr Size AboutSize{450, 450};
constexpr float TipSeconds = 0.1F;
constexpr float TipWrapWidth = 240;

void openHallDialog(int code) {
  // Lives on the stack, so listeners may use the pointer only during the dispatch.
  const FamilyEvent open{.code = static_cast<FamilyOperation>(code)};
  EventWrapper::dispatchEvent("NTF_FAMILY", &open);
}

}  // namespace

bool FamilyCommonView::init() {
  initView();
  initAbout();
  return true;
}

void FamilyCommonView::initView() {
  FamilyModel* family = app->familyModel;
  add(this, sprite("txt/txt_family.png")).at(LeftX, 180);
  add(this, label(str_format("沐禾够级已有%d个家族", family->getFamilyCount()), 26)).at(LeftX, 60).color(palette::Mint);
  Menu* menu = add(this, menuAtOrigin());
  const auto create = [this] { onMenuClick(Create); };

  const int invitations = family->getInviteCount();
  // Three layouts follow: none offers a full-size create button, one names the inviting family,
  // and several give just the number. With any invitation, creating shrinks to a text link.
  if (invitations < 1) {
    add(menu, LabelButton::create(Green, "创建家族", 328, create)).at(LeftX, -73);
    add(this, label("您没有收到家族邀请函", 26)).at(LeftX, -252).color(palette::Mint);
  } else {
    add(this, label("恭喜您，", 30)).at(LeftX, -40).color(palette::Figure);
    if (invitations == 1) {
      // Relies on the count and the list agreeing, since front() needs at least one entry.
      const QVFAMILYINFO inviting = family->getInvites().front();
      Node* badge =
          FamilyIcon::create(inviting.short_, inviting.familylevel, inviting.badgetype, FamilyIcon::Small, false);
      place(badge).scale(1.2F);
      // Scaling a node leaves its size() as it was, so the holder carries the enlarged size for
      // the row to space by. A badge 50 wide reserves 60.
      Node* badgeHolder = group(badge->size() * 1.2F);
      add(badgeHolder, badge).centered();
      add(this, row({place(label("收到了", 30)).color(palette::Figure), badgeHolder,
                     label(str_format(" %s ", inviting.name.c_str()), 30),
                     place(label("的邀请函", 30)).color(palette::Figure)}))
          .at(LeftX, -80);
    } else {
      add(this, label(str_format("收到了%d张家族邀请函", invitations), 30)).at(LeftX, -80).color(palette::Figure);
    }
    add(this, label("您也可以创建属于您的家族", 26)).at(LeftX, -230).color(palette::Mint);
    add(menu, LabelButton::createLabelButton("立即创建家族", create, palette::Mint, 26, false, false, 0, false))
        .at(LeftX, -270);
  }

  MenuItem* join = add(menu, LabelButton::create(Blue, "加入家族", 328, [this] { onMenuClick(Join); }))
                       .at(LeftX, invitations < 1 ? -180 : -155);
  // Joining needs an invitation, so without one the button stays in view but is grey and dead.
  if (invitations < 1 && join) {
    ColorUtil::gray(join);
    join->setEnabled(false);
  }
}

void FamilyCommonView::initAbout() {
  Node* box = add(this, group(AboutSize)).anchor(anchors::Center).at(210, -100);
  // Matches box in size and place, so a picture's position in box also serves for its tip. Being
  // separate, it holds the tips outside the box's own content.
  about_ = add(this, group(AboutSize)).anchor(anchors::Center).at(210, -100);
  add(box, nineSlice("bg/bg_set_game.png", AboutSize)).anchor(anchors::BottomLeft).opacity(127);
  NineSlice* line = add(box, nineSlice("bg/bg_share_line.png")).anchor(anchors::Bottom).at(225, 365);
  if (line) line->setSize({370, line->height()});
  add(box, label("关于家族", 36)).at(225, 405).color(palette::Mint);
  Menu* menu = add(box, menuAtOrigin());
  add(menu, LabelButton::createClickedGrayButton(
                "button/btn_privy_guide.png", [this] { onMenuHelp(); }, true))
      .at(345, 405);
  struct Picture {
    const char* path;
    Button button;
    float x;
  };
  for (const Picture& picture :
       {Picture{"button/btn_family_shop.png", Shop, 75}, Picture{"button/btn_family_fight.png", Fight, 225},
        Picture{"button/btn_family_welfare.png", Welfare, 375}}) {
    const Vec2 at{picture.x, 290};
    // The button is captured by value because picture is gone by the time of the press.
    add(menu, LabelButton::createClickedGrayButton(picture.path,
                                                   [this, button = picture.button, at] { onMenuAbout(button, at); }))
        .at(at);
  }
}

void FamilyCommonView::onMenuClick(Button button) {
  playClick();
  if (button == Create) {
    PlatformFunction::reportClickEvent("大厅-家族-我的家族-创建我的家族-点击");
    openHallDialog(2);
  } else {
    PlatformFunction::reportClickEvent("大厅-家族-我的家族-加入家族-点击");
    openHallDialog(4);
  }
}

void FamilyCommonView::onMenuAbout(Button button, Vec2 at) {
  playClick();
  const char* text = button == Shop    ? "每日极品道具，限量供应"
                     : button == Fight ? "家族对抗，热血激情"
                                       : "创家族荣耀，领家族福利";
  // Raised 40 above the picture's centre: the first, at (75, 290), gets its tip at (75, 330).
  add(about_, FamilyWelfareTip::create(text)).at(at.x, at.y + 40);
}

void FamilyCommonView::onMenuHelp() {
  playClick();
  dispatchEvent("NTF_SHOW_FAMILY_INSTRCTION_DIALOG");
}

bool FamilyWelfareTip::init() {
  popup_ = add(this, group());
  // Turned about its top edge, the triangle stands on the popup's origin with its tip down, and
  // the box begins at its height. If the image is missing, the box rests on the origin itself.
  Sprite* pointer = add(popup_, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchors::Top).rotation(180);
  const float pointerHeight = pointer ? pointer->height() : 0;
  Label* text = label(text_, 26);
  place(text).color(palette::Mint);
  Size size{text->width() + 30, 74};
  // Measured before wrapping. A text 200 wide gets a box of 230 by 74; one over 240 wraps into 270
  // by 100, so the box is never wider than 270.
  if (text->width() > TipWrapWidth) {
    place(text).wrap(TipWrapWidth);
    size = {270, 100};
  }
  box_ = add(popup_, nineSlice("guesscards/bg_select_menu.png", size)).anchor(anchors::Bottom).at(0, pointerHeight);
  if (box_) add(box_, text).centered();

  // Claims a touch wherever it lands and swallows it, so nothing beneath reacts while the tip is
  // up. Lifting the finger outside the box closes the tip; inside, it stays.
  listenToTouches({
      .began = [](const Touch&) { return true; },
      .ended =
          [this](const Touch& touch) {
            if (!box_ || !box_->contains(touch.location)) hideTip();
          },
      .swallows = true,
  });
  showTip();
  return true;
}

void FamilyWelfareTip::showTip() {
  // Starting from nothing, the popup grows out of its origin, where the triangle points.
  popup_->setScale(0);
  popup_->runAction(act::scaleTo(TipSeconds, 1));
}

void FamilyWelfareTip::hideTip() {
  // Removal waits in the sequence until the shrinking is done; removing the tip at once would cut
  // the animation off.
  popup_->runAction(act::sequence(act::scaleTo(TipSeconds, 0), act::call([this] { removeFromParent(); })));
}
