/*
 * Builds the player's record dialog and the help that explains its rates. The record is read once,
 * when the dialog is built, and drawn as rows of marks and texts over a ruled grid; counts become
 * whole percentages on the way. Its help button sends an event instead of opening the help dialog
 * directly. The help box takes its height from the measured text, so its frame and its lines must
 * use the same figures.
 */
#include "features/account/usercenter/record/RecordDialogs.h"

#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "models/user/UserModel.h"
#include "records/DisplayedInfo.h"
#include "table/seats/RoleStatus.h"
#include "ui/user/Avatar.h"

namespace {

enum Call { Close = 0, Help = 1 };
constexpr Size PanelSize{640, 420};
constexpr float AvatarWidth = 120;
constexpr Vec2 AvatarAt{320, PanelSize.height + 35};
// From the title's end to the help button: past the title's right ornament.
constexpr float HelpGap = framing::OrnamentGap + 60;
constexpr int NotPointed = -65535;  // The mark of a point that the opponent did not open.

// The number of lines, eight, is written out again in the heights of initView and initContent
// below; a line added here needs both changed.
constexpr const char* HelpLines[] = {
    "头科率 = 获得头科的局数/游戏总局数",     "大落率 = 获得大落的局数/游戏总局数",
    "开点率 = 开点成功的局数/游戏总局数",     "打点率 = 打对头不能开点的局数/游戏总局数",
    "宣点成功率 = 宣点成功局数/宣点游戏局数", "烧牌成功率 = 成功烧牌的局数/游戏总局数",
    "闷人率 = 闷人的次数/游戏总局数",         "圈三户次数 = 圈三户的游戏局数",
};

Node* statusMark(int kind, int value) {
  RoleStatus* mark = RoleStatus::create(kind);
  if (mark) mark->updateData(value);
  return mark;
}

}  // namespace

// Despite the name, the result is a whole percentage, rounded half up for counts that are not
// negative: 2 of 3 gives 6666, then 6716, then 67, and 1 of 8 gives 1250, then 1300, then 13. A
// total of zero gives 0, which covers a player without games.
int64_t RecordDialog::correctTo2DecimalPlaces(int64_t a, int64_t b) { return b == 0 ? 0 : (a * 10000 / b + 50) / 100; }

bool RecordDialog::init() {
  if (!ModalLayer::init()) return false;
  initView();
  listenToBackKey([] {});
  return true;
}

