/*
 * Builds the update prompt and turns its two buttons into events, leaving the download and the
 * start of the game to whoever listens. Both choices go through onMenu, which also closes the
 * dialog.
 */
#include "hall/attached/AttachedGameUpdateDialog.h"

#include "app/Application.h"
#include "models/games/AttachedGameModel.h"

using enum LabelButtonStyle;

void AttachedGameUpdateDialog::initView() {
  initBox({638, 409}, wideScale(), "bg/bg_set_game.png");
  const float width = dialogSize.width;
  const float height = dialogSize.height;
  add(container, nineSlice("bg/bg_line_tip.png", {400, 3}, {90.5f, 1, 1, 1})).at(width / 2, height - 100);
  add(container, label("提示", 36)).at(width / 2, height - 60);
  add(container, label("已检测到新内容，为了更好的游戏体验请立即更新。", 32))
      .wrap(420, Align::Center)
      .at(width / 2, height / 2 + 10);
  auto* later = LabelButton::create(Blue, "暂时不", 225, [this] { onMenu(Later); });
  auto* update = LabelButton::create(Green, "更新", 225, [this] { onMenu(Update); });
  add(container, menuAtOrigin({place(later).anchor(anchors::Right).at(width / 2 - 40, 80),
                               place(update).anchor(anchors::Left).at(width / 2 + 40, 80)}));
  initKey();
}

// The update fetches the listed package; the other button starts what is installed, as the lists do on a result.
void AttachedGameUpdateDialog::onMenu(MenuType type) {
  playClick();
  if (type == Update) {
    // Looked up at the click and not when the dialog opens, so the address is the one the model
    // holds at that moment.
    const QVATTACHEDGAMEINFO game = app->attachedGameModel->getAttachedGameInfo(gameId_);
    dispatchEvent("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", gameId_}, {"url", game.packageurl}});
  } else {
    // Code 0 is what the icon lists read as installed, so a list that shows this id goes on to its
    // quick game event without a download.
    dispatchEvent("NTF_DOWNLOAD_RESULT", ValueMap{{"gameid", gameId_}, {"code", 0}});
  }
  removeFromParent();
}
