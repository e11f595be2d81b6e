/*
 * Builds the page that shows one competition's paragraphs and closes it again. create runs init,
 * which draws the frame, stacks what getParagraph returns into one column, and places that column
 * directly or inside a scroll view, depending on its height. The touch methods share
 * touchBeganInside_ and test against frame_, so init must have made the frame before a touch
 * arrives.
 */
#include "compete/CompeteDetailLayer.h"

#include <algorithm>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "models/table/CompeteModel.h"
#include "ui/dialogs/DialogFrame.h"

namespace {

constexpr Color Brown{136, 67, 1};
constexpr Color Red{188, 0, 0};
constexpr Size ContentSize{794, 506};
constexpr float ColumnWidth = 714;
// The shared frame around the paragraphs, its title close over them with no line of its own.
constexpr Size FrameSize{844, 616};
constexpr Vec2 ContentAt{25, 22};
constexpr float TitleBelowTop = 48;

}  // namespace

CompeteDetailLayer* CompeteDetailLayer::create(int competeId) {
  auto* layer = make<CompeteDetailLayer>();
  return layer->init(competeId) ? layer : nullptr;
}

bool CompeteDetailLayer::init(int competeId) {
  if (!ModalLayer::init()) return false;
  frame_ = add(this, group(FrameSize))
               .anchor(anchors::Center)
               .at(win::center())
               .scale(framing::fitScale(FrameSize, win::scaleFit * win::scaleExtra));
  framing::panel(frame_);
  framing::title(frame_, "比赛详情", TitleBelowTop, false);
  framing::cross(frame_, [this] {
    playClick();
    removeFromParent();
  });
  content_ = add(frame_, group(ContentSize)).anchor(anchors::BottomLeft).at(ContentAt);
  add(content_, nineSlice("bg/bg_9_f3e2c1.png", ContentSize)).anchor(anchors::BottomLeft);

  // Built from the last paragraph up, so that the first ends at the top.
  Node* column = group({ColumnWidth, 0});
  // Both the running total and the bottom of the next paragraph. With a last paragraph 100 high
  // and a first one 150 high, they stand at 0 and 100, and the column ends 250 high.
  float height = 0;
  const std::vector<QVCMPEPRRA> paragraphs = app->competeModel->getCompeteInfo(competeId).content;
  for (auto it = paragraphs.rbegin(); it != paragraphs.rend(); ++it) {
    Node* paragraph = add(column, getParagraph(it->headline, it->followtxt)).at(0, height);
    height += paragraph->height();
  }
  column->setSize({ColumnWidth, height});
  scrolls_ = height > ViewHeight;
  if (scrolls_) {
    auto* scroll = add(content_, make<engine::ScrollView>(Size{ColumnWidth, ViewHeight})).at(40, 24).get();
    scroll->setContentSize(column->size());
    scroll->addChild(column);
    scroll->scrollToStart();
  } else {
    // A short column hangs from the top of the view: at a height of 250 it starts at 24 + 436 -
    // 250 = 210 and ends at 460, where a scrolling one would end too.
    add(content_, column).at(40, 24 + ViewHeight - height);
  }
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

Node* CompeteDetailLayer::getParagraph(const std::string& headline, const std::string& text) {
  constexpr float Margin = 20;
  Node* node = group();
  Label* body = add(node, label(text, 24)).anchor(anchors::BottomLeft).at(0, Margin).color(Brown).wrap(ColumnWidth);
  // Measured after the wrap, since the line and the headline stand on the body's final height: a
  // body 60 high puts the line at 90 and the headline at 98.
  const float lineY = Margin + body->height() + 10;
  Sprite* line = add(node, sprite("bg/bg_line.png")).anchor(anchors::Bottom).at(ColumnWidth / 2, lineY);
  if (line) line->setScale(1.249F, 1);
  Label* title = add(node, label(str_format("【%s】", headline.c_str()), 24))
                     .anchor(anchors::BottomLeft)
                     .at(0, lineY + 8)
                     .color(Red);
  node->setSize({ColumnWidth, title->y() + title->height()});
  return node;
}

bool CompeteDetailLayer::onTouchBegan(const Touch& touch) {
  touchBeganInside_ = frame_->contains(touch.location);
  return true;
}

void CompeteDetailLayer::onTouchEnded(const Touch& touch) {
  // Both ends must lie outside, so a drag that leaves the frame or comes into it closes nothing.
  if (!touchBeganInside_ && !frame_->contains(touch.location)) removeFromParent();
}
