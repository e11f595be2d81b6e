#pragma once

#include <functional>
#include <vector>

#include "records/Prop.h"
#include "ui/View.h"

namespace engine {
class ScrollView;
}

// One cell of the props grid: the prop's picture over its count or hours left, framed while it is selected, with a
// badge while its time is paused.
class PropItem : public Node {
 public:
  static PropItem* create(const tagQVPROPINFO& prop, std::function<void()> onClick) {
    auto* item = make<PropItem>();
    return item->init(prop, std::move(onClick), nullptr) ? item : nullptr;
  }
  virtual bool init(const tagQVPROPINFO& prop, std::function<void()> onClick, Node* parent);

  void updateSelect() { frame_->setVisible(true); }
  void resetSelect() { frame_->setVisible(false); }
  bool isSelected() const { return frame_->isVisible(); }
  void updateRamindInfo(const tagQVPROPINFO& prop);

 private:
  tagQVPROPINFO prop_;
  RefPtr<NineSlice> frame_;
  RefPtr<Sprite> pauseBadge_;
  RefPtr<Label> amount_;
};

// The pane beside the grid: the selected prop's name, picture, description, what is left of it, and its one button.
class PropItemDetail : public Node, public EventWrapper {
 public:
  enum MENU_TYPE { Buy = 0, Get = 1, Use = 2 };

  static PropItemDetail* create(const tagQVPROPINFO& prop) {
    auto* pane = make<PropItemDetail>();
    return pane->init(prop) ? pane : nullptr;
  }
  virtual bool init(const tagQVPROPINFO& prop);

  void updateView(const tagQVPROPINFO& prop);
  void updateTimeProp(int id);
  void updateMenu(int kind);

 private:
  void initView();
  void addButton(const std::string& text, int style);
  void onMenuClick();
  void onTimedProp(int tag);
  static void onBuyProp(int id);

  tagQVPROPINFO prop_;
  RefPtr<Label> name_;
  RefPtr<Node> picture_;
  RefPtr<Label> description_;
  RefPtr<NineSlice> descriptionBackground_;
  RefPtr<Label> amount_;
  RefPtr<Label> pauses_;
  RefPtr<Sprite> paused_;
  RefPtr<Node> buttons_;
};

// The props tab of the user centre: a grid of the props that there are, held or not, and the pane of the selected one.
class UserPropLayer : public Layer, public EventWrapper {
 public:
  static UserPropLayer* create() { return build<UserPropLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // For tests.
  const std::vector<RefPtr<PropItem>>& cells() const { return cells_; }
  int selected() const { return selected_; }
  void propItemClick(int index);

 private:
  void initView();
  void updatePropsInfo();
  void updatePropView();
  void updateTimePropDetail(float);
  void delayGetPropsInfo(float);

  RefPtr<Node> container_;
  RefPtr<engine::ScrollView> scroll_;
  std::vector<RefPtr<PropItem>> cells_;
  std::vector<int> ids_;
  std::vector<int> timedIds_;
  int selected_ = 0;
  bool waiting_ = false;  // The waiting overlay is up for this list's request.
  RefPtr<PropItemDetail> detail_;
};
