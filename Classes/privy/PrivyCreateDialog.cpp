/*
 * Gathers the settings of a private table into request_ and ruleMap_ and sends them off with an
 * event when the create button is tapped. Choosing a mode asks for that mode's configuration; its
 * arrival rebuilds the panels and the play list and selects the first play. Selecting a play fills
 * the panels and asks for its rules, whose arrival lays out the tick boxes and radio groups. The
 * panels and rule widgets report changes through events, which write into the same two members, so
 * both are reset whenever the choices they describe are replaced.
 */
#include "privy/PrivyCreateDialog.h"

#include <algorithm>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Props.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "privy/PrivyOptions.h"
#include "records/Shop.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Size DialogSize{826, 556};
constexpr float PanelX = 245;
constexpr float RowGap = 10;
constexpr float EntryHeight = 72;
// The payload by which both NTF_PRIVY_FINISH and NTF_PRIVY_FAILED refer to the rule configuration.
constexpr int RuleConfigStored = 4;
constexpr int GuideStep = 2;
// Negative, so that the UPDATE_SELECT_RULE handler, which takes only ids from 0 up, keeps this box
// out of ruleMap_; its value travels in request_.escape instead.
constexpr int NoEscapeRule = -65535;
constexpr int LackOfPropsOffer = 4;
// The two modes' tabs side by side, their middles 50 below the top.
constexpr Size TabSize{208, 52};
// The pair is centred: x = 413 - 208 = 205, and y = 556 - 50 - 26 = 480, which puts the tabs'
// middles at 506.
constexpr Vec2 TabCorner{DialogSize.width / 2 - TabSize.width, DialogSize.height - 50 - TabSize.height / 2};

Node* playLook(const std::string& name, bool selected) {
  Node* node = group();
  node->setSize({200, 72});
  if (selected) add(node, nineSlice("button/btn_activity_select.png", {200, 72}, {10, 0, 3, 0})).at(100, 36);
  add(node, label(name, 26)).at(95, 36).textColor(selected ? Color{188, 0, 0} : palette::Mint);
  return node;
}

// The format must take exactly one int, as "%d" and "%d局" do.
std::vector<QVSELECTINFO> numbered(const std::vector<int>& values, const char* format) {
  std::vector<QVSELECTINFO> entries;
  for (int value : values) entries.push_back({value, str_format(format, value)});
  return entries;
}

}  // namespace

PrivyCreateDialog::PrivyCreateDialog() {
  if (app->localStorageModel->isHaveLastPrivy()) mode_ = app->localStorageModel->getRecordPrivyInfo().privytype;
  // A recorded type other than the card mode falls back to the bean mode.
  if (mode_ != kCardPrivyType) mode_ = kMoneyPrivyType;
}

std::string PrivyCreateDialog::getItemName(int playType) {
  switch (playType) {
    case 1: return "开点发4";
    case 2: return "大王2杀1";
    case 3: return "经典普够";
    case 4: return "我是头科";
    case 5: return "青岛普够";
    case 6: return "6副牌够级";
    default: return "";
  }
}

std::string PrivyCreateDialog::getTributName(int tribute) {
  switch (tribute) {
    case 0: return "不进贡";
    case 1: return "进贡";
    default: return "";
  }
}

void PrivyCreateDialog::initView() {
  initBox(DialogSize, wideScale());
  initContent();
  initMenu();
  initKey();
}

void PrivyCreateDialog::initContent() {
  content_ = add(container, group());
  rules_ = add(container, group());
  menu_ = add(container, group());
  tabs_ = std::make_unique<TabStrip>(
      container, TabCorner, TabSize, std::vector<std::string>{"游戏豆模式", "练习模式"},
      [this](int tab) { onMenuSelectType(tabs_->item(tab), tab == 0 ? kMoneyPrivyType : kCardPrivyType); });
  tabs_->select(mode_ == kMoneyPrivyType ? 0 : 1);
  // The null tab marks this first request as not made by a tap: no click sounds, and lacksBeans()
  // is free to apply.
  onMenuSelectType(nullptr, mode_);
}

void PrivyCreateDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_CREDIT_LOW", [this] { removeFromParent(); });
  addEventListener("NTF_PRIVY_FAILED", [this](Event* event) {
    if (event->asInt() == RuleConfigStored) onRulesFailed();
  });
  addEventListener("NTF_PRIVY_FINISH", &PrivyCreateDialog::onPrivyFinish);
  addEventListener("UPDATE_SELECT_PANEL", [this](Event* event) {
    onPanelChanged(event->value()["type"].asInt(), event->value()["value"].asInt());
  });
  addEventListener("UPDATE_SELECT_RULE", [this](Event* event) {
    const int rule = event->value()["type"].asInt();
    // Rules are keyed by id, so a later choice overwrites the default that setButtonView()
    // entered.
    if (rule >= 0) ruleMap_[rule] = event->value()["value"].asInt();
  });
  addEventListener("NTF_CREATEPRIVY_UPDATEVIEW", &PrivyCreateDialog::onConfigArrived);
}

void PrivyCreateDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// Only asks for the configuration. mode_ stays as it was until onConfigArrived() takes it from the
// answer, so the panels on show and mode_ keep matching in the meantime.
void PrivyCreateDialog::onMenuSelectType(MenuItem* tab, int mode) {
  if (tab) playClick();
  chosenByTap_ = tab != nullptr;
  if (mode == kMoneyPrivyType) dispatchEvent("EVT_PRIVY_MONEY_CONFIG");
  if (mode == kCardPrivyType) dispatchEvent("EVT_PRIVY_CARD_CONFIG");
}

// True only for a bean mode that the player did not tap. With a minimum of 10000 and 8000 beans in
// hand, the opening request counts as lacking, while a tap on the beans tab still shows that
// mode's settings.
bool PrivyCreateDialog::lacksBeans() const {
  return mode_ == kMoneyPrivyType &&
         app->userModel->getMyGameInfo().money < static_cast<uint64_t>(app->privyModel->getCreateMinMoney()) &&
         !chosenByTap_;
}

void PrivyCreateDialog::onConfigArrived() {
  mode_ = app->privyModel->getPrivyConfig().privytype;
  // Starts from a blank request, so that nothing chosen under the other mode is sent with this
  // one.
  request_ = QVPRIVYGAME{.privytype = mode_};
  content_->removeAllChildren();
  // These plain pointers referred to children of content_ that have just been removed, so they are
  // nulled before anything can test or use them.
  selectedPlay_ = nullptr;
  tribute_ = base_ = games_ = scoring_ = watchers_ = nullptr;
  // Leaves the content empty; onPrivyFinish() makes the same test and turns to the card mode.
  if (lacksBeans()) return;
  updataCreateMenu();
  const auto panel = [this](int type, const char* title, float y) {
    // Panels start without entries. They must exist before initGameRule() runs, because it selects
    // a play at once and that fills them.
    return add(content_, SelectPanel::create(type, title, {})).anchor(anchors::TopLeft).at(PanelX, y).get();
  };
  tribute_ = panel(Tribute, "进贡：", 470);
  // base_ exists only in the bean mode, games_ and scoring_ only in the card mode; the others stay
  // null, which onPanelChanged() relies on.
  if (mode_ == kMoneyPrivyType) {
    base_ = panel(Base, "底分：", 415);
    watchers_ = panel(Watchers, "观战：", 360);
  } else {
    games_ = panel(Games, "局数：", 415);
    scoring_ = panel(Scoring, "计分：", 360);
    watchers_ = panel(Watchers, "观战：", 305);
  }
  tabs_->select(mode_ == kMoneyPrivyType ? 0 : 1);
  initGameRule();
}

void PrivyCreateDialog::onPrivyFinish(Event* event) {
  // A finish without a payload means that there is nothing left to set up, so the dialog closes.
  if (!event->hasPayload()) {
    screens::hideWaiting();
    return removeFromParent();
  }
  if (lacksBeans()) {
    mode_ = kCardPrivyType;
    return onMenuSelectType(nullptr, kCardPrivyType);
  }
  // Other steps, such as the guide button's own, go no further here.
  if (event->asInt() != RuleConfigStored) return;
  // onRulesFailed() may have hidden the content.
  content_->setVisible(true);
  setButtonView();
  updataCreateMenu();
}

