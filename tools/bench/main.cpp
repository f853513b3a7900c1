// Plays the whole game at 768 x 1024 and prints how fast it is. It exits with 1 if it misses a target.
#include <GLES2/gl2.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "Frames.h"
#include "app/Screens.h"
#include "playthroughs/Playthroughs.h"
#include "screens/LanguageSelection.h"
#include "widgets/SpriteFloodFill.h"

using namespace clinic;

namespace {

constexpr double kScreenFloors = 3;
constexpr double kPopupFloors = 5;
constexpr double kSlowestFrame = 8.3;
constexpr double kSlowestUpdate = 0.2;
constexpr double kSlowestOpening = 50;
constexpr double kMostMegabytes = 200;
constexpr double kMostGrowthPercent = 5;
/// Each draws as it plays, which takes the most of its time.
constexpr const char* kMonkeyEvents = "10000";
constexpr const char* kMonkeySeed = "1000";
constexpr std::array kFirstScreens{"title", "map", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr double kSlowestFill = 5;
constexpr double kSlowestStroke = 2;
/// A play's frames cost the game the same each time, and a shared machine only ever adds to that: each figure of a
/// screen is the lowest of a few plays.
constexpr int kPlays = 3;

int misses = 0;

/// The value, marked if it is over its limit.
std::string judged(double value, double limit) {
  misses += value > limit;
  return fmt::format("{:8.2f}{}", value, value > limit ? "!" : " ");
}

void report(const std::string& what, double value, double limit) {
  fmt::print("{:<46}{} (at most {})\n", what, judged(value, limit), limit);
}

/// "VmHWM:" is the peak, "VmRSS:" the present.
double megabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != key;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// One play of the whole game, timed.
struct Play {
  std::vector<Frames::Row> rows;
  double floor = 0;
};

Play playTimed() {
  Child child({.waitsForDecoding = false});
  const Frames frames(child);
  playWholeGame(child);
  child.layer().add<LanguageSelection>({.z = 100000});
  child.wait(4);
  return {frames.rows(), frames.floor()};
}

/// The lowest of a row's figure over the plays that have the row; a row that no play measured has none.
std::optional<double> best(const std::vector<Play>& plays, const std::string& name,
                           const std::function<std::optional<double>(const Frames::Row&, double floor)>& figure) {
  std::optional<double> lowest;
  for (const Play& play : plays) {
    const auto row = std::ranges::find(play.rows, name, &Frames::Row::name);
    if (row == play.rows.end()) continue;
    if (const std::optional<double> value = figure(*row, play.floor))
      lowest = std::min(lowest.value_or(*value), *value);
  }
  return lowest;
}

void timeWholeGame() {
  std::vector<Play> plays;
  for (int play = 0; play < kPlays; ++play) plays.push_back(playTimed());

  fmt::print("{:<20}{:>8} {:>8} {:>8} {:>8} {:>8} {:>8}   (best of {} plays)\n", "milliseconds", "median", "floors",
             "99 %", "update", "opening", "calls", kPlays);
  double worstBack = 0;
  std::string worstRow;
  std::string unmeasured;
  for (const Frames::Row& row : plays.front().rows) {
    const auto bestOf = [&](auto figure) { return best(plays, row.name, figure).value_or(0); };
    using Timed = const Frames::Row&;
    const double median = bestOf([](Timed timed, double) { return percentile(timed.frames, 0.5); });
    const double floors = bestOf([](Timed timed, double floor) { return percentile(timed.frames, 0.5) / floor; });
    fmt::print("{:<20}{:8.2f} {}{}{}{}{:8}\n", row.name, median,
               judged(floors, row.isPopup ? kPopupFloors : kScreenFloors),
               judged(bestOf([](Timed timed, double) { return percentile(timed.frames, 0.99); }), kSlowestFrame),
               judged(bestOf([](Timed timed, double) { return percentile(timed.updates, 0.5); }), kSlowestUpdate),
               judged(bestOf([](Timed timed, double) { return timed.opening; }), kSlowestOpening),
               percentile(row.drawCalls, 0.5));

    if (const std::optional<double> back = best(plays, row.name, [](Timed timed, double) { return timed.back; })) {
      if (*back >= worstBack) worstRow = row.name;
      worstBack = std::max(worstBack, *back);
    } else {
      unmeasured += fmt::format("; {}", row.name);
    }
  }
  std::vector<double> floors;
  for (const Play& play : plays) floors.push_back(play.floor);
  fmt::print("{:<20}{:8.2f}\n\n", "floor", percentile(floors, 0.5));

  report("back from the background, first frame, ms", worstBack, kSlowestOpening);
  fmt::print("{:<46}{}\n", "slowest back from the background", worstRow);
  if (!unmeasured.empty())
    fmt::print("{:<46}{}\n", "not shown long enough to go to the background", unmeasured.substr(2));
  fmt::print("\n");
}

void measureMemory(Child& child) {
  double early = 0;
  for (int change = 1; change <= 200; ++change) {
    const int level = change % (kLevelCount + 1);
    director().replaceScene(level == 0 ? screens.map() : screens.level(level));
    child.wait(3);
    director().draw();
    glFinish();
    if (change == 20) early = megabytes("VmRSS:");
  }
  report("peak memory, MB", megabytes("VmHWM:"), kMostMegabytes);
  report("growth from 20 to 200 scene changes, %", 100 * (megabytes("VmRSS:") / early - 1), kMostGrowthPercent);
}

/// Random play from every first screen, each in a `replay` of its own and all at once, since the peak is a process's.
/// A child's peak is at least what its parent had when it started it, so this comes first.
void measureMonkeys() {
  const std::string replay = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "replay";
  posix_spawn_file_actions_t quiet{};
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  std::vector<pid_t> players;
  for (const char* start : kFirstScreens) {
    std::vector<std::string> words{replay, "--monkey", kMonkeyEvents, "--seed", kMonkeySeed, "--start", start};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, replay.c_str(), &quiet, nullptr, arguments.data(), environ)) {
      throw std::runtime_error(fmt::format("can't run {}: {}", replay, std::strerror(error)));
    }
    players.push_back(pid);
  }
  posix_spawn_file_actions_destroy(&quiet);

