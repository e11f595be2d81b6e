#pragma once

#include <string>

// Sends the player's new avatar to the server.
class ImageUploader {
 public:
  static ImageUploader* getInstance();

  // Whatever happens, `eventName` is sent once, with a QVIMGUPLOAD.
  void upload(std::string pictureBytes, const std::string& url, const std::string& eventName) const;
};
