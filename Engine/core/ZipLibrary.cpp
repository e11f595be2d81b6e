// The library that reads zip archives is loaded when the first archive is opened rather than with the program: only a
// downloaded game or package is one, and it needs the cryptography library, which the start has no use for either.
// These are the functions of it that the program calls, each passing its call on to the library's own. Where the
// library cannot be loaded, an archive cannot be opened, and the error is logged once.
#include <zip.h>

#include "Engine/core/LaterLibrary.h"

namespace {

const engine::LaterLibrary& zipLibrary() {
  static const engine::LaterLibrary library("libzip.so.4", "the library that reads zip archives");
  return library;
}

#define FIND_REAL(name) FIND_REAL_IN(zipLibrary(), name)

}  // namespace

extern "C" {

zip_t* zip_open(const char* path, int flags, int* error) {
  FIND_REAL(zip_open);
  if (real) return real(path, flags, error);
  if (error) *error = ZIP_ER_INTERNAL;
  return nullptr;
}

void zip_discard(zip_t* archive) {
  FIND_REAL(zip_discard);
  if (real) real(archive);
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
  FIND_REAL(zip_get_num_entries);
  return real ? real(archive, flags) : -1;
}

const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  FIND_REAL(zip_get_name);
  return real ? real(archive, index, flags) : nullptr;
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  FIND_REAL(zip_fopen_index);
  return real ? real(archive, index, flags) : nullptr;
}

zip_int64_t zip_fread(zip_file_t* file, void* bytes, zip_uint64_t count) {
  FIND_REAL(zip_fread);
  return real ? real(file, bytes, count) : -1;
}

int zip_fclose(zip_file_t* file) {
  FIND_REAL(zip_fclose);
  return real ? real(file) : ZIP_ER_INTERNAL;
}

}  // extern "C"
