#pragma once

#include <map>
#include <memory>
#include <string>

#include "records/Privy.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/TabBanner.h"

class CheckBox;
class SelectPanel;

// Sets up a private table, for beans (游戏豆模式) or as practice paid with room cards (练习模式): a play type from the
// list, then its options, and the create button. It only collects the choices; the controller creates the table.
class PrivyCreateDialog : public BaseDialog, public EventWrapper {
 public:
  static PrivyCreateDialog* create() { return build<PrivyCreateDialog>(); }
  PrivyCreateDialog();

  void onEnter() override;
  void onExit() override;

  static std::string getItemName(int playType);
  static std::string getTributName(int tribute);

  enum PanelType { Tribute = 2, Watchers = 3, Base = 4, Games = 5, Scoring = 6 };

 private:
  void initView() override;
  void initContent();
  void onMenuSelectType(MenuItem* tab, int mode);
  void onConfigArrived();
  void onPrivyFinish(Event* event);
  void initGameRule();
  void onSelectPlayType(MenuItem* item, int playType, bool sound);
  void updateGameScore(int playType, int tribute);
  void updateGames();
  void requestRules();
  void setButtonView();
  void updataCreateMenu();
  void onMenuCreate();
  void onRulesFailed();
  void onPanelChanged(int type, int value);
  bool lacksBeans() const;
  int cardsFor(int games) const;

  int mode_ = kMoneyPrivyType;
  bool chosenByTap_ = false;
  Node* content_ = nullptr;
  Node* rules_ = nullptr;
  Node* menu_ = nullptr;
  std::unique_ptr<TabStrip> tabs_;
  MenuItem* selectedPlay_ = nullptr;
  SelectPanel* tribute_ = nullptr;
  SelectPanel* base_ = nullptr;
  SelectPanel* games_ = nullptr;
  SelectPanel* scoring_ = nullptr;
  SelectPanel* watchers_ = nullptr;
  CheckBox* noEscape_ = nullptr;
  std::map<int, int> ruleMap_;
  QVPRIVYGAME request_;
  float watcherX_ = 0;
  float rulesTop_ = 0;
};
