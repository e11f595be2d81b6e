/*
 * Shows the trial's remaining seconds in a dialog, a reminder and a button, and takes the player's
 * identity form. The seconds come from app->experienceModel: the process dialog and the button
 * read them again each second, the prompt once when it is built. Prompt and button do not create
 * the process dialog but ask for it with NTF_EXPMODE_PROCESSDIALOG. That dialog checks name and
 * number, sends them with EVT_REALNAME_AUTH and stays up until NTF_REALNAME_FINISH brings an
 * answer that is not a rejection.
 */
#include "features/account/experience/ExperienceDialogs.h"

#include "Engine/animation/Armature.h"
#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "features/account/consent/PolicyLinks.h"
#include "features/account/realname/IdentityChecks.h"
#include "models/session/ExperienceModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "records/HallStart.h"
#include "records/User.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

// Also the size of a look whose card animation could not be made.
constexpr Size ButtonSize{100, 100};
constexpr int RealNameRejected = 3;
// The value of NTF_REALNAME_FINISH that may close the process dialog; other values leave it open.
constexpr int AfterSubmission = 1;
// The band at the top of the trial's dialog that holds its title, above the text.
constexpr float TitleRoom = 90;

ExperienceModel* model() { return app->experienceModel; }

// A part of a line of text; the highlighted ones are yellow.
struct Piece {
  std::string text;
  float fontSize;
  bool highlighted = false;
};

// The pieces side by side from (x, y), each anchored at its middle left where the one before ends.
Label* addLine(Node* parent, float x, float y, std::initializer_list<Piece> pieces) {
  // The last label is handed back, so a line of one piece gives its caller the very label to
  // update later, as with timeLabel_. An empty list gives null.
  Label* last = nullptr;
  for (const Piece& piece : pieces) {
    last = add(parent, label(piece.text, piece.fontSize)).anchor(anchors::Left).at(x, y);
    if (piece.highlighted) {
      last->setColor(palette::Figure);
      last->setOutline(palette::Figure);
    }
    x = last->bounds().right();
  }
  return last;
}

float widthOf(const std::string& text, float fontSize) { return label(text, fontSize)->width(); }

std::string leftText(int seconds) {
  return seconds > 0 ? "当前游戏体验剩余时间：" + ExperienceProcessDialog::getStrSeconds(seconds)
                     : "当前游戏体验时间已用完";
}

}  // namespace

// Adding 59 before the division rounds up: 1141 seconds give 1200 / 60 = 20, 1140 give 19, and 0
// stays 0.
int experience::reminderMinutes(int secondsLeft) { return (secondsLeft + 59) / 60; }

void ExperienceBaseDialog::initEditContent(float x, float y) {
  // The tag ties a box to its field in updateEditBoxInput(), so the two must agree.
  const auto row = [this, x](const char* caption, float rowY, int tag) {
    add(container, label(caption, 26)).anchor(anchors::Left).at(x, rowY);
    add(container, createEditArea({.size = {384, 57}, .tag = tag, .maxLength = 20}))
        .anchor(anchors::Left)
        .at(x + 134, rowY);
  };
  row("真实姓名：", y, NameBox);
  row("身份证号：", y - 71, IdBox);
}

void ExperienceBaseDialog::updateEditBoxInput(int tag, const std::string& text) {
  // onMenuSubmit() reads these copies and not the boxes.
  if (tag == NameBox) name_ = text;
  if (tag == IdBox) id_ = text;
}

std::string ExperienceProcessDialog::getStrSeconds(int seconds) {
  // From an hour on the seconds are dropped: 3725 splits into 1, 2 and 5 and reads "1时2分", while
  // 3659 has no full minute and reads "1时". Below an hour 125 reads "2分5秒" and 120 reads "2分".
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  if (hours >= 1) return minutes == 0 ? str_format("%d时", hours) : str_format("%d时%d分", hours, minutes);
  if (minutes == 0) return str_format("%d秒", rest);
  return rest > 0 ? str_format("%d分%d秒", minutes, rest) : str_format("%d分", minutes);
}

