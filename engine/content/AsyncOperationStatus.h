#pragma once

namespace engine {

// The state of an asset load: None while it runs (or for an empty handle), then one of the two outcomes.
enum class AsyncOperationStatus { None, Succeeded, Failed };

}  // namespace engine
