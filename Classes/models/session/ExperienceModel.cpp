/*
 * The limited time applies only while login demands a real name and the status is Open.
 */
#include "models/session/ExperienceModel.h"

#include "app/Application.h"
#include "models/user/UserModel.h"

bool ExperienceModel::isOpenEnable() const {
  return app->userModel->isRealNameRequiredOnLogin() && state_.status == Open;
}