void PrivyCreateDialog::initGameRule() {
  add(content_, nineSlice("bg/bg_privy_rule.png", {195, 440})).anchor({0, 0}).at(15, 25);
  std::vector<int> plays;
  for (int play : app->privyModel->getPlays()) {
    // Only plays 1 to 6 have a name in getItemName(); others would show as blank rows.
    if (play >= 1 && play <= 6) plays.push_back(play);
  }
  const float height = EntryHeight * static_cast<float>(plays.size());
  auto* scroll = add(content_, make<engine::ScrollView>(Size{200, 430})).at(20, 30).get();
  // The content is at least as tall as the view, so a short list hangs from the top. Three plays
  // need 216 but get 430, with their middles at 394, 322 and 250; six need 432 and can scroll.
  scroll->setContentSize({200, std::max(height, 430.0f)});
  const float top = scroll->contentSize().height;
  std::vector<MenuItem*> items;
  for (size_t i = 0; i < plays.size(); ++i) {
    const int play = plays[i];
    MenuItem* item = menuItem(playLook(getItemName(play), false), playLook(getItemName(play), false),
                              playLook(getItemName(play), true), {});
    // Set after creation because the callback needs the item itself.
    item->setCallback([this, item, play] { onSelectPlayType(item, play, true); });
    const float y = top - EntryHeight * (static_cast<float>(i) + 0.5f);
    place(item).at(100, y);
    items.push_back(item);
    if (i + 1 < plays.size()) add(scroll, sprite("icon/icon_privy_line.png")).at(100, y - EntryHeight / 2);
  }
  // With no play to offer, nothing is selected and no rules are requested.
  if (items.empty()) return;
  add(scroll, menuAtOrigin(items));
  scroll->scrollToStart();
  onSelectPlayType(items.front(), plays.front(), false);
}

void PrivyCreateDialog::onSelectPlayType(MenuItem* item, int playType, bool sound) {
  if (sound) playClick();
  // The selected item is the disabled one, which gives it the highlighted look and keeps it from
  // being tapped again. The previous one must be enabled first.
  if (selectedPlay_) selectedPlay_->setEnabled(true);
  selectedPlay_ = item;
  item->setEnabled(false);
  request_.playtype = playType;
  std::vector<QVSELECTINFO> tributes;
  std::vector<int> tris = PrivyModel::getTris(playType);
  std::ranges::reverse(tris);
  for (int tri : tris) tributes.push_back({tri, getTributName(tri)});
  // The tribute panel comes first, since the choice of base scores below depends on its value.
  tribute_->updateInfos(tributes);
  request_.jg = tribute_->getValue() == 1;
  if (mode_ == kMoneyPrivyType) {
    updateGameScore(playType, tribute_->getValue());
  } else {
    updateGames();
    std::vector<QVSELECTINFO> scorings;
    for (int model : app->privyModel->getScoreType()) scorings.push_back({model, PrivyModel::getScoreModel(model)});
    scoring_->updateInfos(scorings);
  }
  std::vector<QVSELECTINFO> watchers;
  const std::vector<int> counts = app->privyModel->getWatchs();
  for (auto count = counts.rbegin(); count != counts.rend(); ++count) {
    // A count below 1 means that watching is forbidden.
    watchers.push_back({*count, *count < 1 ? "禁止" : str_format("%d人", *count)});
  }
  watchers_->updateInfos(watchers);
  watcherX_ = watchers_->x();
  // The watchers panel is the lowest in both modes, so the rules start 20 below it. With its top
  // at 360 and a height of 40, that is 300.
  rulesTop_ = watchers_->y() - watchers_->height() - 20;
  place(rules_).at(0, 0);
  requestRules();
}

