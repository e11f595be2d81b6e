/*
 * Lays out the coin, figure and word from left to right, then takes their total width and the
 * coin's height as its size.
 */
#include "features/family/CoinLabelNode.h"

CoinLabelNode* CoinLabelNode::create(int amount, const std::string& text) {
  auto* node = make<CoinLabelNode>();
  node->init(amount, text);
  return node;
}

void CoinLabelNode::init(int amount, const std::string& text) {
  Sprite* coin = add(this, sprite("icon/icon_gold_small.png")).scale(0.7f).anchor(anchors::BottomLeft).at(0, 0);
  const Size box = coin ? coin->bounds().size : Size();
  // x is the running right edge; without a coin it starts at 10.
  float x = box.width + 10;
  Label* figure = add(this, label(str_format("%d", amount), 30)).anchor(anchors::Left).at(x, box.height / 2);
  x += figure->width() + 35;
  Label* word = add(this, label(text, 36)).anchor(anchors::Left).at(x, box.height / 2);
  x += word->width();
  setSize({x, box.height});
}
