/*
 * Turns red bag events into what the player sees. A shown bag takes a place from the allocator and
 * carries that place's index; the grab events bring an index back, so a result pops up where its
 * bag stood, and the disappear event frees the place for a later bag. Bags and results hang under
 * two separate nodes, so either group can be emptied without touching the other.
 */
#include "features/welfare/redbag/RedBagLayer.h"

#include "app/Application.h"
#include "features/welfare/redbag/RedBag.h"
#include "models/social/RedBagModel.h"
#include "util/MusicUtil.h"

namespace {

constexpr int ShownType = 1;

}  // namespace

// The lambda runs on the first call only, so init registers its listeners once.
RedBagLayer* RedBagLayer::getInstance() {
  static RedBagLayer* layer = [] {
    auto* made = &engine::immortal<RedBagLayer>();
    made->init();
    return made;
  }();
  return layer;
}

bool RedBagLayer::init() {
  setTouchEnabled(false);
  const float fit = win::scaleFit;
  allocator_ =
      PosAllocator::create({{0, 350 * win::scaleY}, {win::width(), 394 * win::scaleY}}, {180 * fit, 105 * fit});
  bags_ = add(this, group()).anchor(anchors::BottomLeft).at(0, 0).get();
  animations_ = add(this, group()).anchor(anchors::BottomLeft).at(0, 0).get();
  // The bags come and go while the layer waits between scenes, so it listens for as long as it lives.
  addEventListener("SHOW_RED_BAG", [this](Event* event) { onShowRedBag(event->asString()); });
  addEventListener("REDBAG_DISAPPEAR", [this](Event* event) { allocator_->freeAllocatedPos(event->asInt()); });
  addEventListener("REDBAG_GRABBED_MONEY", [this](Event* event) {
    const Value& won = event->value();
    util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
    add(animations_.get(), GrabAnimMoney::create(allocator_->getPos(won["index"].asInt()), won["money"].asInt()))
        .scale(win::scaleFit);
  });
  addEventListener("REDBAG_GRABBED_NONE", [this](Event* event) {
    util::MusicUtil::PlayEffectMusic("music/sfx_wrong.mp3");
    add(animations_.get(), GrabAnimNone::create(allocator_->getPos(event->asInt()))).scale(win::scaleFit);
  });
  return true;
}

void RedBagLayer::onShowRedBag(const std::string& id) {
  // The type is checked before a place is allocated, so an ignored bag never holds one.
  if (app->redBagModel->getRedBagInfo(id).type != ShownType) return;
  const REDBAGPOS place = allocator_->allocatePos();
  add(bags_.get(), RedBag::create(id, place.index)).scale(win::scaleFit).anchor(anchors::Center).at(place.pos);
  util::MusicUtil::PlayEffectMusic("music/sfx_redbag.mp3");
}

void RedBagLayer::clearAll() {
  allocator_->freeAllPoses();
  bags_->removeAllChildren();
  animations_->removeAllChildren();
}
