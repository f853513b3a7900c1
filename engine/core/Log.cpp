/*
 * Passes lines to a replaceable sink or to standard error, with one mutex guarding both the sink
 * and the writing.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void setLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  logSink = std::move(sink);
}

void logLine(const std::string& line) {
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    // The mutex is held during this call, so a sink must not log or set a sink itself.
    logSink(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace engine
