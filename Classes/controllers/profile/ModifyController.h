#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

struct QVIMGUPLOAD;

// Changes the player's nick, gender and avatar (a built-in one, or a picture that he uploaded), and keeps the account
// that the device remembers for him in step.
class ModifyController : public BaseController {
 public:
  ModifyController();

 private:
  void doModifyNick(const std::string& nick);
  void onNickModified(const ModifyNickResult& result);
  void doModifyGender(int gender);
  void doModifyFace(int face);
  void onFaceModified(const ModifyFaceResult& result);
  void onAvatarResult(const QVIMGUPLOAD& upload);

  bool nickInProgress_ = false;
  bool faceInProgress_ = false;
  std::string pendingNick_;
  int pendingFace_ = 0;
};