void PrivyCreateDialog::updateGameScore(int playType, int tribute) {
  const std::vector<int> bases =
      tribute == 1 ? app->privyModel->getBaseTriByType(playType) : app->privyModel->getBaseUntriByType(playType);
  base_->updateInfos(numbered(bases, "%d"));
}

void PrivyCreateDialog::updateGames() {
  std::vector<int> games;
  for (const QVPRIVYCOST& cost : app->privyModel->getCostCard()) games.push_back(cost.game);
  games_->updateInfos(numbered(games, "%d局"));
}

// Returns 0 when no cost entry matches, and the create button then shows no price.
int PrivyCreateDialog::cardsFor(int games) const {
  for (const QVPRIVYCOST& cost : app->privyModel->getCostCard()) {
    if (cost.game == games) return cost.card;
  }
  return 0;
}

void PrivyCreateDialog::requestRules() {
  // The old play's rules go before the new ones are asked for, so that they cannot be sent with
  // it. Until the answer comes, noEscape_ is null and onMenuCreate() uses its default.
  rules_->removeAllChildren();
  noEscape_ = nullptr;
  ruleMap_.clear();
  dispatchEvent("EVT_PRIVY_RULE_CONFIG", ValueMap{{"privytype", mode_}, {"playtype", request_.playtype}});
}

void PrivyCreateDialog::onPanelChanged(int type, int value) {
  switch (type) {
    case Tribute:
      // Values other than 0 and 1 leave the tribute setting alone.
      if (value == 0 || value == 1) request_.jg = value == 1;
      if (!selectedPlay_) return;
      // Tables with and without tribute have separate lists of base scores, so the list is filled
      // again.
      if (mode_ == kMoneyPrivyType && base_) return updateGameScore(request_.playtype, value);
      if (games_) updateGames();
      return;
    case Watchers: request_.watchnum = value; return;
    case Base: request_.cost.btmoney = value; return;
    case Games:
      request_.cost.game = value;
      // The cost follows from the number of games; it must be set before the button is rebuilt,
      // which reads it.
      request_.cost.card = cardsFor(value);
      // The button says what the tap will cost.
      return updataCreateMenu();
    case Scoring: request_.scoringmodel = value; return;
    default: return;
  }
}

// Pairs of tick boxes share a row; a radio group takes one of its own.
void PrivyCreateDialog::setButtonView() {
  rules_->removeAllChildren();
  ruleMap_.clear();
  float y = rulesTop_;
  int inRow = 0;
  float rowHeight = 0;
  const auto newRow = [&] {
    // An empty row takes no height, so calling this at the start, or twice in a row, moves
    // nothing.
    if (inRow > 0) y -= rowHeight + RowGap;
    inRow = 0;
    rowHeight = 0;
  };
  const auto placeBox = [&](Node* box) {
    // The third box wraps. Boxes in a row stand at watcherX_ and one CheckBox::Width to its right,
    // and the taller one sets the step down.
    if (inRow == 2) newRow();
    place(box).anchor(anchors::TopLeft).at(watcherX_ + CheckBox::Width * static_cast<float>(inRow), y);
    rowHeight = std::max(rowHeight, box->height());
    ++inRow;
  };
  for (const QVRULECONF& rule : app->privyModel->getRules()) {
    // The default is entered here so that a rule the player never touches is still sent, including
    // one with fewer than two options, which gets no widget.
    ruleMap_[rule.ruleid] = rule.defopt;
    if (rule.options.size() == 2) {
      placeBox(add(rules_, CheckBox::create(rule.ruleid, rule.name, rule.options[0].id, rule.options[1].id, rule.defopt,
                                            rule.modify)));
    } else if (rule.options.size() >= 3) {
      std::vector<QVSELECTINFO> options;
      for (const QVRULEDESC& option : rule.options) {
        // Options with a negative id are not offered.
        if (option.id >= 0) options.push_back({option.id, option.name});
      }
      newRow();
      RadioButton* radio = add(rules_, RadioButton::create(rule.ruleid, options, rule.defopt, rule.modify));
      place(radio).anchor(anchors::TopLeft).at(watcherX_, y);
      rowHeight = radio->height();
      // Marks the row as full, so the next box starts below the group. A radio group 60 high at y
      // = 245 puts it at 245 - 60 - 10 = 175.
      inRow = 2;
    }
  }
  noEscape_ = add(rules_, CheckBox::create(NoEscapeRule, "不可逃跑", 0, 1, 0, true));
  placeBox(noEscape_);
  // The box says "no escaping" while the field says the opposite: unticked 0 gives escape 1,
  // ticked 1 gives 0.
  request_.escape = (noEscape_->getValue() + 1) % 2;
}

