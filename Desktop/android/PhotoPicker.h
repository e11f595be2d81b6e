#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/render/Image.h"
#include "Engine/scene/Layer.h"

namespace desktop {

// The pictures of a folder (PNG and JPEG, by name), in order; none when there is no such folder.
std::vector<std::string> picturesIn(const std::string& folder);

// The middle square of a picture, scaled to `width` × `height`.
engine::Image squareMiddle(const engine::Image& picture, int width, int height);

// The phone's photo picker as the desktop has it: the pictures of a folder, side by side over the game, to tap one.
// It answers once, with the tapped picture's path, or with nothing when the back key closes it.
class PhotoPickerView : public engine::ColorLayer {
 public:
  using Answer = std::function<void(const std::string& path)>;

  static PhotoPickerView* open(const std::vector<std::string>& pictures, Answer answer);
  bool init(const std::vector<std::string>& pictures, Answer answer);

 private:
  void close(const std::string& path);

  Answer answer_;
};

}  // namespace desktop
