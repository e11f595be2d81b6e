#pragma once

#include <string>
#include <vector>

#include "records/Member.h"
#include "records/Prop.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class TryOutPropPanel;

// The gold pig itself: the beans that a trial membership has stored, as a seven-digit counter, a bubble that names
// them one after another, the props beside them, and one button that collects all once the player is a full member,
// or else leads to becoming one.
class TryOutMember : public util::ModalLayer, public EventWrapper {
 public:
  static TryOutMember* create() { return build<TryOutMember>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  static constexpr const char* DefaultPrompt = "试用会员领到的豆\n和道具给您存起来\n啦，快快领取吧！";
  // The zeros that fill the counter up to seven digits.
  static std::string leadingZeros(int total);

 private:
  void initView();
  void cyclePrompt();
  void updatePrompt();
  void setPrompt(const std::string& text);
  void onMenuCall();
  void onMenuClose();
  void onMenuProp();
  void onGetRewardSucc(const std::vector<QVPROPNUM>& rewards);

  QVTRYOUTVIPINFO info_;
  RefPtr<Node> container_;
  RefPtr<MenuItem> collect_;
  RefPtr<TryOutPropPanel> propPanel_;
  RefPtr<NineSlice> bubble_;
  RefPtr<Label> bubbleText_;
  size_t nextText_ = 0;
};

// The list of the props in the gold pig, which opens from the props link and closes on a tap outside it.
class TryOutPropPanel : public Sprite, public EventWrapper {
 public:
  static TryOutPropPanel* create() { return build<TryOutPropPanel>(); }

  bool init();
  void onEnter() override;
  void onExit() override;
  void updateInfo();
  // Opens a closed panel and closes an open one.
  void setBgVisible();
  bool isOpen() const;

 private:
  void shrinkPanel();
  void magnifierPanel();
  bool isPanelVisible(const Touch& touch) const;

  RefPtr<Node> panel_;
  RefPtr<NineSlice> background_;
  RefPtr<Node> lines_;
  engine::InputListener* touches_ = nullptr;
  bool closing_ = false;
};

// One line of the props list.
class TryOutPropCell : public Node {
 public:
  static constexpr Size CellSize{186, 30};
  static TryOutPropCell* create(Size size) { return build<TryOutPropCell>(size); }

  explicit TryOutPropCell(Size size) { setSize(size); }
  bool init();
  void setView(const std::string& text);

 private:
  RefPtr<Label> label_;
};
