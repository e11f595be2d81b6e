/*
 * Turns a token or a tribute request into a row of buttons, and the player's click into a SELECT_
 * event. onToken and onTributeBack build the row through addButtons, and DECK_ADD and DECK_DEL
 * keep its confirming button in line with the raised cards. Played cards set roundMax_ and
 * lastPlayPattern_, which steer the play check and the suggestions; promptList_ caches those until
 * clearPrompt empties it. A row ends in removeOptMenu, which runs before the answer is sent, since
 * the answer may bring the next row.
 */
#include <algorithm>

#include "Engine/scene/SpriteFrame.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/TokenVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/RoomModel.h"
#include "records/PlayType.h"
#include "records/Seat.h"
#include "records/SeatStatus.h"
#include "records/TableStatus.h"
#include "table/hand/CardLayer.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

using Answer = CardLayer::Answer;

// A second kind of "SHOW_STATUS_COUNT" for an opened point, which has no mark on the seat.
constexpr int PointOpenedToo = 12;

constexpr const char* PlayPicture = "button/btn_play.png";
constexpr const char* PromptPicture = "button/btn_prompt.png";
constexpr const char* TributeBackPicture = "button/btn_tribute_back.png";

// passKind_ holds the address of Pass or Cover, so these must stay constants that live as long as
// the program.
constexpr Answer Pass{"button/btn_pass.png", "SELECT_PASS", {}, "联网-过牌-点击"};
constexpr Answer Give{"button/btn_give.png", "SELECT_GIVE", {}, "联网-让牌-点击"};
constexpr Answer Cover{"button/btn_cover.png", "SELECT_COVER", {}, "联网-扣牌-点击"};

// The buttons of every decision but a play, from left to right.
std::vector<Answer> answersTo(const TokenVO& token) {
  switch (token.getTokenType()) {
    case TokenType::Revolt:
      return {{"button/btn_revolt_yes.png", "SELECT_REVOLT", RevoltState::Revolted, "联网-革命-点击"},
              {"button/btn_revolt_no.png", "SELECT_REVOLT", RevoltState::Stayed, "联网-不革命-点击"}};
    case TokenType::Declare:
      return {{"button/btn_declare_yes.png", "SELECT_DECLARE", DeclareState::Declared, "联网-宣点-点击"},
              {"button/btn_declare_no.png", "SELECT_DECLARE", DeclareState::Declined, "联网-不宣点-点击"}};
    case TokenType::Burn:
      // The count changes the picture alone: below 2 it is btn_burn_yes, from 2 on
      // btn_burn_reverse. Event and choice are the same.
      return {{"button/btn_burn_no.png", "SELECT_BURN", Choice::No, "联网-不烧-点击"},
              {token.getCount() < 2 ? "button/btn_burn_yes.png" : "button/btn_burn_reverse.png", "SELECT_BURN",
               Choice::Yes, "联网-烧牌-点击"}};
    // Shares its picture, and so its kept button, with Pass. The event differs, which is why
    // addButtons sets the callback at every showing.
    case TokenType::BurnNot: return {{Pass.picture, "SELECT_BURN_NOT", {}, "联网-不烧-点击"}};
    case TokenType::BuyValue4:
      // A null path means that the click is not reported.
      return {{"button/btn_buy_yes.png", "SELECT_BUY_VALUE4", Choice::Yes, nullptr},
              {"button/btn_buy_no.png", "SELECT_BUY_VALUE4", Choice::No, nullptr}};
    case TokenType::WantDoor:
      return {{"button/btn_want_door_yes.png", "SELECT_WANT_DOOR", Choice::Yes, "联网-要头-点击"},
              {"button/btn_want_door_no.png", "SELECT_WANT_DOOR", Choice::No, "联网-不要头-点击"}};
    // Other tokens get no buttons, and addButtons then leaves things as they are.
    default: return {};
  }
}

void reportClick(const char* path) {
  if (path && app->gameModel->isOnlineGame()) PlatformFunction::reportClickEvent(path);
}

void playWrongMove() { util::MusicUtil::PlayEffectMusic("music/sfx_wrong.mp3"); }

// True when three things hold: the game is not offline, the room plays OpenWithFours, and the deck
// has no pattern that isHaveGoKiPattern accepts.
bool isRiskyToDeclare() {
  return !app->gameModel->getOffline() && app->roomModel->getCurrentRoomInfo().playtype == PlayType::OpenWithFours &&
         !IntelliPlay::isHaveGoKiPattern(app->gameModel->getDeck());
}

