/*
 * Stores the invited friends, their totals, the count of unclaimed rewards and two statuses, each
 * replaced as a whole by its own setter. Nothing is derived from anything else here, so a caller
 * that changes the list must also set the totals and the count. A reset empties only the list.
 */
#pragma once

#include <vector>

#include "models/Model.h"
#include "records/Invite.h"
#include "records/Unset.h"

// The friends whom I have invited, and the rewards for them.
class InviteModel : public Model {
 public:
  InviteModel() : Model("InviteModel") {}

  void reset() override { invited_.clear(); }

  std::vector<QVINVITEITEM> getInviteList() const { return invited_; }
  void setInviteList(const std::vector<QVINVITEITEM>& invited) { invited_ = invited; }
  QVINVITECUMULATEINFO getCumulateInfo() const { return totals_; }
  void setCumulateInfo(const QVINVITECUMULATEINFO& totals) { totals_ = totals; }
  int getRedPackets() const { return unclaimed_; }
  void setRedPackets(int unclaimed) { unclaimed_ = unclaimed; }
  int getInviteStatus() const { return inviteStatus_; }
  void setInviteStatus(int inviteStatus) { inviteStatus_ = inviteStatus; }
  // Whether this device may still enter an invitation code.
  int getVerifyStatus() const { return verifyStatus_; }
  void setVerifyStatus(int verifyStatus) { verifyStatus_ = verifyStatus; }

 private:
  std::vector<QVINVITEITEM> invited_;
  QVINVITECUMULATEINFO totals_;
  int unclaimed_ = 0;
  // Unset marks a status that has not been stored yet.
  int inviteStatus_ = Unset;
  int verifyStatus_ = Unset;
};
