#include "Script.h"

#include <charconv>
#include <sstream>

namespace clinic {
namespace {

/// The words of one line. Whatever doesn't fit throws std::invalid_argument.
class Line {
 public:
  explicit Line(const std::string& text) {
    std::istringstream stream(text);
    for (std::string word; stream >> word && word.front() != '#';) words_.push_back(word);
  }

  bool atEnd() const { return next_ == words_.size(); }

  std::string word(const char* what) {
    if (atEnd()) throw std::invalid_argument(fmt::format("{} is missing", what));
    return words_[next_++];
  }

  Vec2 point() { return {number<float>("X", -1e6f, 1e6f), number<float>("Y", -1e6f, 1e6f)}; }
  float seconds() { return number<float>("SECONDS", 0, 1e6f); }
  int finger() { return atEnd() ? 0 : number<int>("FINGER", 0, 1000); }

  std::string fileName() {
    std::string name = word("FILE");
    while (!atEnd()) name += " " + word("FILE");
    return name;
  }

  void expectEnd() {
    if (!atEnd()) throw std::invalid_argument(fmt::format("\"{}\" is one word too many", words_[next_]));
  }

 private:
  template <class T>
  T number(const char* what, T lowest, T highest) {
    const std::string text = word(what);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= lowest && value <= highest)) {
      throw std::invalid_argument(fmt::format("\"{}\" won't do for {}", text, what));
    }
    return value;
  }

  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

void moveFinger(Player& player, Vec2 to, float seconds, int finger) {
  if (!player.isDown(finger)) throw std::invalid_argument(fmt::format("finger {} is not down", finger));
  player.move(to, seconds, finger);
}

void saveShot(Player& player, const std::string& file) {
  if (!writeFile(file, player.screenshot().toPng())) throw std::invalid_argument("can't write " + file);
}

std::function<void()> parse(Line& line, Player& player) {
  const std::string command = line.word("the command");
  if (command == "wait") return [&, seconds = line.seconds()] { player.wait(seconds); };
  if (command == "tap") return [&, point = line.point()] { player.tap(point); };
  if (command == "up") return [&, finger = line.finger()] { player.up(finger); };
  if (command == "back") return [&] { player.back(); };
  if (command == "background") return [&] { player.background(); };
  if (command == "foreground") return [&] { player.foreground(); };
  if (command == "shot") return [&, file = line.fileName()] { saveShot(player, file); };
  if (command == "down") {
    const Vec2 point = line.point();
    return [&, point, finger = line.finger()] { player.down(point, finger); };
  }
  if (command == "move") {
    const Vec2 to = line.point();
    const float seconds = line.seconds();
    return [&, to, seconds, finger = line.finger()] { moveFinger(player, to, seconds, finger); };
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a command", command));
}

}  // namespace

void runScript(std::istream& script, Player& player) {
  int number = 1;
  try {
    for (std::string text; std::getline(script, text); ++number) {
      Line line(text);
      if (line.atEnd()) continue;
      const std::function<void()> carryOut = parse(line, player);
      line.expectEnd();
      carryOut();
    }
    if (script.bad()) throw std::invalid_argument("can't be read");
  } catch (const std::invalid_argument& error) {
    throw ScriptError(fmt::format("line {}: {}", number, error.what()));
  }
}

}  // namespace clinic
