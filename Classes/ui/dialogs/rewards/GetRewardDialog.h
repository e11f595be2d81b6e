#pragma once

#include <vector>

#include "records/Prop.h"
#include "records/Question.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine {
class Armature;
}

// What the two reward pop-ups share: a full-width band of light with at most six rewards on it and a celebration over
// it, no box and no cross. The rewards that do not fit are handed on when it closes, to be shown by the next pop-up.
class RewardBandDialog : public BaseDialog {
 public:
  static constexpr int MostShown = 6;
  static constexpr float Height = 271;

  // The bounce of the band and the row: a little past `scaleX` x `scaleY`, back under it, and to rest.
  static Action* getScaleSequence(float step, float scaleX, float scaleY);
  // One reward, 126 x 170: its picture, count and name. The count has `countSize` points.
  static Node* createProp(const QVPROPNUM& prop, float countSize = 22);
  // The rewards side by side, `gap` apart, in a node as wide as they are.
  static Node* createProps(const std::vector<QVPROPNUM>& props, float gap, float countSize = 22);
  // The gap between `count` rewards on a band `width` wide.
  static float gapFor(int count, float width);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  // Keeps the first six of `all` to show and the rest for later.
  explicit RewardBandDialog(const std::vector<QVPROPNUM>& all);

  // The container, the band, the row and the celebration `animation` with its sparkles and the gleam over the words
  // cut out by `textMask`. Gives the band's bottom edge, in the container.
  float initBand(const std::string& animation, const std::string& textMask, float countSize);
  void addCloseHint();
  virtual bool closesOnTap() const { return true; }

  std::vector<QVPROPNUM> rewards;
  std::vector<QVPROPNUM> leftRewards;
};

// Shows the props that the player has just received, six at a time; a tap anywhere closes it.
class GetRewardDialog : public RewardBandDialog {
 public:
  explicit GetRewardDialog(const std::vector<QVPROPNUM>& props) : RewardBandDialog(props) {}
  static GetRewardDialog* create(const std::vector<QVPROPNUM>& rewards) { return build<GetRewardDialog>(rewards); }
  bool init() { return initDialogWithColor({0, 0, 0, 191}); }

 protected:
  void initView() override;
  // Hands the rewards that did not fit on in "NTF_GET_REWARD".
  void onClose(MenuItem* sender) override;
};

// The reward of the weekly question, with the look of a right or a wrong answer, the answer's text and a button.
class GetRewardQuestion : public RewardBandDialog {
 public:
  explicit GetRewardQuestion(const QVQUESTIONREWARDINFO& info) : RewardBandDialog(info.rewards), rewardInfo(info) {}
  static GetRewardQuestion* create(const QVQUESTIONREWARDINFO& info) { return build<GetRewardQuestion>(info); }
  // What a screen does with "NTF_QUESTION_REWARD": adds the dialog to its dialogs' layer, unless there is no reward.
  static void openIn(Node* dialogs, const QVQUESTIONREWARDINFO& info);
  bool init() { return initDialogWithColor({0, 0, 0, 191}); }

 protected:
  void initView() override;
  bool closesOnTap() const override { return rewardInfo.buttonText.empty(); }
  // Hands the rewards that did not fit on in "NTF_QUESTION_REWARD".
  void onClose(MenuItem* sender) override;
  // Sends the button's event, or closes when it has none.
  void onBtnClick(MenuItem* sender);

  QVQUESTIONREWARDINFO rewardInfo;
};
