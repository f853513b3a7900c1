// Calls the app's static Java methods. A class or method that isn't there, or one that throws, is logged and
// leaves no exception pending.
#pragma once

#include <jni.h>

#include <vector>

#include "app/JavaSide.h"

namespace clinic {

class JniSide : public JavaSide {
 public:
  explicit JniSide(JavaVM& vm) : vm_(vm) {}

  void call(const JavaCall& call) override;
  void messageBox(const std::string& title, const std::string& text) override;
  /// The device's two-letter code; empty if it can't be had.
  std::string language();

 private:
  /// `result` is the signature's return type.
  void callStatic(const char* owner, const char* method, const std::vector<std::string>& arguments,
                  const std::string& result);

  JavaVM& vm_;
};

/// A null string is an empty one.
std::string toString(JNIEnv& env, jstring text);

}  // namespace clinic
