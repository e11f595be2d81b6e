#pragma once

#include <vector>

#include "Engine/widget/ScrollView.h"
#include "records/Dozez.h"
#include "ui/dialogs/BaseDialog.h"

// A box of the fruit board: its prizes at the chosen multiple, and the multiples it can be claimed with for energy.
// A box is claimed once, after a confirmation.
class DozezBoxLayer : public BaseDialog, public EventWrapper {
 public:
  static constexpr Size DialogSize{690, 480};

  void onEnter() override;
  void onExit() override;

  // The middles of `count` prize tiles in the 560-wide strip, and the width of the row that holds them.
  struct Slots {
    std::vector<float> x;
    float width = 0;
  };
  static Slots prizeSlots(int count);
  // The energy label of a multiple: "消耗%d能量值" or "不消耗能量值".
  static std::string energyText(int energy);

 protected:
  void initView() override;
  void initMenu() override;
  void onClose(MenuItem* sender) override;
  virtual void initContent();

 private:
  void initBottom();
  void updateMultiple();
  void updateBottom();
  void onMultiple(MenuItem* button, int multiple, bool byUser);
  void onUpdateEnergy(int multiple);
  void onUpdateProp(int multiple);
  QVBENKOBOXENERGY getEnergyInfo(int multiple) const;
  Node* createProp(const QVPROPNUM& prize, int multiple) const;
  void onReceive();
  void onReceiveBoxReward();
  int shownMultiple() const;

  QVBENKOBOXCONFIG box_;
  int multiple_ = 1;
  RefPtr<MenuItem> selected_;
  RefPtr<Node> multiples_;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<MenuItem> receive_;
  RefPtr<MenuItem> light_;
  RefPtr<Label> energy_;
  RefPtr<Label> tip_;
  RefPtr<Sprite> received_;
};

// Asks before a box is claimed at a multiple, which cannot be changed afterwards.
class DozezBoxConfirmDialog : public BaseDialog, public EventWrapper {
 public:
  explicit DozezBoxConfirmDialog(const QVBENKOBOXREWARD& claim) : claim_(claim) {}
  static DozezBoxConfirmDialog* create(const QVBENKOBOXREWARD& claim) { return build<DozezBoxConfirmDialog>(claim); }

  static std::string messageOf(int multiple, int energy);

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();

 private:
  void onComfirm();
  void onCancel();

  QVBENKOBOXREWARD claim_;
};
