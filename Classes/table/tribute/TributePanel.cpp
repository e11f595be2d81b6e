/*
 * Draws the written record of a hand in a box behind a button, and feeds it from the table's
 * events. TributeLayer turns a record's kind into a colour and hands it to the panel, which writes
 * it at once while the box is open and otherwise queues it for one line a frame. A line is a node
 * of single characters and card pictures, laid out on the spot or taken from those made ahead; it
 * goes in at the bottom and the older lines move up. A game result or an abandoned hand clears
 * lines, queue and prepared nodes together.
 */
#include "table/tribute/TributePanel.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/Changes.h"
#include "table/cards/TributeCard.h"
#include "ui/widgets/PopOutBox.h"
#include "util/CharsetUtil.h"

namespace {

// Indexed by TributePanel::Color, so the order must stay Green, White, LightRed.
constexpr engine::Color LineColors[] = {{0, 255, 0}, {255, 255, 255}, {255, 110, 100}};
constexpr Vec2 FrameAnchor{0.53f, 0};
constexpr Size FrameSize{376, 480};
constexpr float ListHeight = 410;
constexpr float OpenSeconds = 0.1f;
// Counted in rows of text, not in records: a record that wraps once counts as two.
constexpr int RowsBeforeScrolling = 12;
constexpr int RecordFontSize = 24;
// The fixed words of the record's lines, which the table writes into it in the frame of a purchase or a tribute.
constexpr const char* RecordWords =
    "【】我上下家联对向送用买进还贡不再无王2认点要头"
    "亮3上班4大杀1本局输赢翻倍毕业自动开，";

// The colour of a line by its kind, or -1 for a kind that is not drawn.
int colorOf(int kind) {
  switch (kind) {
    case QVTRIBUTELIST::Heading: return TributePanel::White;
    case QVTRIBUTELIST::OurGain: return TributePanel::Green;
    case QVTRIBUTELIST::OurLoss: return TributePanel::LightRed;
    case QVTRIBUTELIST::Other: return TributePanel::White;
    default: return -1;
  }
}

}  // namespace

bool TributePanel::init() {
  Sprite* normal = sprite(buttonPicture_);
  button_ = menuItem(normal, place(sprite(buttonPicture_)).color(palette::Pressed), [this] { callBack(); });
  add(this, menuAtOrigin({button_})).z(2);
  place(button_).at(0, 0);

  // The record opens over the hand and the plays: a pop-out box, whose words nothing beneath shows through.
  frame_ = add(this, popOutBox(framePicture_, FrameSize)).anchor(FrameAnchor).at(-5, 20).hidden().scale(0);
  if (frame_) {
    frame_->setInsets({20, 20, 316, 37});
    list_ = add(frame_, make<engine::ScrollView>(Size(FrameSize.width, ListHeight))).at(0, 45);
    container_ = list_->container();
    list_->setTouchEnabled(false);
    list_->scrollToStart();
  }

  engine::TouchHandlers touches;
  touches.swallows = true;
  touches.began = [this](const Touch& touch) {
    // Taps are let through while the box is scaling, so a second scaling cannot start against the
    // first.
    if (animating || !frame_) return false;
    if (frame_->isVisible() && frame_->worldBounds().contains(touch.location)) return true;
    // A tap outside closes the record and goes on to what lies beneath.
    if (frame_->isVisible()) shrinkPanel();
    return false;
  };
  touches.ended = [](const Touch&) {};
  listenToTouches(std::move(touches));
  return true;
}

void TributePanel::callBack() {
  playClick();
  if (animating || !frame_) return;
  animating = true;
  if (frame_->isVisible()) {
    shrinkPanel();
    return;
  }
  // The queue is emptied while the box is still hidden, so the record opens complete.
  writePendingLines();
  frame_->setVisible(true);
  frame_->setScale(0);
  frame_->runAction(act::sequence(act::scaleTo(OpenSeconds, 1), act::call([this] { animating = false; })));
}

void TributePanel::shrinkPanel() {
  animating = true;
  // The box hides after it has shrunk, so isOpen() stays true during the closing and a line that
  // arrives then is written directly.
  frame_->runAction(act::sequence(act::scaleTo(OpenSeconds, 0), act::hide(), act::call([this] { animating = false; })));
}

void TributePanel::setButtonOffset(Vec2 offset) {
  if (button_) button_->setPosition(offset);
}

