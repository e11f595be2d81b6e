#pragma once

#include "ui/View.h"

// A player's square portrait: a built-in face or a downloaded picture, over a plain background. Anchored at its centre.
class Avatar : public Node {
 public:
  Avatar(const std::string& faceName, const std::string& imgUrl);
  static Avatar* create(const std::string& faceName, const std::string& imgUrl) {
    return make<Avatar>(faceName, imgUrl);
  }
  static Avatar* create(const std::string& imgUrl = "") { return create("", imgUrl); }

  // A known face wins over the address. With neither, the present picture stays.
  void update(const std::string& faceName, const std::string& imgUrl);
  void updateName(const std::string& faceName);
  void updateImgUrl(const std::string& url);
  void clearFace() { face_->removeAllChildren(); }

 private:
  RefPtr<Node> face_;
};

// A portrait cut round to a disc `width` across, for a ring laid over it. Anchored at its centre.
Node* roundFace(const std::string& faceName, const std::string& imgUrl, float width);
