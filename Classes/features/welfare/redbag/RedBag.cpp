/*
 * Puts a red bag on stage for a limited time, and shows the outcome of a grab as one of two short
 * animations. The first tap sends EVT_GRAB_RED_BAG with the bag's id. The answer with that id goes
 * on as REDBAG_GRABBED_MONEY or REDBAG_GRABBED_NONE, after which the bag announces
 * REDBAG_DISAPPEAR and removes itself. A bag that is not tapped or gets no answer leaves by its
 * timer.
 */
#include "features/welfare/redbag/RedBag.h"

#include <cmath>

#include "app/Application.h"
#include "models/social/RedBagModel.h"
#include "util/MusicUtil.h"

namespace {

constexpr float Lifetime = 15;
constexpr float BlinkAfter = 11;
constexpr float SpinPerFrame = 6;
constexpr Color Pressed{166, 166, 166};
constexpr Color Red{255, 0, 0};
constexpr Size BagSize{180, 105};
constexpr Size PanelSize{220, 210};
constexpr int BlinkTag = 11;

const Vec2 BagStars[3] = {{-38, 15}, {20, 25}, {36, -10}};
const Vec2 WinStars[3] = {{-45, 25}, {-5, 45}, {20, 10}};

bool hits(const Node* node, const Touch& touch) { return node && node->isShown() && node->contains(touch.location); }

// A hit area that shows nothing.
Node* panel(Node* parent) {
  NineSlice* area = nineSlice("bg/bg_000000.png", PanelSize);
  // If the picture is missing, an empty group of the same size keeps the area tappable.
  if (!area) return add(parent, group(PanelSize)).get();
  return add(parent, area).opacity(0).get();
}

}  // namespace

void addTwinklingStars(Node* parent, Vec2 at, const Vec2 (&offsets)[3]) {
  const float scales[] = {0.7F, 0.7F, 1};
  const float angles[] = {-45, 0, 30};
  for (int i = 0; i < 3; ++i) {
    Sprite* star = add(parent, sprite("icon/icon_blink_star.png")).scale(scales[i]).at(at + offsets[i]).get();
    if (!star) continue;
    // Scaling and turning each take 0.6 seconds a round, so the two stay in step as the loop
    // repeats. A star of scale 0.7 shrinks to 0.5 and comes back.
    star->runAction(act::forever(act::spawn(act::sequence(act::scaleTo(0.3F, 0.5F), act::scaleTo(0.3F, scales[i])),
                                            act::sequence(act::rotateTo(0.3F, angles[i]), act::rotateTo(0.3F, 1)))));
  }
}

RedBag* RedBag::create(const std::string& id, int index) {
  auto* bag = make<RedBag>();
  return bag->init(id, index) ? bag : nullptr;
}

bool RedBag::init(const std::string& id, int index) {
  id_ = id;
  index_ = index;
  setSize(BagSize);
  initView();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = true});
  return true;
}

void RedBag::initView() {
  clickable_ = add(this, createClickable()).get();
  spinner_ = add(this, sprite("bg/bg_loading.png")).at(95, 52).hidden().get();
}

Node* RedBag::createClickable() {
  Node* clickable = group(BagSize);
  const Vec2 at{95, 52};
  add(clickable, sprite("bg/bg_red_bag_money.png")).at(at);
  addTwinklingStars(clickable, at, BagStars);
  const std::string nick = app->redBagModel->getRedBagInfo(id_).sender.nick;
  Label* name = label(str_format("%s的红包", nick.c_str()), 26);
  name->setColor(Red);
  // The backing is sized from the measured name: a name 150 wide gets 250, 50 to spare on each
  // side.
  add(clickable, nineSlice("bg/bg_black_gradient.png", {name->width() + 100, name->height() + 6})).at(90, -13);
  add(clickable, name).at(90, -13);
  return clickable;
}

void RedBag::onEnter() {
  Sprite::onEnter();
  addEventListener("NTF_GRAB_RED_BAG", [this](Event* event) { onGrabAnswer(event->value()); });
  scheduleOnce("end", Lifetime, [this] { disappear(); });
  // The three blinks take a second each, so they run from 11 to 14 seconds and end just before the
  // bag leaves at 15.
  scheduleOnce("blink", BlinkAfter, [this] {
    Action* blink = act::repeat(act::sequence(act::fadeOut(0.5F), act::fadeIn(0.5F)), 3);
    // The tag lets a tap stop the blinking alone.
    blink->setTag(BlinkTag);
    clickable_->setCascadesOpacity(true);
    clickable_->runAction(blink);
  });
}

void RedBag::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

