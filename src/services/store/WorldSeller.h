#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// What the store needs of the world catalogues, which lie in a higher layer. It is found with `engine::FindShared`.
class WorldSeller {
public:
    virtual ~WorldSeller() = default;

    /// Unlocks the first basic world that is sold as that product, whatever the current mode, and gives its id.
    virtual std::optional<std::string> UnlockWorldSoldAs(std::string_view productID) = 0;
    /// The id of that world, unlocking nothing.
    virtual std::optional<std::string> WorldSoldAs(std::string_view productID) const = 0;
};

} // namespace services
