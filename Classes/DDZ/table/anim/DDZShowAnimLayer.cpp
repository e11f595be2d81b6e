/*
 * Turns table events into timed pictures: a handler builds its nodes, adds them and leaves the
 * rest to action sequences, so nothing here waits or polls. The holder for the landlord's cards is
 * kept and emptied for each showing, while banners, springs, planes and straights bring nodes that
 * remove themselves. A bomb or rocket becomes a layer of its own, whose steps call one another
 * from throw to blast to doubled figure. Two endings are told to the rest of the table,
 * DDZ_NTF_LANDLORD_THREE_END and DDZ_NTF_MULTIPLE, and the top bar waits for them before it shows
 * the last cards and the new multiple.
 */
#include "DDZ/table/anim/DDZShowAnimLayer.h"

#include <algorithm>

#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/rules/DDZCards.h"
#include "DDZ/table/cards/DDZCards.h"
#include "Engine/action/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/scene/Placing.h"
#include "util/MusicUtil.h"
#include "util/NodeUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

float fit() { return win::scaleFit; }
// The seat is clamped to the three places there are, so -1 reads place 0 and 5 reads place 2.
Vec2 seatAt(int seat) { return DDZGameConfig::posRoles[static_cast<size_t>(std::clamp(seat, 0, 2))]; }
// Where the player's play lands.
Vec2 ownPlay() { return {win::width() / 2, 130 * win::scaleY + 143 * fit() * win::scaleExtra - 3 * win::scaleY}; }

// Gives null when the armature can't be had, so callers test the result before they place it; the
// sound and the steps that follow don't depend on it.
Armature* playing(const char* name, float speed) {
  Armature* shown = armature(name);
  if (!shown) return nullptr;
  shown->setSpeed(speed);
  shown->play(0);
  return shown;
}

}  // namespace

void DDZShowAnimLayer::init() {
  centre_ = add(this, make<Sprite>()).at(win::center()).scale(fit());
  // The inner holder is scaled, moved and faded during a showing and put back to scale 1 at the
  // next, while the fit to the window stays on the outer one and is never disturbed. Cascading
  // lets the holder's fade reach the cards in it.
  threeCards_ = add(centre_, make<Sprite>()).at(0, 0).cascading();
}

void DDZShowAnimLayer::onEnter() {
  Layer::onEnter();
  addEventListener<DDZCARDS>("DDZ_NTF_LANDLORD_THREE", [this](const DDZCARDS& cards) { showLandlordThreeCard(cards); });
  addEventListener("DDZ_NTF_COMPETE_START", [this] { onShowAnimStart(); });
  addEventListener<DDZPLAYANIM>("DDZ_NTF_PLAYCARD_ANIM",
                                [this](const DDZPLAYANIM& anim) { onShowAnimaByCardPattern(anim); });
  addEventListener("DDZ_NTF_START_FINAL", [this] { onShowAnimStartFinal(); });
  addEventListener("DDZ_NTF_OUT_SCORE_RANK", [this](Event* event) { onShowAnimOutScoreRank(event->value().asMap()); });
  addEventListener("DDZ_NTF_OUT_UNDER_SCORE", [this](Event* event) { onShowAnimOutUnderScore(event->asInt()); });
}

void DDZShowAnimLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void DDZShowAnimLayer::showLandlordThreeCard(const DDZCARDS& cards) {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_deal_card_turn.mp3");
  // An earlier showing may still be running, or have ended with the holder shrunk, faded and moved
  // up. Its actions are stopped first, which also drops its pending end event, and then scale,
  // opacity and place are restored.
  threeCards_->stopAllActions();
  place(threeCards_).scale(1).opacity(255).at(0, 0);
  threeCards_->removeAllChildren();
  Cards sorted = cards.cards;
  std::ranges::sort(sorted, ddz::compareDesc);
  // With user 0 no cards are laid, yet the sequence below still runs on the empty holder, so the
  // end event comes all the same.
  if (cards.userid != 0) {
    for (size_t i = 0; i < sorted.size() && i < 3; ++i) {
      Sprite* back = sheetSprite("ddz_card_back.png");
      const Size size = back ? back->size() : Size(130, 173);
      // The middle card stands at x 0 and the others one card width to each side: with a width of
      // 130 they are at -130, 0 and 130.
      const Vec2 at((static_cast<float>(i) - 1) * size.width, -size.height / 2);
      DDZCard* face = add(threeCards_, DDZCard::create(sorted[i], false)).at(at).scale(-1, 1).hidden();
      add(threeCards_, back).at(at);
      const auto flip = [] { return act::scaleBy(0.7f, -1); };
      // Back and face turn together for 0.7 s. The back hides and the face shows at the same 0.3
      // s, near the middle of the turn, so the two delays must stay equal.
      back->runAction(act::spawn(act::sequence(act::delay(0.3f), act::hide(), act::delay(0.3f), act::hide()), flip()));
      face->runAction(act::spawn(act::sequence(act::delay(0.3f), act::show(), act::delay(0.3f), act::show()), flip()));
    }
  }
  place(threeCards_).at(0, util::WindowUtil::sizeDesign.height / 3);
  const float top = util::WindowUtil::sizeDesign.height / 2;
  // The cards stay for 1 s, then rise, shrink and fade for 0.3 s; the fade takes only the first
  // 0.15 s of that. At 1.3 s the holder is emptied before the event goes out, and the top bar
  // answers it by laying the small cards.
  threeCards_->runAction(
      act::sequence(act::delay(1), act::spawn(act::moveTo(0.3f, {0, top}), act::fadeOut(0.15f), act::scaleTo(0.3f, 0)),
                    act::call([this] {
                      threeCards_->removeAllChildren();
                      dispatchEvent("DDZ_NTF_LANDLORD_THREE_END");
                    })));
}

void DDZShowAnimLayer::onShowAnimaByCardPattern(const DDZPLAYANIM& anim) {
  switch (anim.anim) {
    case DDZPLAYANIM::PairStraight:
    // Both straights take one path; the kind goes along to choose the armature and its anchor.
    // Kinds not named in this switch show nothing.
    case DDZPLAYANIM::SingleStraight: return onAnimStraight(anim.topoSeat, anim.anim);
    case DDZPLAYANIM::Plane: return onAnimPlane();
    case DDZPLAYANIM::Bomb: add(this, AnimBlast::create(AnimBlast::Kind::Bomb, anim.topoSeat)); return;
    case DDZPLAYANIM::Rocket: add(this, AnimBlast::create(AnimBlast::Kind::Rocket, anim.topoSeat)); return;
    case DDZPLAYANIM::Spring: return onAnimSpring(true);
    case DDZPLAYANIM::AntiSpring: return onAnimSpring(false);
    default: return;
  }
}

void DDZShowAnimLayer::onAnimStraight(int seat, int type) {
  // Tested here because seatAt clamps: seat 3 would otherwise play at the place of seat 2.
  if (seat < 0 || seat > 2) return;
  const bool pairs = type == DDZPLAYANIM::PairStraight;
  Armature* shown = playing(pairs ? "liandui" : "shunzi", 0.5f);
  if (!shown) return;
  Vec2 anchor;
  Vec2 at;
  if (seat == 0) {
    anchor = pairs ? Vec2(0.6f, 0) : anchors::Bottom;
    at = ownPlay() - Vec2(0, 15 * fit());
  } else {
    // Seat 1 is shifted left and seat 2 right, and the anchor lies near the matching side of the
    // picture, so that it spreads inward from the seat. At a fit of 1, a seat 1 at (1100, 500)
    // puts the anchor at (977, 435).
    const float d = seat == 1 ? -1.f : 1.f;
    anchor = seat == 1 ? Vec2(pairs ? 0.9f : 0.85f, 0) : Vec2(pairs ? 0.2f : 0.3f, 0);
    at = seatAt(seat) + Vec2(123 * fit() * d, -65 * fit());
  }
  add(this, shown).anchor(anchor).at(at).scale(fit()).run(act::sequence(act::delay(0.8f), act::removeSelf()));
}

