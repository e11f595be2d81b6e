/*
 * Free functions that build the small nodes shown around a play or a seat, plus the card order for
 * showing a play. They keep no state of their own, and the caller adds and places what they
 * return. Some return null when there is nothing to show, so the result has to be checked.
 */
#include "table/seats/SeatMarks.h"

#include <algorithm>
#include <cstdlib>
#include "app/Application.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/CardDeckVO.h"
#include "models/table/GameVideoModel.h"

#include "util/NodeUtil.h"

namespace seatmarks {

namespace {
constexpr int FirstCountedPlay = 5;
constexpr int LastPicturedCount = 11;
constexpr int LastRank = 5;
}  // namespace

// Works on a copy, so the caller's cards keep their order. The comparison depends on whether a
// replay is running.
Cards sortedForShow(const Cards& ids) {
  Cards sorted = ids;
  std::ranges::sort(sorted, app->gameVideoModel->isVideoGame() ? &RuleCard::compareDefault : &RuleCard::compare);
  CardDeckVO* deck = CardDeckVO::create(sorted);
  deck->sortDESC();
  return deck->getCardIDs();
}

// For example, 4 cards give null, 11 a single picture, and 12 the digits followed by the unit.
Node* cardCount(int count) {
  if (count < FirstCountedPlay) return nullptr;
  if (count <= LastPicturedCount) return sprite(str_format("anim/cardnum/cardnum_%d.png", count));

  AtlasLabel* number = atlasLabel(str_format("%d", count), "anim/cardnum/txt_card_num_15.png", {58, 80});
  Sprite* unit = sprite("anim/cardnum/txt_num.png");
  if (!number || !unit) return nullptr;
  // The group is exactly as wide as both parts together, so the number at its left edge and the
  // unit at its right edge meet without a gap.
  Node* both = place(group({number->width() + unit->width(), std::max(number->height(), unit->height())}))
                   .anchor(anchors::Center)
                   .cascading();
  add(both, number).anchor(anchors::Left).atFraction(anchors::Left);
  add(both, unit).anchor(anchors::Right).atFraction(anchors::Right);
  return both;
}

Node* playFlash() {
  Sprite* flash = sheetSprite("playcard_1.png");
  if (flash)
    flash->runAction(act::sequence(util::GetAnimationFromPlist("playcard_", 16, 0.033f, 1), act::removeSelf()));
  return flash;
}

Node* moneyChange(int amount, bool gain) {
  Node* change = place(group()).cascading();
  AtlasLabel* number = add(change, atlasLabel(str_format("%d", std::abs(amount)),
                                              gain ? "num/num_add_money.png" : "num/num_minus_money.png", {24, 43}))
                           .anchor(anchors::Center);
  // The number is centred on the origin and the sign ends at its left edge; without a number the
  // sign ends at the origin.
  const float left = number ? -number->width() / 2 : 0;
  add(change, sprite(gain ? "icon/icon_add.png" : "icon/icon_minus.png")).anchor(1, 0.5f).at(left, 0);
  return change;
}

Sprite* rankPicture(int rank) {
  if (rank < 0 || rank > LastRank) return nullptr;
  return sprite(str_format("result/rlt_rank_%d.png", rank));
}

void keepInsideWindow(Node* node) {
  const Rect box = node->worldBounds();
  // A node past the left edge gives a negative distance and moves right. If it sticks out on both
  // sides, the left edge wins.
  const float past = box.left() < 0 ? box.left() : std::max(0.f, box.right() - win::width());
  const Node* parent = node->parent();
  // World length of one unit of the parent's x. Under a parent scaled by 0.5, 20 past the edge
  // becomes a move of 40.
  const float unit = parent ? parent->toWorld({1, 0}).x - parent->toWorld({}).x : 1;
  if (past != 0 && unit > 0) node->setX(node->x() - past / unit);
}

}  // namespace seatmarks
