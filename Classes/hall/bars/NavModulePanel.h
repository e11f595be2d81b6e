#pragma once

#include <vector>

#include "hall/bars/NavButtons.h"
#include "records/SelectMenu.h"
#include "ui/View.h"

// The labelled buttons along the bottom of both hall pages, laid from the right edge: shop, welfare, family, rank,
// activity, red packets, replays, more games and customer service. What does not fit goes behind "更多", except
// customer service, which always stays on the bar.
class NavModulePanel : public Node, public EventWrapper {
 public:
  static NavModulePanel* create() { return build<NavModulePanel>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  static std::vector<NavBtnInfo> getBtnInfo();
  // How many of the faces, so wide in design units, fit on the window; n when all of them do.
  static int getMaxBtnNum(const std::vector<float>& faceWidths, float windowWidth, float sx, float fe, float f);
  static std::vector<NavBtnInfo> getCurBtmBtnInfo(const std::vector<NavBtnInfo>& entries, int fit);
  static std::vector<NavBtnInfo> getReorganizeBtnInfo(const std::vector<NavBtnInfo>& entries, int fit);
  static QVSELECTIMGMENUOBJ getSelectImgMenuObj(const std::vector<NavBtnInfo>& hidden);

 private:
  static Node* createNodeWithImgAndLabel(const NavBtnInfo& entry, Color colour, float extra, float right);
  int fitting() const;
  void addDownMenu(float scale);
  void menuCall(int id);
  void updateExperienceBadge(bool shown);

  RefPtr<Node> content_;
  RefPtr<Sprite> experienceBadge_;
  RefPtr<Sprite> activityDot_;
  RefPtr<Sprite> welfareLight_;
};
