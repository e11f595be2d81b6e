#pragma once

#include "table/seats/HeadFrame.h"

// One of the built-in faces in its ring, which may be a button.
class RoleHead : public HeadFrame {
 public:
  // Without a callback it takes no touches.
  static RoleHead* create(std::function<void()> callback = nullptr) { return make<RoleHead>(std::move(callback)); }
  explicit RoleHead(std::function<void()> callback);

  void setFaceId(int id);
  void setCircleColor(Color color) { setRingColor(color); }
  void setDefault() { setFace(nullptr); }
};