  double peak = 0;
  std::string peaks;
  for (std::size_t player = 0; player < players.size(); ++player) {
    int status = 0;
    rusage usage{};
    wait4(players[player], &status, 0, &usage);
    const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    peak = std::max(peak, megabytes);
    peaks += fmt::format(" {} {:.0f}", kFirstScreens[player], megabytes);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ++misses;
      fmt::print("replay --monkey {} --seed {} --start {} failed!\n", kMonkeyEvents, kMonkeySeed,
                 kFirstScreens[player]);
    }
  }
  fmt::print("{:<46}{}\n", "random play's peaks by first screen, MB", peaks);
  report("peak memory under random play, MB", peak, kMostMegabytes);
  fmt::print("\n");
}

/// The median CPU time of this thread over some tries, in milliseconds.
double cpuTimeOf(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  std::vector<double> times;
  for (int attempt = 0; attempt < 21; ++attempt) {
    const double start = now();
    work();
    times.push_back(now() - start);
  }
  return percentile(times, 0.5);
}

void timePainting() {
  constexpr const char* kBelt = "ph5_paint_belt_white.png";
  SpriteFloodFill paint;
  paint.createTexture(kBelt);
  paint.Change_Texture(kBelt, {200, 40, 90});

  // A tap wherever the belt is still white finds each of its regions once.
  const auto& shown = dynamic_cast<Texture2DMutable&>(*dynamic_cast<Sprite&>(*paint.children().front()).texture());
  std::vector<Vec2> taps;
  for (Vec2 point; point.y < shown.size().height; ++point.y) {
    for (point.x = 0; point.x < shown.size().width; ++point.x) {
      if (shown.pixelAt(point) == kWhite) paint.fillFromPoint(taps.emplace_back(point));
    }
  }
  const auto fillAll = [&] {
    for (const Vec2 tap : taps) paint.fillFromPoint(tap);
  };
  report("filling the whole belt, ms of CPU", cpuTimeOf(fillAll), kSlowestFill);

  game.Selected_Section = PaintMode::Brush;
  const Touch stroke{.location = {280, 340}, .previous = {220, 260}};
  report("a brush move of 100 units, ms of CPU", cpuTimeOf([&] { paint.onTouchesMoved({stroke}); }), kSlowestStroke);
}

}  // namespace

int main() try {
  setLogSink([](const std::string&) {});
  measureMonkeys();
  timeWholeGame();
  Child child({.waitsForDecoding = false});
  measureMemory(child);
  timePainting();
  fmt::print("\n{}\n",
             misses == 0 ? "Every target is met." : fmt::format("Targets missed, marked with \"!\": {}", misses));
  return misses == 0 ? 0 : 1;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 2;
}
