/*
 * Works out whether today is signed by looking up the calendar's own day of the month, not the
 * device's, among the signed days.
 */
#include "models/rewards/SignModel.h"

#include "models/Lookup.h"
#include "util/TimeUtil.h"

void SignModel::setSignDataInfo(const QVSIGNINFO& info) {
  state_.info = info;
  state_.signedToday = contains(info.signdetail, util::TimeUtil::GetDatetimeFromFormatString(info.time).tm_mday);
  dispatchEvent("NTF_SIGNINFO_UPDATE");
}