float gapBetween(int buttons) { return buttons == 2 ? 60 : buttons == 3 ? 30 : 0; }

// How far the card counts of the two lower seats, on the buttons' line, reach towards the middle, with a margin.
constexpr float SeatCountReach = 182;

// Closer together where the row would reach those counts, as four buttons do in a window of 4:3.
float buttonSpacing(float buttonWidth, int buttons) {
  const auto& seats = game::GameConfig::posRoles;
  // The width between the two lower seats, less the reach of both counts. At scale 1, seats 1064
  // apart leave 1064 - 364 = 700. Buttons 200 wide then stand 260 apart when there are two (700 /
  // 2 = 350 is no limit), but 175 apart when there are four, overlapping by 25.
  const float room = seats[1].x - seats[5].x - 2 * SeatCountReach * win::scaleFit;
  return std::min((buttonWidth + gapBetween(buttons)) * win::scaleFit, room / static_cast<float>(buttons));
}

// The buttons' line, raised where the window is so low that they would cover the top of a two-row hand.
float buttonLine(float buttonHeight) { return std::max(306 * win::scaleY, DeckLayer::clearOfHand(buttonHeight)); }

}  // namespace

float CardLayer::turnButtonsTop() {
  const engine::SpriteFrame* button = engine::SpriteFrame::fromFile(PlayPicture);
  const float height = button ? button->size().height : 0;
  // buttonLine gives the middle of the buttons, so half a scaled height is added. If the picture
  // cannot be had, the height counts as 0 and the line itself is returned.
  return buttonLine(height) + height / 2 * win::scaleFit;
}

float CardLayer::turnButtonsReach() {
  constexpr int Widest = 4;
  const engine::SpriteFrame* button = engine::SpriteFrame::fromFile(PlayPicture);
  const float width = button ? button->size().width : 0;
  // Four middles span three spacings, half of them on each side, and the outer button adds half
  // its width. With a spacing of 175 and a width of 200 at scale 1 that is 262.5 + 100 = 362.5.
  return buttonSpacing(width, Widest) * (Widest - 1) / 2 + width / 2 * win::scaleFit;
}

void CardLayer::listenToTurns() {
  addEventListener("SHOW_TOKEN", &CardLayer::onToken);
  addEventListener("CLEAR_MY_TOKEN", [this] {
    // Unset before the row goes: removeOptMenu then no longer sees a burn, and stops the clock if
    // a row was up.
    tokenType_ = Unset;
    removeOptMenu();
  });
  addEventListener("SHOW_MY_PLAY_OPTION", &CardLayer::onMyPlayOption);
  addEventListener("SHOW_CARD_PLAYED", [this](Event* event) {
    if (const PlayVO* play = event->payload<PlayVO>()) setRoundMax(play->getCardIDs());
  });
  // lastPlayPattern_ stays, because onMenuPrompt hands it to the suggestions for a lead.
  addEventListener("CLEAR_ROUND_MAX", [this] { roundMax_ = RuleCardPattern::getPatternClear(); });
  addEventListener("SHOW_CARD_PASSED", [this](Event* event) {
    if (event->asInt() == LocalSeat) clearChoice();
  });
  addEventListener("NTF_CLEAR_PROMPT", &CardLayer::clearPrompt);
  addEventListener("SHOW_STATUS_COUNT", &CardLayer::onStatusCount);
  // Or-ed in, so that another seat's burn does not clear the player's own; SHOW_BURN_CLEAR and
  // clear() do that.
  addEventListener("SHOW_BURNING_SELECTED", [this](Event* event) { burning_ |= event->asInt() == LocalSeat; });
  addEventListener("SHOW_BURN_CLEAR", [this] { burning_ = false; });
  addEventListener("SHOW_TRIBUTE_BACK", &CardLayer::onTributeBack);
  addEventListener("DECK_ADD", &CardLayer::onCardRaised);
  addEventListener("DECK_DEL", [this] {
    onCheckShowBurnTip();
    checkButtons();
  });
}

