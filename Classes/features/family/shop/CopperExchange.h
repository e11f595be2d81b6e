#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/user/PropsDataModel.h"
#include "records/Family.h"
#include "ui/View.h"
#include "ui/dialogs/KeyboardCallBack.h"
#include "util/ModalLayer.h"

namespace engine {
class ScrollView;
}

// "兑换铜板": the props that the player may hand in for family copper. A ticked prop goes whole; the total shows below,
// and the exchange is asked once more before it is sent.
class FamilyExchangeCopper : public util::ModalLayer, public EventWrapper, public KeyboardCallBack {
 public:
  FamilyExchangeCopper() : KeyboardCallBack(this) {}
  static FamilyExchangeCopper* create() { return build<FamilyExchangeCopper>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  const std::map<int, int>& selection() const { return selection_; }
  int64_t total() const { return total_; }

 private:
  void buildList();
  Node* getSpriteItem(const QVCOPPERCONFIG& item);
  void onItem(int propId);
  void updateScoreView();
  void refresh();
  void onConfirm();
  void onHelp();

  std::vector<QVCOPPERCONFIG> items_;
  std::vector<RefPtr<Sprite>> ticks_;
  std::vector<int> ticked_;
  std::map<int, int> selection_;
  int64_t total_ = 0;
  RefPtr<Node> box_;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Label> totalLabel_;
  RefPtr<NineSlice> bar_;
  RefPtr<Node> popups_;
};

// The rates of every prop and the least copper of one exchange, pointing down at the help button.
class ExchangeConfig : public Sprite, public EventWrapper, public KeyboardCallBack {
 public:
  ExchangeConfig() : KeyboardCallBack(this) {}
  static ExchangeConfig* create() { return build<ExchangeConfig>(); }

  bool init();

 private:
  RefPtr<NineSlice> panel_;
  bool beganInside_ = false;
};

// "提示" with two buttons. This one says that the copper is short and leads to the exchange.
class CopperNotEnough : public util::ModalLayer, public EventWrapper, public KeyboardCallBack {
 public:
  CopperNotEnough() : KeyboardCallBack(this) {}
  static CopperNotEnough* create(const std::string& message);

  bool init(const std::string& message);
  void onEnter() override;

 protected:
  virtual void initView();
  virtual void menuCall(int tag);
  void addButtons(const char* left, int leftTag, const char* right, int rightTag);

  RefPtr<Node> container_;
};

// Sends the ticked props for copper.
class EnsureExchangeInfo : public CopperNotEnough {
 public:
  static EnsureExchangeInfo* create(const std::string& message);
  void setEnsureInfo(const std::map<int, int>& selection) { selection_ = selection; }

 protected:
  void initView() override;
  void menuCall(int tag) override;

 private:
  std::map<int, int> selection_;
};

// The props shown, and their rates: the room card only when the player holds one.
std::vector<QVFAMILYEXCHANGE> exchangeableRates();
