/*
 * Applies a caller's change to a copy of the remembered account and writes it back. The login is
 * rewritten from the changed copy, so a new name or password reaches both records when the ids
 * match.
 */
#include "controllers/account/RememberedAccount.h"

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"

bool updateRememberedAccount(const std::function<void(QVACCOUNTINFO&)>& change) {
  LocalStorageModel* storage = app->localStorageModel;
  const uint64_t me = app->userModel->getMyUserId();
  if (!storage->hasAccountInfo(me)) return false;
  QVACCOUNTINFO remembered = storage->getAccountInfo(me);
  change(remembered);
  storage->saveRecordAccountInfo(remembered);
  // The remembered login follows the account that is logged in.
  if (storage->getCurLoginAccount().userid == me) storage->setRecordLogin(remembered.name, remembered.password);
  return true;
}
