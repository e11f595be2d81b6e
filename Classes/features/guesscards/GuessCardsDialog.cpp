/*
 * Runs the hall dialog in which a player stakes on a hand of the next deal, or sees how a running
 * guess stands. Configs are copied from the model into configs_; the recorded play type or a
 * pressed tab picks one as current_, and updateView rebuilds the areas from it. request_ gathers
 * the choice: tab and pager write into it directly, the option groups through getValue and the
 * NTF_UPDATE_GUESS_SELECT event. onMenuInput sends it, and NTF_GUESS_CARDS_FINISH brings fresh
 * configs and another updateView. The stakes are laid out before the game counts, because they
 * leave cursor_ where the counts begin.
 */
#include "features/guesscards/GuessCardsDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/PlayTypes.h"
#include "config/Props.h"
#include "features/guesscards/GuessCardsLayer.h"
#include "hall/HallKit.h"
#include "models/games/GuessCardsModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Unset.h"
#include "ui/widgets/LabelButton.h"

namespace {

// The size of the body without tabs. The areas are placed by it even when the frame is larger, so
// their positions hold in both cases.
constexpr Size DialogSize{690, 470};
// With tabs, the frame holds them in a strip left of the body, and its title stands in a row of its own above the
// body's top row, which holds the balance and the records.
constexpr float TabRail = 110;
constexpr float TitleRow = 80;
constexpr Size TabSize{96, 110};
constexpr float TabsTop = DialogSize.height - 30;
constexpr Color Greyed{166, 166, 166};
// Three columns of 150 fill the 450 of GroupWidth exactly, so ColumnStep, PerRow and GroupWidth
// have to change together.
constexpr float ColumnStep = 150;
constexpr int PerRow = 3;
constexpr float GroupWidth = 450;
constexpr float OptionGap = 12;  // The least room between two options of a row.

Label* part(const std::string& text, Color colour) { return place(label(text, 24)).textColor(colour).get(); }

}  // namespace

GuessCardRadioButton* GuessCardRadioButton::create(int kind, const std::vector<GUESSRADIOINFO>& options, int selected,
                                                   bool enabled) {
  auto* group = make<GuessCardRadioButton>();
  return group->init(kind, options, selected, enabled) ? group : nullptr;
}

// Builds one menu item per option, measures the largest, sets the group's size from the number of
// rows and then places the items. An enabled group ends by choosing its first value through
// onClickValue, as a press would, but without the sound.
bool GuessCardRadioButton::init(int kind, const std::vector<GUESSRADIOINFO>& options, int selected, bool enabled) {
  kind_ = kind;
  // Unset falls to the first option. Another value is kept even if no option carries it; an
  // enabled group then ticks nothing and getValue stays at its initial -65535.
  selected_ = selected == Unset && !options.empty() ? options.front().value : selected;
  enabled_ = enabled;
  // Box and words are measured into the look's size, since the row layout below and the area that
  // takes a press depend on it. A missing box picture counts as 40 by 40.
  const auto face = [](const std::string& text, bool ticked, bool grey) {
    Node* look = group();
    Sprite* box = add(look, sprite("icon/icon_privy_select_bg.png")).anchor(0, 0).at(0, 0);
    const Size size = box ? box->size() : Size{40, 40};
    if (ticked) add(look, sprite("icon/icon_select.png")).at(size.width / 2, size.height / 2);
    Label* words = add(look, label(text, 26))
                       .anchor(0, 0.5f)
                       .at(size.width + 10, size.height / 2)
                       .textColor(ticked ? palette::Figure : colors::White)
                       .get();
    look->setSize({size.width + 10 + words->width(), size.height});
    if (grey) place(look).cascading().color(Greyed);
    return look;
  };
  Menu* menu = add(this, menuAtOrigin());
  float itemHeight = 0;
  float widest = 0;
  std::vector<MenuItem*> items;
  for (const GUESSRADIOINFO& option : options) {
    const bool chosen = option.value == selected_;
    // The third look, the one for a disabled item, is the ticked one: an option is shown as chosen
    // by being disabled, which also keeps it from being pressed again.
    MenuItem* item = menuItem(face(option.text, false, !enabled), face(option.text, false, true),
                              face(option.text, true, !enabled), nullptr);
    const int value = option.value;
    // Set after the item exists, because the callback has to hand the item itself to onClickValue.
    item->setCallback([this, item, value] { onClickValue(item, value, true); });
    item->setAnchor({0, 1});
    itemHeight = std::max(itemHeight, item->height());
    widest = std::max(widest, item->width());
    add(menu, item);
    items.push_back(item);
    if (!enabled) item->setEnabled(false);
    // In a disabled group the unchosen items are disabled too and would appear ticked, so they get
    // an unticked grey look instead.
    if (!enabled && !chosen) item->setDisabledLook(face(option.text, false, true));
  }
  // Three to a row, or all on one when they fit there, so that none is left alone on a line.
  const int count = static_cast<int>(items.size());
  // Four options whose widest is 100 need 4 * 112 = 448 and share one row with a step of 112.5. At
  // 101 they need 452, more than 450, and break into rows of three.
  const bool oneRow = count > PerRow && static_cast<float>(count) * (widest + OptionGap) <= GroupWidth;
  const int perRow = oneRow ? count : PerRow;
  const float step = oneRow ? GroupWidth / static_cast<float>(count) : ColumnStep;
  // Rounded up: four options at three to a row give (4 + 2) / 3 = 2 rows. No options give 0 rows,
  // and the max below then keeps the height at 0 instead of -10.
  const int rows = (count + perRow - 1) / perRow;
  const float height = static_cast<float>(rows) * itemHeight + static_cast<float>(std::max(rows - 1, 0)) * 10;
  setSize({GroupWidth, height});
  for (int k = 0; k < count; ++k) {
    // Items hang from their top left corner, so rows count down from the group's height. With
    // items 40 high in two rows the height is 90, and the fourth item stands at 90 - 50 = 40, its
    // foot at 0.
    place(items[static_cast<size_t>(k)])
        .at(static_cast<float>(k % perRow) * step, height - static_cast<float>(k / perRow) * (itemHeight + 10));
  }
  // A disabled group reports the given value through getValue but sends no event, so it never
  // alters a choice by itself.
  if (!enabled) {
    value_ = selected_;
    return true;
  }
  for (size_t k = 0; k < items.size(); ++k) {
    if (options[k].value == selected_) onClickValue(items[k], selected_, false);
  }
  return true;
}

