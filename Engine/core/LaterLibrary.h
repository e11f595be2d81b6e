#pragma once

// A library that the program loads the first time that it calls one of its functions, rather than with the program:
// each of its functions is one of the program's own of the same name, which passes the call on to the library's.
namespace engine {

class LaterLibrary {
 public:
  // Loads it, or logs once, as "Cannot load WHAT: why", that it cannot.
  LaterLibrary(const char* file, const char* what);
  LaterLibrary(const LaterLibrary&) = delete;

  // The library's own function of that name; null where the library or the function is missing.
  template <class Function>
  Function find(const char* name) const {
    return reinterpret_cast<Function>(address(name));
  }

 private:
  void* address(const char* name) const;

  void* handle_ = nullptr;
};

}  // namespace engine

// In one of the program's functions that stand for the library's: the library's own of that name, found once, as
// `real`.
#define FIND_REAL_IN(library, name) static const auto real = (library).find<decltype(&::name)>(#name)
