/*
 * Puts the daily match's questions on one shared panel and turns the answers into events. A
 * dialog's initView first calls initPanel for the frame, title and message, then adds its buttons
 * through addButton. The dialogs change nothing in the model: they read the fee from it and leave
 * applying, joining and the shop to whoever listens.
 */
#include "compete/mobilefee/MobileFeeDialog.h"

#include "app/Application.h"
#include "compete/mobilefee/MobileFeeLayer.h"
#include "models/table/MobileFeeModel.h"

namespace {

// The values travel as the number in EVT_APPLY_MOBILEFEE, and create checks its range by the first
// and last of them, so their order matters.
enum Kind { FewBeansLeft = 0, EndingSoon = 1, OutOfHours = 2, Confirm = 3, Ended = 4 };

constexpr float ButtonWidth = 242;

std::string messageOf(int kind, const QVMOBILEFEEINFO& info) {
  switch (kind) {
    case FewBeansLeft: return "您身上的游戏豆扣除报名费后无法进入比赛，是否继续报名？";
    case EndingSoon: return "离今日比赛结束不足1小时，继续报名可能无法完成当日局数要求，是否继续报名？";
    case OutOfHours: return "你来早了，比赛时间还没到，确定要继续报名吗？";
    case Confirm: return str_format("比赛场报名将扣除%d豆，成功报名后放弃比赛报名费不返还。", info.applycost);
    case Ended: return "今天比赛已结束，请明天再来吧！";
    default: return "";
  }
}

}  // namespace

void MobileFeeDialog::initPanel(const std::string& title, const std::string& message) {
  initBox(PanelSize, wideScale());
  initTitle(title);
  const Vec2 c = centre();
  message_ = add(container, label(message, 30)).at(c.x, c.y + 30).wrap(520);
  initMenu();
  initKey();
}

MenuItem* MobileFeeDialog::addButton(const std::string& background, const std::string& caption, Vec2 fromCentre,
                                     std::function<void()> action) {
  // Each button has a menu of its own at the panel's origin, so its position is in the panel's
  // coordinates.
  Menu* menu = add(container, menuAtOrigin());
  return add(menu, LabelButton::createImageBtn(
                       background, caption,
                       [action = std::move(action)] {
                         playClick();
                         action();
                       },
                       ButtonWidth, 0))
      .at(centre() + fromCentre);
}

MobileFeeConfirmDialog* MobileFeeConfirmDialog::create(int kind) {
  // Numbers such as -1 or 5 give null, which the caller has to expect.
  if (kind < FewBeansLeft || kind > Ended) return nullptr;
  return build<MobileFeeConfirmDialog>(kind);
}

void MobileFeeConfirmDialog::initView() {
  const QVMOBILEFEEINFO info = app->mobileFeeModel->getMobileFeeInfo();
  initPanel("报名", messageOf(kind_, info));
  switch (kind_) {
    case FewBeansLeft: {
      // Lifts the message from 30 to 60 above the centre, to make room for the terms at 40 below
      // it.
      message_->setPosition(message_->position() + Vec2{0, 30});
      const std::string terms = str_format("报名条件：%s豆准入 报名费%d豆",
                                           MobileFeeLayer::tansferNumToString(info.minmoney).c_str(), info.applycost);
      add(container, label(terms, 28)).at(centre() + Vec2{0, -40}).color(palette::Figure);
      return initButtons("txt/txt_cmpe_apply.png", "txt/txt_cmpe_buy.png", {150, -125}, {-150, -125});
    }
    // The empty picture name makes initButtons leave out the second button.
    case Ended: return initButtons("txt/txt_cmpe_yes.png", "", {0, -125}, {});
    default: return initButtons("txt/txt_cmpe_apply.png", "txt/txt_cmpe_noapply.png", {150, -125}, {-150, -125});
  }
}

void MobileFeeConfirmDialog::initButtons(const std::string& yesPicture, const std::string& noPicture, Vec2 yesPosition,
                                         Vec2 noPosition) {
  if (!yesPicture.empty()) addButton("button/btn_cmpe_blue.png", yesPicture, yesPosition, [this] { onApplyYes(); });
  if (!noPicture.empty()) addButton("button/btn_orange.png", noPicture, noPosition, [this] { onApplyNo(); });
}

// The controller goes on from the step that was confirmed.
void MobileFeeConfirmDialog::onApplyYes() {
  // Once the day is over there is no step to go on from, so the button merely closes the question.
  if (kind_ != Ended) dispatchEvent("EVT_APPLY_MOBILEFEE", kind_);
  removeFromParent();
}

void MobileFeeConfirmDialog::onApplyNo() {
  // Only here does the second button mean buying beans; for the other questions it simply
  // declines.
  if (kind_ == FewBeansLeft) dispatchEvent("NTF_SHOW_SHOP", 0);
  removeFromParent();
}

void StartGameDialog::initView() {
  initPanel("开始比赛", str_format("您已报名成功，扣除报名费%d豆，放弃比赛将不返还报名费，立即开始比赛。",
                                   app->mobileFeeModel->getApplyFee()));
  // The call is qualified because this class, unlike the confirm dialog, does not derive from
  // EventWrapper.
  addButton("button/btn_cmpe_blue.png", "txt/txt_cmpe_stare_blue.png", {0, -125},
            [] { EventWrapper::dispatchEvent("EVT_JOIN_MOBILEFEE"); });
}