void TributePanel::runAnimAction() {
  if (button_) button_->runAction(act::sequence(act::scaleTo(0.25f, 1.2f), act::scaleTo(0.25f, 1)));
}

// Flows characters and cards into rows of lineWidth_. The running width counts on across rows as
// if they were one long strip, and a node's x is what is left after the full rows before it. With
// a width of 340, a node 24 wide at 330 would end at 354, so running jumps to 340 and the node
// stands at x 0 of row 1.
Node* TributePanel::getCardImage(const QVTRIBUTELIST& list, int color) {
  const float rowHeight = Label::lineHeightOf(static_cast<float>(fontSize_));
  const float width = static_cast<float>(lineWidth_);
  Node* line = group();
  int row = 0;
  float running = 0;
  auto placeAt = [&](Node* node, float lift) {
    if (!node) return;
    const float nodeWidth = node->bounds().size.width;
    // A node that would end exactly at the edge also wraps.
    if (running + nodeWidth >= width * (row + 1)) {
      running = width * (row + 1);
      ++row;
    }
    add(line, node).anchor(0, 0).at(running - row * width, -row * rowHeight + lift);
    running += nodeWidth;
  };
  for (size_t i = 0; i < list.items.size(); ++i) {
    const QVTRIBUTECONTENT& item = list.items[i];
    std::string text = item.text;
    if (i == 0 && list.kind == QVTRIBUTELIST::Heading) text = "【" + text + "】";
    // Single characters let a row break between any two of them.
    for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) {
      placeAt(place(label(character, fontSize_)).textColor(LineColors[color]), 0);
    }
    if (item.card != QVTRIBUTECONTENT::NoCard) placeAt(TributeCard::create(item.card), 2);
  }
  // Row 0 stands at the origin and later rows go down; the node's origin is its lowest row.
  for (Node* child : line->children()) child->setPosition(child->position() + Vec2(0, row * rowHeight));
  // writeLine() works out the number of rows from this height, so it must remain a whole multiple
  // of the row height.
  line->setSize({width, (row + 1) * rowHeight});
  return line;
}

void TributePanel::displayTributeInfo(const QVTRIBUTELIST& list, int color) {
  if (!container_) return;
  if (isOpen()) {
    // Older lines still in the queue go first, which keeps the record in order of arrival.
    writePendingLines();
    return writeLine(list, color);
  }
  pendingLines_.emplace_back(list, color);
  schedule(&TributePanel::writePendingLine);
}

void TributePanel::makeAhead(const std::vector<std::pair<QVTRIBUTELIST, int>>& lines) {
  // Nodes made off the scene note a change that shows nothing.
  const engine::changes::OffScene offScene;
  madeAhead_.clear();
  for (const auto& [list, color] : lines) madeAhead_.push_back({list, color, getCardImage(list, color)});
}

// A prepared node is given out once: its entry is erased, so a second line with the same words
// needs another entry or is laid out afresh.
RefPtr<Node> TributePanel::lineFor(const QVTRIBUTELIST& list, int color) {
  const auto made =
      std::ranges::find_if(madeAhead_, [&](const MadeLine& line) { return line.color == color && line.list == list; });
  if (made == madeAhead_.end()) return getCardImage(list, color);
  RefPtr<Node> line = std::move(made->node);
  madeAhead_.erase(made);
  return line;
}

void TributePanel::writePendingLine() {
  if (pendingLines_.empty()) return unschedule(&TributePanel::writePendingLine);
  // This copies the front entry, since the erase below would leave a reference dangling.
  const auto [list, color] = pendingLines_.front();
  pendingLines_.erase(pendingLines_.begin());
  writeLine(list, color);
}

void TributePanel::writePendingLines() {
  while (!pendingLines_.empty()) writePendingLine();
  unschedule(&TributePanel::writePendingLine);
}

