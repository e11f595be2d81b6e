/*
 * Keeps a single picker for the run and refills it for each purchase. init() lays out the fixed
 * panel, show() sets the pack and scene, initView() rebuilds the tiles, and updateSelected()
 * redraws the price for the chosen method. These steps share goods_, methods_ and method_, and
 * initView() leaves method_ either at one of the listed methods or at NoMethod. Discounts come
 * back through a callback, go into config::payDiscounts and cause another rebuild. Confirming
 * passes the pack, scene and method to PaymentPlatformAndroid and takes the layer down.
 */
#include "features/shop/pay/PayTypeLayer.h"

#include <cmath>

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/payment/PaymentPlatformAndroid.h"
#include "web/ImageLoader.h"
#include "web/WebManager.h"
#include "web/results/Payment.h"

namespace {

// This value doubles as the mark for no choice; method_ starts with it and onPay() refuses it.
constexpr PayType NoMethod = PayType::Deveza;
constexpr Color Note{166, 166, 166};
constexpr Color Struck{166, 166, 166};
constexpr Color Footnote{150, 205, 196};
// The panel, in its own units from its middle: the title between two ornaments over a rule, the goods and their price,
// the tiles of the methods, the note and the button close under them, and the reminder at the foot.
constexpr Size PanelSize{850, 520};
constexpr float TitleY = 206;
constexpr float TitleSize = 34;
constexpr float ColonBlank = 0.6f;
constexpr float OrnamentGap = 62;
constexpr float RuleY = 174;
constexpr float RuleWidth = 700;
constexpr float GoodsY = 128;
constexpr float TilesY = 12;
constexpr float NoteY = -86;
constexpr float PayY = -150;
constexpr float PayWidth = 310;
// The skin of the gold text buttons, for the main action.
constexpr const char* GoldButton = "button/btn_round_border_3.png";
constexpr float FootY = -226;
constexpr float TileRow = 796;
constexpr float TileGap = 14;
constexpr float TileStep = 15;
constexpr float FadeSeconds = 0.3f;
constexpr float RiseUnits = 20;
// The largest 32-bit int, so that no sibling can have a higher order in the scene.
constexpr int TopMost = 2147483647;

std::string yuan(double amount) { return str_format("%.2f元", amount); }

}  // namespace

PayTypeLayer* PayTypeLayer::getInstance() {
  // The static reference keeps the picker alive after removeFromParent(), so closing only takes it
  // off the scene and the next show() adds the same object again.
  static const RefPtr<PayTypeLayer> picker = build<PayTypeLayer>();
  return picker.get();
}

// The hundredths are cut to a whole number, and a trailing zero is dropped: 0.75 gives 75, while
// 0.5 gives 50 and so 5. A result of 0 means no badge, which a discount below 0.01 gives too.
int PayTypeLayer::badgeDigits(float discount) {
  if (discount >= 1) return 0;
  const int k = static_cast<int>(discount * 100.f);
  return k % 10 == 0 ? k / 10 : k;
}

bool PayTypeLayer::init() {
  if (!ModalLayer::init()) return false;
  panel_ = add(this, group()).at(win::center()).scale(win::scaleFit).cascading();
  add(panel_, nineSlice("bg/dg_bg.png", PanelSize));
  // The title's closing colon leaves most of its cell blank: the ink, without that blank, stands in the middle.
  Label* title = add(panel_, label("请选择支付方式：", TitleSize)).color(palette::Mint).get();
  // At size 34 the blank is 34 * 0.6 = 20.4 units, so the label moves right by 10.2 to centre its
  // visible part. The ornaments are then measured from that part's width, not from the label's.
  const float blank = TitleSize * ColonBlank;
  const float ink = title->width() - blank;
  title->setPosition({blank / 2, TitleY});
  add(panel_, sprite("bg/bg_shape_right.png")).at(ink / 2 + OrnamentGap, TitleY);
  add(panel_, sprite("bg/bg_shape_left.png")).at(-ink / 2 - OrnamentGap, TitleY);
  add(panel_, nineSlice("icon/set/line.png", {RuleWidth, 8})).at(0, RuleY);
  add(panel_, label("购买：", 26)).anchor(anchors::Left).at(-390, GoodsY);
  name_ = add(panel_, label("10000豆", 34)).textColor(palette::Figure).anchor(anchors::Left).at(-310, GoodsY);
  add(panel_, label("价格：", 26)).anchor(anchors::Left).at(5, GoodsY);
  price_ = add(panel_, label("", 34)).textColor(palette::Figure).anchor(anchors::Left).at(85, GoodsY);
  // Starts on the same spot as the full price; updateSelected() moves it to the right of that
  // price once the width is known.
  discounted_ = add(panel_, label("", 34)).textColor(palette::Figure).anchor(anchors::Left).at(85, GoodsY);
  strike_ = add(panel_, nineSlice("pay/red_line.png")).at(85, GoodsY).hidden();
  add(panel_, label("适度娱乐，理性消费", 22)).textColor(Footnote).at(0, FootY);
  note_ = add(panel_, label("", 22)).textColor(Note).anchor(anchors::Left).at(-390, NoteY);
  tiles_ = add(panel_, group());
  frame_ = add(panel_, nineSlice("pay/bg_pay_item_selected.png")).hidden();

  Menu* menu = add(panel_, menuAtOrigin());
  add(menu, closing::button([this] { onClose(); })).at(PanelSize.width / 2 - 10, PanelSize.height / 2 - 10);
  add(menu, make<MenuItem>(createButtonPay(false), createButtonPay(true), nullptr, [this] { onPay(); })).at(0, PayY);
  listenToBackKey([this] { removeFromParent(); });
  // Comes last because it fills the nodes made above. It works with the default goods_, as no pack
  // has been asked for yet.
  initView();
  return true;
}

