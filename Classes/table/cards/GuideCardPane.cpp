/*
 * Shows an ally's cards in one of two modes, chosen at each update with cards. In guide mode, taps
 * and drags select cards, and the button sends the selection as "EVT_GUIDE_ALLY". Watch mode takes
 * no touches on the cards and, unless forced, keeps them hidden until the watch button or a notice
 * opens them. Selections are indexes into the list of cards, so both are cleared together. Notices
 * are matched to the pane by the ally's user id.
 */
#include "table/cards/GuideCardPane.h"

#include <algorithm>

#include "app/Application.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/TableEvents.h"
#include "table/cards/VideoCard.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr int MostCardsInARow = 10;

}  // namespace

GuideCardPane::GuideCardPane(uint64_t userId, bool opensRight, bool forceWatch)
    : allyUserId_(userId), opensRight_(opensRight), forceWatch_(forceWatch) {
  cardsNode_ = add(this, group()).anchor(hangingCorner());
  menuNode_ = add(this, group());
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = true});
}

void GuideCardPane::onEnter() {
  Node::onEnter();
  addEventListener("NTF_GUIDE_ALLY", &GuideCardPane::onGuideAlly);
  addEventListener("NTF_WATCH_ALLY", &GuideCardPane::onWatchAlly);
  addEventListener("NTF_GUIDE_LAST", &GuideCardPane::onGuideLast);
}

void GuideCardPane::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

// Changes only whom notices are matched against; the cards shown stay until the next update with
// ids.
void GuideCardPane::update(uint64_t userId) {
  allyUserId_ = userId;
  setVisible(true);
}

void GuideCardPane::update(const Cards& ids) {
  if (app->viewerModel->isWatching()) return;
  // These are read before clear(), which empties the cards and hides both nodes.
  const bool hadCards = !cards_.empty();
  const bool cardsWereShown = cardsNode_->isVisible();
  const bool menuWasShown = menuNode_->isVisible();
  clear();
  // Ten cards still give guide mode; eleven give watch mode.
  watchMode_ = std::ssize(ids) > MostCardsInARow || forceWatch_;
  if (!watchMode_) return updateGuide(ids);

  updateWatch(ids);
  // The first cards come hidden behind the button. Later updates keep what was showing, so an
  // opened pane does not close whenever the ally's cards change.
  cardsNode_->setVisible(forceWatch_ || (hadCards && cardsWereShown));
  menuNode_->setVisible(!forceWatch_ && (!hadCards || menuWasShown));
}

void GuideCardPane::clear() {
  for (Node* node : {cardsNode_.get(), menuNode_.get()}) {
    node->removeAllChildren();
    node->setVisible(false);
  }
  paneButton_ = nullptr;
  cards_.clear();
  selectedCards_.clear();
  guidedCards_.clear();
  dragging_ = false;
  // Watch mode also stands for "no cards yet": it keeps touches and guide() from using
  // paneButton_, which is null here and stays null in a forced watch.
  watchMode_ = true;
}

void GuideCardPane::updateWatch(const Cards& ids) {
  updateCards(ids, {.scale = 0.4f, .step = 20, .rowGap = 1, .replayCards = true});
  if (!forceWatch_) createMenu("button/btn_watch.png", {}, [this] { watch(); });
}

void GuideCardPane::updateGuide(const Cards& ids) {
  updateCards(ids, {.scale = 0.5f, .step = 30, .rowGap = 2, .replayCards = false});
  // The button hangs by the height of the cards, so updateCards() must have set their node's size
  // first.
  createMenu("button/btn_guide_ally.png", {opensRight_ ? -3 : 3, 8 - cardsNode_->height()}, [this] { sendGuide(); });
  paneButton_->setEnabled(false);
  cardsNode_->setVisible(true);
  menuNode_->setVisible(!ids.empty());
  if (ids.empty()) return;
  add(cardsNode_, sprite("icon/icon_deck.png")).anchor(anchors::TopRight).atFraction(anchors::TopRight, 1, 2);
}

void GuideCardPane::updateCards(const Cards& ids, const RowStyle& style) {
  const int count = std::ssize(ids);
  // Eleven cards split into six above and five below; up to ten stay in one row.
  const int upperCount = count > MostCardsInARow ? (count + 1) / 2 : 0;
  Size extent;
  for (int i = 0; i < count; ++i) {
    Card* card = style.replayCards ? VideoCard::create(ids[i]) : Card::create(ids[i]);
    const bool isUpper = i < upperCount;
    const float x = (isUpper ? i : i - upperCount) * style.step * win::scaleExtra;
    const float y = isUpper ? card->height() * style.scale + style.rowGap : 0;
    add(cardsNode_, card).anchor(anchors::BottomLeft).scale(style.scale).at(x, y);
    cards_.emplace_back(card);
    extent = {std::max(extent.width, card->bounds().right()), std::max(extent.height, card->bounds().top())};
  }
  // Touches are tested against this node's size, so it must enclose every card.
  cardsNode_->setSize(extent);
}

void GuideCardPane::createMenu(const std::string& picture, Vec2 position, MenuCallback callback) {
  paneButton_ = add(menuNode_, LabelButton::createDisabledButton(picture, std::move(callback))).anchor(hangingCorner());
  place(menuNode_).size(paneButton_->size()).at(position);
}

bool GuideCardPane::onTouchBegan(const Touch& touch) {
  if (watchMode_ || !menuNode_->isShown()) return false;
  // A touch beside the cards drops the selection and is left for other listeners.
  if (!cardsNode_->contains(touch.location)) {
    clearSelect();
    return false;
  }
  dragging_ = false;
  // Both ends start on the same card, so a plain tap toggles just that one.
  dragStart_ = dragEnd_ = indexAt(touch.location);
  return true;
}

