/*
 * Stores the bonus and restarts its countdown from `validtime`; updateMagicBeanInfo() does so
 * through the silent setter before it announces the change.
 */
#include "models/shop/MagicBeanModel.h"

void MagicBeanModel::setMagicBeanInfo(const QVMAGICBEANINFO& info) {
  info_ = info;
  setMagicBeanTime(info.validtime);
}

void MagicBeanModel::updateMagicBeanInfo(const QVMAGICBEANINFO& info) {
  setMagicBeanInfo(info);
  dispatchEvent("NTF_MAGICBEAN_STATUS_CHANGE");
}

void MagicBeanModel::updateMagicBean() const { dispatchEvent("NTF_UPDATE_MAGICBEAN_INFO"); }