// The former choice is enabled before the new one is disabled. In the reverse order, choosing the
// same option twice would leave it enabled and without its tick.
void GuessCardRadioButton::onClickValue(MenuItem* option, int value, bool sound) {
  if (sound) playClick();
  if (chosen_) chosen_->setEnabled(true);
  chosen_ = option;
  option->setEnabled(false);
  value_ = value;
  // Both groups send the same event; "type" carries the kind by which onSelectUpdate tells a stake
  // from a game count.
  dispatchEvent("NTF_UPDATE_GUESS_SELECT", ValueMap{{"type", kind_}, {"value", value}});
}

void GuessCardsDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_UPDATE_GUESS_SELECT", [this](Event* event) { onSelectUpdate(event->value()); });
  addEventListener("NTF_GUESS_CARDS_FINISH", &GuessCardsDialog::onGuessCommited);
  addEventListener("UPDATE_INT_EXP_PACKAGE", &GuessCardsDialog::updateChip);
  addEventListener("NTF_SHOW_SHOP", [this] { onClose(nullptr); });
}

void GuessCardsDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// The areas have to exist before initTabMenu, updateChip and initBtnRecord fill them. Without
// configs the tabs and the offer are left out, while the balance and the records button still
// appear.
void GuessCardsDialog::initView() {
  for (const QVGUESSINFO& config : app->guessCardsModel->getGuessInfos()) configs_.push_back(config);
  // With a tab for each count of decks, the frame grows to the left to hold them and upwards for its title.
  const bool tabbed = configs_.size() == 2;
  // With two configs the frame becomes 690 + 110 = 800 by 470 + 80 = 550. The body keeps its size
  // and is only moved 110 to the right.
  const Size size = tabbed ? Size{DialogSize.width + TabRail, DialogSize.height + TitleRow} : DialogSize;
  initBox(size, framing::fitScale(size, wideScale()));
  initTitle("猜手牌");
  initMenu();
  initKey();
  // Raised to z 10, so the rules cover the body, which is added after it.
  helpLayer_ = add(this, group()).z(10);
  body_ = add(container, group(DialogSize)).anchor(anchors::BottomLeft).at(tabbed ? TabRail : 0, 0);
  for (RefPtr<Node>* area : {&balance_, &offer_, &stakes_, &games_, &buttons_, &playTypes_, &record_}) {
    *area = add(body_, group());
  }
  playType_ = app->localStorageModel->getRecordPlayType();
  if (!configs_.empty()) initTabMenu();
  updateChip();
  initBtnRecord();
}

