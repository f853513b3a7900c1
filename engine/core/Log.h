// The platform's log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Lines go to standard error until a sink is set, and again after an empty one is.
void setLogSink(LogSink sink);
void logLine(const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
