/*
 * Runs the panel at the table through which a player stakes silver tickets on a hand of the next
 * deal, and the page of its rules. NTF_GUESS_CARDS_BEGIN shows the panel, and onNext fills it with
 * either the running guess or the next offer from the model. Picking a stake in its drop-down
 * reaches onSetSelectPanel as an event; the total is checked against the tickets and the request
 * sent. The answer comes back as NTF_GUESS_CARDS_FINISH, which closes the panel with a toast, and
 * NTF_GUESS_CARDS later brings the result. The layer is a single shared object, and clearView
 * resets what one showing leaves behind.
 */
#include "features/guesscards/GuessCardsLayer.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "game/GameConfig.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Seat.h"
#include "records/SelectMenu.h"
#include "records/Shop.h"
#include "records/Unset.h"
#include "table/Game.h"
#include "table/hand/DeckLayer.h"
#include "table/seats/Role.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/ListMenu.h"
#include "ui/widgets/SelectMenuPanel.h"
#include "ui/widgets/TipSprite.h"
#include "util/EffectUtil.h"

namespace {

// The panel is 37 higher than the strip; the ticket balance and the tips stand in that room, at
// 102.
constexpr Size PanelSize{820, 119};
constexpr Size StripSize{820, 82};
constexpr float ContentWidth = 470;
constexpr float LineFont = 22;
constexpr Color Pressed{166, 166, 166};
constexpr int AtLackOfProps = 4;
// How far the layer slides up as it appears and down as it goes, before win::scaleY.
constexpr float Shift = 40;
// The buttons of the strip reach from 6 to 76 units over its foot; a drop-down opens 3 units beyond them.
constexpr float DropDownAbove = 79;
constexpr float DropDownBelow = 3;
constexpr float GameDropDownX = 106;
constexpr float StakeDropDownX = 688;

// The game-count button's arrow points the way its drop-down opens, and back while it is open.
const char* arrow(bool pointsUp) { return pointsUp ? "button/btn_tri_white_up.png" : "button/btn_tri_white_down.png"; }

// The "::" is needed because the local variable hides the function of the same name. The outline
// has the text's own colour, so it thickens the strokes.
Label* lineLabel(const std::string& text, Color colour, bool outlined) {
  Label* label = place(::label(text, LineFont)).textColor(colour).get();
  if (outlined) label->setOutline(colour);
  return label;
}

// Null for another type; the callers then leave the icon out.
const char* deckIcon(int guesscardtype) {
  if (guesscardtype == GuessCardsModel::FourDecks) return "guesscards/icon_guess_four.png";
  if (guesscardtype == GuessCardsModel::SixDecks) return "guesscards/icon_guess_six.png";
  return nullptr;
}

// A picture on a stretched green, whose icon greys while pressed.
MenuItem* iconButton(const std::string& back, Size size, const std::string& icon, MenuCallback callback) {
  const auto face = [&](bool pressed) {
    NineSlice* base = nineSlice(back, size);
    if (!base) return static_cast<Node*>(group(size));
    Sprite* picture = add(base, sprite(icon)).centered();
    if (pressed && picture) picture->setColor(Pressed);
    return static_cast<Node*>(base);
  };
  return menuItem(face(false), face(true), std::move(callback));
}

int64_t silverTickets() { return app->propsDataModel->getPropItemNumByPropId(prop::SilverTicket); }

// ids, texts, badges and counts run parallel, one entry per value. The format has to take exactly
// one int.
QVSELECTMENUOBJ dropDown(const std::vector<int>& values, const char* format, float width, float margin,
                         const std::string& picture, Color colour, int fontSize, Size item) {
  QVSELECTMENUOBJ menu;
  for (const int value : values) {
    menu.ids.push_back(value);
    menu.texts.push_back(str_format(format, value));
  }
  // Each line takes 56, an item of 50 and the gap of 6. Three values with a margin of 14 give 3 *
  // 56 + 24 = 192.
  const float height = static_cast<float>(values.size()) * 56 + (margin + 6 + 4);
  menu.badges.assign(values.size(), false);
  menu.counts.assign(values.size(), 0);
  menu.panelSize = {width, height};
  menu.clipSize = {width, height + 30};
  menu.picture = picture;
  menu.colour = colour;
  menu.itemSize = item;
  menu.fontSize = fontSize;
  menu.gap = 6;
  menu.baseY = static_cast<int>(margin);
  return menu;
}

}  // namespace

