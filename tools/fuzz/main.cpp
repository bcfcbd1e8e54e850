#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "fuzz/JsonMutator.h"
#include "fuzz/Target.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

using namespace engine;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// libFuzzer's callback carries no context.
std::unique_ptr<fuzz::Target> target;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return {};
}

/// The runtime logs what a frame throws, and carries on.
void AbortOnError(Log::Level level, std::string_view message) {
    if (level == Log::Level::ERROR) {
        fmt::print(stderr, "Logged: {}\n", message);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) noexcept {
    target->Feed(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const auto mutated = seed % 2 == 0 ? fuzz::MutateJson(AsText(data, size), seed) : std::nullopt;
    if (!mutated || mutated->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    return mutated->copy(reinterpret_cast<char*>(data), maxSize);
}

/// Besides libFuzzer's arguments it takes --target=NAME, and --samples=FOLDER to write the samples there and stop, or
/// --max-length to print the longest input the target takes and stop. Without a target it lists them all.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
    const std::span arguments(*argv, *argc);
    const std::string_view name = Option(arguments, "--target=");
    if (name.empty()) {
        fmt::print("{}\n", fmt::join(fuzz::TargetNames(), "\n"));
        std::exit(EXIT_SUCCESS);
    }
    Log::Redirect(AbortOnError);
    target = fuzz::MakeTarget(name);
    // Registered now, it runs while the libraries that the target has woken are still there.
    std::atexit([] { target.reset(); });
    if (std::ranges::find(arguments, std::string_view("--max-length")) != arguments.end()) {
        fmt::print("{}\n", target->maxLength());
        std::exit(EXIT_SUCCESS);
    }
    if (const std::filesystem::path folder = Option(arguments, "--samples="); !folder.empty()) {
        int number = 0;
        for (const Bytes& sample : target->Samples())
            WriteFile(folder / fmt::format("sample-{}", ++number), sample);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "lumbrix-fuzz: {}\n", error.what());
    std::exit(EXIT_FAILURE);
}
