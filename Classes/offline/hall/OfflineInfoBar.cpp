/*
 * Draws the foot bar of the offline hall and keeps its level and experience in step with the
 * offline score. The labels are filled once in init and again at each score event while the bar is
 * on stage. A bubble grows out of the head on entry and is folded back on exit, so that the next
 * entry starts from the same state.
 */
#include "offline/hall/OfflineInfoBar.h"

#include "app/Application.h"
#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "models/offline/OfflineModel.h"
#include "models/user/UserModel.h"
#include "offline/hall/OfflineScoreLayer.h"
#include "table/seats/RoleHead.h"
#include "ui/widgets/Battery.h"
#include "ui/widgets/CurrentTime.h"

namespace {

constexpr int OfflineFace = 1;
constexpr float BubbleSeconds = 0.5f;

}  // namespace

std::string OfflineInfoBar::titleText(int experience) {
  const int level = config::getDegreeLevel(experience);
  return str_format("%s（%d级）", config::getDegreeName(level).c_str(), level);
}

int OfflineInfoBar::playerFace() {
  // A face of zero or less counts as not set and gives face 1.
  const int face = app->userModel->getMyDisplayedInfo().face;
  return face > 0 ? face : OfflineFace;
}

// Shared by the head, the bubble's start and its reset on exit; if they differed, the bubble would
// not grow out of the head.
Vec2 OfflineInfoBar::headPosition() const { return {win::adaptX + 60 * win::scaleX, 42 * win::scaleY}; }

bool OfflineInfoBar::init() {
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float fit = win::scaleFit;
  const float barY = 20 * sy;
  add(this, nineSlice("bg/bg_9b9ea3.png", {win::width(), 40 * sy})).anchor(0, 0.5f).at(0, barY).opacity(128);

  RoleHead* head = add(this, RoleHead::create([this] { onClickHead(); })).at(headPosition()).scale(fit * 0.67f);
  head->setFaceId(playerFace());
  // The bubble over the head opens the record as the head does.
  MenuItem* bubble = menuItem(sprite("bg/bg_pop_score.png"),
                              place(sprite("bg/bg_pop_score.png")).color(palette::Pressed), [this] { onClickHead(); });
  add(this, menuAtOrigin({bubble}));
  bubble_ = place(bubble).at(headPosition()).scale(0).opacity(0).cascading().get();

  const float titleX = win::adaptX + 125 * sx;
  level_ =
      add(this, label("", 26)).anchor(0, 0.5f).at(titleX, barY).color(palette::Figure).scale(fit).align(Align::Left);
  experience_ = add(this, label("", 26)).anchor(0, 0.5f).at(titleX + 185 * sx, barY).scale(fit).align(Align::Left);
  // Writes to both labels, so it must come after they are made.
  updateScore();

  const float batteryX = win::adaptX + win::sizeAdapt.width - 42 * sx;
  add(this, Battery::create()).at(batteryX, barY).scale(fit);
  add(this, CurrentTime::create(26)).at(batteryX - 65 * fit, barY).scale(fit);
  return true;
}

void OfflineInfoBar::updateScore() {
  const int experience = OfflineModel::getInstance()->getScore().score;
  level_->setText(titleText(experience));
  experience_->setText(config::getExperienceText(experience));
}

void OfflineInfoBar::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_OFFLINE_UPDATE_SCORE", [this] { updateScore(); });
  const float fit = win::scaleFit;
  // The move is relative: 60 right and 64 up, times the fit scale, from wherever the bubble
  // stands. onExit therefore puts it back, or it would drift further at each entry.
  bubble_->runAction(act::spawn({act::moveBy(BubbleSeconds, {60 * fit, 64 * fit}), act::fadeIn(BubbleSeconds),
                                 act::scaleTo(BubbleSeconds, fit)}));
}

void OfflineInfoBar::onExit() {
  removeAllEventListeners();
  bubble_->stopAllActions();
  place(bubble_).scale(0).opacity(0).at(headPosition());
  Layer::onExit();
}

void OfflineInfoBar::onClickHead() {
  playClick();
  // Not undone in onExit, which resets scale, opacity and place but not visibility.
  bubble_->setVisible(false);
  showOnScene(OfflineScoreLayer::create());
}
