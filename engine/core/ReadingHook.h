// Reading an asset can fail on any thread for reasons that have nothing to do with its file, such as memory running
// out. Tests bring such failures about here, and watch which thread reads what.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Called with the asset's name as the decoding of each picture and the reading of each rig begins, on whichever
/// thread does it. What it throws stands for that work's own failure. Set it only while no director runs.
void setReadingHook(std::function<void(const std::string& file)> hook);
/// For the work above.
void callReadingHook(const std::string& file);

}  // namespace engine
