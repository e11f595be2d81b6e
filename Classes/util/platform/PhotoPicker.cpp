/*
 * Starts the phone's picker through Java and remembers it in `current`, so that the static
 * onPicked can find the delegate that waits.
 */
#include "util/platform/PhotoPicker.h"

#include <utility>

#include "Engine/core/Ref.h"
#include "util/platform/Jni.h"

namespace {

constexpr jni::JavaClass Picker("com/z4z4/jniutil/PhotoPicker");

PhotoPicker* current = nullptr;

}  // namespace

PhotoPicker* PhotoPicker::open(int aspectX, int aspectY, int width, int height, PhotoPickerDelegate* delegate) {
  auto* picker = engine::make<PhotoPicker>(delegate);
  current = picker;
  Picker.call("pick", aspectX, aspectY, width, height);
  return picker;
}

PhotoPicker::~PhotoPicker() {
  if (current == this) current = nullptr;
}

void PhotoPicker::onPicked(const std::string& path, bool ok) {
  if (!current || !current->delegate_) return;
  // The delegate is taken out before the call, so a second answer finds null and stops above.
  PhotoPickerDelegate* delegate = std::exchange(current->delegate_, nullptr);
  delegate->picked(path, ok);
}