Node* PayTypeLayer::createButtonPay(bool pressed) {
  return LabelButton::createButtonSprite(GoldButton, "确认支付", PayWidth, 36,
                                         pressed ? palette::Pressed : colors::White);
}

void PayTypeLayer::show(GoodsName goods, const std::string& scene) {
  // goods_ is used as an index into config::goods, so an invalid value is replaced before anything
  // reads it.
  goods_ = config::isValidGoods(goods) ? goods : GOODS_BEANS_5;
  scene_ = scene;
  initView();
  const GoodsInfo& pack = config::goods[goods_];
  name_->setText(pack.name);
  price_->setText(yuan(pack.price / 100.0));
  // initView() has already called this, but with the old price text. The second price and the
  // strike are placed from the width of price_, so they must be worked out again after the new
  // text is set.
  updateSelected();
  // A picker that is already up keeps its place and is only refreshed; without a running scene it
  // is not added.
  if (!parent()) {
    if (Scene* running = engine::stage().scene()) running->addChild(this, TopMost);
  }
  // The tiles above use the discounts known so far, and the reply rebuilds them.
  doGetDiscounts();
}

// Runs on each entry into a scene, so the fade plays for every showing. The shade stops at its own
// alpha and the panel goes to 255; cascading is switched on first so that the panel's contents
// fade with it.
void PayTypeLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doFadeInAndMoveAction(this, FadeSeconds, Shade.a, 0);
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndMoveAction(panel_, FadeSeconds, 255, RiseUnits);
}

void PayTypeLayer::initView() {
  tiles_->removeAllChildren();
  frame_->setVisible(false);
  const GoodsInfo& pack = config::goods[goods_];
  methods_ = getSupportPayTypes(pack);
  method_ = app->localStorageModel->getPayType();
  // The remembered method may not be able to pay for this pack. The first listed one then takes
  // its place and is remembered instead; NoMethod is not stored.
  if (std::ranges::find(methods_, method_, &PayTypeInfo::method) == methods_.end()) {
    method_ = methods_.empty() ? NoMethod : methods_.front().method;
    if (method_ != NoMethod) app->localStorageModel->setPayType(method_);
  }
  // Also keeps the division by n below from meeting a zero.
  if (methods_.empty()) return;
  const float n = static_cast<float>(methods_.size());
  // The row is shared evenly: four methods give (796 - 56) / 4 = 185 each, with centres 200 apart
  // from -298.5 to 301.5.
  const float width = (TileRow - TileGap * n) / n;
  frame_->setSize({width, frame_->height()});
  Menu* menu = add(tiles_, menuAtOrigin());
  for (size_t i = 0; i < methods_.size(); ++i) {
    const PayTypeInfo& method = methods_[i];
    // The callback keeps a copy of the method, because the reference points into methods_, which
    // the next initView() replaces.
    const PayType number = method.method;
    MenuItem* tile = add(menu, make<MenuItem>(createPaySprite(width, method, pack.discountable, false),
                                              createPaySprite(width, method, pack.discountable, true), nullptr,
                                              [this, number](MenuItem* sender) { onPayTypeSelected(sender, number); }))
                         .at(width / 2 - 391 + static_cast<float>(i) * (width + TileStep), TilesY);
    if (number == method_) frame_->setPosition(tile->position());
  }
  if (method_ != NoMethod) updateSelected();
}

