/*
 * Follows exchange orders from the list of records to one order's detail, and a redemption code
 * from its input to the props it yields. The tests play the server: they put the answer in the
 * exchange model and then dispatch the finishing event, on which the open view reads the model.
 * That order matters, because the finishing events carry no data of their own. Requests going the
 * other way are read from the recorder.
 */
#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/exchange/ExchangeCodeDialog.h"
#include "features/exchange/ExchangeDetailDialog.h"
#include "features/exchange/ExchangeRecordLayer.h"
#include "models/shop/ExchangeModel.h"

namespace {

// Ids, names and times follow the index and the statuses run round 1 to 7: order 0 is "7-0" with
// status 1, order 6 has status 7, and order 7 starts again at 1. The modulo 10 keeps the day at
// two digits, "12-20" to "12-29".
std::vector<EXCHANGEREWARDVO> orders(int count) {
  std::vector<EXCHANGEREWARDVO> list;
  for (int i = 0; i < count; ++i) {
    list.push_back({.orderid = str_format("7-%d", i),
                    .status = 1 + i % 7,
                    .goodsname = str_format("好礼%d", i),
                    .updatetime = str_format("12-2%d 08:00", i % 10)});
  }
  return list;
}

class ExchangeOrdersTest : public ViewFixture {
 protected:
  // Opens a fresh record list showing the given page of the given number of pages. The former list
  // is taken away first, so that searches by text or picture meet one list only.
  ExchangeRecordLayer* records(int count, int page, int pages) {
    if (layer_) layer_->removeFromParent();
    ExchangeRecordLayer* layer = show(ExchangeRecordLayer::create());
    layer_ = layer;
    step();
    // The model comes before the event, since the event only says that an answer is there.
    app->exchangeModel->setExchangeRewardInfo(orders(count), page, pages);
    EventWrapper::dispatchEvent("EVT_GET_EXCHANG_REWARD_FINISH");
    wait(0.2f);
    return layer;
  }
  // The previous page's arrow stands near the top, the next's near the bottom.
  static std::vector<engine::inspection::Sight> arrows(int which) {
    std::vector<engine::inspection::Sight> found;
    for (const auto& sight : engine::inspection::find("button/btn_paging.png")) {
      // Both arrows use one picture, so the height tells them apart: y grows upwards, and for
      // which == 1 the sights below the middle are kept, for 0 the others.
      if ((sight.box.center().y < win::height() / 2) == (which == 1)) found.push_back(sight);
    }
    return found;
  }
  static bool arrowShown(int which) { return !arrows(which).empty(); }