void GuideCardPane::onTouchMoved(const Touch& touch) {
  if (watchMode_ || !cardsNode_->contains(touch.location)) return;
  dragging_ = true;
  dragEnd_ = indexAt(touch.location);
  showSelection(toggledSelection());
}

void GuideCardPane::onTouchEnded(const Touch& touch) {
  if (watchMode_) return;
  const bool isInside = cardsNode_->contains(touch.location);
  if (isInside) dragEnd_ = indexAt(touch.location);
  // A drag lifted outside the cards still counts, up to the last card it reached; a touch that
  // never moved over them and ends outside changes nothing.
  if (std::exchange(dragging_, false) || isInside) updateSelect();
}

// Guide mode has one row, in which each card covers the one before it.
int GuideCardPane::indexAt(Vec2 location) const {
  const float x = cardsNode_->toLocal(location).x;
  const int reached = std::ranges::count_if(cards_, [x](const RefPtr<Card>& card) { return card->x() <= x; });
  // With cards at 0, 30 and 60, a touch at 65 has reached three and gives index 2. A touch left of
  // the first card gives 0.
  return std::max(reached - 1, 0);
}

std::set<int> GuideCardPane::toggledSelection() const {
  std::set<int> indexes = selectedCards_;
  const auto [first, last] = std::minmax(dragStart_, dragEnd_);
  // Works on a copy, so dragging back restores cards: with 1 and 2 selected, a drag over 2 to 4
  // gives 1, 3 and 4. The bound on the count matters when an update replaces the cards during a
  // drag.
  for (int i = first; i <= last && i < std::ssize(cards_); ++i) {
    if (indexes.erase(i) == 0) indexes.insert(i);
  }
  return indexes;
}

void GuideCardPane::showSelection(const std::set<int>& indexes) {
  for (int i = 0; i < std::ssize(cards_); ++i) cards_[i]->setGray(indexes.contains(i));
}

void GuideCardPane::updateSelect() {
  selectedCards_ = toggledSelection();
  showSelection(selectedCards_);
  // Equal counts with an arrow on each selected card mean the same cards were just guided. Once
  // the arrows go, the same selection can be sent again.
  const bool isGuidedAlready = selectedCards_.size() == guidedCards_.size() && selectionCarriesArrows();
  paneButton_->setEnabled(!selectedCards_.empty() && !isGuidedAlready &&
                          RuleCardPattern::isDefinedPattern(selectedIds()));
}

void GuideCardPane::clearSelect() {
  selectedCards_.clear();
  showSelection(selectedCards_);
  paneButton_->setEnabled(watchMode_);
}

Cards GuideCardPane::selectedIds() const {
  Cards ids;
  for (int index : selectedCards_) ids.push_back(cards_[index]->getCardID());
  return ids;
}

bool GuideCardPane::selectionCarriesArrows() const {
  return std::ranges::all_of(selectedCards_, [this](int index) { return cards_[index]->isGuide(); });
}

void GuideCardPane::sendGuide() {
  playClick();
  for (int i = 0; i < std::ssize(cards_); ++i) cards_[i]->setGuide(selectedCards_.contains(i));
  // Must come before clearSelect(), which empties the selection that the ids are read from.
  guidedCards_ = selectedIds();
  clearSelect();
  const QVGUIDEALLY guidance{app->userModel->getMyUserId(), allyUserId_, guidedCards_};
  dispatchEvent("EVT_GUIDE_ALLY", &guidance);
}

void GuideCardPane::watch() {
  playClick();
  menuNode_->setVisible(false);
  cardsNode_->setVisible(true);
  dispatchEvent("NTF_WATCH_ALLY", allyUserId_);
}

void GuideCardPane::guide(const Cards& ids) {
  // Repeating the last guidance leaves the arrows their remaining time.
  if (ids == guidedCards_) return;
  guidedCards_.clear();
  for (Card* card : cards_) {
    // Matches the ids in order, one card for each: in a hand of A, A, B, guidance for A, B marks
    // the first A and the B. Ids in another order than the cards would be missed.
    const bool isNext = guidedCards_.size() < ids.size() && card->getCardID() == ids[guidedCards_.size()];
    card->setGuide(isNext);
    if (isNext) guidedCards_.push_back(card->getCardID());
  }
  // With nothing selected, selectionCarriesArrows() is true, so the button stays disabled.
  if (!watchMode_) paneButton_->setEnabled(!selectionCarriesArrows());
}

void GuideCardPane::onGuideAlly(const QVGUIDEALLY& guidance) {
  if (app->gameVideoModel->isVideoGame() && guidance.fromid == app->userModel->getMyUserId()) return;
  if (guidance.toid != 0 && guidance.toid == allyUserId_) guide(guidance.cards);
}

void GuideCardPane::onWatchAlly(Event* event) {
  const uint64_t watched = event->asInt64();
  // Opening one ally's cards closes another's pane in watch mode. The pane's own notice from
  // watch() comes back with its own id and is ignored.
  if (!watchMode_ || watched == 0 || allyUserId_ == 0 || watched == allyUserId_) return;
  cardsNode_->setVisible(false);
  menuNode_->setVisible(false);
}

void GuideCardPane::onGuideLast(Event* event) {
  const uint64_t userId = event->asInt64();
  if (app->viewerModel->isWatching() || userId == 0 || userId != allyUserId_ || cardsNode_->isVisible()) return;
  cardsNode_->setVisible(true);
  // In watch mode the opened cards take the place of the button, as after a press on it.
  menuNode_->setVisible(!watchMode_);
}