// Opens on the config that covers the recorded play type. A result whose guesscardtype is Unset
// means there is none, and the first config is taken; configs_ must therefore not be empty.
void GuessCardsDialog::initTabMenu() {
  const QVGUESSINFO byPlayType = app->guessCardsModel->getGuessInfoByPlayType(playType_);
  current_ = byPlayType.guesscardtype != Unset ? byPlayType : configs_.front();
  if (configs_.size() == 2) {
    // Indexed by tab, so its order has to match the captions: tab 0 is four decks, tab 1 six. A
    // press on the tab already selected is ignored, which keeps the page and the choices made
    // there.
    static constexpr int Types[] = {GuessCardsModel::FourDecks, GuessCardsModel::SixDecks};
    tabs_ = std::make_unique<TabStrip>(
        container, Vec2{(TabRail - TabSize.width) / 2, TabsTop - TabSize.height}, TabSize,
        std::vector<std::string>{"4副牌", "6副牌"},
        [this](int tab) {
          if (tab != tabs_->selected()) onTouchTab(true, Types[tab]);
        },
        TabStrip::Flow::Down);
    tabs_->select(current_.guesscardtype == GuessCardsModel::SixDecks ? 1 : 0);
  }
  onTouchTab(false, current_.guesscardtype);
}

void GuessCardsDialog::onTouchTab(bool pressed, int guesscardtype) {
  if (pressed) {
    playClick();
    tabs_->select(guesscardtype == GuessCardsModel::SixDecks ? 1 : 0);
  }
  // A new config starts at its first item. Replacing request_ as a whole also drops the stake and
  // game count of the former config; updateView fills them again from the new option groups.
  index_ = 0;
  current_ = getCurGuessInfo(guesscardtype);
  request_ = {.guesscardtype = guesscardtype, .type = current_.items.empty() ? 0 : current_.items.front().type};
  updateView();
}

// Returns a copy. A type that is not found gives a config with guesscardtype Unset and no items,
// for which updateView shows just the line of play types.
QVGUESSINFO GuessCardsDialog::getCurGuessInfo(int guesscardtype) const {
  const auto found = std::ranges::find(configs_, guesscardtype, &QVGUESSINFO::guesscardtype);
  return found == configs_.end() ? QVGUESSINFO{.guesscardtype = Unset} : *found;
}

// Rebuilds five of the seven areas; the balance and the records button don't depend on the config
// and stay. A schedule whose type is not NoItem means a guess is running: the groups then show its
// stake and game count, disabled, and the button leads to the tables instead of staking.
void GuessCardsDialog::updateView() {
  for (Node* area : {offer_.get(), stakes_.get(), games_.get(), buttons_.get(), playTypes_.get()}) {
    area->removeAllChildren();
  }
  // A config without items has nothing to offer and nothing to stake on.
  if (current_.items.empty()) return initGuessPlayType();
  const QVNEXTGUESSCARD& schedule = current_.schedule;
  const bool running = schedule.type != QVGUESSCARDS::NoItem;
  if (running) {
    initGuessSchedule();
    initGuessCount(schedule.num, false);
    initGameCount(schedule.totalgames, false);
    initGuessGame();
  } else {
    initGuessDesc();
    initGuessCount(Unset, true);
    initGameCount(Unset, true);
    initGuessInput();
  }
  initGuessPlayType();
}

// Clears its own area because onMenuNext calls it alone, without updateView. Needs index_ to be
// within current_.items.
void GuessCardsDialog::initGuessDesc() {
  offer_->removeAllChildren();
  const QVGUESSITEM& item = current_.items[index_];
  const float y = DialogSize.height - 125;
  add(offer_, nineSlice("bg/bg_guess_content.png", {560, 55})).at(DialogSize.width / 2, y);
  Node* line = row({part("下局", colors::White), part(item.name, palette::Figure), part("，获", colors::White),
                    part(str_format("%d倍", item.mul), palette::Figure), part("等额豆", colors::White)});
  // Shifted 30 to the left to make room for the change button at the strip's right end.
  add(offer_, line).at(DialogSize.width / 2 - 30, y);
  // The casts give both returns one type, which the lambda needs for its deduced result. If the
  // picture can't be made, an empty group of equal size keeps the button's area.
  const auto face = [](bool pressed) {
    NineSlice* base = nineSlice("bg/bg_scale9_green_guess.png", {66, 70});
    if (!base) return static_cast<Node*>(group({66, 70}));
    Sprite* icon = add(base, sprite("icon/icon_change_guess.png")).centered();
    if (pressed && icon) icon->setColor(Greyed);
    return static_cast<Node*>(base);
  };
  MenuItem* change = menuItem(face(false), face(true), [this] { onMenuNext(); });
  add(offer_, menuAtOrigin({change}));
  place(change).at(DialogSize.width / 2 + 250, y);
}

