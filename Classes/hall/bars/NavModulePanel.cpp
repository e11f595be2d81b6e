/*
 * Fills the bottom bar with captioned buttons, working leftwards from the right edge. Each face is
 * first built just to be measured; the widths give a count, and the count splits the entries into
 * those on the bar and those in the drop-down. The buttons, dividers and light live in content_,
 * which can be emptied and filled again, while the experience badge hangs on the panel itself and
 * outlives a rebuild. Listeners change the badge and the activity dot, and taps leave as notices
 * that carry the button's id.
 */
#include "hall/bars/NavModulePanel.h"

#include "app/Application.h"
#include "config/Profile.h"
#include "hall/HallKit.h"
#include "models/rewards/ActivityModel.h"
#include "models/user/MemberModel.h"

namespace {

// A button with the test that decides whether it is offered. The test is run on each call of
// getBtnInfo, so a changed answer takes effect at the next rebuild.
struct Entry {
  NavBtnInfo button;
  bool (*shown)();  // Null for always.
};

// Listed from left to right. What does not fit is cut from the end, so the earlier entries stay on
// the bar longest; customer service is last but is put back by getCurBtmBtnInfo.
const Entry Entries[] = {
    {{"bg/bg_icon_shop.png", "", "商城", NavButton::Shop}, nullptr},
    {{"bg/bg_icon_welfare.png", "", "福利", NavButton::Welfare}, nullptr},
    {{"bg/btn_family.png", "", "家族", NavButton::Family}, nullptr},
    {{"bg/bg_icon_rank.png", "", "排行", NavButton::Rank}, nullptr},
    {{"bg/bg_icon_activity.png", "", "活动", NavButton::Activity}, nullptr},
    {{"bg/bg_icon_share.png", "", "红包", NavButton::Invite}, profile::isInviteEnbaled},
    {{"bg/bg_icon_video.png", "", "录像", NavButton::Replays}, nullptr},
    {{"bg/bg_icon_more_game.png", "", "游戏", NavButton::MoreGames}, profile::isMoreGameEnabled},
    {{"bg/bg_icon_custom_service.png", "", "客服", NavButton::CustomerService}, nullptr},
};
const NavBtnInfo More{"bg/bg_icon_more_btn.png", "", "更多", NavButton::BottomMore};

constexpr float FaceHeight = 60;
constexpr float LabelSize = 26;

// The ids used on this bar, "更多" included, run from 0 to 9, so each face gets the space of 9 here
// and the lift of getmarginBSpace.
float getExtraSpace(int id) { return id < 10 ? 9 : 0; }
// The rightmost face gives up its closing space of 9, so that its caption ends nearer the window's
// edge.
float getRightSpace(int id, int lastId) { return id == lastId ? -9 : 0; }
float getmarginBSpace(int id) { return id <= 9 ? 10 * win::scaleY : 0; }

}  // namespace

std::vector<NavBtnInfo> NavModulePanel::getBtnInfo() {
  std::vector<NavBtnInfo> entries;
  for (const Entry& entry : Entries) {
    if (!entry.shown || entry.shown()) entries.push_back(entry.button);
  }
  return entries;
}

int NavModulePanel::getMaxBtnNum(const std::vector<float>& faceWidths, float windowWidth, float sx, float fe, float f) {
  const int n = static_cast<int>(faceWidths.size());
  float x = 10 * sx;
  for (int i = 0; i < n; ++i) {
    x += fe * faceWidths[i];
    // Half of a divider 4 units wide, the same amount that addDownMenu adds after each divider.
    // The two sums must stay alike, or the count will not match what is drawn.
    if (i != n - 1 && n >= 2) x += 2 * f;
    // Faces 0 to i - 1 did fit, yet the result is one less, which leaves a place for customer
    // service beside "更多". With scales of 1, a window of 1000 and nine faces of 150, the sum
    // reaches 1074 at i = 6, so the result is 5. It can be -1, which the callers clamp.
    if (x > windowWidth) return i - 1;
  }
  return n;
}

