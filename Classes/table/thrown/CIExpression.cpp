/*
 * Builds a thrown expression by its style number and plays it from one seat to another. The
 * manager makes the kind and runs its init(), in which the kind fills look_; execute() then puts
 * one chain of actions on the flying armature: grow, wait, fly, hand over, land. The landing plays
 * the second armature and starts the timer that removes the whole layer. Kinds vary this by
 * overriding the virtual steps.
 */
#include "table/thrown/CIExpression.h"

#include <array>

#include "table/thrown/CIExpressionKinds.h"
#include "util/MusicUtil.h"

namespace {

// Armatures are authored at 30 frames a second, and the engine steps at 60.
constexpr float ArmatureSpeed = 30.f / 60.f;

// By position in the picker: the prop id and its style.
constexpr std::array<std::pair<int, int>, 6> Styles{{{1014, 6}, {1002, 2}, {1003, 3}, {1005, 5}, {1004, 4}, {1001, 1}}};

}  // namespace

bool CIExpression::init() {
  setSize(win::sizeDevice);
  initView();
  return true;
}

void CIExpression::execute(Vec2 from, Vec2 to) {
  m_posFrom = from;
  m_posTo = to;
  show(from, to);
}

// From (100, 100) to (500, 300) the control point is x = 100 + 0.3 * 450 = 235 and y = 100 + 0.5 *
// 350 + 200 = 475.
act::Bezier CIExpression::moveWithParabola(Vec2 from, Vec2 to) {
  Vec2 control{from.x + 0.3f * (to.x + 50 - from.x), from.y + 0.5f * (to.y + 150 - from.y) + 200};
  if (from.x == to.x) control.x = from.x - 250 * win::scaleFit;
  return {from, control, to};
}

engine::Armature* CIExpression::makeArmature(Vec2 at, float scale) {
  engine::Armature* armature = add(this, engine::armature(look_.armature)).at(at).scale(scale);
  armature->setSpeed(ArmatureSpeed);
  return armature;
}

void CIExpression::show(Vec2 from, Vec2 to) {
  if (look_.armature.empty()) return;
  // A kind that does not grow starts at the window's fit scale, and its flyScale is not read.
  m_pFlyArmature = makeArmature(from, look_.growSeconds > 0 ? look_.flyScale : win::scaleFit);
  m_pFlyArmature->setSpeed(ArmatureSpeed * look_.flySpeed);
  m_pHitArmature = makeArmature(to, look_.hitScale);
  m_pHitArmature->setVisible(false);

  std::vector<Action*> steps;
  if (look_.growSeconds > 0) steps.push_back(act::scaleTo(look_.growSeconds, win::scaleFit));
  steps.push_back(act::delay(look_.waitSeconds));
  // The knife sets a flight time of 0 around this call, because it flies by itself in
  // cleanFirst().
  if (m_fFlyTime > 0) steps.push_back(act::bezierTo(m_fFlyTime, moveWithParabola(from, to)));
  steps.push_back(act::call([this] { cleanFirst(); }));
  steps.push_back(act::call([this] { showToPosAction(); }));
  m_pFlyArmature->runAction(act::sequence(steps));
  m_pFlyArmature->play(look_.flyMovement, engine::Armature::Loop::Once);
}

void CIExpression::cleanFirst() {
  m_pFlyArmature->setVisible(false);
  m_pHitArmature->setVisible(true);
}

void CIExpression::showToPosAction() {
  m_pHitArmature->play(look_.hitMovement, engine::Armature::Loop::Once);
  if (!look_.sound.empty()) util::MusicUtil::PlayEffectMusic(look_.sound);
  removeAfter(look_.removeSeconds);
}

void CIExpression::removeAfter(float seconds) {
  // The timer is an action of the landing armature, so stop that armature's other actions before
  // this call, as the cock does.
  m_pHitArmature->runAction(act::after(seconds, [this] { cleanSecond(); }));
}

CIExpressionManager& CIExpressionManager::sharedManager() {
  static CIExpressionManager manager;
  return manager;
}

CIExpression* CIExpressionManager::getIExpression(int style) const {
  CIExpression* expression = nullptr;
  switch (style) {
    case 1: expression = make<CIExpThumb>(); break;
    case 2: expression = make<CIExpBomb>(); break;
    case 3: expression = make<CIExpSlipper>(); break;
    case 4: expression = make<CIExpRose>(); break;
    case 5: expression = make<CIExpCock>(); break;
    case 6: expression = make<CIExpKnife>(); break;
    default: return nullptr;
  }
  return expression->init() ? expression : nullptr;
}

std::pair<int, int> CIntExpStyleFactory::create(int position) {
  // Positions count from 1: position 2 gives {1002, 2}, while 0 or 7 gives {1014, 6}.
  return position >= 1 && position <= static_cast<int>(Styles.size()) ? Styles[position - 1] : Styles.front();
}

int CIntExpStyleFactory::getStyleByID(int propId) {
  for (const auto& [prop, style] : Styles) {
    if (prop == propId) return style;
  }
  return -1;
}
