/*
 * Runs the ticket goods tab in two halves: a ticker of recent exchanges and a scrolling grid of
 * goods cards. Each half copies its list from app->exchangeModel and draws from that copy, the
 * ticker when NTF_GETFEE_RECORD_END arrives and the grid whenever onUpdateInfo runs. Cards know
 * their good only by its index in goods_, so the cards and the list have to be replaced together.
 * Presses change nothing here directly: they go out as events, and NTF_EXCHANGE_FINISH brings the
 * grid back for a rebuild.
 */
#include "features/exchange/FeeExchangeLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "config/Profile.h"
#include "features/exchange/ExchangeTexts.h"
#include "models/shop/ExchangeModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/HornModel.h"
#include "models/user/MemberModel.h"
#include "ui/richtext/SingleLine.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size CardSize{308, 232};
constexpr int Columns = 3;
constexpr Color Pressed{166, 166, 166};
constexpr float Gap = 6;  // Between the refresh button and the grid.

std::string stockOf(const EXCHANGECONFIG& goods) { return exchange::stockOf(goods.unlimited, goods.countleft); }

}  // namespace

// The ticker

bool ScrollExchange::init() {
  // The node carries scaleFit, so its children are laid out in unscaled units. Dividing the width
  // by scaleFit cancels that scale: with scaleX 1.5 and scaleFit 1.2 the strip is 1112.5 units
  // wide and shows as 1335, which is 890 * 1.5.
  node_ = add(this, group()).at(win::width() / 2, win::height() - 150 * win::scaleFit).scale(win::scaleFit);
  const float width = 890 * win::scaleX / win::scaleFit;
  add(node_, nineSlice("bg/bg_black_gradient.png", {width, 40})).opacity(128);
  Sprite* horn = add(node_, sprite("icon/icon_horn.png"));
  // A horn that fails to load counts as zero width, and the slogan moves left into its place.
  const float hornWidth = horn ? horn->width() : 0;
  if (horn) horn->setPosition({10 - width / 2 + hornWidth / 2, -5});
  ticker_ = add(node_, SingleLine::create(static_cast<int>(750 * win::scaleX / win::scaleFit), 26, TickerId));
  slogan_ = add(node_, label("奖品库存有限，各位客官走过路过，不要错过！", 26))
                .color(palette::Figure)
                .anchor(anchors::Left)
                .at(40 - width / 2 + hornWidth, 0)
                .z(4);
  return true;
}

void ScrollExchange::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_GETFEE_RECORD_END", [this] {
    // next_ is left as it was, so new records carry on from the same position instead of starting
    // again at the first.
    records_ = app->exchangeModel->getExchangeFeeRecord();
    showHorn();
  });
  // This event closes the loop: one text has been shown, so the next is started. The id check
  // keeps another SingleLine's event from advancing this ticker.
  addEventListener("SINGLELINE_DISPLAYED", [this](Event* event) {
    if (event->value().asInt() == TickerId) showHorn();
  });
}

void ScrollExchange::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void ScrollExchange::showHorn() {
  if (records_.empty()) {
    slogan_->setVisible(true);
    ticker_->clearText();
    return;
  }
  slogan_->setVisible(false);
  // The wrap is checked before reading because the list may have shrunk since the last call. With
  // 3 records and next_ at 3, record 0 is shown and next_ becomes 1. The empty list has already
  // returned, so index 0 exists.
  if (next_ >= std::ssize(records_)) next_ = 0;
  ticker_->showText(getRichText(records_[static_cast<size_t>(next_++)]));
}

Color ScrollExchange::getNickColor(const FEEEXCHANGESCROLL& record) {
  return MemberModel::getMemberNickColor(record.vipinfo.viptype, record.vipinfo.viplevel);
}

// Split into pieces because each has its own colour or element: the family badge, the nick in its
// member colour, the VIP mark, then the name of the good.
std::vector<QVRICHTEXT> ScrollExchange::getRichText(const FEEEXCHANGESCROLL& record) {
  return {
      HornModel::getHornText(palette::Figure, "恭喜 "),
      HornModel::getHornText(colors::White, record.familyshort, RICH_ELEMENT_CUSTOM, {}, RICH_CUSTOM_FAMILY, {},
                             record.familylevel, record.badgetype),
      HornModel::getHornText(getNickColor(record), record.nick),
      HornModel::getHornVipText(record.vipinfo.viptype, record.vipinfo.viplevel, record.vipinfo.yearflag),
      HornModel::getHornText(palette::Figure, " 成功兑换 "),
      HornModel::getHornText(palette::Figure, record.name),
  };
}

