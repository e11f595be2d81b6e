/*
 * Fills the hall's event table with the rows for the extra games. Two rows open a dialog through
 * open(), while the game list and the update dialog are added straight to attachedGameLayer, where
 * nothing removes an earlier one first.
 */
#include "app/Application.h"
#include "hall/Home.h"
#include "hall/HomeLayerManager.h"
#include "hall/MoreGameLayer.h"
#include "hall/QRCodePanel.h"
#include "hall/attached/AttachedGameList.h"
#include "hall/attached/AttachedGameUpdateDialog.h"
#include "models/games/AttachedGameModel.h"

void Home::listenToAttachedGames() {
  listen({
      {"SHOW_MOREGAME_LAYER", [this] { open(MoreGameLayer::create()); }},
      {"NTF_SHOW_QRCODE_PANEL", [this] { open(QRCodePanel::create()); }},
      {"NTF_ATTACHED_GAME_LIST",
       [this] {
         // The list is read from the model when the notice arrives, limited to the Hall type.
         layers_.attachedGameLayer->addChild(
             AttachedGameList::create(app->attachedGameModel->getAttachedGameList(ATTACHEDGAMETYPE::Hall)));
       }},
      {"NTF_ATTACHED_GAME_UPDATE",
       [this](int gameId) { layers_.attachedGameLayer->addChild(AttachedGameUpdateDialog::create(gameId)); }},
  });
}
