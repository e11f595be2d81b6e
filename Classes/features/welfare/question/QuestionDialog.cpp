/*
 * Shows a question with its choices, sends the tapped choice as EVT_QUESTION_AWARD, and puts the
 * result in place of the choices when NTF_QUESTION_AWARD_FINISH arrives. The question and choices
 * live under content_, which both a refresh and a result clear and fill again. chosen_ carries the
 * tap over to the result, where -1 means that nothing was tapped.
 */
#include "features/welfare/question/QuestionDialog.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/rewards/QuestionModel.h"
#include "util/MusicUtil.h"

namespace {

constexpr Size DialogSize{690, 470};
constexpr Size ChoiceSize{538, 68};

}  // namespace

std::string QuestionDialog::resultText(int result) { return result == 0 ? "恭喜答对，奖励" : "鼓励一下，奖励"; }

void QuestionDialog::initView() {
  initBox(DialogSize, wideScale());
  question_ = app->questionModel->getQuestionInfo();
  initTitle("每周一答");
  // This must exist before onRefreshView runs at the end of initView, since that clears and fills
  // it.
  content_ = add(container.get(), group(DialogSize)).anchor(anchors::Center).at(DialogSize.center()).cascading().get();
  initMenu();
  initKey();
  onRefreshView();
}

void QuestionDialog::addQuestion() {
  add(content_.get(), label(question_.title, 30)).wrap(510).anchor(anchors::Left).at(100, 355);
}

void QuestionDialog::onRefreshView() {
  question_ = app->questionModel->getQuestionInfo();
  content_->removeAllChildren();
  addQuestion();
  Menu* menu = add(content_.get(), menuAtOrigin());
  for (size_t i = 0; i < question_.choices.size(); ++i) {
    // Rows lie 75 apart and a choice is 68 high, which leaves a gap of 7. The first stands at y
    // 275, the third at 125.
    add(menu, createButton(static_cast<int>(i))).anchor(anchors::Left).at(80, 275 - 75 * static_cast<float>(i));
  }
}

MenuItem* QuestionDialog::createButton(int index) {
  const QVQUESTIONCHOICE& choice = question_.choices.at(static_cast<size_t>(index));
  // The reference to the choice is used just during this call, while the two faces are built.
  const auto face = [&choice](bool pressed) {
    Node* node = group(ChoiceSize);
    if (pressed) add(node, nineSlice("bg/bg_000000.png", ChoiceSize)).opacity(38).anchor(anchors::BottomLeft).at(0, 0);
    add(node, sprite("icon/icon_rule_normal.png")).at(40, 34);
    if (pressed) add(node, sprite("icon/icon_rule_selected.png")).at(40, 34);
    add(node, label(choice.title, 26)).wrap(395).anchor(anchors::Left).at(75, 34);
    return node;
  };
  // The callback holds its own copy of the id, because a refresh replaces question_ and its
  // choices.
  return menuItem(face(false), face(true), [this, index, id = choice.id] { onMenuClick(index, id); });
}

void QuestionDialog::onMenuClick(int, int choiceId) {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  dispatchEvent("EVT_QUESTION_AWARD", choiceId);
  chosen_ = choiceId;
}

void QuestionDialog::onUpdateViewFinish(const QVQUESTIONREWARDINFO& reward) {
  util::MusicUtil::PlayEffectMusic("music/sfx_award.mp3");
  content_->removeAllChildren();
  addQuestion();
  // A result without rewards leaves just the question on the dialog.
  if (reward.rewards.empty()) return;
  // With no tap in this dialog, the first choice already recorded with the question stands in for
  // it. If there is none either, no result is shown.
  if (chosen_ == -1 && !question_.choicedidlist.empty()) chosen_ = question_.choicedidlist.front();
  if (chosen_ == -1) return;
  Label* caption = add(container.get(), label("正确答案：", 26)).anchor(anchors::TopLeft).at(100, 285).get();
  // The answer starts where the caption ends: a caption 130 wide puts it at x 230.
  add(container.get(), label(reward.tipText, 26)).wrap(250).anchor(anchors::TopLeft).at(100 + caption->width(), 285);
  const QVPROPNUM& prize = reward.rewards.front();
  Label* first = label(resultText(reward.result), 26);
  Label* amount = label(str_format("%lld", static_cast<long long>(prize.num)), 26);
  amount->setColor(palette::Figure);
  Label* name = label(str_format("%s", config::getPropName(prize.propid).c_str()), 26);
  add(container.get(), row({first, amount, name})).at(345, 58);
  add(container.get(), sprite(reward.result == 0 ? "icon/icon_question_success.png" : "icon/icon_question_fail.png"))
      .anchor(anchors::Right)
      .at(660, 260);
  add(container.get(), sprite("icon/icon_question_light.png")).at(345, 145);
  add(container.get(), sprite(config::getPropIconFile(prize.propid))).at(345, 160);
}

void QuestionDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_QUESTION_REFRESH", [this] { onRefreshView(); });
  addEventListener<QVQUESTIONREWARDINFO>("NTF_QUESTION_AWARD_FINISH",
                                         [this](const QVQUESTIONREWARDINFO& reward) { onUpdateViewFinish(reward); });
}

void QuestionDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}
