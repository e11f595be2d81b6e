// The web's library is loaded when it is first called rather than with the program: it and the two dozen libraries
// that it needs take a start several milliseconds to load and bind, while the first request goes out only once the
// first frame is shown, from a worker. These are the functions of it that the program calls, each passing its call on
// to the library's own. Where the library cannot be loaded, each fails as the library does for a handle it cannot
// make, and the error is logged once.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "Engine/core/LaterLibrary.h"

namespace {

const engine::LaterLibrary& webLibrary() {
  static const engine::LaterLibrary library("libcurl.so.4", "the web's library");
  return library;
}

#define FIND_REAL(name) FIND_REAL_IN(webLibrary(), name)

}  // namespace

// The library declares the option before the arguments as an enumeration, which its C passes as an int, as C++ does.
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long flags) {
  FIND_REAL(curl_global_init);
  if (!real) return CURLE_FAILED_INIT;
  return real(flags);
}

CURL* curl_easy_init() {
  FIND_REAL(curl_easy_init);
  if (!real) return nullptr;
  return real();
}

void curl_easy_cleanup(CURL* handle) {
  FIND_REAL(curl_easy_cleanup);
  if (!real) return;
  real(handle);
}

CURLcode curl_easy_perform(CURL* handle) {
  FIND_REAL(curl_easy_perform);
  if (!real) return CURLE_FAILED_INIT;
  return real(handle);
}

const char* curl_easy_strerror(CURLcode code) {
  FIND_REAL(curl_easy_strerror);
  if (!real) return "the web's library is missing";
  return real(code);
}

// The one argument after the option is of the type that the option's number says.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  FIND_REAL(curl_easy_setopt);
  if (!real) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, option);
  CURLcode result = CURLE_OK;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = real(handle, option, va_arg(arguments, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = real(handle, option, va_arg(arguments, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    using AnyFunction = void (*)();
    result = real(handle, option, va_arg(arguments, AnyFunction));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = real(handle, option, va_arg(arguments, curl_off_t));
  } else {
    result = real(handle, option, va_arg(arguments, void*));
  }
  va_end(arguments);
  return result;
}

// Every answer comes back through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  FIND_REAL(curl_easy_getinfo);
  if (!real) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, info);
  void* const answer = va_arg(arguments, void*);
  va_end(arguments);
  return real(handle, info, answer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* line) {
  FIND_REAL(curl_slist_append);
  if (!real) return nullptr;
  return real(list, line);
}

void curl_slist_free_all(curl_slist* list) {
  FIND_REAL(curl_slist_free_all);
  if (!real) return;
  real(list);
}

CURLSH* curl_share_init() {
  FIND_REAL(curl_share_init);
  if (!real) return nullptr;
  return real();
}

// The data to share is a number, the lock's functions functions, and anything else a pointer.
CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
  FIND_REAL(curl_share_setopt);
  if (!real) return CURLSHE_NOT_BUILT_IN;
  va_list arguments;
  va_start(arguments, option);
  CURLSHcode result = CURLSHE_OK;
  if (option == CURLSHOPT_SHARE || option == CURLSHOPT_UNSHARE) {
    result = real(share, option, va_arg(arguments, int));
  } else if (option == CURLSHOPT_LOCKFUNC) {
    result = real(share, option, va_arg(arguments, curl_lock_function));
  } else if (option == CURLSHOPT_UNLOCKFUNC) {
    result = real(share, option, va_arg(arguments, curl_unlock_function));
  } else {
    result = real(share, option, va_arg(arguments, void*));
  }
  va_end(arguments);
  return result;
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
  FIND_REAL(curl_share_cleanup);
  if (!real) return CURLSHE_INVALID;
  return real(share);
}

CURLU* curl_url() {
  FIND_REAL(curl_url);
  if (!real) return nullptr;
  return real();
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags) {
  FIND_REAL(curl_url_set);
  if (!real) return CURLUE_OUT_OF_MEMORY;
  return real(url, part, content, flags);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags) {
  FIND_REAL(curl_url_get);
  if (!real) return CURLUE_OUT_OF_MEMORY;
  return real(url, part, content, flags);
}

void curl_url_cleanup(CURLU* url) {
  FIND_REAL(curl_url_cleanup);
  if (!real) return;
  real(url);
}

void curl_free(void* memory) {
  FIND_REAL(curl_free);
  if (!real) return;
  real(memory);
}

}  // extern "C"