  // Holds the list between calls of records(), so that the next call can still remove it; empty
  // until the first call.
  RefPtr<ExchangeRecordLayer> layer_;
};

// Every status has its words and colour; a status not listed has none, in white.
TEST_F(ExchangeOrdersTest, ARowTellsItsStatusAndAsksForItsDetail) {
  // Seven orders give one row for each status from 1 to 7.
  records(7, 1, 1);
  for (const char* text : {"待处理", "待完善信息", "处理中", "已完成"}) EXPECT_TRUE(shows(text));
  EXPECT_EQ(ExchangeRecordSprite::statusText(5), "订单处理失败");
  EXPECT_EQ(ExchangeRecordSprite::statusText(6), "已取消");
  // 9 lies outside what orders() produces, so it stands for a status that the client does not
  // know.
  EXPECT_EQ(ExchangeRecordSprite::statusText(9), "");
  EXPECT_EQ(ExchangeRecordSprite::statusColor(9), colors::White);
  EXPECT_EQ(ExchangeRecordSprite::statusColor(5), Color(255, 110, 100));
  // A press on the goods' name is no request; the row answers to its "详情>" link.
  tap("好礼3");
  EXPECT_FALSE(recorder.saw("EVT_EXCHANGE_DETAIL"));
  const Rect row = find("好礼3")->worldBounds();
  // Each row has a link with the same words. The right one is the link whose centre lies less than
  // 5 units in height from the name's centre.
  for (const auto& link : engine::inspection::find("详情>")) {
    if (std::abs(link.box.center().y - row.center().y) < 5) tap(link.box.center());
  }
  EXPECT_EQ(recorder.last("EVT_EXCHANGE_DETAIL").asString(), "7-3");
  shot("exchange_records");
}

// The arrows: none for one page; at the ends of a long list only the way there is; both when the list fits.
TEST_F(ExchangeOrdersTest, ThePagingArrowsShowOnlyWhereThereIsAPage) {
  records(3, 1, 1);
  EXPECT_FALSE(arrowShown(0));
  EXPECT_FALSE(arrowShown(1));

  // A middle page with a list too short to scroll: both neighbours exist, so both arrows show at
  // once.
  records(3, 2, 3);
  EXPECT_TRUE(arrowShown(0));
  EXPECT_TRUE(arrowShown(1));

  // Ten orders overflow the view. Page 1 has no previous page, and the arrow to page 2 stays
  // hidden until the list is scrolled to its end.
  records(10, 1, 2);
  EXPECT_FALSE(arrowShown(0));
  EXPECT_FALSE(arrowShown(1));
  // Four pulls of 450 units upwards reach the end of the list, and the second after them lets the
  // scrolling come to rest.
  for (int i = 0; i < 4; ++i) drag({640, 150}, {640, 600});
  wait(1);
  EXPECT_TRUE(arrowShown(1));
  // Leaves the arrow's request as the one that last() can find.
  recorder.clear();
  ASSERT_FALSE(arrows(1).empty());
  tap(arrows(1)[0].box.center());
  // The arrow asks for the page after the current one: 1 + 1 = 2.
  EXPECT_EQ(recorder.last("EVT_GET_EXCHANG_REWARD_INFO").asInt(), 2);
}

// The rows lie in a well on the deep panel, each word under its column's header, and the well ends just below the last
// row of a short list instead of leaving the panel empty; a long list fills it without running out of the panel.
TEST_F(ExchangeOrdersTest, TheRowsStandInAWellUnderTheirHeaders) {
  // Shared edges count as inside. As y grows upwards, the inner bottom must not be less than the
  // outer one.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
  };
  // Two orders leave room in the panel; nine are the long list that must be held within it.
  for (const int count : {2, 9}) {
    records(count, 1, 1);
    const Node* well = find("bg/bg_gray_round.png");
    const Node* frame = find("bg/dg_bg.png");
    ASSERT_TRUE(well && frame) << count;
    const Rect hollow = well->worldBounds();
    EXPECT_TRUE(inside(hollow, frame->worldBounds())) << count;
    // The three words of order 0, as orders() writes them, one for each column.
    const Node* time = find("12-20 08:00");
    const Node* goods = find("好礼0");
    const Node* status = find("待处理");
    ASSERT_TRUE(time && goods && status) << count;
    for (const auto& [head, cell] :
         {std::pair{"兑换时间", time}, std::pair{"商品", goods}, std::pair{"状态", status}}) {
      const Node* header = find(head);
      ASSERT_NE(header, nullptr) << head;
      EXPECT_NEAR(header->worldBounds().center().x, cell->worldBounds().center().x, 2) << head;
      // The header stands above the well, not in it, yet still below the panel's upper edge.
      EXPECT_GE(header->worldBounds().bottom(), hollow.top()) << head;
      EXPECT_LE(header->worldBounds().top(), frame->worldBounds().top()) << head;
      EXPECT_TRUE(inside(cell->worldBounds(), hollow)) << head;
    }
    // Only the short list has its end tied to the last row. The gap is measured from the row's
    // centre and may be up to 100 design units, scaled to the window's height; the second check
    // keeps the name from being cut off.
    if (count == 2) {
      const Node* last = find("好礼1");
      ASSERT_NE(last, nullptr);
      EXPECT_LE(last->worldBounds().center().y - hollow.bottom(), 100 * win::scaleY);
      EXPECT_GE(last->worldBounds().bottom(), hollow.bottom());
    }
  }
}

