#pragma once

#include <map>
#include <optional>
#include <vector>

#include "features/mammon/MammonRun.h"
#include "records/Mammon.h"
#include "records/Prop.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// One prize of the ring: its frame in the grade's colour, its icon and its count.
class MammonItem : public Node {
 public:
  MammonItem(const tagQVPROPINFO& prop, int tier, int tierCount) : prop_(prop), tier_(tier), tierCount_(tierCount) {}
  static MammonItem* create(const tagQVPROPINFO& prop, int tier, int tierCount) {
    return build<MammonItem>(prop, tier, tierCount);
  }
  bool init();

  // The frame of a grade's slots.
  static std::string framePicture(int tier, int tierCount);

 private:
  tagQVPROPINFO prop_;
  int tier_ = 1;
  int tierCount_ = 2;
};

// The draw of Mammon at an online table: the ring of a grade's seven prizes, the grades on a rope, the deposit's
// progress towards the grade's cost and the draw button. The table keeps the one dialog and shows it again after it
// was closed, since closing only shrinks it into the welfare button and a running draw goes on out of sight. It asks
// for everything by events; the controller answers.
class MammonDialog : public util::ModalLayer, public EventWrapper {
 public:
  using Awards = std::map<int, QVMAMMONITEMS>;

  MammonDialog(std::vector<QVMAMMONCONFIG> configs, Awards awards)
      : configs_(std::move(configs)), awards_(std::move(awards)) {}
  static MammonDialog* create(const std::vector<QVMAMMONCONFIG>& configs, const Awards& awards) {
    return build<MammonDialog>(configs, awards);
  }
  ~MammonDialog() override;
  bool init();

  // Grows the panel out of the welfare button into the middle of the window.
  void extendRootNode();

  void onEnter() override;
  void onExit() override;

  // The ring's slots, in units of the background picture, clockwise from the top.
  static Vec2 slotPosition(int slot);
  // The title in the middle of the ring for a grade.
  static std::string titlePicture(int tier);
  int selectedTier() const { return selectedTier_; }
  int lastStop() const { return lastStop_; }

 private:
  void initView();
  void initProgress();
  void initTierButtons(Node* background);
  void initSmear();
  void addPhysicKey();

  QVMAMMONCONFIG configOf(int tier) const;
  void updateProgress(int deposit, int cost);
  void updateMenuState(int deposit, int cost);
  void updateFg(int tier);
  void updateItems(int tier);
  void updateTips(int deposit, int cost);
  void setTip(const std::string& text);
  void updateView(const std::vector<QVMAMMONCONFIG>& configs);
  void onMammonItemsUpdate();

  void onDraw();
  void onRecord();
  void onClose();
  void onHelp();
  void selectMenuClick(int tier);

  void startDraw(int seq);
  void onUpdateSmear();
  void onTimerEnd(int target);
  void onShowAward();

  std::vector<QVMAMMONCONFIG> configs_;
  Awards awards_;
  int selectedTier_ = 1;
  int lastStop_ = -65535;
  mammon::Run run_;
  float progressWidth_ = 264;
  std::vector<RefPtr<MammonItem>> items_;

  RefPtr<Node> root_;
  RefPtr<Sprite> background_;
  RefPtr<Node> drive_;
  RefPtr<Node> foreground_;
  RefPtr<Node> itemLayer_;
  RefPtr<Node> smearLayer_;
  RefPtr<NineSlice> bubble_;
  RefPtr<Label> tip_;
  RefPtr<Sprite> title_;
  std::vector<RefPtr<MenuItem>> tierButtons_;
  std::vector<RefPtr<Sprite>> tierLabels_;
  RefPtr<Sprite> halo_;
  RefPtr<MenuItem> drawButton_;
  RefPtr<Sprite> fee_;
  RefPtr<AtlasLabel> drawCount_;
  RefPtr<NineSlice> bar_;
  RefPtr<Label> barLabel_;
  RefPtr<Sprite> smear_;
  RefPtr<Sprite> ghosts_[mammon::Ghosts];
};

// The rules of Mammon, over the draw, with the link to the chances of its prizes when there is one. Any other touch
// closes it.
class HelpPrompt : public util::ModalLayer, public EventWrapper {
 public:
  static HelpPrompt* create() { return build<HelpPrompt>(); }
  bool init();
  bool onTouchBegan(const Touch& touch) override { return true; }
  void onTouchEnded(const Touch& touch) override;

 private:
  RefPtr<Sprite> background_;
  std::string url_;
};