void CardLayer::onToken(const TokenVO& token) {
  tokenType_ = token.getTokenType();
  // A new token ends the choice of tribute; otherwise onCardRaised would go on judging raised
  // cards by the tribute rules.
  tributeBackRecord_.reset();
  if (tokenType_ == TokenType::Play) {
    onEnabledOptions(token.getDelay(), token.getOptList());
  } else {
    std::vector<OptionButton> buttons;
    for (const Answer& answer : answersTo(token)) buttons.push_back(buttonFor(answer));
    addButtons(buttons, token.getDelay());
    // After addButtons, since its removeOptMenu hides this tip.
    if (tokenType_ == TokenType::Declare) declareTip_->setVisible(isRiskyToDeclare());
  }
  // Last, as it needs the new tokenType_, and removeOptMenu may just have hidden the burn tip.
  onCheckShowBurnTip();
}

void CardLayer::onEnabledOptions(float delay, const std::vector<int>& options) {
  // Stays null when the turn offers neither pass nor cover, and onNothingToPrompt then leaves the
  // row up.
  passKind_ = nullptr;
  std::vector<OptionButton> buttons;
  for (int option : options) {
    if (option == PlayOption::Play) {
      buttons.push_back({PlayPicture, [this] { onMenuPlay(); }});
    } else if (option == PlayOption::Prompt) {
      buttons.push_back({PromptPicture, [this] { onMenuPrompt(); }});
    } else if (option == PlayOption::Give) {
      buttons.push_back(buttonFor(Give));
    } else if (option == PlayOption::Pass || option == PlayOption::Cover) {
      passKind_ = option == PlayOption::Pass ? &Pass : &Cover;
      buttons.push_back(buttonFor(*passKind_));
    }
  }
  // The player must be able to raise cards once he has buttons. A hand that is already touchable
  // is not reset.
  if (!buttons.empty() && !hand_->isTouchable()) hand_->reset(handIds_, true);
  addButtons(buttons, delay);
}

void CardLayer::onTributeBack(const QVTRIBUTE& tribute) {
  // Kept even when the count is below 1 and no buttons follow; while it is set, raised cards are
  // checked by tributeBackRefusal.
  tributeBackRecord_ = tribute;
  if (tribute.count < 1) return;
  if (!app->gameVideoModel->isVideoGame()) hand_->resetTriGray(handIds_, tribute.is_natural_point);
  addButtons({{TributeBackPicture, [this] { onMenuTriBack(); }}}, tribute.time_out);
}

void CardLayer::onMyPlayOption(const QVMYPLAYOPTION& option) {
  if (option.type == PlayOption::Play) setRoundMax(option.cards);
  if (option.type == PlayOption::Pass || option.type == PlayOption::Cover) clearChoice();
}

void CardLayer::onStatusCount(Event* event) {
  const Value& status = event->value();
  if (status["seat"].asInt() != LocalSeat || status["count"].asInt() <= 0) return;
  const int kind = status["type"].asInt();
  // Once true it stays true until clear(), whatever later statuses say.
  pointDecided_ |= kind == StatusKind::PointOpened || kind == StatusKind::PointFailed || kind == PointOpenedToo;
}

// Keeps the played cards in two forms: the formatted pattern is what the next play must beat, the
// other is remembered as the last play. Suggestions made against the earlier pattern are dropped.
void CardLayer::setRoundMax(const Cards& played) {
  roundMax_ = RuleCardPattern::getPatternFormatted(played);
  lastPlayPattern_ = RuleCardPattern::getPatternOrignal(played);
  clearPrompt();
}

CardLayer::OptionButton CardLayer::buttonFor(const Answer& answer) {
  // The answer is captured by value, as those from answersTo live in a vector that is gone before
  // the click.
  return {answer.picture, [this, answer] { onMenuCall(answer); }};
}

void CardLayer::addButtons(const std::vector<OptionButton>& buttons, float delay) {
  // An empty list returns before removeOptMenu, so a row already up keeps its buttons and its
  // timer.
  if (buttons.empty()) return;
  // Ends the earlier row first: its timer would otherwise hide the new one, and confirmButton_
  // might still point to an old button.
  removeOptMenu();
  dispatchEvent("NTF_UPDATE_MENU_OPTION", true);
  // Kept buttons of earlier turns are still children of the menu, so all are hidden before this
  // row's are shown.
  for (Node* item : optionMenu_->children()) item->setVisible(false);

  const int count = std::ssize(buttons);
  for (int i = 0; i < count; ++i) {
    const auto& [picture, callback] = buttons[i];
    MenuItem* item = optionButton(picture);
    item->setCallback(callback);
    item->setEnabled(true);
    // Offsets are counted from the row's middle: three buttons stand at -1, 0 and 1 spacings, two
    // at -0.5 and 0.5.
    const float spacing = buttonSpacing(item->width(), count);
    // From left to right in drawing order, as the row overlaps where it is squeezed.
    place(item).z(i).at(win::width() / 2 + (i - (count - 1) / 2.f) * spacing, buttonLine(item->height())).visible(true);
    if (picture == PlayPicture || picture == TributeBackPicture) confirmButton_ = item;
  }
  optionMenu_->setVisible(true);
  // After the loop, since it disables the confirming button again when no card is raised.
  checkButtons();
  // With a delay of 0 or less the row stays until a click or an event removes it.
  if (delay > 0) scheduleOnce(&CardLayer::optionDelay, delay);
}

