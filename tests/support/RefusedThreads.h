// While one lives, the system won't start a thread for the standard library (`std::thread`, `std::async`), as when a
// process already has all the threads that it may have. The GL driver's own threads are left alone.
#pragma once

#include <atomic>

namespace clinic {

class RefusedThreads {
 public:
  RefusedThreads();
  ~RefusedThreads();
  RefusedThreads(const RefusedThreads&) = delete;
  RefusedThreads& operator=(const RefusedThreads&) = delete;

  /// How many were asked for and refused.
  int refusals() const;
};

}  // namespace clinic