void DDZShowAnimLayer::onAnimPlane() {
  const float w = win::width();
  const float h = win::height();
  if (Armature* plane = playing("feijidonghua", 0.5f)) {
    add(this, plane)
        .scale(fit())
        .at(w, h / 2 + 50 * win::scaleY)
        .run(act::sequence(act::moveTo(1, {0, h / 2 - 50 * win::scaleY}), act::removeSelf()));
  }
  Sprite* words = add(this, sprite("ddz/anim/anim_txt_plane.png"))
                      .scale(fit())
                      .opacity(0)
                      .anchor(anchors::Right)
                      .at(w, h / 2 - 60 * win::scaleY);
  if (words) {
    // The words overshoot and come back. In a window 1280 wide at a fit of 1, their right edge
    // starts at 1280, runs left by 707 to 573, then returns by 134 to 707, which is 67 past the
    // middle. The whole takes 1.5 s.
    words->runAction(act::sequence(
        act::spawn(act::sequence(act::delay(0.2f), act::fadeIn(0.3f)), act::moveBy(0.5f, {-(w / 2 + 67 * fit()), 0})),
        act::moveBy(0.2f, {134 * fit(), 0}), act::delay(0.5f), act::fadeOut(0.3f), act::removeSelf()));
  }
}

void DDZShowAnimLayer::onAnimSpring(bool spring) {
  const float w = win::width();
  const float h = win::height();
  Sprite* word = add(this, sprite(spring ? "ddz/anim/anim_spring.png" : "ddz/anim/anim_unspring.png"))
                     .opacity(0)
                     .at(win::center());
  if (word) {
    // Word and petals are separate nodes with separate clocks that end together: 0.4 + 0.1 + 0.6 +
    // 0.4 s here, and 0.3 + 0.1 + 1.1 s for the petals. A change to one length needs the same
    // change in the other.
    word->runAction(act::sequence(act::spawn(act::fadeIn(0.4f), act::scaleTo(0.4f, 1.2f * fit())),
                                  act::scaleTo(0.1f, fit()), act::delay(0.6f), act::fadeOut(0.4f), act::removeSelf()));
  }
  Sprite* petals = add(this, sprite("ddz/anim/anim_spring_petals.png"))
                       .opacity(0)
                       .at(w / 2 + 50 * win::scaleX, h / 2 + 50 * win::scaleY);
  if (petals) {
    petals->runAction(act::sequence(act::delay(0.3f), act::fadeIn(0.1f),
                                    act::spawn(act::moveTo(1.1f, {w / 2 - 100 * win::scaleX, h / 2 - 50 * win::scaleY}),
                                               act::sequence(act::delay(0.7f), act::fadeOut(0.4f))),
                                    act::removeSelf()));
  }
}

void DDZShowAnimLayer::onShowAnimStart() {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_cmpe_start.mp3");
  if (Armature* start = playing("bisaikaishi", 0.5f)) add(this, start).scale(fit() * win::scaleExtra).at(win::center());
}

Node* DDZShowAnimLayer::banner(float bandScale) {
  Node* holder = add(this, group()).at(win::center()).scale(fit()).cascading();
  if (Sprite* band = add(holder, sprite("ddz/bg/bg_start_anim.png")).anchor(anchors::Center).scale(1, 0.4f)) {
    // The band opens a fifth too far and settles back: a scale of 3.02 first reaches about 3.63.
    band->runAction(act::sequence(act::scaleTo(0.3f, 1, bandScale * 1.2f), act::scaleTo(0.1f, 1, bandScale)));
  }
  // The holder owns the band and the rows added later, and takes them along when it goes after 2.2
  // s. A row must therefore have arrived before the fade starts at 1.7 s; the latest one here
  // starts at 0.4 s and arrives at 0.9 s.
  holder->runAction(act::sequence(act::delay(1.7f), act::fadeOut(0.5f), act::removeSelf()));
  return holder;
}

