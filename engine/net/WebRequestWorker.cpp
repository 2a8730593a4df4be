#include "engine/net/WebRequestWorker.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/net/CurlTransfer.h"
#include "engine/net/FileAddress.h"
#include "engine/net/FileTransfer.h"
#include "engine/net/WebRequestErrors.h"

namespace engine::net {
namespace {

// How long the idle thread sleeps at most; new work and aborts wake it at once.
constexpr int kIdleWaitMs = 1000;

void FinishAborted(RequestState& state) { state.Finish(0, std::string(errors::kAborted)); }

}  // namespace

WebRequestWorker& WebRequestWorker::Main() {
  // Never destroyed: requests may still be released by static destructors after exit began.
  static WebRequestWorker* instance = [] {
    auto* worker = new WebRequestWorker();
    std::atexit([] { WebRequestWorker::Shutdown(); });
    return worker;
  }();
  return *instance;
}

void WebRequestWorker::Shutdown() { Main().Stop(); }

WebRequestWorker::WebRequestWorker() { curl_global_init(CURL_GLOBAL_DEFAULT); }

void WebRequestWorker::Submit(std::shared_ptr<RequestState> state) {
  std::lock_guard lock(_mutex);
  if (_phase == Phase::Stopping) {
    FinishAborted(*state);
    return;
  }
  if (_phase == Phase::Idle) {
    _multi = curl_multi_init();
    if (_multi == nullptr) {
      state->Finish(0, "Cannot start the request");
      return;
    }
    _phase = Phase::Running;
    _thread = std::thread([this] { Run(); });
  }
  if (FileAddress::ToPath(state->Config().url)) _localCopies.push_back(state);
  _incoming.push_back(std::move(state));
  curl_multi_wakeup(_multi);
}

void WebRequestWorker::Wake() {
  std::lock_guard lock(_mutex);
  if (_multi != nullptr) curl_multi_wakeup(_multi);
}

void WebRequestWorker::Stop() {
  std::lock_guard stopLock(_stopMutex);
  {
    std::lock_guard lock(_mutex);
    if (_phase != Phase::Running) return;
    _phase = Phase::Stopping;
    curl_multi_wakeup(_multi);
  }
  _thread.join();
  std::lock_guard lock(_mutex);
  curl_multi_cleanup(_multi);
  _multi = nullptr;
  _phase = Phase::Idle;
}

void WebRequestWorker::WaitForLocalCopies() {
  auto& worker = Main();
  std::vector<std::shared_ptr<RequestState>> pending;
  {
    std::lock_guard lock(worker._mutex);
    for (auto& weak : worker._localCopies)
      if (auto state = weak.lock(); state && !state->IsFinished()) pending.push_back(std::move(state));
    worker._localCopies.clear();
  }
  for (auto& state : pending) state->WaitUntilFinished();
}

void WebRequestWorker::Run() {
  CURLM* multi = nullptr;
  {
    std::lock_guard lock(_mutex);
    multi = _multi;
  }
  std::vector<std::unique_ptr<CurlTransfer>> web;
  std::vector<std::unique_ptr<FileTransfer>> files;

  auto abortWeb = [&](std::unique_ptr<CurlTransfer>& transfer) {
    curl_multi_remove_handle(multi, transfer->Handle());
    transfer->Abort();
    transfer.reset();
  };

  for (;;) {
    std::vector<std::shared_ptr<RequestState>> incoming;
    bool stopping = false;
    {
      std::lock_guard lock(_mutex);
      incoming.swap(_incoming);
      stopping = _phase == Phase::Stopping;
    }

    for (auto& state : incoming) {
      if (stopping || state->AbortRequested()) {
        FinishAborted(*state);
      } else if (auto path = FileAddress::ToPath(state->Config().url)) {
        files.push_back(std::make_unique<FileTransfer>(state, std::move(*path)));
      } else {
        auto transfer = std::make_unique<CurlTransfer>(state);
        if (transfer->Handle() == nullptr) continue;  // already finished with its error
        if (curl_multi_add_handle(multi, transfer->Handle()) != CURLM_OK) {
          state->Finish(0, "Cannot start the request");
          continue;
        }
        web.push_back(std::move(transfer));
      }
    }

    for (auto& transfer : web) {
      if (stopping || transfer->State().AbortRequested()) abortWeb(transfer);
    }
    for (auto& transfer : files) {
      if (stopping || transfer->State().AbortRequested()) {
        transfer->Abort();
        transfer.reset();
      }
    }
    std::erase(web, nullptr);
    std::erase(files, nullptr);
    if (stopping) break;

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* handle = message->easy_handle;
      CURLcode result = message->data.result;
      curl_multi_remove_handle(multi, handle);
      for (auto& transfer : web) {
        if (transfer && transfer->Handle() == handle) {
          transfer->Complete(result);
          transfer.reset();
          break;
        }
      }
    }
    // curl's own low-speed check averages over seconds of history; a plain "nothing arrived for
    // this long" is what a stalled server looks like.
    auto now = std::chrono::steady_clock::now();
    auto nextDeadline = now + std::chrono::milliseconds(kIdleWaitMs);
    for (auto& transfer : web) {
      if (!transfer) continue;
      auto deadline = transfer->StallDeadline();
      if (deadline <= now) {
        curl_multi_remove_handle(multi, transfer->Handle());
        transfer->Complete(CURLE_OPERATION_TIMEDOUT);
        transfer.reset();
      } else {
        nextDeadline = std::min(nextDeadline, deadline);
      }
    }
    std::erase(web, nullptr);

    for (auto& transfer : files) {
      if (transfer->Step()) transfer.reset();
    }
    std::erase(files, nullptr);

    // Local copies keep the thread busy; otherwise sleep until curl or a caller needs it.
    if (files.empty()) {
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextDeadline - now).count() + 1;
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait), nullptr);
    }
  }
}

}  // namespace engine::net
