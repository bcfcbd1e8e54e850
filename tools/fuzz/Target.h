#pragma once

#include "engine/io/Bytes.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace fuzz {

/// One reader of outside data, with all that it needs around it. The fuzzer and the tests feed it in the same way.
/// There is one at a time, since most hold a runtime.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from.
    virtual std::vector<engine::Bytes> Samples() = 0;
    /// The longest input that the reader takes. The fuzzer makes inputs up to this, so that what a large input costs
    /// is found too.
    virtual std::size_t maxLength() const = 0;
    /// Says whether the reader took the input. Refusing it is no fault: a fault throws, logs an error or crashes.
    virtual bool Feed(std::string_view input) = 0;
};

std::vector<std::string_view> TargetNames();
/// Throws for an unknown name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

/// Throws unless what a reader promises holds.
void Require(bool holds, std::string_view promise);

} // namespace fuzz
