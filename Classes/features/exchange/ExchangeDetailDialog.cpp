#include "features/exchange/ExchangeDetailDialog.h"

#include "features/exchange/ExchangeTexts.h"

namespace {

constexpr Size BoxSize{690, 500};
constexpr float Left = 75;
constexpr float LinePitch = 42;
enum Status { Pending = 1, DetailsWanted = 2, InProgress = 3, Completed = 4, Failed = 5, Cancelled = 6 };

std::string statusWords(int status) {
  switch (status) {
    case Pending: return "待处理";
    case DetailsWanted: return "待完善信息";
    case InProgress: return "处理中";
    case Completed: return "已完成";
    case Failed: return "处理失败";
    case Cancelled: return "已取消";
    default: return "";
  }
}

}  // namespace

ExchangeDetailDialog::StatusContent ExchangeDetailDialog::statusContentOf(const EXCHANGETICKETDETAIL& detail) {
  StatusContent content{statusWords(detail.status), "", "查看详情", WebPage};
  switch (detail.status) {
    case Pending:
      content.hint = "请刷新以查看后续需要进行的操作";
      content.button = "立即刷新";
      content.action = Refresh;
      break;
    case DetailsWanted:
      content.hint = "请点击下方按钮立即完善兑换信息";
      content.button = "完善信息";
      break;
    case InProgress: content.hint = "您可以点击下方按钮查看处理进度"; break;
    case Completed: break;
    case Failed:
      if (detail.url.empty()) {
        content.hint = "订单处理失败，请点击下方按钮重新处理";
        content.button = "重新提交";
        content.action = Resubmit;
      } else {
        content.hint = "订单处理失败，请点击下方按钮查看详情";
      }
      break;
    case Cancelled: content.hint = "订单取消，请点击下方按钮查看详情"; break;
    default: content = {"", "", "确定", CloseOnly};
  }
  if (content.action == WebPage && detail.url.empty()) content = {content.status, "", "确定", CloseOnly};
  return content;
}

void ExchangeDetailDialog::initView() {
  initBox(BoxSize, wideScale());
  initTitle("兑换详情");
  const auto line = [this](const std::string& text, float y) {
    add(container, label(text, 28)).anchor(anchors::Left).at(Left, y);
  };
  line(str_format("兑换内容：%s", detail_.goodsname.c_str()), 355);
  line(exchange::captioned("兑换消耗：", detail_.costtype, detail_.costamount), 313);
  line(str_format("兑换编号：%s", detail_.orderid.c_str()), 271);
  line(str_format("兑换时间：%s", detail_.createtime.c_str()), 229);
  const float lowest = initStatusContent(187);

  const StatusContent content = statusContentOf(detail_);
  const ButtonType action = content.action;
  LabelButton* button =
      LabelButton::create(LabelButtonStyle::Green, content.button, 350, [this, action] { onMenuCall(action); });
  add(container, menuAtOrigin({button})).at(0, 0);
  place(button).at(BoxSize.width / 2, lowest / 2);
  initMenu();
  initKey();
}

// Gives the bottom of the last line drawn.
float ExchangeDetailDialog::initStatusContent(float y) {
  const StatusContent content = statusContentOf(detail_);
  Label* status =
      add(container, label(str_format("当前状态：%s", content.status.c_str()), 28)).anchor(anchors::Left).at(Left, y);
  if (content.hint.empty()) return status->bounds().bottom();
  Label* hint =
      add(container, label(content.hint, 26)).textColor(palette::Figure).anchor(anchors::Left).at(Left, y - LinePitch);
  return hint->bounds().bottom();
}

void ExchangeDetailDialog::onMenuCall(ButtonType action) {
  playClick();
  switch (action) {
    case Refresh: dispatchEvent("EVT_EXCHANGE_DETAIL", detail_.orderid); break;
    case WebPage: dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", detail_.url}, {"title", ""}}); break;
    case Resubmit: dispatchEvent("EVT_EXCHANG_TICKET_AGAIN", detail_.orderid); break;
    case CloseOnly: break;
  }
  removeFromParent();
}
