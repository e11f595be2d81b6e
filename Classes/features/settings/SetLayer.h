#pragma once

#include <string>
#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

// One entry of the settings window's bottom bar.
struct QVSETINFOCONFIG {
  std::string text;
  std::string picture;
  int tag = 0;
};

// The hall's settings window: the player and the account buttons on the left, five switches on the right, and a bar
// of services along the bottom. The hall makes a new one for every "NTF_SHOW_SET".
class SetLayer : public util::ModalLayer, public EventWrapper {
 public:
  // The tags of the controls.
  enum Tag {
    Faq = 0,
    Contact = 1,
    ClearCache = 2,
    CheckUpdate = 3,
    Login = 4,
    Upgrade = 5,
    SwitchAccount = 6,
    Music = 7,
    Effect = 8,
    HornShield = 10,
    ChatShield = 11,
    AccountSafety = 12,
    Personalized = 13,
  };

  bool init();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // The folders that "清理缓存" measures and empties, inside the writable path.
  static const std::vector<std::string>& cacheFolders();
  // The bar's entries that the present player sees, in their order.
  static std::vector<QVSETINFOCONFIG> shownEntries();
  // The cache tip's text, or "" while the cache is no larger than 5 MiB.
  static std::string cacheTipText(int64_t bytes);

 private:
  void initView();
  void initLeftView();
  void initMenu(float x);
  void initReightView();
  void initDownView();
  Node* createDownItem(const QVSETINFOCONFIG& entry);
  ToggleItem* createMenuToggle(int tag);
  void menuCall(int tag);
  void callBackSwitch(ToggleItem* toggle);
  void menuClose();
  void showUpdateLabel();
  void setPersonalized(bool on);
  void close() { removeFromParent(); }

  RefPtr<Node> content_;
  RefPtr<Label> name_;
  std::vector<RefPtr<MenuItem>> downItems_;
  RefPtr<ToggleItem> personalized_;
  Node* updateMark_ = nullptr;
  Node* cacheTip_ = nullptr;
  bool touchBeganInside_ = false;
};