Node* PayTypeLayer::createPaySprite(float width, const PayTypeInfo& method, bool discountable, bool selected) {
  NineSlice* ground = nineSlice("pay/bg_pay_item.png");
  // A missing background picture leaves the tile with height 0 instead of stopping the build.
  const float height = ground ? ground->height() : 0;
  Node* face = group({width, height});
  if (ground) ground->setSize({width, height});
  add(face, ground).centered();
  // The name stands inside the tile, under the method's picture, so that a tap on it chooses the method.
  Node* icon = add(face, group()).centered(0, 15).get();
  ImageLoader::getInstance()->loadImage(icon, method.iconUrl);
  add(face, label(method.name, 24)).centered(0, -52);
  // A pack that takes no discount gets no badge, whatever the method offers.
  const int digits = discountable ? badgeDigits(getPayDiscount(method.method)) : 0;
  if (digits > 0) {
    Sprite* badge = add(face, sprite("pay/bg_pay_discount.png")).get();
    if (badge) {
      place(badge).at(badge->width() / 2, height / 2 + 28);
      // Two digits start further left and lower than one, to fit on the same badge.
      add(badge, atlasLabel(str_format("%d", digits), "num/num_bright_yellow.png", {17, 28}))
          .anchor(anchors::BottomLeft)
          .rotation(-30)
          .at(digits < 10 ? Vec2{22, 18} : Vec2{12, 12});
    }
  }
  if (selected) add(face, nineSlice("pay/bg_pay_item_selected.png", {width, height})).centered();
  return face;
}

void PayTypeLayer::updateSelected() {
  // A factor of 1 means full price. For a price of 1000 and a discount of 0.8, "10.00元" is struck
  // out and "8.00元" stands beside it.
  const float discount = config::goods[goods_].discountable ? getPayDiscount(method_) : 1.f;
  const auto chosen = std::ranges::find(methods_, method_, &PayTypeInfo::method);
  if (chosen == methods_.end()) return;
  frame_->setVisible(true);
  note_->setText(chosen->extraText);
  const bool cheaper = discount < 1;
  discounted_->setText(yuan(config::goods[goods_].price / 100.0 * discount));
  discounted_->setVisible(cheaper);
  price_->setTextColor(cheaper ? Struck : palette::Figure);
  discounted_->setPosition({price_->position().x + price_->width() + 20, price_->position().y});
  strike_->setVisible(cheaper);
  const float pw = price_->width();
  const float ph = price_->height();
  // The price label is still empty when init() gets here, and a zero width would break the
  // division below.
  if (pw <= 0) return;
  // The strike runs along the diagonal of the price's box. For a box of 120 by 50 the angle is
  // about 22.6 degrees and the length 50 / sin(angle) = 130; the factor in setRotation() turns
  // radians into degrees.
  const float angle = std::atan(ph / pw);
  strike_->setSize({ph / std::sin(angle), strike_->height()});
  strike_->setPosition({price_->position().x + pw / 2, price_->position().y});
  strike_->setRotation(angle * 57.29578f);
}

void PayTypeLayer::doGetDiscounts() {
  app->webManager->doGetDiscounts([this](const GetDiscountResult& result) { onGetDiscountsComplete(result); });
}

void PayTypeLayer::onGetDiscountsComplete(const GetDiscountResult& result) {
  // After a failed request the earlier discounts and tiles stay as they are.
  if (result.code != 0) return;
  config::payDiscounts = result.discounts;
  initView();
}

void PayTypeLayer::onPayTypeSelected(MenuItem* tile, PayType method) {
  playClick();
  method_ = method;
  // Storing the choice at once matters, because initView() reads it back: discounts that arrive
  // after the tap rebuild the tiles without losing it.
  app->localStorageModel->setPayType(method);
  frame_->setPosition(tile->position());
  updateSelected();
}

void PayTypeLayer::onPay() {
  playClick();
  // Without a method the picker stays open and only a toast appears.
  if (method_ == NoMethod) return toast("请先选择支付方式！", 345);
  PaymentPlatformAndroid::getInstance()->startPay(goods_, scene_, method_);
  removeFromParent();
}

void PayTypeLayer::onClose() {
  playClick();
  removeFromParent();
}