void GuessCardsDialog::initGuessSchedule() {
  const QVNEXTGUESSCARD& bet = current_.schedule;
  const float y = DialogSize.height - 125;
  // Both factors are tested before the cast, since a negative one would turn into a huge unsigned
  // number. The product is taken in 64 bits: 100000 * 50000 = 5000000000 no longer fits in 32.
  const uint64_t award =
      bet.num >= 1 && bet.mul >= 1 ? static_cast<uint64_t>(bet.num) * static_cast<uint64_t>(bet.mul) : 0;
  add(offer_, nineSlice("bg/bg_guess_content.png", {560, 55})).at(DialogSize.width / 2, y);
  add(offer_, row({part("下局", colors::White), part(bet.name, palette::Figure), part("，获", colors::White),
                   part(str_format("%s豆奖励", config::getCalculateMoney(award).c_str()), palette::Figure),
                   part(str_format("  已猜%d/%d局", bet.guessedgames, bet.totalgames), colors::White)}))
      .at(DialogSize.width / 2, y);
}

void GuessCardsDialog::initGuessCount(int selected, bool enabled) {
  // Starts at 470 - 185 = 285 and moves down by what the stakes take: a group 40 high leaves 285 -
  // 60 = 225 for the game counts.
  cursor_ = DialogSize.height - 185;
  Label* title = add(stakes_, label("投入：", 26))
                     .anchor(anchors::TopLeft)
                     .at(65, cursor_)
                     .textColor(enabled ? colors::White : Greyed)
                     .get();
  if (current_.nums.empty()) {
    cursor_ -= 60;
    request_.num = 0;
    return;
  }
  std::vector<GUESSRADIOINFO> options;
  for (const int stake : current_.nums) options.push_back({stake, str_format("%d", stake)});
  auto* group = add(stakes_, GuessCardRadioButton::create(GuessCardRadioButton::Stakes, options, selected, enabled))
                    .anchor(anchors::TopLeft)
                    .at(140, title->y() + 8)
                    .get();
  // Read from the group directly, so the request is filled even when no listener has caught the
  // group's first event.
  request_.num = group->getValue();
  cursor_ -= group->height() + 20;
}

// Stands at cursor_, so initGuessCount must have run in the same pass. Without game counts only
// the caption appears and request_.game keeps its value.
void GuessCardsDialog::initGameCount(int selected, bool enabled) {
  Label* title = add(games_, label("局数：", 26))
                     .anchor(anchors::TopLeft)
                     .at(65, cursor_)
                     .textColor(enabled ? colors::White : Greyed)
                     .get();
  if (current_.games.empty()) return;
  std::vector<GUESSRADIOINFO> options;
  for (const int games : current_.games) options.push_back({games, str_format("猜%d局", games)});
  auto* group = add(games_, GuessCardRadioButton::create(GuessCardRadioButton::GameCounts, options, selected, enabled))
                    .anchor(anchors::TopLeft)
                    .at(140, title->y() + 8)
                    .get();
  request_.game = group->getValue();
}

void GuessCardsDialog::initGuessInput() {
  LabelButton* input = LabelButton::create(LabelButtonStyle::Green, "立即投入", 235, [this] { onMenuInput(); });
  add(buttons_, menuAtOrigin({input}));
  place(input).at(DialogSize.width / 2, 75);
  initHelpButton();
}

void GuessCardsDialog::initGuessGame() {
  LabelButton* play = LabelButton::create(LabelButtonStyle::Gold, "前往游戏", 235, [this] { onMenuGame(); });
  add(buttons_, menuAtOrigin({play}));
  place(play).at(DialogSize.width / 2, 75);
  initHelpButton();
}

