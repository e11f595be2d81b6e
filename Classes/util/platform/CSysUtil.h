#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The device's identity, native crashes, and the cache folders.
class CSysUtil {
 public:
  // Leaves `id` alone when the platform has no usable one.
  static bool GetMobileID(std::string& id);

  // Reports fatal signals to the Android layer, and survives broken pipes. Only the first call acts.
  static void CrashHandlerSetup();

  // The bytes of the visible files directly inside a folder.
  static int64_t GetSize(const std::string& path);
  static int64_t GetDirectorySizeInWritablePath(const std::vector<std::string>& names);
  static void RemoveDirectoryInWritablePath(const std::string& name);
};
