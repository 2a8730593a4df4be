#include "engine/host/Application.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "engine/async/UnobservedExceptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPolicy.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/text/SystemFonts.h"
#include "engine/host/AutomationDriver.h"
#include "engine/host/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostFocusRing.h"
#include "engine/host/HostMessageBox.h"
#include "engine/host/HostRecord.h"
#include "engine/ui/HostRoot.h"
#include "engine/host/HostServices.h"
#include "engine/host/HostShareNotice.h"
#include "engine/host/WindowHost.h"
#include "engine/host/java/DesktopContentOpener.h"
#include "engine/host/java/DesktopJavaPlatform.h"
#include "engine/host/java/UrlOpener.h"
#include "engine/sdk/SimulatorConfig.h"

namespace engine {
namespace {

HostOptions& CurrentOptions() {
  static HostOptions options;
  return options;
}

// The simulators' configuration read from --ads-sim (the built-in defaults without it).
sdk::SimulatorConfig& StartSimulators() {
  static sdk::SimulatorConfig config;
  return config;
}

std::atomic<bool> gQuitRequested{false};

// Broken shipped content is reported like a bad command line: the run cannot go on as asked.
constexpr int kContentErrorExit = 2;
constexpr int kSceneFailedExit = 1;

// Automation answers own standard output: anything else that writes there (a library, a stray
// printf) is sent to standard error instead, so the answer stream stays one JSON line per command.
std::FILE* TakeStdoutForAnswers() {
  // A reader that goes away must end the run normally (with the save), not kill it.
  std::signal(SIGPIPE, SIG_IGN);
  std::fflush(stdout);
  int answers = dup(STDOUT_FILENO);
  if (answers < 0) return stdout;
  dup2(STDERR_FILENO, STDOUT_FILENO);
  std::FILE* out = fdopen(answers, "w");
  return out ? out : stdout;
}

// 0 when the scene stands; otherwise the exit code of a start that cannot go on. A half-built
// scene would be an empty window that looks like a running app.
int BuildAppScene(const Application::BuildScene& buildScene, const HostOptions& options) {
  // What the command line asks of the engine's own parts, on the clean start the scene is built on.
  java::DesktopJavaPlatform::Install();
  java::DesktopContentOpener::SetCommand(options.opener);
  if (!options.locale.empty()) LocalizationSettings::Main().SetStartupLocale(options.locale);
  sdk::SetSimulatorConfig(StartSimulators());
  HostRoot::Create();
  // What the platform shows for the app's message boxes and shares, drawn in the Host root, and the
  // keyboard's focus above it all.
  HostMessageBox::Install();
  HostShareNotice::Install();
  HostFocusRing::Install();
  try {
    if (buildScene) buildScene();
  } catch (const ContentError& e) {
    Log::Error(e.what());
    std::fprintf(stderr, "addoncrate: %s\n", e.what());
    return kContentErrorExit;
  } catch (...) {
    UnobservedExceptions::Report(std::current_exception());
    Log::Error("Building the scene failed");
    std::fprintf(stderr, "addoncrate: building the scene failed: %s\n",
                 UnobservedExceptions::Describe(std::current_exception()).c_str());
    return kSceneFailedExit;
  }
  HostRoot::KeepOnTop();
  return 0;
}

int RunHeadless(const HostOptions& options, HostServices& services, RunContext& context,
                const Application::BuildScene& buildScene) {
  std::FILE* answers = TakeStdoutForAnswers();
  // Addresses are only recorded: a run with no window must not start the desktop's browser.
  java::UrlOpener::SetLauncher(nullptr);
  int code = 0;
  {
    // Sounds are kept only for the automation driver's `host` answer.
    std::optional<AudioOutput::ScopedPlayObserver> soundRecorder;
    if (options.automation) {
      soundRecorder.emplace([](const std::string& clip, float volume) { HostRecord::Main().AddSound(clip, volume); });
    }
    HeadlessHost host(options);
    if (int failed = BuildAppScene(buildScene, options)) {
      code = failed;
    } else {
      AutomationDriver driver(host, services.Memory(), [&] { services.NotifyQuit(); });
      code = driver.Run(std::cin, answers);
    }
    services.NotifyQuit();
    context.TearDown();
    host.ReleaseRenderer();
  }
  services.Shutdown();
  if (answers != stdout) std::fclose(answers);
  return code;
}

int RunWindow(const HostOptions& options, HostServices& services, RunContext& context,
              const Application::BuildScene& buildScene) {
  std::unique_ptr<WindowHost> host;
  try {
    host = std::make_unique<WindowHost>(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "addoncrate: %s\n", e.what());
    services.Shutdown();
    return 1;
  }
  // The scene's clock starts when the window is up.
  Time::Reset(0.0);
  services.StartSound();
  if (int failed = BuildAppScene(buildScene, options)) {
    context.TearDown();
    host.reset();
    services.Shutdown();
    return failed;
  }
  host->SetRaiseRequests([&services] { return services.RaiseRequested(); });
  services.WakeOnRaise(host->Waker());
  host->Run();
  services.NotifyQuit();
  context.TearDown();
  host.reset();
  services.Shutdown();
  return 0;
}

}  // namespace

const HostOptions& Application::Options() { return CurrentOptions(); }

void Application::Quit() { gQuitRequested = true; }

bool Application::QuitRequested() { return gQuitRequested; }

int Application::Run(int argc, char** argv, BuildScene buildScene) {
  CommandLine::Result parsed = CommandLine::Parse(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "addoncrate: %s\nRun 'addoncrate --help' to see the options.\n", parsed.error().c_str());
    return 2;
  }
  const HostOptions& options = *parsed;
  if (options.help) {
    std::fputs(CommandLine::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", CommandLine::VersionText().c_str());
    return 0;
  }
  // The simulators' file is read after the line is understood (a bad option is reported before any
  // file it names is read); a bad file is a usage error too.
  sdk::SimulatorConfig simulators;
  if (!options.adsSimFile.empty()) {
    try {
      simulators = sdk::ReadSimulatorConfig(options.adsSimFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "addoncrate: %s\n", e.what());
      return 2;
    }
  }
  // Without a window and without commands nothing could ever happen: say what is missing.
  if (options.headless && !options.automation) {
    std::fputs("addoncrate: --headless has no window and takes its commands from standard input: add --automation\n"
               "Run 'addoncrate --help' to see the commands.\n",
               stderr);
    return 2;
  }
  CurrentOptions() = options;
  StartSimulators() = simulators;
  gQuitRequested = false;
  ReturnLargeBlocksToTheSystem();
  // Every text needs the interface's font: without it say which font and where it comes from.
  if (std::string missing = SystemFonts::MissingUiFont(); !missing.empty()) {
    std::fprintf(stderr, "addoncrate: %s\n", missing.c_str());
    return 1;
  }
  // The run's services, from the preferences to the scene: built here, torn down (in the order
  // RunContext writes) once the quit is through and before the renderer and SDL go.
  RunContext context;
  HostServices services;
  if (!services.Start(options)) return services.ExitCode();
  return options.headless ? RunHeadless(options, services, context, buildScene)
                          : RunWindow(options, services, context, buildScene);
}

}  // namespace engine
