#pragma once

#include "Engine/scene/Node.h"

// A base that closes a view which is no BaseDialog on the back key.
class KeyboardCallBack {
 public:
  // `node` is normally the view itself, and must not outlive this object.
  explicit KeyboardCallBack(engine::Node* node) : node_(node) {
    if (node_) node_->listenToBackKey([this] { onKeyBoardCall(); });
  }
  virtual ~KeyboardCallBack() = default;

  virtual void onKeyBoardCall() { node_->removeFromParent(); }

 private:
  engine::Node* node_;
};