void ExperienceProcessDialog::initView() {
  initBox({690, 500 + TitleRoom}, wideScale());
  initTitle("实名认证");
  // The text goes first, as the form and the button are hung from the bottom of its time label.
  const float timeBottom = initTextContent();
  initEditContent(66, timeBottom - 43);
  initMenu();
  LabelButton* submit = LabelButton::create(Green, "提交信息", 250, [this] { onMenuSubmit(); });
  // The button's top edge is at timeBottom - 150. The lower input row is centred at timeBottom -
  // 114 and 57 high, so it ends at timeBottom - 142.5, just above.
  add(container, submit).at(dialogSize.width / 2, timeBottom - 150 - submit->height() / 2);
  add(container, policy::createMinorsNoticeLink()).anchor(anchors::BottomRight).at(dialogSize.width - 30, 20);
  container->setPosition(win::center() - Vec2{0, 30});
  initKey();
}

float ExperienceProcessDialog::initTextContent() {
  const float lineHeight = label("亲", 24)->height();
  float y = 460;
  addLine(container, 25, y, {{"亲爱的玩家：", 24}});
  // The calls from here on lower y while passing it, so their order is the order of the lines. The
  // indent is measured as two characters, less 5.
  addLine(container, 25 + widthOf("进行", 24) - 5, y -= lineHeight,
          {{"您的游戏账号", 24}, {"未完成实名认证", 24, true}, {"，根据国家法律法规要求，", 24}});
  addLine(container, 25, y -= lineHeight,
          {{"未进行实名认证的用户在15天内只能进行", 24}, {"1小时", 24, true}, {"的游戏体验，", 24}});
  addLine(container, 25, y -= lineHeight, {{"达到时间将不能继续游戏。", 24}, {"（实名认证未满18周岁的用户将无", 22}});
  addLine(container, 25, y -= lineHeight, {{"法进行游戏）", 22}});
  // Two line heights leave a blank line above the time.
  timeLabel_ = addLine(container, 25, y -= 2 * lineHeight, {{leftText(model()->getCurLeftTime()), 24, true}});
  return timeLabel_->bounds().bottom();
}

void ExperienceProcessDialog::onUpdateTime() {
  const int left = model()->getCurLeftTime();
  // Set before the timer is stopped, so that the last tick still puts up the text for time used
  // up.
  timeLabel_->setText(leftText(left));
  if (left <= 0) unschedule("time");
}

void ExperienceProcessDialog::onMenuSubmit() {
  playClick();
  // Both checks are made before the loop starts; the name's problem is reported first, and one tip
  // is shown at a time.
  for (const identity::Problem problem : {identity::nameProblem(name_), identity::idProblem(id_)}) {
    if (problem != identity::Problem::None) return tip(identity::messageOf(problem, false));
  }
  const QVREALNAME submitted{.id = id_, .name = name_};
  // The event carries the address of a local, so a listener that needs the data after this call
  // has to copy it.
  dispatchEvent("EVT_REALNAME_AUTH", &submitted);
}

void ExperienceProcessDialog::onClose(MenuItem* sender) {
  playClick();
  // The model is asked again at the click, so the choice does not hang on the last tick. With time
  // left, closing just removes the dialog; otherwise the login is cleared before the hall opens
  // with its login panel.
  if (model()->getCurLeftTime() <= 0) {
    dispatchEvent("EVT_CLEAR_LOGIN");
    screens::openHall(HallPage::Main, HallTip::LoginPanel, true);
  }
  removeFromParent();
}

void ExperienceProcessDialog::onEnter() {
  ExperienceBaseDialog::onEnter();
  // Paired with the false in onExit(); the model has to hear of both.
  model()->setIsShow(true);
  schedule("time", 1.0f, [this](float) { onUpdateTime(); });
  addEventListener("NTF_EXPMODE_PROCESSCLEAR", [this] { removeFromParent(); });
  addEventListener("NTF_REALNAME_FINISH", [this](Event* event) {
    // A rejected identity keeps the form open with what was typed, so the player can correct it
    // and submit again.
    if (event->value().asInt() == AfterSubmission && app->userModel->getRealName().status != RealNameRejected) {
      removeFromParent();
    }
  });
}

void ExperienceProcessDialog::onExit() {
  model()->setIsShow(false);
  // The listeners hold this dialog's pointer and must not outlive its time on the stage.
  removeAllEventListeners();
  ExperienceBaseDialog::onExit();
}

