// A text of touches and waits, one to a line, for a Player to carry out. The README lists the commands.
#pragma once

#include <istream>
#include <stdexcept>

#include "headless/Player.h"

namespace clinic {

/// Its message begins with the line's number.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Carries out each line as it is read.
void runScript(std::istream& script, Player& player);

}  // namespace clinic
