/*
 * Puts its own pthread_create in front of the system's, and passes on the calls that it doesn't
 * refuse. The guard object and this function share two process-wide atomics: whether to refuse,
 * and how many were refused.
 */
#include "support/RefusedThreads.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>
#include <string_view>

namespace clinic {
namespace {

std::atomic<bool> isRefusing = false;
std::atomic<int> refused = 0;

// Goes by where the thread's first function lives: std::thread starts its threads in a routine
// inside libstdc++.
bool isTheStandardLibrarys(void* (*routine)(void*)) {
  Dl_info library{};
  return dladdr(reinterpret_cast<void*>(routine), &library) != 0 && library.dli_fname != nullptr &&
         std::string_view(library.dli_fname).find("libstdc++") != std::string_view::npos;
}

}  // namespace

RefusedThreads::RefusedThreads() { isRefusing = true; }
RefusedThreads::~RefusedThreads() { isRefusing = false; }
// The count isn't set back, so it runs on from one guard to the next.
int RefusedThreads::refusals() const { return refused; }

}  // namespace clinic

// Every thread of the process starts here, the standard library's too, ahead of the system's own.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument) noexcept {
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  // RTLD_NEXT skips this definition; a plain lookup could find it again and recurse for ever.
  static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  if (clinic::isRefusing && clinic::isTheStandardLibrarys(routine)) {
    ++clinic::refused;
    // The standard library turns this code into a std::system_error.
    return EAGAIN;
  }
  return create(thread, attributes, routine, argument);
}