void CardLayer::makeTurnButtons() {
  for (const char* picture : {Pass.picture, PromptPicture, PlayPicture}) optionButton(picture);
}

MenuItem* CardLayer::optionButton(const std::string& picture) {
  // A reference into the map, so that the assignment below fills the entry and later calls for
  // this picture get the same button.
  RefPtr<MenuItem>& kept = optionButtons_[picture];
  if (!kept) kept = add(optionMenu_, LabelButton::createDisabledButton(picture, nullptr)).scale(win::scaleFit).get();
  return kept;
}

// May be called at any time. The tip and the timer are dropped in any case, but the events below
// go out only if a row was up, so once a row.
void CardLayer::removeOptMenu() {
  declareTip_->setVisible(false);
  unschedule(&CardLayer::optionDelay);
  if (!optionMenu_->isVisible()) return;
  dispatchEvent("NTF_UPDATE_MENU_OPTION", false);
  // A finger still on a button lets go of it, so that the next turn does not find it pressed.
  optionMenu_->clearSelection();
  optionMenu_->setVisible(false);
  // From now on checkButtons has nothing to enable, until addButtons names a new button.
  confirmButton_ = nullptr;
  // Several seats may be deciding on a burn, and the others' clocks run on.
  if (tokenType_ != TokenType::Burn && tokenType_ != TokenType::BurnNot) dispatchEvent("SHOW_CLOCK_STOP");
  dispatchEvent("NTF_HIDE_BURNTIP");
}

void CardLayer::checkButtons() {
  if (confirmButton_) confirmButton_->setEnabled(hand_->getSelectedCount() > 0);
}

void CardLayer::onMenuCall(const Answer& answer) {
  playClick();
  removeOptMenu();
  reportClick(answer.clickPath);
  // Giving, passing or covering in a turn to play lowers the raised cards; the other decisions
  // leave them.
  if (tokenType_ == TokenType::Play) clearChoice();
  // An answer without a choice sends an empty Value.
  dispatchEvent(answer.event, answer.choice ? Value(*answer.choice) : Value());
}

void CardLayer::onMenuPlay() {
  reportClick("联网-出牌-点击");
  // Whether or not the play is accepted, the next click on the prompt works out its suggestions
  // afresh.
  clearPrompt();
  // A copy, because the cards leave the hand before SELECT_PLAY carries their ids.
  const Cards selected = hand_->getSelected();
  if (selected.empty()) return;
  if (const PlayCheck check = RuleCardsPlay::isPlayable(selected, sameCounts_, roundMax_);
      check != PlayCheck::Playable) {
    // Every refusal sends this, but only NotBigger adds the sound. The row and the raised cards
    // stay, so the player can choose again.
    dispatchEvent("SHOW_PATTERN_UNDEFINED");
    if (check == PlayCheck::NotBigger) playWrongMove();
    return;
  }
  removeOptMenu();
  hand_->removeCards(selected);
  hand_->resetPosition();
  dispatchEvent("SELECT_PLAY", PlayVO::create(Unset, selected));
}

void CardLayer::onMenuPrompt() {
  reportClick("联网-提示-点击");
  dispatchEvent("NTF_HIDE_BURNTIP");
  playClick();
  if (!promptList_.empty()) {
    // Further clicks walk round the cached list: with three suggestions the index goes 0, 1, 2, 0.
    promptIndex_ = (promptIndex_ + 1) % promptList_.size();
  } else if (roundMax_.isClear()) {
    // There is nothing to beat, so the player leads. Mind the flags: here !pointDecided_ comes
    // before burning_, while getBeatPromptCardId takes them the other way round.
    promptList_ = IntelliPlay::getPlayPromptCardId(handIds_, !pointDecided_, burning_, lastPlayPattern_);
  } else {
    promptList_ = IntelliPlay::getBeatPromptCardId(handIds_, roundMax_, burning_, !pointDecided_);
  }
  // Without a suggestion an empty selection is set, and checkButtons then goes by the new count.
  hand_->setSelected(promptList_.empty() ? Cards() : promptList_[promptIndex_]);
  checkButtons();
  if (promptList_.empty()) onNothingToPrompt();
}