// Puts the new line at the bottom and lifts the earlier ones by its height: with rows 30 high, a
// line of two rows moves them up by 60.
void TributePanel::writeLine(const QVTRIBUTELIST& list, int color) {
  list_->setTouchEnabled(false);
  const float rowHeight = Label::lineHeightOf(static_cast<float>(fontSize_));
  const RefPtr<Node> line = lineFor(list, color);
  // Rounding keeps a small floating-point error in the division from losing a row.
  const int rows = static_cast<int>(std::lround(line->size().height / rowHeight));
  add(container_, line.get()).anchor(0, 0).at(20, 0);
  lines_.emplace_back(line);
  lineCount_ += rows;
  if (lineCount_ > RowsBeforeScrolling) list_->setTouchEnabled(true);
  if (lines_.size() >= 2) {
    for (size_t i = 0; i + 1 < lines_.size(); ++i) {
      lines_[i]->setPosition(lines_[i]->position() + Vec2(0, rows * rowHeight));
    }
    // Half a row is left over the text: 13 rows of 30 give 390 + 15 = 405.
    list_->setContentSize({frame_->size().width, std::floor(lineCount_ * rowHeight) + rowHeight / 2});
    list_->setOffset(list_->maxOffset());
  }
}

// The queue is dropped along with the written lines, so that nothing from this hand is written
// into the next.
void TributePanel::cleanUpPanelInfo() {
  pendingLines_.clear();
  madeAhead_.clear();
  unschedule(&TributePanel::writePendingLine);
  for (const auto& line : lines_) line->removeFromParent();
  lines_.clear();
  lineCount_ = 0;
  if (list_) list_->setTouchEnabled(false);
}

// A full hand reaches along the bottom from one lower seat's name to the other, so the button does not stand 268 left
// of the battery at the bar's right end but over it, above the online table's chat button (84 high, 100 up); the list
// still opens from the corner.
Vec2 TributeLayer::buttonPosition() {
  constexpr float ChatButtonY = 100;
  // 42 + 38 + 6 = 86, so with all scales at 1 the button stands at y = 100 + 86 = 186.
  constexpr float OverChatButton = 84 / 2 + 76 / 2 + 6;
  return {win::adaptX + win::sizeAdapt.width - 42 * win::scaleX,
          ChatButtonY * win::scaleY + OverChatButton * win::scaleFit};
}

bool TributeLayer::init() {
  setSize(win::sizeDevice);
  const Vec2 listOrigin{win::adaptX + win::sizeAdapt.width - 42 * win::scaleX - 268 * win::scaleFit, 30 * win::scaleY};
  panel_ = add(this, TributePanel::create("button/btn_tribute.png", "bg/bg_tribute_panel.png"))
               .scale(win::scaleFit)
               .at(listOrigin)
               .hidden();
  // The button is a child of the scaled panel, so the distance in the window is divided by the
  // panel's scale. With all scales at 1 the offset is (268, 186 - 30) = (268, 156).
  panel_->setButtonOffset((buttonPosition() - listOrigin) / win::scaleFit);
  panel_->setPanelTextFontSize(RecordFontSize);
  panel_->setPanelTextLineWidth(340);
  // The size and scale here match those the panel writes with; change them together.
  Label::preloadGlyphs(RecordWords, RecordFontSize, 0, win::scaleFit);
  return true;
}

void TributeLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_START", [this] { panel_->setVisible(true); });
  addEventListener("SHOW_TRIBUTE_RECORD", &TributeLayer::onRecord);
  addEventListener("PREPARE_TRIBUTE_RECORD", &TributeLayer::onPrepareRecord);
  addEventListener("SHOW_GAME_RESULT", &TributeLayer::onGameResult);
  addEventListener("SHOW_ABANDON", [this] { panel_->cleanUpPanelInfo(); });
}

void TributeLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void TributeLayer::onRecord(const QVTRIBUTELIST& list) {
  const int color = colorOf(list.kind);
  // A kind that is not drawn is dropped before it can bring the hidden layer back.
  if (color < 0) return;
  // onGameResult() hides the layer, so the first drawn record after it shows layer and panel again
  // and pulses the button.
  if (!isVisible()) {
    setVisible(true);
    panel_->setVisible(true);
    panel_->runAnimAction();
  }
  panel_->displayTributeInfo(list, color);
}

void TributeLayer::onPrepareRecord(const std::vector<QVTRIBUTELIST>& lines) {
  std::vector<std::pair<QVTRIBUTELIST, int>> drawn;
  for (const QVTRIBUTELIST& list : lines) {
    // The colour comes from the same mapping as in onRecord(), because lineFor() matches on colour
    // as well as on words.
    if (const int color = colorOf(list.kind); color >= 0) drawn.emplace_back(list, color);
  }
  panel_->makeAhead(drawn);
}

void TributeLayer::onGameResult() {
  panel_->cleanUpPanelInfo();
  setVisible(false);
}