std::vector<NavBtnInfo> NavModulePanel::getCurBtmBtnInfo(const std::vector<NavBtnInfo>& entries, int fit) {
  if (fit >= std::ssize(entries)) return entries;
  // For nine entries and a fit of 5 the bar gets the first four, then customer service and "更多":
  // six buttons, as many as were found to fit.
  const long before = std::max(0, fit - 1);
  std::vector<NavBtnInfo> shown(entries.begin(), entries.begin() + before);
  // The search starts after the entries already copied, so customer service cannot be added twice.
  for (auto entry = entries.begin() + before; entry != entries.end(); ++entry) {
    if (entry->id == NavButton::CustomerService) {
      shown.push_back(*entry);
      break;
    }
  }
  shown.push_back(More);
  return shown;
}

std::vector<NavBtnInfo> NavModulePanel::getReorganizeBtnInfo(const std::vector<NavBtnInfo>& entries, int fit) {
  std::vector<NavBtnInfo> hidden;
  if (fit >= std::ssize(entries)) return hidden;
  // Starts at the same cut as getCurBtmBtnInfo and leaves out customer service, which that method
  // has kept on the bar.
  for (auto entry = entries.begin() + std::max(0, fit - 1); entry != entries.end(); ++entry) {
    if (entry->id != NavButton::CustomerService) hidden.push_back(*entry);
  }
  return hidden;
}

QVSELECTIMGMENUOBJ NavModulePanel::getSelectImgMenuObj(const std::vector<NavBtnInfo>& hidden) {
  QVSELECTIMGMENUOBJ menu;
  float pictures = 0;
  for (const NavBtnInfo& entry : hidden) {
    menu.ids.push_back(entry.id);
    menu.texts.push_back(entry.label);
    menu.pictures.push_back(entry.picture);
    menu.newMarks.push_back(entry.newMark);
    // The real widths are summed, as the pictures need not be equally wide. Three of 50 give a
    // panel of 80 + 150 + 80 = 310; an empty list gives just the two margins.
    pictures += pictureSize(entry.picture).width;
  }
  const float m = static_cast<float>(hidden.size());
  menu.panelSize = {hidden.empty() ? 80 : 40 + 40 + pictures + 40 * (m - 1), 100};
  menu.clipSize = {menu.panelSize.width, 130};
  menu.colour = colors::White;
  menu.fontSize = LabelSize;
  menu.spacing = 40;
  menu.leftMargin = 40;
  menu.rightMargin = 40;
  menu.gap = 2;
  return menu;
}

Node* NavModulePanel::createNodeWithImgAndLabel(const NavBtnInfo& entry, Color colour, float extra, float right) {
  Node* face = place(group()).cascading();
  Sprite* picture = add(face, sprite(entry.picture)).scale(entry.scale).color(colour).anchor(0, 0.5f).at(extra, 30);
  const float pictureWidth = picture ? picture->width() * entry.scale : 0;
  Label* name = add(face, label(entry.label, LabelSize)).color(colour);
  // From left to right the face is space, picture, space, caption, space. A picture of 50, a
  // caption of 52, a space of 9 and a right correction of -9 make a width of 120. A missing
  // picture counts as 0 wide.
  place(name).at(extra + pictureWidth + name->width() / 2 + extra, 30);
  if (picture && !entry.badge.empty()) {
    add(picture, label(entry.badge, 36)).color(palette::Figure).outline(palette::Figure).at(picture->width() / 2, 32);
  }
  face->setSize({pictureWidth + name->width() + 3 * extra + right, FaceHeight});
  return face;
}

bool NavModulePanel::init() {
  // Must exist before addDownMenu, which adds to it.
  content_ = add(this, group());
  addDownMenu(win::scaleFit * win::scaleExtra);
  return true;
}

void NavModulePanel::onEnter() {
  Node::onEnter();
  const auto hideWhenMember = [this] {
    // A membership only ever hides the badge here; it is the config notice that can show it.
    if (app->memberModel->getMyMemberValid()) updateExperienceBadge(false);
  };
  addEventListener("EVT_GET_MEMBER_EXPERIENCE_FINISH", hideWhenMember);
  addEventListener("EVT_GET_MEMBER_INFO_FINISH", hideWhenMember);
  addEventListener("EVT_GET_MEMBER_CONFIG_FINISH", [this] {
    if (app->memberModel->getExperience()) updateExperienceBadge(true);
  });
  addEventListener("UPDATA_PANLE_BTN", [this] {
    // Empties only the container, so the experience badge keeps its place and state.
    content_->removeAllChildren();
    addDownMenu(win::scaleFit * win::scaleExtra);
  });
  addEventListener("NTF_UPDATE_ACTIVETY_STATUS", [this] {
    if (activityDot_) activityDot_->setVisible(app->activityModel->isShowStatus());
  });
}

