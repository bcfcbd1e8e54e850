#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

#include <random>

using namespace engine;

namespace {

void Play(const app::Options& options) {
    SystemClock clock;
    app::Application application(clock, options);
    Runtime& runtime = application.runtime();
    Window window(runtime, {.title = options.editor ? "Lumbrix Editor" : "Lumbrix",
                            .size = options.windowSize,
                            .icon = runtime.resources().LoadTexture("Textures/AppIcon")});
    application.Start();
    RunMainLoop(runtime, window);
}

} // namespace

int main(int argc, char** argv) {
    app::Options options{.seed = static_cast<int>(std::random_device()()), .opensPrograms = true, .audible = true};
    app::CommandLine commandLine("lumbrix", "Lumbrix, a picture puzzle.", options);
    return commandLine.Run(argc, argv, [&] { Play(options); });
}
