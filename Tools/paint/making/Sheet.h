#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drawing/Image.h"

namespace paint {

// Many pictures packed into one.
class Sheet {
 public:
  struct Frame {
    std::string name;
    Image image;
    int x = 0;
    int y = 0;
  };

  void add(const std::string& name, const Image& image) { frames_.push_back({name, image}); }

  // Gives every frame its place, and answers the picture that holds them all.
  Image pack();
  const std::vector<Frame>& frames() const { return frames_; }

  // Writes the picture and the frame list, which are named as `path` but for the extension.
  void save(std::filesystem::path path);

 private:
  std::vector<Frame> frames_;
};

}  // namespace paint
