#include "features/exchange/ExchangeDialogs.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/shop/ExchangeModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Task.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr float TitleTop = 50;  // From the box's top edge to the title's.

int64_t ticketsHeld() { return app->propsDataModel->getPropDataFromPropId(prop::ExchangeTicket).num; }

}  // namespace

// The frame

Vec2 ExchangeBox::initBox(Size size, const std::string& title) {
  body_ = add(this, group()).at(win::center()).scale(win::scaleFit * win::scaleExtra).cascading();
  frame_ = add(body_, group(size)).anchor(anchors::Center).at(0, 0);
  box_ = framing::panel(frame_);
  const float top = TitleTop + Label::lineHeightOf(framing::TitleSize) / 2;
  framing::title(frame_, title, top);
  listenToBackKey([this] { removeFromParent(); });
  return {0, size.height / 2 - top};
}

void ExchangeBox::addCloseButton() {
  framing::crossOver(frame_, [this] { close(); })->parent()->setZ(4);
}

void ExchangeBox::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, body_);
}

bool ExchangeBox::onTouchBegan(const Touch&) { return isVisible(); }

void ExchangeBox::onTouchEnded(const Touch& touch) {
  if (box_->contains(touch.location)) return;
  close();
}

void ExchangeBox::close() {
  playClick();
  removeFromParent();
}

// The good

ExchangeTicketDialog* ExchangeTicketDialog::create(const EXCHANGECONFIG& goods) {
  auto* dialog = make<ExchangeTicketDialog>();
  return dialog->init(goods) ? dialog : nullptr;
}

bool ExchangeTicketDialog::init(const EXCHANGECONFIG& goods) {
  if (!ModalLayer::init()) return false;
  goods_ = goods;
  const Size size{730, 570};
  const Vec2 title = initBox(size, goods_.goodsname);
  const float left = 75 - size.width / 2;
  // The texts speak of tickets whatever the good's cost type, and so does the check.
  add(body_, label(str_format("所需兑换券：%d", goods_.costamount), 30)).anchor(anchors::Left).at(left, title.y - 80);
  add(body_, label(str_format("拥有兑换券：%lld", static_cast<long long>(ticketsHeld())), 30))
      .anchor(anchors::Left)
      .at(left, title.y - 130);
  NineSlice* panel = add(body_, nineSlice("bg/bg_black.png", {600, 120})).at(0, title.y - 230).opacity(88);
  add(body_, label(goods_.goodsdesc, 26)).wrap(540).color(palette::Figure).at(panel->position());

  const bool inStock = goods_.unlimited || goods_.countleft > 0;
  MenuItem* exchange = add(body_, LabelButton::createDisabledButton(Gold, inStock ? "继续兑换" : "已兑完", 280,
                                                                    [this] { onMenuCall(); }))
                           .at(0, 110 - size.height / 2)
                           .z(4);
  exchange->setEnabled(inStock);
  addCloseButton();
  return true;
}

void ExchangeTicketDialog::onMenuCall() {
  playClick();
  if (ticketsHeld() < goods_.costamount) {
    dispatchEvent("SHOW_FEENOTENOUGH_DIALOG");
  } else {
    dispatchEvent("EVT_EXCHANG_TICKET", goods_.goodsid);
  }
  removeFromParent();
}

// Too few tickets

bool FeeNotEnoughDialog::init() {
  if (!ModalLayer::init()) return false;
  const Size size{750, 480};
  const Vec2 title = initBox(size, "兑换券不足");
  const float left = 75 - size.width / 2;
  add(body_, label("兑换券不够了，快去赚取兑换券吧！在任务中", 30)).anchor(anchors::Left).at(left, title.y - 110);
  add(body_, label("可以获取大量兑换券。", 30)).anchor(anchors::Left).at(left, title.y - 170);
  add(body_, LabelButton::create(Green, "前往任务", 350, [this] { onMenuCall(); })).at(0, 80 - size.height / 2).z(4);
  addCloseButton();
  return true;
}

void FeeNotEnoughDialog::onMenuCall() {
  playClick();
  const QVTASKDATA tasks{.kind = QVTASKDATA::kGameTasks, .value = Value(true)};
  dispatchEvent("EVT_TASK", &tasks);
  dispatchEvent("NTF_EXCHANGE_BACK");
  removeFromParent();
}

// The exchange done

bool ExchangeSuccessDialog::init() {
  if (!ModalLayer::init()) return false;
  result_ = app->exchangeModel->getTicketDeliverInfo();
  const Size size{750, 480};
  initBox(size, "兑换成功");
  const float top = size.height / 2;
  Sprite* tick = add(body_, sprite("bg/bg_tick.png")).anchor(anchors::Left);
  Label* name = add(body_, label(getGoodsName(result_), 30))
                    .anchor(anchors::Left)
                    .color(palette::Figure)
                    .outline(palette::Figure);
  const float tickWidth = tick ? tick->width() : 0;
  const float x = (size.width - tickWidth - name->width()) / 2 - size.width / 2;
  if (tick) tick->setPosition({x, top - 190});
  name->setPosition({x + tickWidth, top - 190});
  add(body_, label(getGoodsDesc(result_), 26)).at(0, top - 270);
  initMenu();
  return true;
}

void ExchangeSuccessDialog::initMenu() {
  const ButtonType type = result_.url.empty() ? Detail : WebPage;
  add(body_, LabelButton::create(Green, "查看详情", 350, [this, type] { onMenuCall(type); }))
      .at(0, 80 - box_->size().height / 2)
      .z(4);
  addCloseButton();
}

std::string ExchangeSuccessDialog::getGoodsName(const EXCHANGETICKETREWARD& result) {
  return str_format("恭喜成功兑换“%s”", result.goodsname.c_str());
}

std::string ExchangeSuccessDialog::getGoodsDesc(const EXCHANGETICKETREWARD& result) {
  switch (result.goodstype) {
    case 2:
    case 4: return "您需要完善信息后才可进行后续操作";
    case 3: return "请点击下方按钮查看详细使用方法";
    default: return "";
  }
}

void ExchangeSuccessDialog::onMenuCall(ButtonType type) {
  playClick();
  if (type == Detail) {
    dispatchEvent("EVT_EXCHANGE_DETAIL", result_.orderid);
  } else {
    dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", result_.url}, {"title", ""}});
  }
  removeFromParent();
}
