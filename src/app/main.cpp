#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

#include <malloc.h>

#include <random>

using namespace engine;

namespace {

/// Left to itself the allocator learns from the first decoded picture to hold on to blocks of that size for good.
void ReturnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

/// Decodes the loading screen's pictures while the window opens, which takes about as long.
std::vector<std::shared_ptr<Texture>> PrefetchFirstPictures(Resources& resources) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const char* path : {"Textures/Backdrop", "Textures/Logo", "Atlases/UIAtlas"})
        pictures.emplace_back(resources.LoadTexture(path))->Prefetch();
    return pictures;
}

void Play(const app::Options& options) {
    ReturnLargeBlocksToTheSystem();
    SystemClock clock;
    app::Application application(clock, options);
    Runtime& runtime = application.runtime();
    auto firstPictures = PrefetchFirstPictures(runtime.resources());
    Window window(runtime, {.title = options.editor ? "Lumbrix Editor" : "Lumbrix",
                            .size = options.windowSize,
                            .icon = runtime.resources().LoadTexture("Textures/AppIcon")});
    application.Start();
    firstPictures.clear();
    RunMainLoop(runtime, window);
}

} // namespace

int main(int argc, char** argv) {
    app::Options options{.seed = static_cast<int>(std::random_device()()), .opensPrograms = true, .audible = true};
    app::CommandLine commandLine("lumbrix", "Lumbrix, a picture puzzle.", options);
    return commandLine.Run(argc, argv, [&] { Play(options); });
}
