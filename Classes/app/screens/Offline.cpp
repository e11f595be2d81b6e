/*
 * Creates the offline game's dialogs for buying a prop, using the deck switch and lacking coins,
 * each over the running scene.
 */
#include "app/Screens.h"
#include "offline/dialogs/OfflineDialog.h"
#include "offline/props/OfflinePropBuy.h"

namespace screens {

void showOfflinePropBuy(const QVOFFLINEPROP& prop) { showOnScene(OfflinePropBuy::create(prop)); }

void showOfflineDeckSwitchUse() { showOnScene(OfflineDeckSwitchUseDialog::create()); }

void showOfflineLackCoin() { showOnScene(OfflineLackCoinDialog::create()); }

}  // namespace screens
