/*
 * Small helpers shared by the views: a label that wraps to a width, a row of nodes, the click
 * sound and a toast.
 */
#include "ui/View.h"

#include "util/MusicUtil.h"
#include "util/PromptText.h"

Label* fittedLabel(const std::string& text, float fontSize, float width) {
  Label* message = label(text, fontSize);
  return place(message).wrap(width, message->width() < width ? Align::Center : Align::Left);
}

// The first pass finds the tallest node, so the second can centre them all on half that height.
// Widths 40 and 60 with a gap of 10 give 110.
Node* row(const std::vector<Node*>& nodes, float gap) {
  Size size;
  for (const Node* node : nodes) {
    if (node) size.height = std::max(size.height, node->bounds().size.height);
  }
  Node* holder = place(group()).anchor(anchors::Center).cascading();
  for (Node* node : nodes) {
    if (!node) continue;
    // Counting children keeps a skipped null from leaving a gap.
    if (holder->childCount() > 0) size.width += gap;
    add(holder, node).anchor(anchors::Left).at(size.width, size.height / 2);
    size.width += node->bounds().size.width;
  }
  return place(holder).size(size);
}

void playClick() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

void toast(const std::string& text, float y, int seconds) {
  if (!text.empty()) PromptText(engine::stage().scene(), y * win::scaleY, text.c_str(), seconds);
}
