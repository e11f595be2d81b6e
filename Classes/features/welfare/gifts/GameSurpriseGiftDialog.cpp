/*
 * Shows what a surprise box holds and turns the claim button into a share request. The reward line
 * is written when the view is built and again on NTF_GAMESURPRISE_SHOW, both times from the
 * model's current configuration. A claim leaves the dialog open; NTF_GAMESURPRISE_SUCC or the
 * close handler removes it.
 */
#include "features/welfare/gifts/GameSurpriseGiftDialog.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/rewards/GameSurpriseGiftModel.h"
#include "records/Share.h"
#include "util/MusicUtil.h"

namespace {

constexpr int SurpriseShareKind = 10;

}  // namespace

std::string GameSurpriseGiftDialog::rewardsText(const std::vector<QVPROPNUM>& rewards) {
  std::string text;
  for (const QVPROPNUM& reward : rewards) {
    // This skip comes before the separator is added, so an entry without a prop leaves no stray
    // comma at the start or between two names.
    if (reward.propid <= 0) continue;
    if (!text.empty()) text += ", ";
    text += config::getPropName(reward.propid) + "×" + std::to_string(reward.num);
  }
  return text;
}

void GameSurpriseGiftDialog::initView() {
  initBox({700, 480}, win::scaleFit);
  initTitle("惊喜宝箱", 48);
  initMenu();
  initKey();
  add(container.get(), sprite("icon/icon_surprise.png")).at(350, 268);
  rewards_ = add(container.get(), label("", 30)).color(palette::Figure).at(350, 172).get();
  // onUpdate writes through rewards_, so the label must exist by now.
  onUpdate();
}

void GameSurpriseGiftDialog::initMenu() {
  BaseDialog::initMenu();
  Menu* menu = add(container.get(), menuAtOrigin());
  claim_ =
      add(menu, LabelButton::create(LabelButtonStyle::Green, "立即领取", 296, [this] { onClaim(); })).at(340, 83).get();
}

void GameSurpriseGiftDialog::onUpdate() {
  rewards_->setText(rewardsText(app->gameSurpriseGiftModel->getGameSurpriseConf().proplist));
}

void GameSurpriseGiftDialog::onClaim() {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  const QVSHARECONF share{
      .shareid = SurpriseShareKind, .action = "dailyshare", .finishevent = "EVT_GAMESURPRISE_REWARD"};
  dispatchEvent("EVT_SHARE_INFO", &share);
}

void GameSurpriseGiftDialog::onClose(MenuItem*) {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  removeFromParent();
}

void GameSurpriseGiftDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_GAMESURPRISE_SHOW", [this] { onUpdate(); });
  addEventListener("NTF_GAMESURPRISE_SUCC", [this] { removeFromParent(); });
}

void GameSurpriseGiftDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}
