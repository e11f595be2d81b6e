#include "table/thrown/CIExpressionKinds.h"

#include "util/MusicUtil.h"

namespace {

constexpr float GrowSeconds = 0.13f;

}  // namespace

void CIExpThumb::initView() {
  const float fit = win::scaleFit;
  look_ = {"thumb/m1", 0.5f * fit, 1.4f * fit, "thumb1", "thumb2", "music/intexp/thumb.mp3", GrowSeconds, 0.9f, 2};
}

void CIExpThumb::showToPosAction() {
  m_pGlow = add(this, sprite("intexp/glow20.png")).at(m_posTo).scale(win::scaleFit * 0.85f).z(-1);
  if (m_pGlow) m_pGlow->runAction(act::sequence(act::rotateBy(5, 680), act::removeSelf()));
  CIExpression::showToPosAction();
}

void CIExpBomb::initView() {
  const float fit = win::scaleFit;
  look_ = {"zhadan/zhadanzong", fit, fit, "bomb1", "bomb2", "music/intexp/bomb.mp3", 0, 0.4f, 2.3f};
  m_fFlyTime = 0.45f;
}

// The bomb's own picture stays where it landed, under the blast.
void CIExpBomb::cleanFirst() { m_pHitArmature->setVisible(true); }

void CIExpSlipper::initView() {
  const float small = win::scaleFit * 0.85f;
  look_ = {"xiezi/slipper", small, small, "xiezi1", "xiezi2", "music/intexp/slipper.mp3", GrowSeconds, 0.6f, 4.6f};
  m_fFlyTime = 0.3f;
}

void CIExpRose::initView() {
  const float fit = win::scaleFit;
  look_ = {"flash- 7", fit, fit, "flower1", "flower2", "music/intexp/rose.mp3", 0, 0.4f, 2.72f, 1.f / 3};
  m_fFlyTime = 0.4f;
}

void CIExpCock::initView() {
  const float fit = win::scaleFit;
  look_ = {"chook", fit, fit, "chook1", "chook3", "", 0, 0.6f, 2.5f};
  m_fFlyTime = 0.75f;
}

// The cock waits at the target from the start, and the hand that throws it flies.
void CIExpCock::show(Vec2 from, Vec2 to) {
  CIExpression::show(from, to);
  m_pHitArmature->setVisible(true);
  m_pHitArmature->play("chook2", engine::Armature::Loop::Once);
}

void CIExpCock::showToPosAction() {
  m_pHitArmature->stopAllActions();
  Node* voice = add(this, group()).get();
  voice->runAction(act::after(0.3f, [] { util::MusicUtil::PlayEffectMusic("music/intexp/cock.mp3"); }));
  CIExpression::showToPosAction();
}

void CIExpKnife::initView() {
  const float fit = win::scaleFit;
  look_ = {"knife", fit, fit, "knife1", "knife3", "music/intexp/knife.mp3", 0, 0.4f, 2};
}

// The knife waits, then flies spinning: its flight starts at the hand-over.
void CIExpKnife::show(Vec2 from, Vec2 to) {
  m_bezier = moveWithParabola(from, to);
  m_fFlyTime = 0;
  CIExpression::show(from, to);
  m_fFlyTime = 0.5f;
}

void CIExpKnife::cleanFirst() {
  m_pFlyArmature->stopAllActions();
  m_pFlyArmature->setScale(win::scaleFit * 0.84f);
  m_pFlyArmature->play("knife2", engine::Armature::Loop::Once);
  m_pFlyArmature->runAction(act::sequence(act::bezierTo(m_fFlyTime, m_bezier), act::call([this] {
                                            landed_ = true;
                                            showToPosAction();
                                          })));
}

// The common steps ask for the landing at the hand-over, before the knife has flown.
void CIExpKnife::showToPosAction() {
  if (!landed_) return;
  m_pFlyArmature->setVisible(false);
  m_pHitArmature->setVisible(true);
  CIExpression::showToPosAction();
}
