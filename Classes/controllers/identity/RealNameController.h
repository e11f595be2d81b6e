#pragma once

#include "controllers/BaseController.h"

struct QVREALNAME;

// Fetches the player's identity verification and submits one. Depending on the server's level it is needed at login,
// at payment, or never; a login that waits for it goes on once it is submitted.
class RealNameController : public BaseController {
 public:
  RealNameController();

  enum Kind { Fetch = 0, Submit = 1, Refresh = 2 };

 private:
  void doGetRealName(int kind);
  void doAuthRealName(const QVREALNAME& identity);
  void finish(Kind kind);
  void onSubmitted(const QVREALNAME& identity);
  static void onRefreshed(const QVREALNAME& identity);
};
