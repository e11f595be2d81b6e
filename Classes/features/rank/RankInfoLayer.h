#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "features/rank/RankInfoSprite.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class SlideModule;

// One rank list: the player's own row, a line about the list, the entries a page of ten at a time with the buttons to
// the next and the previous page, and a shield over it all while a player's card is open.
class RankInfoLayer : public Layer,
                      public engine::TableViewDelegate,
                      public EventWrapper,
                      public engine::TableViewDataSource {
 public:
  explicit RankInfoLayer(int type) : rankType_(type) {}
  static RankInfoLayer* create(int type) { return build<RankInfoLayer>(type); }
  virtual bool init();

  void onEnter() override;
  void onExit() override;

  void scrollViewDidScroll(engine::ScrollView* view) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  int numberOfCellsInTableView(engine::TableView* table) override { return static_cast<int>(entries_.size()); }
  Size cellSizeForTable(engine::TableView* table) override { return cellSize_; }

  // The texts of the player's row, for tests.
  const RankInfo& mine() const { return mine_; }

 private:
  void initView();
  void setActivityLabelInfo();
  void createLocalItem();
  void disIntegralRankItem();
  void setRankInfoData();
  void updateLocalItem();
  void updateIntegralChangeInfo();
  std::string getCurTitleScore() const;
  void setTablePosition();
  void onMenuCall(int tag);
  void onPageUp();
  void onPageDown();
  void onPageHome();
  void sendPagingRequest(int page);
  void onGetRankInfoFinish();
  static void showButton(Node* button);
  static void hideButton(Node* button);

  int rankType_;
  int curPage_ = 0;
  int entriesInPage_ = 0;
  int totalPages_ = 0;
  int myPosition_ = 0;
  float infoOffset_ = 0;
  bool locate_ = false;
  bool waiting_ = false;  // The waiting overlay is up for this list's request.
  Size cellSize_;
  std::string infoText_;
  std::vector<RankInfo> entries_;
  RankInfo mine_;

  RefPtr<Sprite> root_;
  RefPtr<Node> myRow_;
  RefPtr<NineSlice> highlight_;
  RefPtr<engine::TableView> table_;
  RefPtr<SlideModule> slide_;
  RefPtr<Label> value_;
  RefPtr<Label> rankLabel_;
  RefPtr<Label> degree_;
  RefPtr<Label> yesterday_;
  RefPtr<Label> change_;
  RefPtr<Label> title_;
  RefPtr<Label> userNumber_;
  RefPtr<Label> memberHint_;
  RefPtr<Node> frame_;
  RefPtr<Sprite> arrow_;
  RefPtr<Sprite> medal_;
  RefPtr<MenuItem> myItem_;
  RefPtr<MenuItem> pageUp_;
  RefPtr<MenuItem> pageDown_;
  RefPtr<MenuItem> pageHome_;
  RefPtr<Node> nameplate_;
  RefPtr<ColorLayer> shield_;
};

// The full-window rank lists: a banner with the score and wealth tabs and the back button, over the chosen list.
class RankingListLayer : public util::ModalLayer, public EventWrapper {
 public:
  static RankingListLayer* create(int type) {
    auto* layer = make<RankingListLayer>();
    return layer->init(type) ? layer : nullptr;
  }
  virtual bool init(int type);

  void onEnter() override;

  void displayTagContent(int type);
  int selectedTab() const { return tab_; }

 private:
  void initView(int type);
  MenuItem* createTab(const std::string& text, int tag);
  void onMenuCall(int tag);
  void doBackToScene();

  int tab_ = 0;
  RefPtr<Layer> content_;
  RefPtr<NineSlice> frame_;
  std::vector<RefPtr<MenuItem>> tabs_;
};
