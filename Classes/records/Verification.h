#pragma once

#include <string>

// What the phone and mail-box dialogs send. Fields a request does not need stay empty.
struct QVMOBILE {
  std::string account;  // The account name.
  std::string telnum;
  std::string verifycode;
  std::string password;
};

struct QVEMAILBOX {
  std::string account;  // The account name.
  std::string email;
  std::string verifycode;
  std::string password;
};

// The player's choice between his bound phone and mail box, for the identity check of an account action.
struct QVVERIFYSELECTION {
  int action = 0;
  int verifytype = 0;  // 1 the phone, 2 the mail box.
  std::string target;  // The number or the address.
};
