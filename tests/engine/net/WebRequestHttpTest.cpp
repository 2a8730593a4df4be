/*
 * Runs WebRequest end to end against small servers on this machine and checks the status code,
 * error text, data, file and progress it reports. A handler plays the server's side of a
 * connection, so a test can script a full answer, a short one or silence. The client side goes in
 * order: get the request, usually choose a download target, send, poll, then read the results.
 * After an abort, a destruction or a shutdown the checks follow without polling, so that work must
 * be finished on return. Servers are declared before the requests that use them and so outlive
 * them.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "OpenSslServer.h"
#include "RefusingPort.h"
#include "RequestPolling.h"
#include "ScratchDir.h"
#include "engine/net/FileAddress.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestErrors.h"
#include "engine/net/WebRequestWorker.h"

namespace {

namespace fs = std::filesystem;
using engine::net::WebRequest;
namespace errors = engine::net::errors;
using net_test::LoopbackServer;
using net_test::PollUntil;
using net_test::PollUntilDone;

// The length is a parameter of its own, not taken from a body, so that a handler can announce more
// than it sends.
std::string Headers(int status, std::string_view reason, size_t contentLength) {
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Length: " + std::to_string(contentLength) + "\r\nConnection: close\r\n\r\n";
}

// The handler keeps its own copy of the body but only a view of the reason, so the reason must
// outlive the handler; the callers here pass string literals.
LoopbackServer::Handler Answer(int status, std::string_view reason, std::string body) {
  return [=](LoopbackServer&, int connection) {
    LoopbackServer::ReadRequest(connection);
    LoopbackServer::Send(connection, Headers(status, reason, body.size()) + body);
  };
}

// Announces `announced` bytes, sends `sent` of them, then stalls until the client goes.
LoopbackServer::Handler SendPartThenStall(size_t announced, size_t sent, std::atomic<bool>* connected = nullptr) {
  return [=](LoopbackServer& server, int connection) {
    LoopbackServer::ReadRequest(connection);
    LoopbackServer::Send(connection, Headers(200, "OK", announced) + std::string(sent, 'x'));
    // Set after the send, so it tells that the bytes left the server, not that the client has read
    // them. Tests that need the latter also poll DownloadProgress.
    if (connected) connected->store(true);
    // Returning from the handler would end the connection and turn the stall into a body cut
    // short.
    server.Stall(connection);
  };
}

TEST(WebRequestHttp, DownloadsTheBodyToMemoryAndToAFile) {
  std::string body(300000, '\0');
  // The i / 251 term keeps neighbouring 256-byte blocks from being equal: byte 0 is 0, while byte
  // 256 is 1792 + 1, which is 1 modulo 256. A misplaced block therefore shows up in the
  // comparison.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 251);
  LoopbackServer server(Answer(200, "OK", body));
  net_test::ScratchDir dir;

  auto toMemory = WebRequest::Get(server.Url());
  toMemory->SetDownloadToMemory();
  toMemory->Send();
  ASSERT_TRUE(PollUntilDone(*toMemory));
  EXPECT_EQ(toMemory->ResponseCode(), 200);
  EXPECT_EQ(toMemory->Error(), "");
  // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of 300000 bytes.
  EXPECT_TRUE(std::string(toMemory->Data().begin(), toMemory->Data().end()) == body);

  auto toFile = WebRequest::Get(server.Url());
  toFile->SetDownloadToFile(dir / "body.bin", true);
  toFile->Send();
  ASSERT_TRUE(PollUntilDone(*toFile));
  EXPECT_EQ(toFile->ResponseCode(), 200);
  EXPECT_EQ(toFile->Error(), "");
  EXPECT_TRUE(net_test::ReadWholeFile(dir / "body.bin") == body);
}

// With no body there is no first chunk to trigger the creation of the file, so it has to come from
// somewhere other than a write of data.
TEST(WebRequestHttp, EmptyBodyStillCreatesTheFile) {
  LoopbackServer server(Answer(200, "OK", ""));
  net_test::ScratchDir dir;
  auto request = WebRequest::Get(server.Url());
  request->SetDownloadToFile(dir / "empty.bin", true);
  request->Send();
  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_EQ(request->Error(), "");
  // An assertion, because file_size throws when the file is missing.
  ASSERT_TRUE(fs::exists(dir / "empty.bin"));
  EXPECT_EQ(fs::file_size(dir / "empty.bin"), 0u);
}

struct FailureCase {
  std::string name;
  LoopbackServer::Handler handler;  // none: no server
  // Called once the server is up, since its port is part of the address; gets null when the case
  // has no handler.
  std::function<std::string(const LoopbackServer*)> url;
  // Runs after the common download target is set, so it may replace that target as well as set
  // timeouts.
  std::function<void(WebRequest&)> configure;
  // The expected ResponseCode. It is 0 when no status line came, but also for a 502 and for a
  // failed write, although the server did answer there.
  int64_t code;
  std::string error;
};

TEST(WebRequestHttp, FailuresReportTheirCodeAndText) {
  net_test::RefusingPort refusing;
  // Returns a function rather than a string, because no server exists yet while the table is being
  // built.
  auto onServer = [](std::string scheme = "http") {
    return [scheme](const LoopbackServer* server) { return server->Url(scheme); };
  };
  auto nothing = [](WebRequest&) {};
  net_test::ScratchDir dir;
  std::vector<FailureCase> cases = {
      {"nothing listens",
       nullptr,
       [&](const LoopbackServer*) { return "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/file"; },
       nothing, 0, std::string(errors::kCannotConnect)},
      {"unknown host", nullptr, [](const LoopbackServer*) { return std::string("http://nonexistent.invalid/file"); },
       nothing, 0, std::string(errors::kCannotResolveHost)},
      {"closed without an answer",
       [](LoopbackServer&, int connection) { LoopbackServer::ReadRequest(connection); }, onServer(), nothing, 0,
       std::string(errors::kReceivedNoData)},
      {"body cut short",
       [](LoopbackServer&, int connection) {
         // Announces 1000 bytes, sends 10 and closes. The status line had arrived by then, so the
         // code stays 200 beside the error.
         LoopbackServer::ReadRequest(connection);
         LoopbackServer::Send(connection, Headers(200, "OK", 1000) + std::string(10, 'x'));
       },
       onServer(), nothing, 200, std::string(errors::kFailedToReceive)},
      {"silent server",
       [](LoopbackServer& server, int connection) {
         // Not even a status line is sent, so the overall timeout ends the request with code 0. In
         // the next case the headers do arrive, and the stall timeout leaves the 200 in place.
         LoopbackServer::ReadRequest(connection);
         server.Stall(connection);
       },
       onServer(), [](WebRequest& request) { request.SetTimeout(std::chrono::milliseconds(200)); }, 0,
       std::string(errors::kTimeout)},
      {"body stalls", SendPartThenStall(1000, 10), onServer(),
       [](WebRequest& request) { request.SetStallTimeout(std::chrono::milliseconds(200)); }, 200,
       std::string(errors::kTimeout)},
      {"https to a plain server",
       [](LoopbackServer&, int connection) {
         // The client opens with a TLS greeting, not an HTTP request, so it is taken with a plain
         // recv instead of ReadRequest.
         char hello[512];
         (void)!::recv(connection, hello, sizeof(hello), 0);
         // Plain text is no valid reply to a TLS greeting, so the handshake fails and the 400
         // never becomes the response code.
         LoopbackServer::Send(connection, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
       },
       onServer("https"), nothing, 0, std::string(errors::kSslConnect)},
      {"server error", Answer(500, "Internal Server Error", "oops"), onServer(), nothing, 500,
       "HTTP/1.1 500 Internal Server Error"},
      {"not found", Answer(404, "Not Found", "no such thing"), onServer(), nothing, 404, "HTTP/1.1 404 Not Found"},
      {"bad gateway", Answer(502, "Bad Gateway", "upstream down"), onServer(), nothing, 0,
       std::string(errors::kBadGateway)},
      {"bad gateway in other words", Answer(502, "Proxy Error", ""), onServer(), nothing, 0,
       std::string(errors::kBadGateway)},
      {"gateway timeout", Answer(504, "Gateway Timeout", ""), onServer(), nothing, 504, "HTTP/1.1 504 Gateway Timeout"},
      {"redirect onto the local disk",
       [](LoopbackServer&, int connection) {
         // Local files can be requested directly, as later tests do, but a web server must not be
         // able to send the client to one. The request ends with the redirect's own 302.
         LoopbackServer::ReadRequest(connection);
         LoopbackServer::Send(connection, "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
       },
       onServer(), nothing, 302, "Unsupported protocol"},
  };
  // On Linux every write to /dev/full fails with "no space left"; where the device is missing the
  // case is left out.
  if (fs::exists("/dev/full")) {
    cases.push_back({"disk full", Answer(200, "OK", std::string(5000, 'x')), onServer(),
                     [](WebRequest& request) { request.SetDownloadToFile("/dev/full", true); }, 0,
                     "Cannot write to file: Disk full."});
  }
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the request so that it is destroyed after it, at the end of each round.
    std::unique_ptr<LoopbackServer> server;
    if (c.handler) server = std::make_unique<LoopbackServer>(c.handler);
    auto request = WebRequest::Get(c.url(server.get()));
    request->SetDownloadToFile(dir / "target.bin", true);
    c.configure(*request);
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->ResponseCode(), c.code);
    EXPECT_EQ(request->Error(), c.error);
  }
}

// Here TLS is spoken but the certificate is refused, which has an error text of its own, apart
// from kSslConnect. No HTTP exchange takes place, hence code 0.
TEST(WebRequestHttp, UntrustedCertificateIsACertificateError) {
  net_test::OpenSslServer server;
  if (!server.Available()) GTEST_SKIP() << "the openssl tool is not available";
  auto request = WebRequest::Get(server.Url());
  request->SetDownloadToMemory();
  request->Send();
  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_EQ(request->Error(), errors::kSslCaCertificate);
}

TEST(WebRequestHttp, AbortEndsTheRequestAndRemovesThePartialFileWhenAsked) {
  for (bool removeFileOnAbort : {true, false}) {
    SCOPED_TRACE(removeFileOnAbort);
    LoopbackServer server(SendPartThenStall(1000000, 64 * 1024));
    net_test::ScratchDir dir;
    auto request = WebRequest::Get(server.Url());
    request->SetDownloadToFile(dir / "partial.bin", removeFileOnAbort);
    request->Send();
    // Progress above zero means body bytes have arrived, so the abort hits a half-written file and
    // not a request still connecting. The server sent 65536 of 1000000 bytes, so it cannot
    // complete meanwhile.
    ASSERT_TRUE(PollUntil([&] { return request->DownloadProgress() > 0.0f; }));
    EXPECT_TRUE(fs::exists(dir / "partial.bin"));

    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->IsInProgress());
    // The 200 had already been received; aborting resets it to 0.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Error(), errors::kAborted);
    EXPECT_EQ(fs::exists(dir / "partial.bin"), !removeFileOnAbort);
  }
}

TEST(WebRequestHttp, DestroyingARequestInFlightAbortsIt) {
  std::atomic<bool> connected{false};
  LoopbackServer server(SendPartThenStall(1000000, 1000, &connected));
  net_test::ScratchDir dir;
  {
    auto request = WebRequest::Get(server.Url());
    request->SetDownloadToFile(dir / "partial.bin", true);
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return connected.load() && request->DownloadProgress() > 0.0f; }));
  }
  // Checked right after the scope dropped the request, so the destructor itself must have stopped
  // the transfer and removed the file.
  EXPECT_FALSE(fs::exists(dir / "partial.bin"));
}

TEST(WebRequestHttp, ProgressIsZeroUntilTheFirstByteThenFollowsTheAnnouncedLength) {
  LoopbackServer server([](LoopbackServer& s, int connection) {
    LoopbackServer::ReadRequest(connection);
    LoopbackServer::Send(connection, Headers(200, "OK", 1000));
    // Each gate holds back half of the body until the test calls Open, which fixes what the client
    // can have seen at each check.
    s.WaitForGate();
    LoopbackServer::Send(connection, std::string(500, 'a'));
    s.WaitForGate();
    LoopbackServer::Send(connection, std::string(500, 'b'));
  });
  auto request = WebRequest::Get(server.Url());
  request->SetDownloadToMemory();
  EXPECT_EQ(request->DownloadProgress(), 0.0f);
  request->Send();
  // No race with the transfer: the headers may have come, but the body still waits behind the
  // first gate.
  EXPECT_EQ(request->DownloadProgress(), 0.0f);

  server.Open();
  ASSERT_TRUE(PollUntil([&] { return request->DownloadProgress() > 0.0f; }));
  // 500 of 1000 announced bytes. The second gate is still shut, so the value cannot move on
  // between the checks.
  EXPECT_EQ(request->DownloadProgress(), 0.5f);
  EXPECT_TRUE(request->IsInProgress());

  server.Open();
  ASSERT_TRUE(PollUntilDone(*request));
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
  EXPECT_EQ(request->Data().size(), 1000u);
}

TEST(WebRequestHttp, ManyRequestsAtOnceAllCompleteWhileOthersAreAborted) {
  LoopbackServer server(Answer(200, "OK", std::string(70000, 'w')));
  std::atomic<bool> connected{false};
  LoopbackServer stalling(SendPartThenStall(1000000, 1000, &connected));
  net_test::ScratchDir dir;
  auto stalled = WebRequest::Get(stalling.Url());
  stalled->Send();

  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 6; ++i) {
    // Each source is one byte longer than the one before, from 3145728 to 3145733, so a copy made
    // from the wrong source has the wrong size.
    fs::path source = dir.WriteFile("source" + std::to_string(i) + ".bin", 3 * 1024 * 1024 + i);
    auto local = WebRequest::Get(engine::net::FileAddress::FromPath(source));
    local->SetDownloadToFile(dir / ("copy" + std::to_string(i) + ".bin"), true);
    // Local requests take the even places and web requests the odd ones; the size checks below
    // find the web request of round i at 2 * i + 1.
    requests.push_back(local);
    auto web = WebRequest::Get(server.Url());
    web->SetDownloadToMemory();
    requests.push_back(web);
  }
  for (auto& request : requests) request->Send();
  // Waits until the stalling server has answered, so that the abort strikes a live transfer while
  // the others may still be running.
  ASSERT_TRUE(PollUntil([&] { return connected.load(); }));
  stalled->Abort();
  for (auto& request : requests) {
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->ResponseCode(), 200) << request->Url();
    EXPECT_EQ(request->Error(), "") << request->Url();
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fs::file_size(dir / ("copy" + std::to_string(i) + ".bin")), 3u * 1024 * 1024 + i);
    EXPECT_EQ(requests[2 * i + 1]->Data().size(), 70000u);
  }
  EXPECT_EQ(stalled->Error(), errors::kAborted);
}

TEST(WebRequestHttp, ShutdownAbortsRunningRequestsAndTheWorkerStartsAgain) {
  std::atomic<bool> connected{false};
  LoopbackServer server(SendPartThenStall(1000000, 1000, &connected));
  net_test::ScratchDir dir;
  auto running = WebRequest::Get(server.Url());
  running->SetDownloadToFile(dir / "partial.bin", true);
  running->Send();
  ASSERT_TRUE(PollUntil([&] { return connected.load() && running->DownloadProgress() > 0.0f; }));

  // Must abort what is in flight and clean up its partial file before returning, just as Abort
  // does for a single request.
  engine::net::WebRequestWorker::Shutdown();
  EXPECT_TRUE(running->IsDone());
  EXPECT_EQ(running->Error(), errors::kAborted);
  EXPECT_FALSE(fs::exists(dir / "partial.bin"));

  // Nothing restarts the worker explicitly: sending the next request has to be enough. A local
  // file serves here, as the only server stalls.
  fs::path source = dir.WriteFile("after.bin", 1000);
  auto next = WebRequest::Get(engine::net::FileAddress::FromPath(source));
  next->SetDownloadToMemory();
  next->Send();
  ASSERT_TRUE(PollUntilDone(*next));
  EXPECT_EQ(next->ResponseCode(), 200);
  EXPECT_EQ(next->Data().size(), 1000u);
}

}  // namespace