void PrivyCreateDialog::updataCreateMenu() {
  menu_->removeAllChildren();
  // The price shows only in the card mode and from one card up; elsewhere the plain caption is
  // used.
  const bool priced = mode_ == kCardPrivyType && request_.cost.card >= 1;
  LabelButton* create =
      LabelButton::create(LabelButtonStyle::Green, priced ? str_format("%d房卡 创建", request_.cost.card) : "确认创建",
                          priced ? 270 : 250, [this] { onMenuCreate(); });
  MenuItem* guide = LabelButton::createClickedGrayButton("button/btn_privy_guide.png", [] {
    playClick();
    dispatchEvent("NTF_PRIVY_FINISH", GuideStep);
  });
  add(menu_, menuAtOrigin({create, guide}));
  place(create).at(512, 55);
  place(guide).at(690, 55);
}

void PrivyCreateDialog::onMenuCreate() {
  playClick();
  // Read again from the box, as its changes do not pass through onPanelChanged(). Without a box,
  // escaping is allowed.
  request_.escape = noEscape_ ? (noEscape_->getValue() + 1) % 2 : 1;
  request_.options.clear();
  for (const auto& [id, value] : ruleMap_) request_.options.push_back({id, value});
  if (mode_ == kCardPrivyType) {
    // Too few room cards lead to the offer to buy them instead of a create request; the dialog and
    // its choices stay as they are.
    if (app->propsDataModel->getPropItemNumByPropId(prop::RoomCard) < request_.cost.card) {
      const QVSHOPITEMINFO item = app->shopModel->getShopItemInfoByBuyPropId(prop::RoomCard);
      const BuyRequest offer{item, LackOfPropsOffer, ShopModel::getDefaultBuyType(item)};
      // The event points at a local that ends with this function, so a receiver must copy what it
      // wants to keep.
      return dispatchEvent("EVT_SHOW_BUY_DIALOG", &offer);
    }
    return dispatchEvent("EVT_PRIVY_CARD_CREATE", &request_);
  }
  dispatchEvent("EVT_PRIVY_MONEY_CREATE", &request_);
}

void PrivyCreateDialog::onRulesFailed() {
  // Hidden rather than removed, so that the chosen play and the panels are still there for the
  // retry.
  content_->setVisible(false);
  rules_->removeAllChildren();
  menu_->removeAllChildren();
  noEscape_ = nullptr;
  add(menu_, sprite(str_format("icon/dialog/%02d.png", 7))).at(DialogSize.width / 2, 320);
  MenuItem* retry = LabelButton::createLabelButton(
      "请重试!",
      [this] {
        playClick();
        content_->setVisible(true);
        // Takes away the message and the retry; setButtonView() and updataCreateMenu() bring back
        // the rules and the create button once the answer arrives.
        menu_->removeAllChildren();
        requestRules();
      },
      palette::Mint, 26, false, false, 0, false);
  // The reason and the retry stand centred together.
  Label* reason = add(menu_, label("获取房间信息失败，", 26)).anchor(anchors::Left);
  add(menu_, menuAtOrigin({retry}));
  // With a reason 240 wide and a retry 120 wide, the pair starts at 413 - 180 = 233, and the
  // retry's middle falls at 233 + 240 + 60 = 533.
  const float left = DialogSize.width / 2 - (reason->width() + retry->width()) / 2;
  place(reason).at(left, 240);
  place(retry).at(left + reason->width() + retry->width() / 2, 240);
}