void DDZShowAnimLayer::slideIn(Node* holder, Node* row, float y, float after) {
  if (!row) return;
  // The holder is centred and scaled by the fit, so its units are divided by the fit. At a width
  // of 1280 and a fit of 0.8 the row starts at 1600, which is 1280 on screen from the middle and
  // half a window beyond the right edge.
  add(holder, row).at(win::width() / fit(), y).hidden();
  row->runAction(act::sequence(act::delay(after), act::show(), act::moveTo(0.5f, {0, y})));
}

namespace {

// Pictures side by side, centred as one.
Node* rowOf(const std::vector<Node*>& parts) {
  float width = 0;
  float height = 0;
  // The widths are summed first because the group needs its size before it can be centred. Null
  // parts are skipped in both passes, so a lacking picture leaves no gap: widths of 100, 46 and 60
  // give a row of 206 with parts at 0, 100 and 146.
  for (Node* part : parts) {
    if (!part) continue;
    width += part->size().width;
    height = std::max(height, part->size().height);
  }
  Node* row = place(group({width, height})).anchor(anchors::Center).cascading();
  float x = 0;
  for (Node* part : parts) {
    if (!part) continue;
    add(row, part).anchor(anchors::Left).at(x, height / 2);
    x += part->size().width;
  }
  return row;
}

}  // namespace

void DDZShowAnimLayer::onShowAnimStartFinal() {
  Node* holder = banner(3.0232558f);
  slideIn(holder, rowOf({sprite("ddz/txt/txt_start_final.png")}), 0, 0.3f);
}

void DDZShowAnimLayer::onShowAnimOutUnderScore(int score) {
  if (score < 1) return;
  Node* holder = banner(2.1162791f);
  slideIn(holder,
          rowOf({sprite("ddz/txt/txt_start_score.png"),
                 atlasLabel(std::to_string(score), "ddz/num/num_start_score.png", {23, 43})}),
          0, 0.3f);
}

void DDZShowAnimLayer::onShowAnimOutScoreRank(const ValueMap& stage) {
  // A key the stage doesn't hold reads as 0, so a stage without "numrise" shows no banner.
  const auto read = [&stage](const char* key) {
    const auto found = stage.find(key);
    return found == stage.end() ? 0 : found->second.asInt();
  };
  const int rise = read("numrise");
  if (rise < 1) return;
  const int game = read("game");
  // The first game has two rows, at 60 and -40, and needs the taller band; later games show the
  // game count alone, in the middle.
  Node* holder = banner(game == 1 ? 4.744186f : 1.9534883f);
  slideIn(holder,
          rowOf({sprite("ddz/txt/txt_start_di.png"),
                 atlasLabel(std::to_string(game) + ":" + std::to_string(read("gamenum")), "ddz/num/num_start_game.png",
                            {31, 43}),
                 sprite("ddz/txt/txt_start_ju.png")}),
          game == 1 ? 60 : 0, 0.3f);
  if (game != 1) return;
  slideIn(holder,
          rowOf({sprite("ddz/txt/txt_start_qian.png"),
                 atlasLabel(std::to_string(rise), "ddz/num/num_start_rank.png", {53, 86}),
                 sprite("ddz/txt/txt_start_mingjinji.png")}),
          -40, 0.4f);
}

