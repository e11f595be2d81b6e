/*
 * Shows the type of a card as a button that claims a first play with that card and its count,
 * either on a click or by itself when update brings a count that claimsByItself accepts.
 */
#include "table/hand/CardTypeButton.h"

#include "app/Application.h"
#include "game/rules/cards/RuleCard.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"

namespace {

constexpr Size ButtonSize{103, 76};

Node* createNode(int type, bool disabledLook) {
  Node* look = place(group(ButtonSize)).cascading();
  add(look, nineSlice(disabledLook ? "bg/bg_gray_gradient.png" : "bg/bg_yellow_rect.png", ButtonSize)).centered();
  add(look, sprite(str_format("icon/icon_cardtype_%d_%d.png", type, disabledLook ? 0 : 1))).centered(0, 5);
  return look;
}

}  // namespace

CardTypeButton::CardTypeButton(int cardId, int count) : Node(ButtonSize), cardId_(cardId) {
  const int type = RuleCard::getCardType(cardId);
  Node* pressed = place(createNode(type, false)).color(palette::Pressed);
  const auto press = [this] {
    playClick();
    claim();
  };
  typeButton_ = add(this, menuItem(createNode(type, false), pressed, createNode(type, true), press)).centered();
  // Last, because it needs typeButton_ and may send the claim while still in the constructor.
  update(count);
}

void CardTypeButton::update(int count) {
  count_ = count;
  typeButton_->setEnabled(count > 0);
  if (count > 0 && claimsByItself()) claim();
}

bool CardTypeButton::claimsByItself() const {
  const GameModel& game = *app->gameModel;
  // A first play of the player's own ends claiming by itself; clicks still work.
  if (game.getMyCardFirstPlay().cnt > 0) return false;
  if (game.getFstPlayUser() == 0) return true;
  const QVCARDFSTPLAY standing = game.getCardFirstPlay();
  // If the standing play is his, with this card and a count of 3, then 4 claims and 3 does not.
  return game.getFstPlayUser() == app->userModel->getMyUserId() && standing.cardid == cardId_ && count_ > standing.cnt;
}

void CardTypeButton::claim() const {
  const QVCARDFSTPLAY shown{cardId_, count_};
  EventWrapper::dispatchEvent("EVT_FIRST_PLAY", &shown);
}
