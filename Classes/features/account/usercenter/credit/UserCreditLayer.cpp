/*
 * Shows a credit score on a ring, with fixed texts and buttons around it. initView builds what
 * doesn't depend on the score and an empty group, custom_, for what does. On entering, the layer
 * listens for the configuration and then asks for it; the answer is stored in the fields and
 * initCustom rebuilds custom_ from them. Both parts are placed around centre_, so initView must
 * run first.
 */
#include "features/account/usercenter/credit/UserCreditLayer.h"

#include <cmath>

#include "Engine/scene/Clipper.h"
#include "Engine/widget/RichText.h"
#include "features/account/usercenter/IconLink.h"
#include "features/account/usercenter/credit/CreditGauge.h"
#include "ui/widgets/LabelButton.h"
#include "web/results/User.h"

namespace {

// Sent with EVT_CREDIT to say what is wanted: the score's configuration or the history.
enum CreditPage { Config = 1, Record = 2 };
constexpr float TipWidth = 380;
constexpr const char* Stencil = "bg/bg_credit_stencil.png";
constexpr const char* Fill = "bg/fg_credit_progress.png";
constexpr const char* HistoryIcon = "icon/icon_credit_score.png";

}  // namespace

bool UserCreditLayer::init() {
  initView();
  return true;
}

void UserCreditLayer::initView() {
  const float W = win::width();
  const float H = win::height();
  const float f = win::scaleFit;
  const float e = win::scaleExtra;
  // In the page's own coordinates, which begin 10 × fit above the window's bottom.
  const float bottom = 10 * f;
  // Kept in a field because initCustom later puts the fill and the figures on the same point as
  // the ring drawn here.
  centre_ = {W / 2 - 220 * f * e, H / 2 - 60 * f - bottom};
  const Vec2 G = centre_;
  add(this, sprite("bg/bg_bamboo_left.png")).scale(f).anchor(anchors::TopLeft).at(0, H - 120 * f - bottom);
  add(this, sprite("bg/bg_bamboo_right.png")).scale(f).anchor(anchors::TopRight).at(W, H - 120 * f - bottom);
  add(this, sprite("bg/bg_credit_progress.png")).scale(f).at(G);

  Menu* menu = add(this, menuAtOrigin()).z(1);
  add(menu,
      menuItem(iconLinkLook(HistoryIcon, "信用分记录", 30, false), iconLinkLook(HistoryIcon, "信用分记录", 30, true),
               [] {
                 playClick();
                 dispatchEvent("EVT_CREDIT", Record);
               }))
      .scale(f)
      .at(G.x, G.y - 130 * f);

  const Vec2 panelAt{G.x + 440 * f * e, G.y};
  NineSlice* panel = add(this, nineSlice("bg/bg_gray_round_rect.png", {350, 320})).scale(f).at(panelAt);
  Label* slogan = add(this, label("点滴信用，重在累积", 30))
                      .scale(f)
                      .anchor(anchors::Left)
                      .at(panelAt.x - 170 * f, G.y + 190 * f)
                      .textColor(palette::Figure);
  add(menu, LabelButton::createClickedGrayButton(
                "button/btn_privy_guide.png",
                [this] {
                  playClick();
                  // url_ is read at the click, not when the button is made, so it is the address
                  // from the latest configuration and empty before the first one.
                  dispatchEvent("NTF_CREDIT_RULE", url_);
                },
                true))
      .scale(f)
      .anchor(anchors::Left)
      .at(slogan->bounds().right(), slogan->y());
  if (panel) {
    // The second text hangs from the bottom of this one, so a change to the wording here moves it
    // along.
    Label* first =
        add(panel,
            label("够级信用根据玩家每周的游戏\n行为、个人财富等方面综合评\n定，每周评定一次，周一进行\n更新。", 24))
            .anchor(anchors::Top)
            .align(Align::Left)
            .at(175, 300)
            .textColor(palette::Mint);
    add(panel, label("信用等级越高，代表您的游戏\n行为越好，建议保持良好的游\n戏行为哦！", 24))
        .anchor(anchors::Top)
        .align(Align::Left)
        .at(175, first->bounds().bottom() - 5)
        .textColor(palette::Mint);
  }
  custom_ = add(this, group({W, H - 130 * f}));
}

void UserCreditLayer::initCustom() {
  custom_->removeAllChildren();
  const std::optional<CreditGauge> gauge = creditGaugeOf(score_, range_);
  // The group is already emptied, so without a gauge the bare ring stays and no score, description
  // or tip is shown.
  if (!gauge) return;
  const float f = win::scaleFit;
  const Vec2 G = centre_;
  const DEGREEDEF& band = creditBands()[gauge->band];
  if (gauge->full) {
    add(custom_, sprite(Fill)).scale(f).at(G);
  } else if (Sprite* main = sprite(Stencil)) {
    // The stencil joins the turned picture for the score's own band with one copy for each angle
    // in `extra`, which cover the bands before it. In the fourth band that is one copy at 0; in
    // the fifth, copies at 0 and 45.
    Node* stencil = group(main->size());
    add(stencil, main).centered().rotation(gauge->rotation);
    // A child of the turned picture, so the dot goes round with its edge.
    add(main, sprite("bg/bg_credit_dot.png")).at(61, 283).scale(0.05F);
    for (float angle : band.extra) add(stencil, sprite(Stencil)).centered().rotation(angle);
    place(stencil).anchor(anchors::Center);
    auto* clipper = add(custom_, make<engine::Clipper>(stencil)).scale(f).at(G).get();
    clipper->setAlphaThreshold(0);
    clipper->setInverted(false);
    add(clipper, sprite(Fill));
  }
  add(custom_, label(str_format("%d", score_), 72)).scale(f).at(G.x, G.y + 18).textColor(palette::Figure);
  add(custom_, label(desc_, 30)).scale(f).anchor(anchors::Top).at(G.x, G.y - 25 * f).textColor(palette::Figure);

  auto* tip = make<engine::RichText>();
  tip->addText(band.tip, palette::Mint, 24);
  if (const float width = tip->width(); width > TipWidth) {
    // The height grows with the number of lines expected: a tip 900 wide gives ceil(900 / 380) = 3
    // times the height of one line.
    tip->wrap({TipWidth, tip->height() * std::ceil(width / TipWidth)}, 3);
  }
  add(custom_, tip).scale(f).at(G.x, G.y - 200 * f);
}

void UserCreditLayer::onGetCreditInfoFinish(const GetCreditConfigResult& config) {
  score_ = config.creditscore;
  desc_ = config.creditdesc;
  range_ = config.creditrange;
  url_ = config.crediturl;
  initCustom();
}

void UserCreditLayer::onEnter() {
  Layer::onEnter();
  addEventListener<GetCreditConfigResult>(
      "NTF_CREDIT_CONFIG", [this](const GetCreditConfigResult& config) { onGetCreditInfoFinish(config); });
  // The listener is in place before the question goes out, so even an immediate answer is heard.
  scheduleOnce("ask", 0, [] { dispatchEvent("EVT_CREDIT", Config); });
}

void UserCreditLayer::onExit() {
  removeAllEventListeners();
  // Drops a question that has not gone out yet, so a page left at once asks for nothing.
  unschedule("ask");
  Layer::onExit();
}
