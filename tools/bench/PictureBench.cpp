#include "content/pictures/PictureComposer.h"
#include "engine/core/Json.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

using namespace content;
using namespace engine;

namespace {

const PictureComposer& Composer() {
    static const PictureComposer composer(support::SourceFolder() / "content");
    return composer;
}

/// One level's picture, as the builder draws it, from each picture set: the sets differ most in how long their
/// drawings take to paint.
void ComposePicture(benchmark::State& state, const char* set) {
    const PictureTheme theme =
        Composer().ParseTheme(Json{{"subjects", "hedgehog fox owl"}, {"backdrops", "forest meadow"}, {"sets", set}});
    // The first picture loads the set and fills the caches.
    Composer().Compose(theme, {});
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Composer().Compose(theme, {static_cast<int>(seed % 5), ++seed}));
}

BENCHMARK_CAPTURE(ComposePicture, noto, "noto")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposePicture, fluentFlat, "fluent-emoji-flat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposePicture, fluent, "fluent-emoji")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposePicture, twemoji, "twemoji")->Unit(benchmark::kMillisecond);

} // namespace
