/*
 * Calls Java methods by name from C++ and carries texts across. Each call runs inside an `Errand`,
 * which holds the thread's JNI environment and tidies up at its end. Lookups are chained so that a
 * failed one yields null and the later ones are skipped, and the errand then logs the failure.
 * Nothing is thrown to the caller.
 */
#include "JniSide.h"

#include "core/Log.h"

namespace clinic {
namespace {

// Names have slashes, as `FindClass` wants them. The last return also serves GLSurfaceView.
const char* nameOf(JavaClass owner) {
  switch (owner) {
    case JavaClass::Activity: return "org/brumo/clinic/ClinicActivity";
    case JavaClass::AndroidJNI: return "org/brumo/clinic/AndroidJNI";
    case JavaClass::EngineActivity: return "org/brumo/engine/EngineActivity";
    case JavaClass::GLSurfaceView: break;
  }
  return "org/brumo/engine/EngineGLSurfaceView";
}

/// One errand into Java. When it ends, its local references are freed and an exception that it raised is cleared.
class Errand {
 public:
  Errand(JavaVM& vm, std::string purpose) : purpose_(std::move(purpose)) {
    constexpr jint kMostReferences = 8;
    // Fails on a thread that isn't attached to the VM. The errand doesn't attach it, but does
    // nothing and logs that it failed.
    if (vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) != JNI_OK) env_ = nullptr;
    // The frame has room for at least eight local references. If it can't be had, an exception is
    // pending and there is no frame to pop.
    hasFrame_ = env_ && env_->PushLocalFrame(kMostReferences) == JNI_OK;
  }

  ~Errand() {
    // Asked first, because clearing the exception would hide the failure.
    if (!isWell()) engine::logInfo("The Java side failed at {}", purpose_);
    if (env_) env_->ExceptionClear();
    if (hasFrame_) env_->PopLocalFrame(nullptr);
  }

  Errand(const Errand&) = delete;
  Errand& operator=(const Errand&) = delete;

  /// No further JNI call may be made once this is false.
  bool isWell() const { return hasFrame_ && !env_->ExceptionCheck(); }
  JNIEnv* operator->() const { return env_; }
  JNIEnv& operator*() const { return *env_; }

 private:
  std::string purpose_;
  JNIEnv* env_ = nullptr;
  bool hasFrame_ = false;
};

}  // namespace

// Null, or a failure to get at the characters, gives an empty text. The characters are copied
// because they belong to the VM and must be released.
std::string toString(JNIEnv& env, jstring text) {
  const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) return {};
  std::string copy = characters;
  env.ReleaseStringUTFChars(text, characters);
  return copy;
}

void JniSide::call(const JavaCall& call) {
  const char* owner = nameOf(call.owner);
  // An argument makes the method void, whichever class owns it.
  if (call.argument) {
    callStatic(owner, call.method, {*call.argument}, "V");
  } else {
    // The activity's methods without an argument all return the activity.
    callStatic(owner, call.method, {}, call.owner == JavaClass::Activity ? fmt::format("L{};", owner) : "V");
  }
}

void JniSide::messageBox(const std::string& title, const std::string& text) {
  callStatic(nameOf(JavaClass::EngineActivity), "showMessageBox", {title, text}, "V");
}

void JniSide::callStatic(const char* owner, const char* method, const std::vector<std::string>& arguments,
                         const std::string& result) {
  const Errand java(vm_, fmt::format("{}.{}", owner, method));
  std::string parameters;
  std::vector<jvalue> values;
  for (const std::string& argument : arguments) {
    // The signature needs a type for each argument. After a failure `values` may stay shorter, but
    // then no class is looked up and it goes unused.
    parameters += "Ljava/lang/String;";
    if (java.isWell()) values.push_back({.l = java->NewStringUTF(argument.c_str())});
  }

  const jclass type = java.isWell() ? java->FindClass(owner) : nullptr;
  // The signature must match exactly, return type included. Two texts and "V" give
  // `(Ljava/lang/String;Ljava/lang/String;)V`.
  const jmethodID id =
      type ? java->GetStaticMethodID(type, method, fmt::format("({}){}", parameters, result).c_str()) : nullptr;
  // Null after any earlier failure, which the errand's end reports and clears.
  if (!id) return;
  if (result == "V") {
    java->CallStaticVoidMethodA(type, id, values.data());
  } else {
    // The returned object isn't needed, and its reference goes with the frame.
    java->CallStaticObjectMethodA(type, id, values.data());
  }
}

std::string JniSide::language() {
  // Here the purpose is only a label for the log.
  const Errand java(vm_, "java/util/Locale");
  const jclass type = java.isWell() ? java->FindClass("java/util/Locale") : nullptr;
  const jmethodID getDefault = type ? java->GetStaticMethodID(type, "getDefault", "()Ljava/util/Locale;") : nullptr;
  const jmethodID getLanguage = getDefault ? java->GetMethodID(type, "getLanguage", "()Ljava/lang/String;") : nullptr;
  if (!getLanguage) return {};

  const jobject locale = java->CallStaticObjectMethod(type, getDefault);
  // `getDefault` may have thrown, and no further call is allowed while an exception is pending.
  const jobject code = java.isWell() ? java->CallObjectMethod(locale, getLanguage) : nullptr;
  // The text is copied before `java` goes out of scope and frees `code`. A failure gives an empty
  // language.
  return java.isWell() ? toString(*java, static_cast<jstring>(code)) : "";
}

}  // namespace clinic