// Built at the first call and held by the static pointer, so the layer outlives its removal from a
// table, and the chosen game count with it.
GuessCardsLayer* GuessCardsLayer::getInstance() {
  static RefPtr<GuessCardsLayer> layer = build<GuessCardsLayer>();
  return layer.get();
}

// Builds the empty areas once; later steps only fill and empty them. panel_ is not added here:
// showGuessCardView does that, and its parent tells whether it is on screen.
bool GuessCardsLayer::init() {
  panel_ = make<Node>();
  panel_->setSize(PanelSize);
  panel_->setAnchor(anchors::Center);
  add(panel_, nineSlice("bg/bg_modify_userinfo.png", StripSize)).anchor(0, 0).at(0, 0);
  add(panel_, nineSlice("bg/bg_modify_userinfo.png", StripSize)).anchor(0, 0).at(0, 0);
  gameArea_ = add(panel_, group({140, StripSize.height})).anchor(0, 0).at(12, 0);
  // At the strip's right end, standing on the stake button's top edge as the drop-downs do, clear of the button.
  helpButton_ = LabelButton::createClickedGrayButton("guesscards/btn_help.png", [this] { onHelp(); });
  add(panel_, menuAtOrigin({helpButton_.get()}));
  place(helpButton_).anchor(anchors::Bottom).at(817, DropDownAbove);
  content_ = add(panel_, group({ContentWidth, 54})).anchor(0, 0.5f).at(163, 36);
  buttons_ = add(panel_, group(StripSize)).anchor(0, 0).at(0, 0);
  status_ = add(panel_, group(StripSize)).anchor(0, 0).at(0, 0);
  balance_ = add(panel_, group()).at(166, 102);
  tips_ = add(panel_, group()).at(370, 102);
  dropDowns_ = add(panel_, group(PanelSize)).anchor(0, 0).at(0, 0);
  // The rules and the toasts hang from the layer and not from the panel, so they don't take its
  // scale, and a toast can show after the panel is removed.
  help_ = add(this, group());
  toasts_ = add(this, group());
  onUpdateProp();
  return true;
}

void GuessCardsLayer::onEnter() {
  Layer::onEnter();
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         // The start of the touch is remembered, so a drag from the panel outwards
                         // doesn't close it. Hiding takes a touch that both begins and ends
                         // outside.
                         touchInside_ = isPanelShown() && touchesPanel(touch.location);
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         if (isPanelShown() && !touchInside_ && !touchesPanel(touch.location)) hideGuessCardView();
                         touchInside_ = false;
                       }});
  // An event value of true shows the panel anew; false toggles it, hiding a panel that is already
  // shown.
  addEventListener("NTF_GUESS_CARDS_BEGIN", [this](Event* event) { onBegin(!event->asBool()); });
  addEventListener("NTF_GUESS_CARDS_END", &GuessCardsLayer::clearAll);
  addEventListener("SHOW_GAME_RESULT", &GuessCardsLayer::clearAll);
  addEventListener("NTF_GUESS_CARDS_FINISH", &GuessCardsLayer::onGuessCommited);
  addEventListener("UPDATE_INT_EXP_PACKAGE", &GuessCardsLayer::onUpdateProp);
  addEventListener("NTF_GUESS_CARDS", &GuessCardsLayer::onGuessOpened);
  addEventListener("SET_SELECT_MENU_PANEL", [this](Event* event) { onSetSelectPanel(event->asInt()); });
  addEventListener("NTF_SELECT_GAME_NUM", [this](Event* event) { onUpdateGameNum(event->asInt()); });
  addEventListener("SELECT_GAME_NUM_ENDCALL", [this] {
    // The drop-down has closed, so the arrow points the way it would open again: up when the panel
    // stands at the foot, down when it is raised.
    if (gameButton_) gameButton_->update(sprite(arrow(!raised_)));
  });
}

// Stopping the actions also drops a hide still under way, whose closing showPrepayByClear then
// doesn't run.
void GuessCardsLayer::onExit() {
  removeAllEventListeners();
  removeAllListeners();
  stopAllActions();
  Layer::onExit();
}

