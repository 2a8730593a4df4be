#include "app/addons/NativeShare.h"

#include "engine/host/java/JavaArguments.h"
#include "engine/host/java/JavaBridge.h"
#include "engine/host/java/JavaClass.h"

namespace app {
namespace {

using engine::java::JavaArguments;
using engine::java::JavaBridge;
using engine::java::JavaClass;

constexpr const char* kIntentClass = "android.content.Intent";

}  // namespace

NativeShare::NativeShare() {
  _activity = JavaArguments::ResultObject(
      JavaClass(JavaBridge::kPlayerClass).GetStatic(JavaBridge::kCurrentActivityField), "The current activity");
  auto intent = JavaClass(kIntentClass).New({std::string("android.intent.action.SEND")});
  _sharingIntent = JavaArguments::ResultObject(JavaBridge::Call(intent, "setType", {std::string("text/plain")}),
                                               "Intent.setType");
}

NativeShare& NativeShare::PutExtra(const char* name, const std::string& value) {
  _sharingIntent = JavaArguments::ResultObject(JavaBridge::Call(_sharingIntent, "putExtra", {std::string(name), value}),
                                               "Intent.putExtra");
  return *this;
}

NativeShare& NativeShare::SetSubject(const std::string& subject) {
  return PutExtra("android.intent.extra.SUBJECT", subject);
}

NativeShare& NativeShare::SetText(const std::string& text) { return PutExtra("android.intent.extra.TEXT", text); }

void NativeShare::Share() {
  auto chooser = JavaClass(kIntentClass).CallStatic("createChooser", {_sharingIntent, engine::java::kJavaNull});
  JavaBridge::Call(_activity, "startActivity", {JavaArguments::ResultObject(chooser, "Intent.createChooser")});
}

}  // namespace app
