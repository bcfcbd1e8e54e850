#pragma once

#include "services/store/WorldSeller.h"

namespace puzzle {

/// Hands over the basic worlds that are bought in the store.
class BasicWorldSeller final : public services::WorldSeller {
public:
    std::optional<std::string> UnlockWorldSoldAs(std::string_view productID) override;
    std::optional<std::string> WorldSoldAs(std::string_view productID) const override;
};

} // namespace puzzle
