/*
 * Counts a waiting period down on a strip and redraws its text at each tick, until it reaches zero
 * and the strip removes itself. The family's status decides whether the countdown is scheduled,
 * and the owner also gets a button that sends the revoke code given at creation.
 */
#include "features/family/TopNotice.h"

#include "app/Application.h"
#include "features/family/FamilyRequests.h"
#include "models/social/FamilyModel.h"
#include "records/FamilyEvent.h"
#include "ui/widgets/LabelButton.h"
#include "util/TimeUtil.h"

namespace {

constexpr float ButtonGap = 68;
constexpr int Untransfer = static_cast<int>(FamilyOperation::Untransfer);

}  // namespace

bool TopNotice::init() {
  const float width = win::width() / win::scaleFit;
  add(this, nineSlice("bg/bg_bc0000.png", {width, 60})).anchor(anchors::Center);
  label_ = add(this, label("", 28)).anchor(anchors::Right).color(palette::Figure);
  holder_ = add(this, group()).anchor(anchors::Left).at(250, 0);
  const int status = app->familyModel->getMyFamily().status;
  if (timeLeft_ != 0 && (status == 1 || status == 3)) {
    if (owner_) {
      Menu* menu = add(holder_, menuAtOrigin());
      MenuItem* revoke = LabelButton::createLabelButton(
          revokeCode_ == Untransfer ? "撤销转让" : "撤销解散",
          [code = revokeCode_] {
            playClick();
            familyrequests::send(static_cast<FamilyOperation>(code));
          },
          palette::Figure, 28, false, false, 0, false);
      add(menu, revoke).anchor(anchors::BottomLeft);
      holder_->setSize(revoke->size());
      hasButton_ = true;
    }
    schedule("tick", 1, [this](float) { tick(); });
  }
  // The direct tick below takes one second off at once, so one is added first: with 10 left it
  // goes to 11 and back, and the strip opens showing 10.
  ++timeLeft_;
  tick();
  return true;
}

std::string TopNotice::shownText() const {
  std::string shown = text_;
  // The text is not used as a format string, so a text without %s or with other percent signs is
  // harmless.
  const size_t at = shown.find("%s");
  if (at != std::string::npos) shown.replace(at, 2, util::TimeUtil::GetHHMMSSStrFromSecond(timeLeft_));
  return shown;
}

void TopNotice::tick() {
  if (timeLeft_ > 0) --timeLeft_;
  label_->setText(shownText());
  if (timeLeft_ == 0) {
    unschedule("tick");
    removeFromParent();
    return;
  }
  layOut();
}

void TopNotice::layOut() {
  const float gap = hasButton_ ? ButtonGap : 0;
  const float total = label_->width() + gap + holder_->width();
  // Centres label, gap and button around x = 0. A label of 300 and a button of 100 make 468 with
  // the gap of 68, so the label ends at 66 and the button runs from 134 to 234.
  const float right = label_->width() - total / 2;
  label_->setPosition(right, 0);
  holder_->setPosition(right + gap, 0);
}
