// The running engine's services, for code on the game's thread. They exist while a Director does.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Audio;
class Director;
class Files;
class Renderer;
class RigCache;
class Settings;
class TextureCache;

Director& director();
Audio& audio();
Files& files();
Renderer& renderer();
Settings& settings();
TextureCache& textures();
RigCache& rigs();

/// A uniform draw from 0 to `bound` - 1.
int randomBelow(int bound);
/// A uniform draw from `low` up to `high`.
float randomBetween(float low, float high);

/// Logs, once per name, that an asset, bone or animation was asked for and can't be had.
void reportMissing(const std::string& name, const std::string& reason = "not found");

}  // namespace engine