void ExperiencePromptDialog::initView() {
  initBox({690, 470}, wideScale());
  const float w = dialogSize.width;
  initTitle("温馨提示");

  const std::string minutes = str_format("%d分钟", experience::reminderMinutes(model()->getCurLeftTime()));
  // The start is worked out from a sample with a two-digit number. A count such as 5 begins at the
  // same x and so sits slightly left of the middle.
  addLine(container, w / 2 - widthOf("您的游戏体验时长剩余20分钟", 30) / 2, 310,
          {{"您的游戏体验时长剩余", 30}, {minutes, 30, true}});
  const float lineHeight = label("完", 30)->height();
  addLine(container, 62 + widthOf("法继", 30), 245, {{"根据相关法律法规，游戏体验时间使用", 30}});
  addLine(container, 62, 245 - lineHeight, {{"完后将", 30}, {"无法继续游戏", 30, true}, {"，为了不影响您的游戏", 30}});
  addLine(container, 62, 245 - 2 * lineHeight, {{"体验，请尽快完成", 30}, {"实名认证", 30, true}, {"。", 24}});
  add(container, LabelButton::create(Green, "确 定", 245, [this] { onMenuYes(); })).at(w / 2, 80);
  initKey();
}

void ExperiencePromptDialog::onMenuYes() {
  playClick();
  // While the trial runs, the prompt does not remove itself here; it asks for the process dialog
  // and returns.
  if (model()->isInExperience()) return dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
  removeFromParent();
}

bool ExperienceButton::init() {
  setSize(ButtonSize);
  // The two looks are separate nodes, and each call stores its own time label, so it does not
  // matter which is made first.
  MenuItem* item = menuItem(createLook(false), createLook(true), [this] { onExperienceButtonClick(); });
  add(this, menuAtOrigin({item}));
  place(item).anchor(anchors::Bottom).at(ButtonSize.width / 2, 0);
  return true;
}

Node* ExperienceButton::createLook(bool pressed) {
  engine::Armature* card = engine::playingArmature("bh_smrz", "bh_smrz_card", 1, engine::Armature::Loop::Forever);
  const Size size = card ? card->size() : ButtonSize;
  Node* look = place(group(size)).cascading().get();
  if (card) add(look, card).anchor(anchors::Bottom).at(size.width / 2, 0);
  auto* gleam = add(look, make<engine::Clipper>(sprite("bg/bg_experience_clipping.png")))
                    .at(size.width / 2 - 1, size.height / 2 + 14)
                    .get();
  // The light is a child of the clipper, so it shows just where the clipping picture's alpha
  // passes this threshold.
  gleam->setAlphaThreshold(0.5f);
  add(gleam, engine::playingArmature("bh_smrz", "bh_smrz_light", 1, engine::Armature::Loop::Forever));
  Label* time = add(look, label("00:00", 18)).at(size.width / 2, -6).get();
  (pressed ? pressedTime_ : normalTime_) = time;
  if (pressed) look->setColor(palette::Pressed);
  return look;
}

void ExperienceButton::onExperienceButtonClick() {
  playClick();
  PlatformFunction::reportClickEvent(app->gameModel->isInGame() ? "对局-限时体验-点击" : "大厅-限时体验-点击");
  dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
}

void ExperienceButton::updateView() {
  // Stopping the old timer first lets this be called repeatedly without two countdowns. With no
  // time left it returns with no timer running and the labels as they were.
  unschedule("time");
  secondsLeft_ = model()->getCurLeftTime();
  if (secondsLeft_ <= 0) return;
  showTime();
  schedule("time", 1.0f, [this](float) { onUpdateExperienceButton(); });
}

void ExperienceButton::onUpdateExperienceButton() {
  // Offline, the labels keep their last time and the timer ends; updateView() has to be called to
  // start it again.
  if (!app->remoteModel->isOnline()) return unschedule("time");
  if (model()->isEnded()) {
    unschedule("time");
    return setVisible(false);
  }
  secondsLeft_ = model()->getCurLeftTime();
  showTime();
}

void ExperienceButton::showTime() {
  // Minutes are not turned into hours: 3725 seconds show as "62:05".
  const std::string text = str_format("%02d:%02d", secondsLeft_ / 60, secondsLeft_ % 60);
  normalTime_->setText(text);
  pressedTime_->setText(text);
}

void ExperienceButton::onExit() {
  // Entering the stage again does not bring the timer back; that takes another updateView().
  unscheduleAll();
  Node::onExit();
}