TEST_F(ExchangeOrdersTest, NoOrdersLeadToTheGoods) {
  records(0, 1, 1);
  EXPECT_TRUE(shows("这里会显示你的兑换记录，目前没有兑换记录。"));
  EXPECT_FALSE(sees("兑换时间"));
  tap("我要兑换");
  // The empty list opens nothing itself: it asks for a change of layer, with 0 as the layer
  // wanted.
  EXPECT_EQ(recorder.last("NTF_CHANGE_EXCHANGE_LAYER").asInt(), 0);
}

// Each status offers its one step; a page that the order lacks turns "查看详情" into a plain "确定".
TEST_F(ExchangeOrdersTest, TheDetailOffersTheStepOfItsStatus) {
  struct Case {
    int status;
    const char* url;
    const char* hint;
    const char* button;
    const char* sent;  // Or empty for nothing.
  };
  const char* const page = "http://127.0.0.1/exchange/order/k.html";
  // Statuses 4 and 5 come twice because the page decides there: a failed order with a page leads
  // to it, one without is sent in again by its id. For status 8, which has no step of its own,
  // even a page gives only "确定".
  for (const Case& c : {
           Case{1, "", "请刷新以查看后续需要进行的操作", "立即刷新", "EVT_EXCHANGE_DETAIL"},
           Case{2, page, "请点击下方按钮立即完善兑换信息", "完善信息", "NTF_SHOW_WEBVIEW"},
           Case{3, page, "您可以点击下方按钮查看处理进度", "查看详情", "NTF_SHOW_WEBVIEW"},
           Case{4, page, "", "查看详情", "NTF_SHOW_WEBVIEW"},
           Case{4, "", "", "确定", ""},
           Case{5, page, "订单处理失败，请点击下方按钮查看详情", "查看详情", "NTF_SHOW_WEBVIEW"},
           Case{5, "", "订单处理失败，请点击下方按钮重新处理", "重新提交", "EVT_EXCHANG_TICKET_AGAIN"},
           Case{6, "", "", "确定", ""},
           Case{8, page, "", "确定", ""},
       }) {
    recorder.clear();
    const EXCHANGETICKETDETAIL detail{.orderid = "7-1",
                                      .status = c.status,
                                      .costtype = 1,
                                      .costamount = 5,
                                      .goodsname = "逃跑清除擦",
                                      .createtime = "2026-12-29 08:00:00",
                                      .url = c.url};
    // The hint is checked twice, first as the plain function gives it and then as the open dialog
    // shows it.
    const auto content = ExchangeDetailDialog::statusContentOf(detail);
    EXPECT_EQ(content.hint, c.hint) << c.status;
    show(ExchangeDetailDialog::create(detail));
    wait(0.4f);
    EXPECT_TRUE(shows("兑换消耗：5兑换券"));
    EXPECT_TRUE(shows("兑换编号：7-1"));
    if (*c.hint) EXPECT_TRUE(shows(c.hint)) << c.status;
    if (c.status == 2) shot("exchange_detail");
    tap(Vec2(5, 5));  // A touch outside does not close it.
    // This tap also proves that the touch outside left the dialog open, for otherwise there would
    // be no button to press.
    tap(c.button);
    // An empty "sent" demands an empty list, so a plain "确定" must close the dialog without any
    // event.
    EXPECT_EQ(recorder.names(), *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.status;
    // The text is wrapped in std::string because == on two char pointers would compare addresses,
    // not words.
    if (*c.sent && std::string(c.sent) != "NTF_SHOW_WEBVIEW") EXPECT_EQ(recorder.last(c.sent).asString(), "7-1");
    if (std::string(c.sent) == "NTF_SHOW_WEBVIEW") EXPECT_EQ(recorder.last(c.sent)["url"].asString(), page);
    EXPECT_FALSE(sees("兑换详情")) << c.status;
  }
}

class ExchangeCodeDialogTest : public ViewFixture {
 protected:
  // Brings the dialog as far as the press on "下一步". An empty code leaves the input untouched. The
  // returned reference keeps the dialog alive, so a test can still ask about it after it has
  // closed.
  RefPtr<ExchangeCodeDialog> open(const std::string& code) {
    RefPtr<ExchangeCodeDialog> dialog = show(ExchangeCodeDialog::create());
    wait(0.4f);
    if (!code.empty()) {
      tap("请输入兑换码");
      type(code);
    }
    tap("下一步");
    return dialog;
  }
};

// Blanks and control characters never reach the server, untrimmed, nor does an empty code; letters of other scripts do.
TEST_F(ExchangeCodeDialogTest, OnlyACodeWithoutBlanksIsChecked) {
  struct Case {
    const char* code;
    const char* refusal;
  };
  // An empty input has its own refusal. Blanks alone, in front or behind all get the other one, so
  // the code is judged as typed and not trimmed first.
  for (const Case& c : {Case{"", "兑换码不能为空"}, Case{"   ", "兑换码不能包含空格或特殊字符"},
                        Case{" AB12", "兑换码不能包含空格或特殊字符"}, Case{"AB12 ", "兑换码不能包含空格或特殊字符"}}) {
    const RefPtr<ExchangeCodeDialog> dialog = open(c.code);
    EXPECT_TRUE(sees(c.refusal)) << c.code;
    EXPECT_FALSE(recorder.saw("EVT_GET_EXCHANGE_CODE_VERIFY")) << c.code;
    dialog->removeFromParent();
    // Three of the cases share one refusal text, so the old message gets time to go; otherwise the
    // next case could pass on its predecessor's words.
    wait(3.5f);
  }
  open("新春AB12");
  EXPECT_EQ(recorder.last("EVT_GET_EXCHANGE_CODE_VERIFY").asString(), "新春AB12");
}

// The checked code's props, back to the input with the code kept, the redemption asked for, a refusal that stays.
TEST_F(ExchangeCodeDialogTest, TheCheckedCodeShowsItsPropsAndIsRedeemed) {
  const RefPtr<ExchangeCodeDialog> dialog = open("GOUJI2027");
  // As with the records, the props are in the model before the event that makes the dialog turn to
  // them.
  app->exchangeModel->setExchangeCodeProps({{1010, 3}, {1012, 2}});
  EventWrapper::dispatchEvent("NTF_GET_EXCHANGE_CODE_FINISH");
  wait(0.4f);
  EXPECT_TRUE(shows("您将兑换得到："));
  EXPECT_FALSE(sees("下一步"));
  shot("exchange_code_props");
  tap("上一步");
  wait(0.4f);
  EXPECT_TRUE(shows("GOUJI2027"));
  tap("下一步");
  // Going forward again has the code checked anew, although it is unchanged and was accepted
  // before.
  EXPECT_EQ(recorder.count("EVT_GET_EXCHANGE_CODE_VERIFY"), 2);
  EventWrapper::dispatchEvent("NTF_GET_EXCHANGE_CODE_FINISH");
  wait(0.4f);
  tap("确认兑换");
  EXPECT_TRUE(recorder.saw("EVT_GET_EXCHANGE_CODE_CONFIRM"));
  // The failure event carries the words to show. The dialog stays on the props with its button, so
  // the player can press again or go back.
  EventWrapper::dispatchEvent("NTF_CONFIRM_EXCHANGE_CODE_FAILED", std::string("验证已失效，请重新输入兑换码"));
  EXPECT_TRUE(sees("验证已失效，请重新输入兑换码"));
  EXPECT_TRUE(sees("确认兑换"));
  EventWrapper::dispatchEvent("NTF_CONFIRM_EXCHANGE_CODE_FINISH");
  EXPECT_TRUE(sees("兑换成功"));
  // The dialog removes itself on success; the reference held here makes it possible to look at its
  // parent afterwards.
  EXPECT_EQ(dialog->parent(), nullptr);
}

}  // namespace