void RecordDialog::initView() {
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  const QVUSERINFO user = app->userModel->getMyUserInfo();
  panel_ = add(this, group(PanelSize)).anchor(anchors::Center).scale(win::scaleFit * win::scaleExtra).at(win::center());
  framing::panel(panel_);

  // The head stands over the frame's top edge, above the title.
  auto* clip = add(panel_, make<engine::Clipper>(sprite("bg/head_default.png"))).at(AvatarAt).get();
  clip->setAlphaThreshold(0);
  Avatar* avatar = add(clip, Avatar::create());
  avatar->update(user.avatar, user.avatarurl);
  // Brings any picture to a width of 120, so one of 240 gets the factor 0.5. The check keeps a
  // picture without width from causing a division by zero.
  if (const float width = avatar->bounds().size.width; width > 0) avatar->setScale(AvatarWidth / width);
  add(panel_, sprite("bg/bg_role_circle.png")).at(AvatarAt);

  Label* title = framing::title(panel_, "我的战绩");
  // Placed from the title's measured right edge, so it moves along if the title's text changes.
  add(panel_, LabelButton::createClickedGrayButton("button/btn_privy_guide.png", [this] { onMenuCall(Help); }))
      .anchor(anchors::Left)
      .at(title->bounds().right() + HelpGap, title->y());
  framing::cross(panel_, [this] { onMenuCall(Close); });

  // The group's origin lies inside the panel, and all positions below count from it, hence the
  // negative ones.
  Node* grid = add(panel_, group()).at(320, 215);
  for (float y : {85.0F, 29.0F, -27.0F, -83.0F, -139.0F, -195.0F})
    add(grid, nineSlice("bg/bg_0a7466.png", {576, 2})).at(0, y);
  add(grid, nineSlice("bg/bg_0a7466.png", {2, 281})).at(-287, -55);
  add(grid, nineSlice("bg/bg_0a7466.png", {2, 281})).at(287, -55);
  // Starts one row lower, from 29 to -195, so the first row stays undivided for the long line of
  // wins, losses and draws.
  add(grid, nineSlice("bg/bg_0a7466.png", {2, 224})).at(19, -83);

  const auto rate = [&](int count, int of) { return static_cast<int>(correctTo2DecimalPlaces(count, of)); };
  const auto text = [&](float x, float y, const std::string& words) {
    add(grid, label(words, 26)).anchor(anchors::Left).at(x, y);
  };
  // A mark that could not be made is left out, and its text still appears.
  const auto mark = [&](float x, float y, Node* node, float scale = 1) {
    if (node) add(grid, node).scale(scale).at(x, y);
  };
  mark(-255, 58, sprite("txt/txt_win.png"));
  // The win rate comes ready from the record; the other percentages are worked out here.
  text(-228, 58, str_format("胜率: %d%%（%d胜／%d负／%d平）", me.winrate, me.win, me.lose, me.draw));
  mark(-255, 1, sprite("result/rlt_rank_0.png"), 0.48F);
  text(-228, 1, str_format("头科率: %d%%", rate(me.touke, me.game)));
  mark(55, 1, sprite("result/rlt_rank_5.png"), 0.48F);
  text(80, 1, str_format("大落率: %d%%", rate(me.dala, me.game)));
  mark(-255, -55, statusMark(RoleStatus::Point, 1));
  text(-228, -55, str_format("开点率: %d%%", rate(me.point, me.game)));
  mark(55, -55, statusMark(RoleStatus::Point, NotPointed));
  text(80, -55, str_format("打点率: %d%%", rate(me.beatpoint, me.game)));
  mark(-255, -112, statusMark(RoleStatus::Declare, 1));
  // Measured against the declared games, not all games as the other rates are.
  text(-228, -112, str_format("宣点成功率: %d%%", rate(me.declaresucc, me.declares)));
  mark(55, -112, statusMark(RoleStatus::Burn, 1));
  text(80, -112, str_format("烧牌成功率: %d%%", rate(me.burn, me.game)));
  mark(-255, -169, statusMark(RoleStatus::Stifle, 1));
  text(-228, -169, str_format("闷人率: %d%%", rate(me.stifle, me.game)));
  mark(55, -169, sprite("icon/icon_video_top3.png"), 0.5F);
  text(80, -169, str_format("圈三户次数: %d", me.quansanhu));
}

void RecordDialog::onMenuCall(int n) {
  playClick();
  if (n == Close) return removeFromParent();
  dispatchEvent("NTF_RECORDHELP_DIALOG");
}

// A touch on the panel is ignored and one outside it closes the dialog, with the same sound as the
// cross.
void RecordDialog::onTouchEnded(const Touch& touch) {
  if (panel_ && panel_->contains(touch.location)) return;
  playClick();
  removeFromParent();
}

void RecordHelpDialog::initView() {
  const float h = label("头", 26)->height();
  // With a line height of 30 the box is 35 + 240 + 124 = 399 high.
  initBox({570, 35 + 8 * h + 124});
  initTitle("战绩说明");
  initContent();
  initMenu();
  initKey();
}

void RecordHelpDialog::initContent() {
  const float h = label("头", 26)->height();
  // The first line's top. With a height of 30 it is 300, and steps of 35 put the eighth line's top
  // at 55 and its foot at 25, inside the box.
  float y = 35 + 8 * h + 25;
  for (const char* line : HelpLines) {
    Label* text =
        add(container, label(line, 26)).anchor(anchors::TopLeft).align(Align::Left).at(35, y).textColor(palette::Mint);
    y -= text->height() + 5;
  }
}
