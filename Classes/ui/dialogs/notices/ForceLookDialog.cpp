/*
 * Lays out a notice from its record and sends one of the record's two events when a button is
 * pressed. Both buttons go through answer, which passes the state of the check box along and then
 * removes the dialog.
 */
#include "ui/dialogs/notices/ForceLookDialog.h"

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "util/TimeUtil.h"

using enum LabelButtonStyle;

void ForceLookDialog::initView() {
  initFrame({700, 480});
  initHeading(tallHeading(notice_.title));
  float y = 70;
  // The lines step down from 70, so with a spacing of 40 three of them sit at 70, 30 and -10.
  for (const std::string& line : notice_.lines) {
    add(box, label(line, notice_.fontSize)).align(Align::Left).anchor(anchors::Left).at(-310, y);
    y -= notice_.lineSpacing;
  }

  // The check box takes the bottom of the dialog.
  const float buttonY = notice_.showCheckBox ? -150 : -170;
  if (!notice_.confirmCaption.empty()) {
    addButton(notice_.confirmCaption, Blue, {-170, buttonY}, [this] {
      answer(notice_.confirmEvent);
      app->localStorageModel->setAfterOneWeek("ChatTickTime", util::TimeUtil::GetYYYYMMDDStr());
    });
  }
  addButton("忽略", Green, {170, buttonY}, [this] { answer(notice_.ignoreEvent); });
  if (notice_.showCheckBox) initCheckBox();
}

void ForceLookDialog::initCheckBox() {
  // tick_ is still null here; the lambda reads it at tap time, after it has been set below.
  const auto toggle = [this] {
    playClick();
    place(tick_).visible(tick_ && !tick_->isVisible());
  };
  Node* item = add(box, touchArea({220, 44}, toggle)).anchor(anchors::BottomLeft).at(-320, -232);
  add(item, sprite("icon/icon_btn_select.png")).at(25, 22).scale(0.6f);
  tick_ = add(item, sprite("icon/icon_select.png")).at(27, 24).scale(0.7f).hidden();
  add(item, label("勾选下次不在提醒", 20)).anchor(anchors::Left).at(48, 22).color(palette::Figure);
}

void ForceLookDialog::answer(const std::string& event) {
  playClick();
  // With a check box the event carries true or false; without one it carries an empty Value, so a
  // listener can tell "not ticked" from "not asked".
  dispatchEvent(event, tick_ ? Value(tick_->isVisible()) : Value());
  removeFromParent();
}