// The goods

bool FeeExchangeLayer::init() {
  // The flag hides the ticker and the link below but both are still built, so the layout is the
  // same either way.
  const bool bet = profile::isBetEnabled();
  add(this, ScrollExchange::create()).visible(bet);

  MenuItem* refresh =
      LabelButton::createDisabledButton("button/btn_exchange_renovate.png", [this] { onMenuRenovate(); });
  Menu* buttons = add(this, menuAtOrigin({refresh})).at(0, 0).z(4);
  place(refresh)
      .scale(win::scaleFit)
      .anchor(1, 1)
      .at(win::width() - 15 * win::scaleFit, win::height() - 180 * win::scaleFit);
  // Beside the refresh button, under the header, where it covers neither the ticker nor a card.
  MenuItem* more = LabelButton::createLabelButton(
      "获得兑换券>>", [this] { onMenuCall(); }, palette::Figure, 24, false, false, 0, false);
  buttons->addChild(more);
  // With anchor (1, 1) refresh->x() is a right edge, so the button's scaled width comes off first
  // and then a margin of 20. At scale 1, a right edge of 985 and a width of 100 put the link's
  // right edge at 865.
  place(more)
      .scale(win::scaleFit)
      .anchor(1, 1)
      .at(refresh->x() - refresh->width() * win::scaleFit - 20 * win::scaleFit, refresh->y() - 10 * win::scaleFit)
      .visible(bet);

  container_ = place(group()).anchor(0, 0);
  // The grid starts under the refresh button and the link beside it, so that neither covers a card.
  const float top = refresh->y() - refresh->height() * win::scaleFit - Gap * win::scaleFit;
  scroll_ = add(this, make<engine::ScrollView>(Size{win::width(), top}, engine::ScrollView::Direction::Vertical,
                                               container_.get()))
                .anchor(0, 0)
                .at(0, 0)
                .z(1);
  // Comes last because building the cards needs both container_ and scroll_.
  onUpdateInfo();
  return true;
}

void FeeExchangeLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_EXCHANGE_FINISH", [this] { onExchangeFinish(); });
  if (profile::isMobileFeeEnabled()) dispatchEvent("EVT_EXCHANG_FEE_RECORD");
  // The goods were loaded just before the centre first opened.
  if (leftBefore_) dispatchEvent("EVT_REF_EXCHANG_CONFIG");
}

void FeeExchangeLayer::onExit() {
  leftBefore_ = true;
  removeAllEventListeners();
  Layer::onExit();
}

// Also resets the scroll to the first row; onExchangeFinish works around that. An empty list
// leaves the container bare.
void FeeExchangeLayer::onUpdateInfo() {
  container_->removeAllChildren();
  goods_ = app->exchangeModel->getExchangeFeeConfig();
  initScrollView();
}

void FeeExchangeLayer::initScrollView() {
  if (goods_.empty()) return;
  const float fit = win::scaleFit;
  const float s = fit * win::scaleExtra;
  const int count = static_cast<int>(goods_.size());
  // Rounds up, so 7 goods take (7 + 2) / 3 = 3 rows.
  const int rows = (count + Columns - 1) / Columns;
  // The width left over is shared among the gaps between columns and at both sides. At scale 1 and
  // a width of 1280, that is (1280 - 924) / 4 = 89.
  const float gap = (win::width() - Columns * CardSize.width * s) / (Columns + 1);
  const float rowStep = CardSize.height * s + 20 * fit;
  const float total = rows * rowStep + 10 * fit;
  for (int i = 0; i < count; ++i) {
    const int column = i % Columns;
    const int row = i / Columns;
    MenuItem* card = InitItem(goods_[static_cast<size_t>(i)], i);
    // The container's origin is at its bottom, so rows count down from total. At scale 1, three
    // rows give a total of 766, with card tops at 756, 504 and 252.
    place(card).scale(s).anchor(0, 1).at(gap + (gap + CardSize.width * s) * column, total - 10 * fit - row * rowStep);
  }
  container_->setSize({win::width(), total});
  // Must follow setSize, since the offset's range depends on the content's height.
  scroll_->setOffset(scroll_->minOffset());
}

