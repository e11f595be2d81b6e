#pragma once

#include <string>

#include "Engine/core/Ref.h"

// Whoever waits for a photo.
class PhotoPickerDelegate {
 public:
  virtual ~PhotoPickerDelegate() = default;
  // The path of the picture that was made, and whether the player chose one.
  virtual void picked(const std::string& path, bool ok) = 0;
};

// The phone's own photo picker, which crops the chosen photo to an aspect and scales it to a size. One is open at a
// time; releasing it before it answers leaves its answer unheard.
class PhotoPicker : public engine::Ref {
 public:
  static PhotoPicker* open(int aspectX, int aspectY, int width, int height, PhotoPickerDelegate* delegate);
  explicit PhotoPicker(PhotoPickerDelegate* delegate) : delegate_(delegate) {}
  ~PhotoPicker() override;

  // From the Android layer.
  static void onPicked(const std::string& path, bool ok);

 private:
  PhotoPickerDelegate* delegate_;
};
