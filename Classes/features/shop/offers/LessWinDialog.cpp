/*
 * Builds the dialog in one pass from the stored offer, whose fields choose each text and whether
 * the optional parts appear. A bonus above 0 turns on the reward wording and the row with the pack
 * and its bonus, while a deadline raises the buy button and adds the footer. Buying hands
 * GOODS_BEANS_5 to Payment and then closes the dialog.
 */
#include "features/shop/offers/LessWinDialog.h"

#include "app/Application.h"
#include "features/shop/offers/OfferLook.h"
#include "config/DisplayText.h"
#include "config/Goods.h"
#include "models/session/RemoteModel.h"
#include "util/payment/Payment.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{730, 500};
constexpr Color Footer{20, 188, 155};

}  // namespace

void LessWinDialog::initView() {
  initBox(DialogSize);
  add(container, sprite("icon/icon_not_enough_win.png")).at(DialogSize.width / 2, DialogSize.height - 40);
  const bool offered = offer_.bonus > 0;
  const char* prefix = offer_.type == OwnBeans      ? "你身上豆太少啦，"
                       : offer_.type == OthersBeans ? "其他玩家豆太少啦，"
                                                    : "";
  // A negative loss is raised to 0 before the cast, since -1 as uint64_t would read as an enormous
  // number of beans.
  std::string first =
      prefix + str_format("这局少赢了%s豆，",
                          config::getCalculateMoney(static_cast<uint64_t>(std::max(offer_.lessWon, 0))).c_str());
  if (offered) first += "现在";
  std::string second = "现在购买可避免再出现少赢哦！";
  if (offered) {
    second = app->remoteModel->hasFirstChargeChance() && offer_.extra == WithFirstCharge
                 ? "购买即可获得以下奖励(含首冲奖励2万豆)"
                 : "购买即可获得以下奖励！";
  }
  Label* top = add(container, label(first, 30)).at(DialogSize.width / 2, DialogSize.height - (offered ? 145 : 170));
  // The first line is centred and the second takes its left edge, so both start at the same x
  // however long the amount is.
  add(container, label(second, 30)).anchor(anchors::Left).at(top->bounds().left(), top->position().y - 60);

  if (offered) {
    // The price is kept in hundredths of a yuan, so 500 prints as "5.00元".
    const GoodsInfo& pack = config::goods[GOODS_BEANS_5];
    Sprite* present = sprite("pay/icon_present.png");
    Node* line = row({offerFigure(str_format("%.2f元=%s", pack.price / 100.0, pack.name.c_str())), present,
                      offerFigure(str_format("%d豆", offer_.bonus))},
                     13);
    // The lift of 15 is added to the place that row() gave the picture, so it has to come after
    // the row is built.
    if (present) present->setPosition(present->position() + Vec2{0, 15});
    add(container, line).at(DialogSize.width / 2, 210);
  }
  const float buyY = offer_.until.empty() ? 100 : 118;
  add(container, LabelButton::create(Green, "立即购买", 310,
                                     [this] {
                                       playClick();
                                       Payment::getInstance()->pay(GOODS_BEANS_5);
                                       removeFromParent();
                                     }))
      .at(DialogSize.width / 2, buyY);
  if (!offer_.until.empty()) {
    add(container, label(str_format("本赠送福利%s生效，请在10分钟内完成购买", offer_.until.c_str()), 26))
        .textColor(Footer)
        .at(DialogSize.width / 2, 48);
  }
  initMenu();
  initKey();
}
