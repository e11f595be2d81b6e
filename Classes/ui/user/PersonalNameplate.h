#pragma once

#include "records/Unset.h"
#include "ui/View.h"

// A player's personal nameplate, built in or downloaded, centred on the node's position.
class PersonalNameplate : public Node {
 public:
  PersonalNameplate(int id, const std::string& url);
  static PersonalNameplate* create(int id = Unset, const std::string& url = "") {
    return make<PersonalNameplate>(id, url);
  }

  // A built-in picture wins over the address.
  void updateView(int id, const std::string& url);
  // Whether updateView() fetches the picture from the address.
  static bool isDownloaded(int id, const std::string& url);
  void updateFile(int id);
  void updateImgUrl(const std::string& url);
  void clearNameplate() { removeAllChildren(); }
};