AnimBlast::AnimBlast(Kind kind, int seat) {
  const float w = win::width();
  const float h = win::height();
  const Vec2 end(w / 2, 400 * win::scaleY);
  if (kind == Kind::Rocket) {
    const float d = seat == 1 ? -1.f : 1.f;
    const Vec2 start = seat == 0 ? ownPlay() : seatAt(seat) + Vec2(123 * fit() * d, -50 * fit());
    const Vec2 anchor = seat == 0 ? anchors::Bottom : seat == 1 ? anchors::BottomRight : anchors::BottomLeft;
    Sprite* rocket = add(this, sprite("ddz/anim/anim_rocket.png")).scale(fit()).anchor(anchor).at(start);
    // The rocket is anchored at its foot, so the climb takes that foot to the window's top and one
    // rocket height beyond: from y 200 in a window 720 high, a rocket of 100 rises 620.
    const float rise = h - start.y + (rocket ? rocket->size().height * fit() : 0);
    // The sequence runs on this layer and not on the rocket, because its second step removes the
    // pictures and the later steps must outlive them.
    runAction(act::sequence(act::call([rocket, rise] {
                              if (rocket) rocket->runAction(act::expoIn(act::moveBy(0.5f, {0, rise})));
                            }),
                            act::delay(0.5f), act::call([this, w, h, end] {
                              removeAllChildren();
                              add(this, sprite("ddz/anim/anim_rocket.png"))
                                  .scale(fit())
                                  .flippedY()
                                  .anchor(anchors::Bottom)
                                  .at(w / 2, h)
                                  .run(act::expoIn(act::moveTo(0.5f, end)));
                              add(this, sprite("ddz/anim/anim_rocket_light.png"))
                                  .at(win::center())
                                  .scale(4 * fit())
                                  .run(act::scaleTo(0.5f, 0));
                            }),
                            act::delay(0.5f), act::call([this] { explode("wangzha", 0.6f); })));
    return;
  }
  const Vec2 start = seatAt(seat) + Vec2(0, seat == 0 ? 58 * fit() : 0);
  // This point alone bends the flight, as the first control point is the start itself. From (100,
  // 100) to (640, 400) it is (277, 525). Right below the target the 0.3 rule would shift it by
  // only 15, so there it goes 250 aside instead.
  const Vec2 second(start.x == end.x ? start.x - 250 * fit() : start.x + 0.3f * (end.x + 50 - start.x),
                    start.y + 0.5f * (end.y + 150 - start.y) + 200);
  add(this, sprite("ddz/icon/icon_bomb.png"))
      .scale(fit())
      .at(start)
      .run(act::expoInOut(
          act::spawn(act::bezierTo(0.6f, {start, second, end}), act::rotateBy(0.6f, 540), act::scaleTo(0.6f, 1.2f))));
  // The same 0.6 s as the flight above; change them together, or the blast comes before the bomb
  // lands or after it has lain still.
  runAction(act::after(0.6f, [this] { explode("baozha", 0.5f); }));
}

void AnimBlast::explode(const char* name, float speed) {
  removeAllChildren();
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_bomb.mp3");
  if (Armature* blast = playing(name, speed))
    add(this, blast).scale(fit() * win::scaleExtra).at(win::width() / 2, 400 * win::scaleY);
  runAction(act::after(1.2f, [this] { showTxtAction(); }));
}

void AnimBlast::showTxtAction() {
  const Vec2 at(win::width() / 2, 400 * win::scaleY);
  Sprite* flash = add(this, make<Sprite>()).at(at).scale(fit());
  flash->runAction(util::GetAnimationFromPlist("playcard_", 16, 0.033f, 1));
  AtlasLabel* doubled = add(this, atlasLabel(":2", "ddz/num/num_mulit_yellow.png", {56, 86}))
                            .anchor(anchors::Center)
                            .at(at)
                            .scale(fit() / 2)
                            .opacity(0);
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_bomb_mul.mp3");
  // Without the figure there is nothing to wait for, but the layer must still report and leave.
  if (!doubled) return close();
  doubled->runAction(act::sequence(act::spawn(act::scaleTo(0.3f, 1.5f * fit()), act::fadeIn(0.3f)),
                                   act::scaleTo(0.1f, fit()), act::scaleTo(0.05f, 1.2f * fit()),
                                   act::scaleTo(0.05f, fit()), act::delay(0.5f), act::call([this, flash] {
                                     flash->removeFromParent();
                                     close();
                                   })));
}

void AnimBlast::close() {
  // The event goes out before the removal, since leaving the parent may destroy this layer. The
  // multiple on the top bar thus changes only once the blast has been seen, about 2.8 s after a
  // bomb is thrown and 3.2 s after a rocket.
  dispatchEvent("DDZ_NTF_MULTIPLE");
  removeFromParent();
}
