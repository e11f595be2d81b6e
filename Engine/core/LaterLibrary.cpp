/*
 * Opens a library at construction and looks names up through the handle it keeps.
 */
#include "Engine/core/LaterLibrary.h"

#include <dlfcn.h>

#include "Engine/core/Log.h"

namespace engine {

LaterLibrary::LaterLibrary(const char* file, const char* what) : handle_(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {
  if (handle_) return;
  const char* const reason = dlerror();
  log::error("Cannot load %s: %s", what, reason ? reason : "not found");
}

// On Linux, dlsym() with a null handle searches the whole program, and could find its own function
// of that name.
void* LaterLibrary::address(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace engine