// A touch on the help button, on an open drop-down or on the rules belongs to the panel too.
bool GuessCardsLayer::touchesPanel(Vec2 point) const {
  // bounds() lies in the parent's space, hence the conversion through parent(). The panel has a
  // parent only while it is added, so both callers ask isPanelShown first.
  if (panel_->bounds().contains(panel_->parent()->toLocal(point))) return true;
  if (helpButton_->contains(point)) return true;
  for (const SelectMenuPanel* dropDown : {stakePanel_.get(), gamePanel_.get()}) {
    if (!dropDown || !dropDown->isPanelVisible()) continue;
    if (dropDown->bounds().contains(dropDown->parent()->toLocal(point))) return true;
  }
  // While the rules are open, a touch anywhere counts as the panel's, so the touch that closes
  // them doesn't close the panel too.
  return !help_->children().empty();
}

// Without cards the panel stands at the foot of the table in full scale. With cards it moves into
// the free middle and shrinks to fit there; "raised" then also turns the drop-downs and arrows
// downwards.
GuessCardsLayer::Placement GuessCardsLayer::placement(bool holdsCards) {
  const float fit = win::scaleFit;
  const float x = win::width() / 2 - 15 * win::scaleX;
  const float fullScale = fit * win::scaleExtra;
  if (!holdsCards) return {{x, 190 * win::scaleY}, fullScale, false};

  // The heads of the side seats, with the badges beside them, reach this far towards the middle, in design units. The
  // help button reaches past the strip's right end.
  constexpr float SeatReach = 85;
  constexpr float HelpOverhang = 21;
  constexpr float Clearance = 8;
  using game::GameConfig;
  const auto& seats = GameConfig::posRoles;
  const float stakesTop = GameConfig::StakesLineY * win::scaleY + label("底分", 26)->height() * fit / 2;
  // The highest of the stakes line, the theme's plate and the deck bounds the gap from below; the
  // name under the opposite seat bounds it from above.
  const float bottom = std::max({stakesTop, Game::themePlateTop(), DeckLayer::highestTop()}) + Clearance * fit;
  const float top = seats[oppositeOf(LocalSeat)].y - (Role::NameDepth + Clearance) * fit;
  float left = 0;
  float right = win::width();
  // Two seats on each side are measured, and the one reaching furthest towards the middle sets the
  // limit.
  for (int step : {1, 2}) {
    left = std::max(left, seats[seatAfter(LocalSeat, -step)].x + (SeatReach + Clearance) * fit);
    right = std::min(right, seats[seatAfter(LocalSeat, step)].x - (SeatReach + Clearance) * fit);
  }
  const float halfWidth = PanelSize.width / 2;
  // The tightest limit wins. A gap 95.2 high allows 95.2 / 119 = 0.8; on the right 344.8 allows
  // 344.8 / (410 + 21) = 0.8, the overhang of the help button included.
  const float scale = std::min(
      {fullScale, (top - bottom) / PanelSize.height, (x - left) / halfWidth, (right - x) / (halfWidth + HelpOverhang)});
  // Where the limits leave no room the scale would turn negative and mirror the panel; it stops at
  // 0.
  return {{x, (bottom + top) / 2}, std::max(scale, 0.f), true};
}

// Names the deck type before the hand, as in "4副牌-" and the name; an unknown type leaves the bare
// name.
std::string GuessCardsLayer::awardName(const QVGUESSCARDS& result) {
  const char* prefix = result.guesscardtype == GuessCardsModel::FourDecks  ? "4副牌-"
                       : result.guesscardtype == GuessCardsModel::SixDecks ? "6副牌-"
                                                                           : "";
  return prefix + result.name;
}

// onUpdateProp brings back the balance that onNext removes while it shows a running guess, so the
// next showing starts complete.
void GuessCardsLayer::clearAll() {
  clearView();
  onUpdateProp();
  shown_ = {};
  panel_->removeFromParent();
}

// Every area but the ticket balance.
void GuessCardsLayer::emptyAreas() {
  for (Node* area : {help_.get(), gameArea_.get(), content_.get(), buttons_.get(), tips_.get(), toasts_.get(),
                     status_.get(), dropDowns_.get()}) {
    area->removeAllChildren();
  }
  // The dropped pointers tell other methods that the parts are gone: touchesPanel skips the
  // drop-downs, and the game count's listeners leave the button alone.
  stakePanel_ = nullptr;
  gamePanel_ = nullptr;
  gameButton_ = nullptr;
}

