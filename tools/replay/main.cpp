// Plays the game without a window, from a script, and prints what it does.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "Script.h"
#include "headless/CheckingMixer.h"
#include "headless/Monkey.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadInput = 2;

/// A name read from a damaged file may hold any bytes; these keep to printable ASCII on one line.
std::string escaped(const std::string& name) {
  std::string text;
  for (const char byte : name) {
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte >= ' ' && byte <= '~') {
      text += byte;
    } else {
      text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return text;
}

void print(const clinic::Player::Event& event) {
  fmt::print("{:.2f} {} {}\n", event.time, event.kind, escaped(event.name));
  std::fflush(stdout);
}

int fail(int status, const std::string& message) {
  std::cerr << "replay: " << message << '\n';
  return status;
}

int playMonkey(clinic::Player& player, std::uint32_t seed, long events) {
  clinic::Monkey monkey(player, seed);
  monkey.play(events);
  return monkey.findsTheWayOut() ? 0 : fail(kFailed, "the back key no longer leads out of " + player.scene());
}

}  // namespace

int main(int argc, char** argv) {
  clinic::Player::Options options{.mixer = engine::make<clinic::CheckingMixer>(), .onEvent = print};
  std::string scriptFile;
  std::optional<long> monkeyEvents;

  CLI::App app("Plays Doctor Brumo's Clinic without a window, 1/60 s a frame.");
  app.add_option("--seed", options.seed, "The same seed gives the same run");
  app.add_option("--start", options.start, "The first screen, in place of the splash")
      ->check(CLI::IsMember({"title", "map", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  app.add_option("--data", options.data, "The folder for settings and photos, in place of a temporary one");
  app.add_option("--assets", options.assets, "The built assets, in place of the build's")
      ->check(CLI::ExistingDirectory);
  CLI::Option_group* source = app.add_option_group("What to play");
  source->add_option("SCRIPT", scriptFile, "A file of commands, or - for standard input");
  source->add_option("--monkey", monkeyEvents, "That many random events")->check(CLI::NonNegativeNumber);
  source->require_option(1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kBadInput;
  }

  std::ifstream file(scriptFile);
  if (!monkeyEvents && scriptFile != "-" && !file) return fail(kBadInput, "can't read " + scriptFile);
  try {
    if (monkeyEvents) options.frameSize = clinic::Monkey::kSurface;
    clinic::Player player(options);
    if (monkeyEvents) return playMonkey(player, options.seed, *monkeyEvents);
    clinic::runScript(scriptFile == "-" ? std::cin : file, player);
  } catch (const clinic::ScriptError& error) {
    return fail(kBadInput, error.what());
  } catch (const std::runtime_error& error) {
    return fail(kFailed, error.what());
  }
  return 0;
}
