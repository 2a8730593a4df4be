#pragma once
#include <string>
#include <string_view>

namespace engine::sdk {

// The texts the simulated SDKs and the host draw (consent form, ad chrome, share notice, message
// box), in the languages the app offers; the SDKs follow the language the app has selected, as real
// ones follow the phone's. Unknown languages and keys fall back to English; `{0}` in a text is
// replaced by `argument`.
std::string SdkText(std::string_view key, std::string_view argument = {});

}  // namespace engine::sdk