// A name a little too long for its line takes smaller glyphs rather than leave a glyph or two alone on a second line;
// a longer one wraps.
Label* FeeExchangeLayer::goodsName(const std::string& name) {
  constexpr float Width = 150;
  constexpr float Size = 30;
  constexpr float SmallestSize = 24;
  // The size at which the name would just fill the line. A width of 180 gives 30 * 150 / 180 = 25,
  // which is used; 200 gives 22.5, below the smallest, so the name wraps at 30. The floor of 1 on
  // the measure avoids dividing by zero for an empty name.
  const float fitting = Size * Width / std::max(Label::measure(name, Size), 1.f);
  if (fitting >= Size) return label(name, Size);
  if (fitting >= SmallestSize) return label(name, std::floor(fitting));
  return place(label(name, Size)).wrap(Width);
}

MenuItem* FeeExchangeLayer::InitItem(const EXCHANGECONFIG& goods, int index) {
  // The pressed look is a second complete card, because a node cannot serve both states. Cascading
  // lets the grey reach the card's children.
  Node* pressed = getSpriteItem(goods);
  pressed->setCascadesColor(true);
  pressed->setColor(Pressed);
  // Captures the index, not a pointer, as goods_ is reassigned on each update. The caller scales
  // and places the item.
  MenuItem* item = menuItem(getSpriteItem(goods), pressed, [this, index] { onMenuItem(index); });
  item->setTag(index);
  ScrollViewMenu* menu = add(container_, ScrollViewMenu::create(scroll_.get())).at(0, 0);
  menu->addChild(item);
  return item;
}

Node* FeeExchangeLayer::getSpriteItem(const EXCHANGECONFIG& goods) {
  Node* card = group(CardSize);
  add(card, nineSlice("bg/bg_exchange_item.png", CardSize)).at(CardSize.width / 2, CardSize.height / 2).z(4);
  add(card, nineSlice("bg/bg_exchange_bottom.png", {CardSize.width, 69})).anchor(anchors::Bottom).at(154, 0).z(4);
  add(card, nineSlice("bg/bg_exchange_icon.png", {120, 120})).at(80, 145).z(4);
  Node* holder = add(card, group()).at(80, 145).scale(0.8f).z(4);
  if (goods.icontype != 0) {
    ImageLoader::getInstance()->loadImage(holder, goods.iconurl, {0.5f, 0.5f}, "icon/icon_exchange.png");
  } else {
    add(holder, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(goods.iconid))));
  }
  add(card, goodsName(goods.goodsname)).color(palette::Figure).anchor(anchors::Left).at(145, 160).z(4);
  add(card, label(stockOf(goods), 26)).anchor(anchors::Left).at(145, 110).z(4);
  add(card, label(exchange::costText(goods.costtype, goods.costamount), 24)).at(150, 45).z(4);
  return card;
}

void FeeExchangeLayer::onMenuItem(int index) {
  playClick();
  if (index < 0 || index >= std::ssize(goods_)) return;
  // The pointer leads into goods_ and is good only until the next onUpdateInfo replaces the list.
  dispatchEvent("SHOW_EXCGANGEGOODS_DIALOG", &goods_[static_cast<size_t>(index)]);
}

void FeeExchangeLayer::onMenuRenovate() {
  playClick();
  dispatchEvent("EVT_REF_EXCHANG_CONFIG");
}

void FeeExchangeLayer::onMenuCall() {
  playClick();
  dispatchEvent("EVT_ROZAZE_CONFIG");
  dispatchEvent("NTF_EXCHANGE_BACK");
}

void FeeExchangeLayer::onExchangeFinish() {
  // Read before the rebuild, which would otherwise send the player back to the top.
  const Vec2 offset = scroll_->offset();
  onUpdateInfo();
  scroll_->setOffset(offset);
}