// Also returns the layer to full opacity and y 0, since a fade or slide stopped halfway would
// otherwise leave it pale or out of place.
void GuessCardsLayer::clearView() {
  emptyAreas();
  shown_ = {};
  shown_.id = QVGUESSCARDS::NoItem;
  guessId_ = QVGUESSCARDS::NoItem;
  shown_.num = 0;
  setOpacity(255);
  stopAllActions();
  setY(0);
}

void GuessCardsLayer::onBegin(bool toggle) {
  if (toggle && isPanelShown()) return hideGuessCardView();
  showGuessCardView();
}

void GuessCardsLayer::showGuessCardView() {
  dispatchEvent("HIDE_LEAVEMENU_BYRANK");
  clearView();
  panel_->removeFromParent();
  // Worked out at each showing, because cards may have been dealt or cleared since the last one.
  const Placement place = placement(!app->gameModel->getDeck().empty());
  raised_ = place.raised;
  panel_->setPosition(place.centre);
  panel_->setScale(place.scale);
  add(this, panel_);
  // Has to run before the fade and slide are set up: it goes through clearView, which stops
  // actions and resets opacity and position.
  onNext(false);
  setCascadesOpacity(true);
  setOpacity(0);
  // Starts one Shift too low, and the moveBy of the same length ends at y 0.
  setY(-Shift * win::scaleY);
  runAction(act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, {0, Shift * win::scaleY})));
}

void GuessCardsLayer::hideGuessCardView() {
  EffectUtil::setEnableRecursiveCascading(this, true);
  // Ends a showing still in progress, so that its upward move and fade don't mix with the ones
  // started here. The clearing waits for the end of the sequence, as it would empty the panel at
  // once.
  stopAllActions();
  runAction(act::sequence(act::spawn(act::fadeOut(0.3f), act::moveBy(0.3f, {0, -Shift * win::scaleY})),
                          act::call([this] { showPrepayByClear(); })));
}

// Gives the leave menu, hidden by showGuessCardView, back to the player unless the hand is over,
// then clears. Shared by hiding and by a stake that went through.
void GuessCardsLayer::showPrepayByClear() {
  if (app->gameModel->isShowLeaveMenu() && app->gameTableModel->getGameState() != GameTableModel::HandOver) {
    dispatchEvent("SHOW_LEAVEMENU_BYRANK");
  }
  clearAll();
}

// Three outcomes: a guess already placed shows its state without the ticket balance, no further
// offer takes the panel away, and otherwise the next offer is laid out.
void GuessCardsLayer::onNext(bool fromButton) {
  if (fromButton) playClick();
  if (app->guessCardsModel->isShowGuessedTip()) {
    showNextGuessInfo();
    balance_->removeAllChildren();
    return;
  }
  const QVGUESSCARDS entry = app->guessCardsModel->getNextGuess();
  if (entry.id == QVGUESSCARDS::NoItem) {
    clearView();
    panel_->removeFromParent();
    return;
  }
  updateView(entry);
}

// entry must not refer to shown_, which clearView resets before it is copied.
void GuessCardsLayer::updateView(const QVGUESSCARDS& entry) {
  clearView();
  shown_ = entry;
  // Set just once from the offer's first count, so a player's own choice lasts through later
  // offers. It comes before initDropDowns, whose button shows the number.
  if (!entry.games.empty() && gameCount_ == Unset) gameCount_ = entry.games.front();
  initDropDowns(entry);
  guessContent(entry);
  guessNums(entry.id, entry.nums);
}

// Rebuilt for each offer, as the counts and stakes may differ. The drop-downs answer through
// events: a count reaches onUpdateGameNum, a stake onSetSelectPanel.
void GuessCardsLayer::initDropDowns(const QVGUESSCARDS& entry) {
  gamePanel_ = SelectMenuPanel::create();
  gamePanel_->updateSelectInfo(
      dropDown(entry.games, "猜%d局", 140, 14, "bg/bg_9_15ae67.png", colors::White, 28, {120, 50}),
      "NTF_SELECT_GAME_NUM", "SELECT_GAME_NUM_ENDCALL");
  initDropDown(gamePanel_.get(), GameDropDownX, 87);

  stakePanel_ = SelectMenuPanel::create();
  stakePanel_->updateSelectInfo(
      dropDown(entry.nums, "%d", 170, 16, "guesscards/btn_sel_num.png", {188, 0, 0}, 30, {150, 50}),
      "SET_SELECT_MENU_PANEL", "");
  initDropDown(stakePanel_.get(), StakeDropDownX, 85);

  initGameButton();
}