// A bag already grabbed still takes the touch, so a second tap does not fall through to what lies
// beneath; it just shows no pressed tint.
bool RedBag::onTouchBegan(const Touch& touch) {
  if (!hits(clickable_.get(), touch)) return false;
  if (!grabbed_) {
    clickable_->setCascadesColor(true);
    clickable_->setColor(Pressed);
  }
  return true;
}

void RedBag::onTouchEnded(const Touch&) {
  // The first tap finds false and leaves true behind, so later taps return here and the request is
  // sent once.
  if (std::exchange(grabbed_, true)) return;
  // Drops the old end and blink timers. The end timer set below gives the answer a full 15
  // seconds, where a tap at second 14 would otherwise leave it one.
  unscheduleAll();
  clickable_->stopActionByTag(BlinkTag);
  // The blink may have been stopped halfway through a fade, so full opacity is restored by hand.
  clickable_->setOpacity(255);
  clickable_->setColor(colors::White);
  scheduleOnce("end", Lifetime, [this] { disappear(); });
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  dispatchEvent("EVT_GRAB_RED_BAG", id_);
  if (spinner_) {
    spinner_->setVisible(true);
    schedule(&RedBag::update);
  }
}

void RedBag::update(float) {
  if (spinner_) spinner_->setRotation(std::fmod(spinner_->rotation() + SpinPerFrame, 360.0F));
}

void RedBag::onGrabAnswer(const Value& answer) {
  // Each bag on stage hears every grab answer, so one meant for another id is ignored.
  if (answer["id"].asString() != id_) return;
  if (spinner_) spinner_->setVisible(false);
  unscheduleAll();
  if (answer["code"].asInt() == 0) {
    dispatchEvent("REDBAG_GRABBED_MONEY", ValueMap{{"index", index_}, {"money", answer["money"].asInt()}});
  } else {
    dispatchEvent("REDBAG_GRABBED_NONE", index_);
  }
  disappear();
}

void RedBag::disappear() {
  unscheduleAll();
  // After this a late answer can no longer reach the bag and announce it a second time.
  removeAllEventListeners();
  dispatchEvent("REDBAG_DISAPPEAR", index_);
  removeFromParent();
}

void GrabAnim::initPanel(Vec2 pos) {
  setPosition(pos);
  panel_ = panel(this);
  // The fade in onEnter runs on this node alone; cascading makes the pictures added later follow
  // it.
  setCascadesOpacity(true);
  setOpacity(0);
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = true});
}

bool GrabAnim::onTouchBegan(const Touch& touch) { return hits(panel_.get(), touch); }

void GrabAnim::onTouchEnded(const Touch&) {
  stopAllActions();
  removeFromParent();
}

GrabAnimMoney* GrabAnimMoney::create(Vec2 pos, int money) {
  auto* shown = make<GrabAnimMoney>();
  return shown->init(pos, money) ? shown : nullptr;
}

bool GrabAnimMoney::init(Vec2 pos, int money) {
  initPanel(pos);
  add(this, sprite("bg/bg_light_shine.png"));
  add(this, sprite("icon/shop/2001.png")).at(0, 13);
  addTwinklingStars(this, {}, WinStars);
  text_ = add(this, group()).scale(0.3F).get();
  add(text_.get(), sprite("txt/txt_grabbed.png")).anchor(anchors::Bottom).at(0, 5);
  add(text_.get(), atlasLabel(std::to_string(money), "txt/txt_num_0_9.png", {43, 56}, '0'))
      .anchor(anchors::Top)
      .skew(15);
  return true;
}

void GrabAnimMoney::onEnter() {
  Sprite::onEnter();
  // Half a second to appear, 2.5 to stay and a quarter to shrink: the node removes itself after
  // 3.25 seconds unless a tap does so earlier.
  runAction(act::sequence(act::spawn(act::fadeIn(0.5F), act::scaleTo(0.5F, win::scaleFit)), act::delay(2.5F),
                          act::scaleTo(0.25F, 0), act::removeSelf()));
  text_->runAction(act::spawn(act::moveTo(0.1F, {0, 105}), act::scaleTo(0.1F, 0.8F)));
}

GrabAnimNone* GrabAnimNone::create(Vec2 pos) {
  auto* shown = make<GrabAnimNone>();
  return shown->init(pos) ? shown : nullptr;
}

bool GrabAnimNone::init(Vec2 pos) {
  initPanel(pos);
  add(this, sprite("txt/txt_grabbed_none.png"));
  return true;
}

void GrabAnimNone::onEnter() {
  Sprite::onEnter();
  // This one is gone after 2 seconds, with a shorter stay and no shrinking.
  runAction(act::sequence(act::spawn(act::fadeIn(0.5F), act::scaleTo(0.5F, win::scaleFit)), act::delay(1.5F),
                          act::removeSelf()));
}