void NavModulePanel::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Node::onExit();
}

int NavModulePanel::fitting() const {
  std::vector<float> widths;
  for (const NavBtnInfo& entry : getBtnInfo()) {
    // The width depends on the drawn caption, so a face has to be built to learn it. The right
    // correction is left at 0, which makes the last face count 9 units wider than it is drawn.
    widths.push_back(createNodeWithImgAndLabel(entry, colors::White, getExtraSpace(entry.id), 0)->width());
  }
  return getMaxBtnNum(widths, win::width(), win::scaleX, win::scaleFit * win::scaleExtra, win::scaleFit);
}

// Lays the shown buttons from the right edge leftwards. A button that is behind "更多" has no badge, dot or light.
void NavModulePanel::addDownMenu(float scale) {
  // Reset before anything else, since the old nodes may have been removed and their buttons may
  // now be behind "更多".
  activityDot_ = nullptr;
  welfareLight_ = nullptr;
  const std::vector<NavBtnInfo> shown = getCurBtmBtnInfo(getBtnInfo(), fitting());
  if (shown.empty()) return;
  float used = 10 * win::scaleX;
  const int lastId = shown.back().id;
  Menu* menu = menuAtOrigin();
  for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
    const int id = entry->id;
    const float extra = getExtraSpace(id);
    const float right = getRightSpace(id, lastId);
    const NavBtnInfo face = *entry;
    // The face builder refers to locals of this loop and may run only during this call. The tap
    // handler lives as long as the button, so it holds its own copy of the id.
    MenuItem* button = darkeningButton([&] { return createNodeWithImgAndLabel(face, colors::White, extra, right); },
                                       [this, id] { menuCall(id); });
    place(button).tag(id).scale(scale).anchor(1, 0.5f).at(win::width() - used, getmarginBSpace(id) + 30 * win::scaleY);
    menu->addChild(button);
    const Rect box = button->bounds();
    if (id == NavButton::Welfare) {
      // Created once, the first time welfare is on the bar, and it stays where it was put then.
      if (!experienceBadge_) {
        experienceBadge_ = add(this, sprite("member/icon_member_experience.png"))
                               .scale(win::scaleFit)
                               .anchor(anchors::Bottom)
                               .at(button->x() - box.size.width / 2 - 27 * win::scaleX,
                                   button->y() + box.size.height / 2 - 8 * win::scaleY)
                               .hidden();
        updateExperienceBadge(app->memberModel->getExperience());
      }
      welfareLight_ = add(content_, sprite("bg/bg_icon_light_welfare.png"))
                          .scale(scale)
                          .opacity(0)
                          .at(button->x() - box.size.width + (extra + 35) * scale, button->y())
                          .run(act::ambient(act::sequence(act::fadeIn(0.7f), act::fadeOut(0.7f))));
    }
    if (id == NavButton::Activity) {
      activityDot_ = add(button, sprite("bg/bg_tip_update.png")).scale(0.5f).at(20, button->height() - 10).hidden();
    }
    used += box.size.width;
    if (std::next(entry) != shown.rend()) {
      NineSlice* divider = add(content_, nineSlice("bg/bg_div_line.png", {4, 52}))
                               .scale(win::scaleFit)
                               .at(win::width() - used, button->y());
      // With scales of 1 and a first button of 120, used is 130, the divider stands 130 from the
      // right edge, and the next button ends at 132.
      if (divider) used += divider->bounds().size.width / 2;
    }
  }
  add(content_, menu);
}

void NavModulePanel::updateExperienceBadge(bool shown) {
  if (experienceBadge_) experienceBadge_->setVisible(shown);
}

void NavModulePanel::menuCall(int id) {
  playClick();
  if (id == NavButton::BottomMore) {
    reportClick("大厅-更多-点击");
    // Worked out afresh at the tap, so it follows the present entries. The record is a local, and
    // its address is good only until this method returns.
    const QVSELECTIMGMENUOBJ menu = getSelectImgMenuObj(getReorganizeBtnInfo(getBtnInfo(), fitting()));
    return dispatchEvent("NTF_SHOW_DOWNEXTEND_LAYER", &menu);
  }
  dispatchEvent("NTF_SHOW_MORE_MENU_RESULT", id);
}