// Above the strip at the foot of the table, below it when it is raised, with its pointer towards the strip.
void GuessCardsLayer::initDropDown(SelectMenuPanel* dropDown, float x, float pointerX) {
  // Raised, the drop-down hangs by its top edge at 3 with the pointer at its own height; otherwise
  // it stands on its bottom edge at 79 with the pointer turned round at 0.
  const float height = dropDown->panelHeight();
  if (raised_) {
    dropDown->setAnimTop(true);
    dropDown->initTriangleView(0, anchors::Top, {pointerX, height});
  } else {
    dropDown->initTriangleView(180, anchors::Top, {pointerX, 0});
  }
  dropDown->setBgOpacity(2.0f / 3);
  add(dropDowns_, dropDown)
      .anchor(raised_ ? anchors::Top : anchors::Bottom)
      .at(x, raised_ ? DropDownBelow : DropDownAbove);
}

void GuessCardsLayer::initGameButton() {
  // The button is made anew to change its caption, so the former one has to go first or both would
  // lie on each other.
  if (gameButton_) gameButton_->removeFromParent();
  gameButton_ = ListMenu::create(str_format("猜%d局", gameCount_), "bg/bg_scale9_green_guess.png", 28, {140, 70}, 6,
                                 sprite(arrow(!raised_)), [this](ListMenu*) {
                                   playClick();
                                   // Turned while the drop-down opens; SELECT_GAME_NUM_ENDCALL
                                   // turns it back.
                                   gameButton_->update(sprite(arrow(raised_)));
                                   gamePanel_->doAnimation();
                                 });
  if (gameButton_) add(gameArea_, gameButton_).anchor(anchors::Center).centered();
}

void GuessCardsLayer::guessContent(const QVGUESSCARDS& entry) {
  add(content_, nineSlice("bg/bg_guess_content.png", {ContentWidth, 54})).centered();
  if (const char* icon = deckIcon(entry.guesscardtype)) add(content_, sprite(icon)).anchor(0, 0.5f).at(0, 27);
  Node* line =
      row({lineLabel("下局", colors::White, false), lineLabel(entry.name, palette::Figure, false),
           lineLabel("，获", colors::White, false), lineLabel(str_format("%d倍", entry.mul), palette::Figure, false),
           lineLabel("等额豆", colors::White, false)});
  // Thirty left of the middle, as the change button covers the right end of this strip.
  add(content_, line).at(ContentWidth / 2 - 30, 27);
}

// The id is kept as the type of a later request. Without an item or without stakes there is
// nothing to put in, and the whole panel closes.
void GuessCardsLayer::guessNums(int id, const std::vector<int>& stakes) {
  guessId_ = id;
  if (id == QVGUESSCARDS::NoItem || stakes.empty()) return clearAll();
  const float width = buttons_->width();
  for (const float x : {155.f, width - 180}) {
    add(buttons_, nineSlice("bg/bg_ffffff.png", {2, 50})).at(x, 41).opacity(51);
  }
  MenuItem* change =
      iconButton("bg/bg_scale9_green_guess.png", {61, 70}, "icon/icon_change_guess.png", [this] { onNext(true); });
  MenuItem* stake = iconButton("bg/bg_scale9_select_chip.png", {156, 70}, "icon/icon_put_into.png", [this] {
    playClick();
    stakePanel_->doAnimation();
  });
  add(buttons_, menuAtOrigin({change, stake}));
  place(change).at(width - 214, 41);
  place(stake).at(width - 90, 41);
}

// The count is remembered even when no button is there to show it, and the next offer's button
// takes it up.
void GuessCardsLayer::onUpdateGameNum(int games) {
  if (games == Unset) return;
  gameCount_ = games;
  if (gameButton_) initGameButton();
}

