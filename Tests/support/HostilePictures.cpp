#include "Tests/support/HostilePictures.h"

#include <stdexcept>

#include "Tests/support/JpegFiles.h"

namespace hostile {

// Every scan after the first few of a picture of one grey holds only a run of empty blocks. Inside a scan's data each
// 0xFF is followed by a stuffed zero or a restart, so each 0xFF 0xDA starts a scan.
std::string jpegOfManyScans(int side, int scans) {
  const size_t samples = static_cast<size_t>(side) * static_cast<size_t>(side) * 3;
  std::string bytes = jpegOf(JCS_RGB, 3, side, side, std::vector<uint8_t>(samples, 128), true);
  const std::string startOfScan("\xFF\xDA", 2);
  const size_t last = bytes.rfind(startOfScan);
  const size_t end = bytes.rfind(std::string("\xFF\xD9", 2));
  int written = 0;
  for (size_t at = bytes.find(startOfScan); at != std::string::npos; at = bytes.find(startOfScan, at + 1)) ++written;
  if (last == std::string::npos || end < last || written > scans) throw std::logic_error("not a progressive JPEG");
  const std::string lastScan = bytes.substr(last, end - last);
  std::string repeated;
  repeated.reserve(lastScan.size() * static_cast<size_t>(scans - written));
  for (int scan = written; scan < scans; ++scan) repeated += lastScan;
  return bytes.insert(end, repeated);
}

}  // namespace hostile
