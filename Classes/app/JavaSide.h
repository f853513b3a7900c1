// The app around the library, as the game calls it. This base class stands for an app that ignores every call.
#pragma once

#include <optional>
#include <string>

namespace clinic {

enum class JavaClass { Activity, AndroidJNI, EngineActivity, GLSurfaceView };

/// A static method. Those with an argument take one string and return nothing.
struct JavaCall {
  JavaClass owner;
  const char* method;
  std::optional<std::string> argument;
};

class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual void call(const JavaCall& /*call*/) {}
  /// May be called on any thread.
  virtual void messageBox(const std::string& /*title*/, const std::string& /*text*/) {}
};

}  // namespace clinic