// The price is the stake times the number of games: 5 games at 2000 cost 10000, and with 7500
// tickets the tip says 2500 are lacking. The product is taken in 64 bits, so two large ints don't
// overflow it.
void GuessCardsLayer::onSetSelectPanel(int stake) {
  if (stake == Unset || !isPanelShown()) return;
  const int64_t total = int64_t{gameCount_} * stake;
  const int64_t balance = silverTickets();
  if (balance < total) {
    return tip(str_format("还差%lld银票", static_cast<long long>(total - balance)), "立即补充", [this] { onTipBuy(); });
  }
  QVGUESSINPUT input{.guesscardtype = shown_.guesscardtype, .type = guessId_, .game = gameCount_, .num = stake};
  shown_.num = static_cast<int>(total);
  // Removes the buttons and drop-downs while the request is under way, so no second stake can be
  // picked. shown_ and the balance stay.
  emptyAreas();
  Label* sending =
      add(status_, label(str_format("%lld银票投入中…", static_cast<long long>(total)), LineFont)).centered().get();
  sending->setOutline(colors::White);
  // The request is a local, so the pointer is good only until this method returns; a listener that
  // needs it longer has to copy it.
  dispatchEvent("EVT_GUESS_CARDS_INPUT", &input);
}

// Takes the tip away, then asks for the buying dialog with the silver ticket's shop item and its
// default way of paying.
void GuessCardsLayer::onTipBuy() {
  playClick();
  tips_->removeAllChildren();
  BuyRequest request;
  request.item = app->shopModel->getShopItemInfoByBuyPropId(prop::SilverTicket);
  request.position = AtLackOfProps;
  request.costType = ShopModel::getDefaultBuyType(request.item);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void GuessCardsLayer::onGuessCommited() {
  // The clearing comes first because it empties toasts_ as well and would remove the toast at
  // once.
  showPrepayByClear();
  showGuessTip("猜手牌投入成功，下局发牌生效");
}

void GuessCardsLayer::showNextGuessInfo() {
  const QVNEXTGUESSCARD bet = app->guessCardsModel->getNextGuessCard();
  // A factor below 1 gives no award instead of wrapping round as unsigned; the 64-bit product
  // holds what two ints can reach.
  const uint64_t award =
      bet.num >= 1 && bet.mul >= 1 ? static_cast<uint64_t>(bet.num) * static_cast<uint64_t>(bet.mul) : 0;
  clearView();
  if (const char* icon = deckIcon(bet.guesscardtype)) {
    add(status_, sprite(icon)).anchor(anchors::TopLeft).at(0, status_->height());
  }
  std::vector<Node*> parts{
      lineLabel("下局", colors::White, true), lineLabel(bet.name, palette::Figure, true),
      lineLabel("，获", colors::White, true),
      lineLabel(str_format("%s豆奖励", config::getCalculateMoney(award).c_str()), palette::Figure, true),
      group({50, 1})};
  // Before the first game is counted the line tells how many were staked on; from then on it shows
  // progress, such as 3／10.
  if (bet.guessedgames < 1) {
    parts.push_back(lineLabel(str_format("已投入%d局", bet.totalgames), colors::White, true));
  } else {
    parts.push_back(lineLabel("已猜 ", colors::White, true));
    parts.push_back(lineLabel(str_format("%d／%d", bet.guessedgames, bet.totalgames), palette::Figure, true));
  }
  add(status_, row(parts)).at(status_->width() / 2, 36);
}

// Closes the panel on a win and a loss alike; the celebration is asked for only when the result
// carries an award.
void GuessCardsLayer::onGuessOpened(const QVGUESSCARDS& result) {
  clearAll();
  if (!result.award) return;
  dispatchEvent("NTF_SHOW_GREAT_AWARD",
                ValueMap{{"name", awardName(result)}, {"money", result.num}, {"mul", result.mul}});
}

void GuessCardsLayer::tip(const std::string& text, const std::string& link, std::function<void()> callback) {
  tips_->removeAllChildren();
  Label* words = label(text, 24);
  MenuItem* button = LabelButton::createLabelButton(
      link, [callback] { callback(); }, palette::Figure, 24, false, false, 0, false);
  // Words of 200 and a link of 100 make 320 with the gap: the words start at -160, the link at 60,
  // and the backing of 410 leaves 45 at either end. A new tip replaces the one before.
  const float width = words->width() + 20 + button->width();
  add(tips_, nineSlice("bg/bg_black_gradient.png", {width + 90, std::max(words->height(), button->height()) + 2}));
  add(tips_, words).anchor(0, 0.5f).at(-width / 2, 0);
  add(tips_, menuAtOrigin({button}));
  place(button).anchor(0, 0.5f).at(-width / 2 + words->width() + 20, 0);
}

void GuessCardsLayer::showGuessTip(const std::string& text) {
  TipSprite* badge = add(toasts_, TipSprite::create(TipSprite::Black, text))
                         .at(win::width() / 2, 200 * win::scaleY)
                         .scale(win::scaleFit)
                         .opacity(0)
                         .cascading();
  // Two seconds in all, after which the badge removes itself. It starts at opacity 0, and
  // cascading lets its parts fade with it.
  badge->runAction(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f), act::removeSelf()));
}

