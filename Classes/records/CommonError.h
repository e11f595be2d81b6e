#pragma once

#include <string>

// The payload of "EVT_COMMON_ERROR".
struct QVCOMMONERROR {
  int code = 0;
  std::string reason;
  std::string contacturl;  // A link to customer service, if any.
};

// Why an account was frozen: the payload of "EVT_FROZEN_ERROR".
struct QVFREZENERROR {
  std::string content;
  std::string userid;
  std::string violation;
  std::string description;
  std::string contacturl;
  std::string contacttitle;
};
