/*
 * Asks one of two questions, chosen by the mode its constructor set, with a cancel and a confirm
 * button. Confirming does not spend anything here but raises an event: an exchange passes on its
 * goods id, while a purchase sends a bare signal to the dialog that is waiting for it.
 */
#include "features/shop/purchase/MoneyExchangeComfirm.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{720, 460};

}  // namespace

const char* MoneyExchangeComfirm::currencyWord(int costType) {
  switch (costType) {
    case 1: return "兑换券";
    case 2: return "豆";
    case 3: return "兑换码";
    // An unlisted type gives an empty string rather than null, so the result can go straight into
    // a %s.
    default: return "";
  }
}

void MoneyExchangeComfirm::initView() {
  initBox(DialogSize, wideScale());
  initTitle(mode_ == Exchange ? "确认兑换" : "提示", 70);

  if (mode_ == Exchange) {
    Label* first = add(container, label(str_format("兑换%s需要花费%d的%s，", goods_.goodsname.c_str(),
                                                   goods_.costamount, currencyWord(goods_.costtype)),
                                        30))
                       .at(DialogSize.width / 2, DialogSize.height - 180);
    // Starts at the left edge of the first line, whose width varies with the goods' name and cost.
    add(container, label("您确认将要兑换吗？", 30))
        .anchor(anchors::Left)
        .at(first->bounds().left(), DialogSize.height - 240);
  } else {
    // The cost on one line and the question on the next, both centred.
    add(container,
        label(str_format("本次购买需花费%llu豆，\n您确认要购买吗？", static_cast<unsigned long long>(beans_)), 30))
        .align(engine::Align::Center)
        .at(DialogSize.width / 2, DialogSize.height - 210);
  }
  initMenu();
  const auto cancel = [this] {
    playClick();
    removeFromParent();
  };
  addButtons({{"取 消", Green, cancel}, {mode_ == Exchange ? "立即兑换" : "立即购买", Gold, [this] { onExchange(); }}},
             70, 240, 60);
  initKey();
}

void MoneyExchangeComfirm::onExchange() {
  playClick();
  if (mode_ == Exchange) {
    dispatchEvent("EVT_MONEY_EXCHANGE", goods_.goodsid);
  } else {
    dispatchEvent("NTF_CONFIRM_BUY");
  }
  // Comes last, because the event above still reads goods_.
  removeFromParent();
}