// The balance is made once and then only counted again, at every hand's start and every change of the props, unless
// the next guess's tip has taken its place meanwhile.
void GuessCardsLayer::onUpdateProp() {
  std::string tickets = str_format("%lld", static_cast<long long>(silverTickets()));
  // Emptying balance_ detaches the label, so its parent shows whether the balance has to be built
  // again.
  if (!balanceCount_ || balanceCount_->parent() != balance_) {
    balance_->removeAllChildren();
    auto* icon = LabelButton::createClickedGrayButton("icon/icon_chip_small.png", [this] { onHelp(); });
    add(balance_, menuAtOrigin({icon}));
    place(icon).anchor(0, 0.5f).at(0, 0);
    balanceStrip_ =
        add(balance_, nineSlice("bg/bg_qdou.png")).anchor(0, 0.5f).at(40, 0).opacity(114).scale(0.75f).z(-1);
    balanceCount_ = add(balance_, label("", 24)).anchor(0, 0.5f).at(70, 0);
  }
  balanceCount_->setText(std::move(tickets));
  // Measured after the new text is set. A number 45 wide gives 105 / 0.75 = 140, drawn as 105 at
  // the strip's scale, with 30 free on each side of the number.
  if (balanceStrip_) balanceStrip_->setSize({(balanceCount_->width() + 60) / 0.75f, balanceStrip_->height()});
}

void GuessCardsLayer::onHelp() {
  playClick();
  help_->removeAllChildren();
  // Added again to come after panel_, which joins the layer later than init's children and would
  // otherwise cover the rules.
  help_->removeFromParent();
  add(this, help_);
  add(help_, GuessHelpLayer::create()).anchor(0, 0).at(0, 0);
}

const std::vector<std::string>& GuessHelpLayer::rules() {
  static const std::vector<std::string> GUESS_HELP{
      "1.猜手牌小游戏需使用银票，银票与豆等值，可在商城中获得。", "2.投入成功，下局发牌后开奖，中奖后将获得游戏豆。",
      "3.所猜手牌只计系统发的牌，不计进贡牌、不计3和4。", "4.所猜手牌只计首次发牌结果，流局后重新发牌不计。"};
  return GUESS_HELP;
}

bool GuessHelpLayer::init() {
  if (!ModalLayer::initWithColor({0, 0, 0, 0})) return false;
  background_ = add(this, nineSlice("bg/bg_limit.png")).at(win::center()).scale(win::scaleFit * win::scaleExtra);
  if (!background_) return true;
  std::vector<Label*> lines;
  float height = 0;
  float width = 0;
  for (const std::string& text : rules()) {
    lines.push_back(place(label(text, 24)).textColor(palette::Figure).align(Align::Left).get());
    height += lines.back()->height();
    width = std::max(width, lines.back()->width());
  }
  // Four lines have three gaps of 10, so 30 is added. rules() must not be empty, since size() - 1
  // is unsigned and would wrap.
  height += 10 * static_cast<float>(lines.size() - 1);
  // Centres the block in height: lines totalling 120 with their gaps make 150, so the first starts
  // 75 above the middle. The widest line is centred, and the others share its left edge.
  float top = background_->height() / 2 + height / 2;
  for (Label* line : lines) {
    add(background_, line).anchor(anchors::TopLeft).at(background_->width() / 2 - width / 2, top);
    top -= line->height() + 10;
  }
  return true;
}

void GuessHelpLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doFadeInAndMoveAction(background_.get(), 0.3f, 255, 20);
}

// A touch anywhere closes the page, the text included. Its removal leaves help_ empty, by which
// touchesPanel knows that the rules are gone.
void GuessHelpLayer::onTouchEnded(const Touch&) {
  playClick();
  removeFromParent();
}
