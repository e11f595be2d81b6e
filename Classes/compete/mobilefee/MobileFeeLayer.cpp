/*
 * Shows the daily match's banner, terms and buttons, and links the player's presses with the
 * events that answer them. A press only sends a request; the replies arrive as begin, finish and
 * failed events, which show or hide the waiting overlay and switch the buttons. The match's record
 * comes from the model and is read again on each update. Refusals are sorted by their code into
 * the bean shortage, a tip, the update prompt or a plain error message.
 */
#include "compete/mobilefee/MobileFeeLayer.h"

#include "app/Application.h"
#include "models/table/MobileFeeModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"
#include "web/ImageLoader.h"

namespace {

enum Button { Apply = 1, Start = 2, Details = 3 };
// Codes found in a failed event. A shortage of beans has one code when applying and another when
// joining, so each handler checks its own.
enum Refusal { TooFewBeansToApply = 1252, TooFewBeansToJoin = 1281, NoEntryProp = 1282, OldVersion = 1286 };
constexpr int EntryTicketTip = 7;

constexpr Color Yellow{255, 252, 0};
constexpr Color Red{188, 0, 0};
constexpr Size FrameSize{930, 440};
constexpr Size BannerSize{900, 360};

void showWaiting() { WaitingLayer::sharedInstance()->show(); }
void hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

// Passes on what is needed and what the player has, with both extra options of that dialog
// switched off.
void moneyNotEnough(const Value& failure) {
  EventWrapper::dispatchEvent("NTF_MONEY_NOT_ENOUGH", ValueMap{{"minmoney", failure["minmoney"].asInt()},
                                                               {"mymoney", failure["mymoney"].asInt()},
                                                               {"toshop", false},
                                                               {"haswatchgame", false}});
}

}  // namespace

// Up to 9999 the number stays whole; from there it is counted in units of ten thousand. 20000
// becomes 2万 and 15000 becomes 1.5万, while 12345 is rounded to 1.2万.
std::string MobileFeeLayer::tansferNumToString(int n) {
  if (n <= 9999) return str_format("%d", n);
  if (n % 10000 != 0) return str_format("%.1f万", static_cast<float>(n) / 10000.0F);
  return str_format("%d万", n / 10000);
}

bool MobileFeeLayer::init() {
  // Read before the view is built, which takes the picture, the terms and the start time from it.
  info_ = app->mobileFeeModel->getMobileFeeInfo();
  initView();
  return true;
}

void MobileFeeLayer::initView() {
  const float f = win::scaleFit * win::scaleExtra;
  NineSlice* frame = add(this, nineSlice("bg/bg_9_radius.png", FrameSize))
                         .scale(f)
                         .anchor(anchors::Top)
                         .at(win::width() / 2, win::height() - 185 * win::scaleFit);
  const float w = FrameSize.width;

  Node* banner = add(frame, group(BannerSize)).anchor(anchors::Top).at(w / 2, FrameSize.height - 15);
  Node* picture = add(banner, group()).centered();
  // The picture goes into a holder of its own, added before the caption and the entry text so that
  // these stay on top whenever it arrives.
  ImageLoader::getInstance()->loadImage(picture, info_.piclobby, anchors::Center, "bg/compete_banner.jpg", "",
                                        BannerSize);
  add(banner, sprite("bg/bg_cmpe_bannertxt.png")).anchor(anchors::BottomLeft).at(0, 0);
  entry_ = add(banner, label("参赛入场需身上豆" + tansferNumToString(info_.minmoney) + "以上" +
                                 str_format("（报名费%d豆）", info_.applycost),
                             26))
               .anchor(anchors::Left)
               .at(10, 20)
               .color(Yellow);

  Menu* menu = add(frame, menuAtOrigin());
  add(menu, LabelButton::createDisabledButton("button/btn_compete_details.png", [this] { onMenuCall(Details); }))
      .at(w - 46, 30);
  // This button and the next share one place; updateView shows exactly one of them, depending on
  // whether the player has applied.
  apply_ = add(menu, LabelButton::createDisabledButton("button/btn_apply_compete.png", [this] { onMenuCall(Apply); }))
               .anchor(anchors::BottomRight)
               .at(w + 10, 60);
  start_ = add(menu, LabelButton::createDisabledButton("button/btn_start_compete.png", [this] { onMenuCall(Start); }))
               .anchor(anchors::BottomRight)
               .at(w + 10, 60);

  games_ = add(frame, label("", 26)).anchor(anchors::Left).at(25, 30).color(Red);
  startTime_ =
      add(frame, label(str_format("%s开赛", info_.time.c_str()), 26)).anchor(anchors::Right).at(w - 100, 30).color(Red);
  // The text is anchored at its right end, so its x less its width is its left edge, and the icon
  // stands 30 further left. A text 200 wide ending at 830 puts it at 600.
  add(frame, sprite("icon/icon_compete_time.png")).at(startTime_->x() - startTime_->width() - 30, 32);
  updateView();
}

