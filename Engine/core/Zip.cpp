/*
 * Unpacks compressed data from memory and zip archives from disk, with a limit on how much may
 * come out. unzip checks an entry's name, makes its folder, then has readEntry unpack it whole in
 * memory before the file is written. It stops at the first failure, and files written until then
 * stay.
 */
#include "Engine/core/Zip.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Engine/core/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t ChunkBytes = 16384;

// Joining an absolute path would replace the folder, and a ".." could climb out of it, so a/../b
// is refused too.
bool staysInside(const fs::path& entry) {
  return entry.is_relative() && std::ranges::none_of(entry, [](const fs::path& name) { return name == ".."; });
}

std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, size_t maxBytes) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  char chunk[ChunkBytes];
  while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
    // Checked before appending, so the bytes held stay within the limit. A negative count is a
    // read error.
    if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
    bytes.append(chunk, count);
  }
  return bytes;
}

}  // namespace

std::optional<std::string> inflate(std::string_view packed, size_t maxBytes) {
  constexpr int ZlibOrGzip = MAX_WBITS + 32;
  z_stream stream{};
  if (inflateInit2(&stream, ZlibOrGzip) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());

  std::string bytes;
  int result = Z_OK;
  // May overshoot the limit by up to one chunk, which is refused after the loop. Input cut short
  // ends it with Z_BUF_ERROR.
  while (result == Z_OK && bytes.size() <= maxBytes) {
    char chunk[ChunkBytes];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = ::inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END || bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

bool unzip(const std::string& archivePath, const std::string& folder, size_t maxBytes) {
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                         zip_discard);
  if (!archive) return false;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name || !staysInside(name)) return false;
    const fs::path destination = fs::path(folder) / name;
    if (!files::makeFolder(destination.parent_path())) return false;
    // A name such as maps/ is a folder, which has just been made as the parent path.
    if (!destination.has_filename()) continue;

    const auto bytes = readEntry(archive.get(), index, maxBytes);
    if (!bytes || !files::write(destination, *bytes)) return false;
    // With a limit of 100, an entry of 60 leaves 40 for the rest. readEntry's check keeps this
    // from wrapping.
    maxBytes -= bytes->size();
  }
  return true;
}

}  // namespace engine