void CardLayer::onNothingToPrompt() {
  dispatchEvent("SHOW_UNBEATABLE");
  playWrongMove();
  // Without a pass or cover on offer the player is told so and keeps his turn.
  if (!passKind_) return;
  // First, since the answer may bring the next turn's buttons and clock at once.
  removeOptMenu();
  dispatchEvent(passKind_->event);
}

void CardLayer::onMenuTriBack() {
  // A copy, since the record is reset before its fields are used for the move.
  const QVTRIBUTE tribute = tributeBackRecord_.value_or(QVTRIBUTE());
  // Positive when cards are lacking, negative when there are too many. For a count of 3, one
  // raised card gives 2 and the tip asks for two more; four give -1 and the other text. The row
  // stays up in both cases.
  const int missing = tribute.count - hand_->getSelectedCount();
  if (tribute.count > 0 && missing != 0) {
    return dispatchEvent("SHOW_TIP",
                         missing < 0 ? "您所选择的还贡牌数量不符" : str_format("您还需要选%d张换贡牌", missing));
  }
  removeOptMenu();
  tributeBackRecord_.reset();
  if (tribute.count < 1) return;
  const QVCARDMOVE move{LocalSeat, tribute.seat_to, hand_->getSelected(), tribute.count};
  // The event carries the address of a local, which is good only until this method returns.
  dispatchEvent("SELECT_TRIBUTE_BACK", &move);
}

void CardLayer::clearPrompt() {
  promptList_.clear();
  // Must go back together with the list: an index of 2 left over would read past the end of a new
  // list with one suggestion.
  promptIndex_ = 0;
}

void CardLayer::clearChoice() {
  hand_->unselectAll();
  clearPrompt();
}

void CardLayer::onCardRaised(Event* event) {
  const int tag = event->asInt();
  if (tag == NoTag) return;
  if (!tributeBackRecord_) {
    // Outside a tribute the hand gets the card's value and the size of the pattern to beat, and
    // decides what to raise with it.
    hand_->setSelected(DeckLayer::getValue(tag), roundMax_.cnt_total);
    onCheckShowBurnTip();
  } else if (const std::string refusal = tributeBackRefusal(hand_->getCardID(tag)); !refusal.empty()) {
    // A refused card is lowered at once, before checkButtons counts the raised ones.
    hand_->unselect(tag);
    dispatchEvent("SHOW_TIP", refusal);
  }
  checkButtons();
}

// Call it only while tributeBackRecord_ is set, since the last line reads the record unchecked.
std::string CardLayer::tributeBackRefusal(int id) const {
  // The first check leaves out the natural point, so a card failing here is barred in any case.
  // The playtype changes just the wording. A card that passes is checked again below with the
  // record's is_natural_point.
  if (id == Unset || !RuleTribute::isValidTribute(id)) {
    const bool mayReturnFours = app->roomModel->getCurrentRoomInfo().playtype == PlayType::FirstOut;
    return mayReturnFours ? "所选还贡牌不符合规则（贡牌、3不能还贡）" : "所选还贡牌不符合规则（贡牌、3、4不能还贡）";
  }
  return RuleTribute::isValidTribute(id, tributeBackRecord_->is_natural_point) ? "" : "对方自然点，你不可以还10~A";
}

// Warns a burner of a play after which his burn must fail.
void CardLayer::onCheckShowBurnTip() {
  if (!burning_ || tokenType_ == Unset) return;
  const Cards selected = hand_->getSelected();
  const bool leadsWithoutJoker = roundMax_.isClear() && !RuleCardPattern::isHaveJokerByNum(selected, 1);
  // With nothing raised there is no warning. Otherwise it shows when the player leads without a
  // joker, or when isBeatBurn says no for the raised cards.
  const bool fails = !selected.empty() && (leadsWithoutJoker || !IntelliPlay::isBeatBurn(handIds_, selected));
  dispatchEvent(fails ? "NTF_SHOW_BURNTIP" : "NTF_HIDE_BURNTIP");
}