void GuessCardsDialog::initHelpButton() {
  auto* help = LabelButton::createClickedGrayButton("guesscards/btn_help.png", [this] { onMenuHelp(); });
  add(buttons_, menuAtOrigin({help}));
  place(help).at(DialogSize.width / 2 + 170, 75).scale(1.2f);
}

void GuessCardsDialog::initBtnRecord() {
  auto* record = LabelButton::createLabelButton(
      "最近记录",
      [] {
        playClick();
        reportClick("大厅-猜手牌-最近记录-点击");
        dispatchEvent("EVT_GET_GAME_VIDEO_LIST");
      },
      palette::Figure, 22, false, false, 0, false);
  add(record_, menuAtOrigin({record}));
  // The label's right edge lands at 345 + 280 = 625, in line with the right edge of the 560 wide
  // offer strip.
  place(record).at(DialogSize.width / 2 + 280 - record->width() / 2, DialogSize.height - 45);
}

void GuessCardsDialog::initGuessPlayType() {
  std::string names;
  for (const int playType : current_.playtypes) {
    const std::string name = config::getPlayName(playType);
    // Play types without a name are skipped before the separator is added, so no doubled "、"
    // appears.
    if (name.empty()) continue;
    if (!names.empty()) names += "、";
    names += name;
  }
  add(playTypes_, label("生效玩法：" + names, 20)).at(DialogSize.width / 2, 25).textColor(palette::Mint);
}

void GuessCardsDialog::updateChip() {
  balance_->removeAllChildren();
  const float y = DialogSize.height - 45;
  const auto count = app->propsDataModel->getPropItemNumByPropId(prop::SilverTicket);
  Label* text = label(str_format("%lld", static_cast<long long>(count)), 24);
  NineSlice* strip = add(balance_, nineSlice("bg/bg_qdou.png")).anchor(0, 0.5f).at(65, y).opacity(114).scale(0.75f);
  // The width is divided by the strip's own scale: a text 60 wide asks for 120 / 0.75 = 160, drawn
  // as 120. That leaves 35 before the text and 25 after it.
  if (strip) strip->setSize({(text->width() + 60) / 0.75f, strip->height()});
  add(balance_, sprite("icon/icon_chip_small.png")).at(30, y);
  add(balance_, text).anchor(0, 0.5f).at(100, y);
}

void GuessCardsDialog::onMenuNext() {
  playClick();
  if (current_.items.empty()) return;
  // Wraps round: with three items, index 2 goes to 0. Only the offer is redrawn, so the chosen
  // stake and game count survive the paging.
  index_ = index_ + 1 >= current_.items.size() ? 0 : index_ + 1;
  request_.type = current_.items[index_].type;
  initGuessDesc();
}

void GuessCardsDialog::onMenuInput() {
  playClick();
  dispatchEvent("EVT_GUESS_CARDS_INPUT", &request_);
}

void GuessCardsDialog::onMenuGame() {
  playClick();
  if (current_.playtypes.empty()) {
    dispatchEvent("EVT_QUICK_ENTER");
  } else {
    // Prefers the recorded play type when the guess takes effect there, else the first of the
    // config's list, so the player lands at a table where it counts.
    const bool listed = std::ranges::find(current_.playtypes, playType_) != current_.playtypes.end();
    dispatchEvent("EVT_QUICK_ENTER", listed ? playType_ : current_.playtypes.front());
  }
  // Comes last, because leaving the parent may release the dialog; nothing after it may touch a
  // member.
  removeFromParent();
}

void GuessCardsDialog::onMenuHelp() {
  playClick();
  add(helpLayer_, GuessHelpLayer::create()).anchor(0, 0).at(0, 0);
}

void GuessCardsDialog::onSelectUpdate(const Value& choice) {
  if (choice["type"].asInt() == GuessCardRadioButton::GameCounts) request_.game = choice["value"].asInt();
  if (choice["type"].asInt() == GuessCardRadioButton::Stakes) request_.num = choice["value"].asInt();
}

void GuessCardsDialog::onGuessCommited() {
  toast("投入成功开始游戏吧", 345);
  // The configs are read again so that the new guess shows up as the schedule of its config.
  // request_ still names the type that was staked on, which keeps the dialog on the same tab.
  configs_.clear();
  for (const QVGUESSINFO& config : app->guessCardsModel->getGuessInfos()) configs_.push_back(config);
  current_ = getCurGuessInfo(request_.guesscardtype);
  updateView();
}
