/*
 * Holds one function for the whole process and calls it with a file name, or does nothing while it
 * is empty.
 */
#include "core/ReadingHook.h"

namespace engine {
namespace {

// Built on first use, so it is ready even for code that runs during static initialisation.
std::function<void(const std::string&)>& readingHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

}  // namespace

void setReadingHook(std::function<void(const std::string& file)> hook) { readingHook() = std::move(hook); }

void callReadingHook(const std::string& file) {
  if (readingHook()) readingHook()(file);
}

}  // namespace engine
