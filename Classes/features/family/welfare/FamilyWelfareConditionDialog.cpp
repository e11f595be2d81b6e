/*
 * Lets a player type a weekly contribution, checks it against the range in this week's welfare
 * record, and sends it after a second dialog has confirmed it. The edit box fills condition_; the
 * submit button checks that text and passes the number on in an event. The confirming dialog sends
 * the request and closes at once, while the typing dialog waits for the finished request before it
 * closes.
 */
#include "features/family/welfare/FamilyWelfareConditionDialog.h"

#include "app/Application.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyChecks.h"
#include "models/social/FamilyModel.h"

using enum LabelButtonStyle;

namespace {

constexpr Size ConditionSize{820, 540};
constexpr Size AgainSize{660, 420};

}  // namespace

void FamilyWelfareConditionDialog::initView() {
  initBox(ConditionSize, win::scaleFitV2);
  // The record must be read before initContent, which prints its description, and before
  // onMenuSubmit, which takes the allowed range from it.
  welfare_ = app->familyModel->getFamilyWelfareInfo(FamilyModel::ThisWeek);
  initTitle("设置领取条件", 65);
  initContent();
  BaseDialog::initMenu();
  initKey();
}

void FamilyWelfareConditionDialog::initContent() {
  add(container, createEditArea({.size = {655, 70},
                                 .placeHolder = "请输入领取福利所需的周贡献",
                                 .tag = ConditionTag,
                                 .maxLength = 30,
                                 .inputMode = engine::EditBox::Mode::Numeric,
                                 .fontSize = 30}))
      .anchor(anchors::Center)
      .at(410, 355);
  add(container, label(welfare_.condition.desc, 24))
      .wrap(ConditionSize.width - 160)
      .color(palette::Figure)
      .anchor(anchors::TopLeft)
      .at(80, 300);
  add(container, LabelButton::create(Green, "设置", 265, [this] { onMenuSubmit(); })).at(410, 85);
}

void FamilyWelfareConditionDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == ConditionTag) condition_ = text;
}

void FamilyWelfareConditionDialog::onMenuSubmit() {
  playClick();
  const QVFAMILYWELFARE::Condition& range = welfare_.condition;
  if (const auto problem = familychecks::conditionProblem(condition_, range.minuserpoint, range.maxuserpoint)) {
    return tip(*problem);
  }
  // Reading the number without a test relies on conditionProblem having reported any text that
  // readInt32 cannot turn into a number. This dialog stays open here; closeOnFinish, set up in
  // onEnter, ends it.
  dispatchEvent("NTF_SHOW_FAMILYWELFARE_CONDITIONAGAIN", *familychecks::readInt32(condition_));
}

void FamilyWelfareConditionDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, FamilyOperation::SetWelfareCondition, "设置成功");
}

void FamilyWelfareConditionDialog::onExit() {
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

// The confirmation

void FamilyWelfareConditionAgainDialog::initView() {
  initBox(AgainSize, wideScale());
  initTitle("提示", 65);
  initContent();
  initMenu();
}

void FamilyWelfareConditionAgainDialog::initMenu() {
  BaseDialog::initMenu();
  const float middle = AgainSize.width / 2;
  // The buttons keep 80 units between them: middle is 330, so this one ends at 290 and the blue
  // one starts at 370.
  add(container, LabelButton::create(Green, "取消", 240, [this](MenuItem* sender) { onClose(sender); }))
      .anchor(anchors::Right)
      .at(middle - 40, 70);
  add(container, LabelButton::create(Blue, "确认", 240, [this] { onCondition(); }))
      .anchor(anchors::Left)
      .at(middle + 40, 70);
}

void FamilyWelfareConditionAgainDialog::initContent() {
  // The whole sentence is measured as one label first, since its three parts must be laid end to
  // end and still look centred. With a width of 500 the first part starts at (660 - 500) / 2 = 80,
  // and each further part starts where the last one ended.
  const float whole = label(str_format("确定设置领取条件为周贡献%d吗？", value_), 28)->width();
  float x = (AgainSize.width - whole) / 2;
  for (const auto& [text, color] :
       {std::pair{std::string("确定设置领取条件为"), colors::White},
        std::pair{str_format("周贡献%d", value_), palette::Figure}, std::pair{std::string("吗？"), colors::White}}) {
    Label* part = add(container, label(text, 28)).color(color).anchor(anchors::Left).at(x, 255);
    x += part->width();
  }
  add(container, label("不满足领取条件的成员将无法领取福利。", 28)).at(AgainSize.width / 2, 205);
}

void FamilyWelfareConditionAgainDialog::onCondition() {
  playClick();
  // The answer is not awaited here: the typing dialog and the welfare dialog each listen for the
  // end of SetWelfareCondition.
  familyrequests::send(FamilyOperation::SetWelfareCondition, value_);
  onClose(nullptr);
}