void MobileFeeLayer::updateView() {
  // The copy is taken anew because the model's record may have changed since the last update.
  info_ = app->mobileFeeModel->getMobileFeeInfo();
  start_->setVisible(info_.isapply);
  apply_->setVisible(!info_.isapply);
  games_->setText(str_format("今日比赛场局数：%d/%d", info_.games, info_.totalgames));
}

void MobileFeeLayer::onMenuCall(int type) {
  playClick();
  switch (type) {
    // Sent without a number, unlike the confirm dialog, which adds the step that was confirmed.
    case Apply: return dispatchEvent("EVT_APPLY_MOBILEFEE");
    case Start: return dispatchEvent("EVT_JOIN_MOBILEFEE");
    case Details: return dispatchEvent("NTF_MOBILEFEE_HELP_LAYER", 0);
    default: return;
  }
}

void MobileFeeLayer::onEnter() {
  Layer::onEnter();
  // This event also ends the waiting overlay; the update event below leaves the overlay as it is.
  addEventListener("NTF_MOBILEFEE_INFO_FINISH", [this] {
    hideWaiting();
    updateView();
  });
  addEventListener("NTF_MOBILEFEE_INFO_UPDATE", [this] { updateView(); });
  addEventListener("NTF_APPLY_MOBILEFEE_BEGIN", showWaiting);
  addEventListener("NTF_APPLY_MOBILEFEE_FAILED", [this](Event* event) { onApplyFailed(event->value()); });
  // The buttons are switched straight away, without reading the record again.
  addEventListener("NTF_APPLY_MOBILEFEE_FINISH", [this] {
    hideWaiting();
    apply_->setVisible(false);
    start_->setVisible(true);
  });
  // The number is handed on unchanged to whoever shows the question.
  addEventListener("NTF_APPLY_MOBILEFEE",
                   [](Event* event) { dispatchEvent("NTF_SHOW_MOBILEFEE_DIALOG", event->asInt()); });
  addEventListener("NTF_JOIN_MOBILEFEE_BEGIN", showWaiting);
  addEventListener("NTF_JOIN_MOBILEFEE_FAILED", [this](Event* event) { onJoinFailed(event->value()); });
  addEventListener("NTF_JOIN_MOBILEFEE_FINISH", hideWaiting);
}

void MobileFeeLayer::onExit() {
  // Undoes all of onEnter's registrations, so entering again does not leave two listeners for one
  // event.
  removeAllEventListeners();
  Layer::onExit();
}

void MobileFeeLayer::onApplyFailed(const Value& failure) {
  // The overlay shown at the begin event has to go on failure too, before any dialog comes up.
  hideWaiting();
  if (failure["code"].asInt() == TooFewBeansToApply) return moneyNotEnough(failure);
  dispatchEvent("EVT_CMPE_ERROR_DIALOG", failure["message"].asString());
}

void MobileFeeLayer::onJoinFailed(const Value& failure) {
  hideWaiting();
  // Codes without a case of their own end in the general error dialog with the message from the
  // event.
  switch (failure["code"].asInt()) {
    case TooFewBeansToJoin: return moneyNotEnough(failure);
    case NoEntryProp: return dispatchEvent("NTF_SHOW_TIP_DIALOG", EntryTicketTip);
    case OldVersion: return dispatchEvent("SHOW_UPDATE_PROMPT");
    default: return dispatchEvent("EVT_CMPE_ERROR_DIALOG", failure["message"].asString());
  }
}
