#pragma once

#include "engine/core/Json.h"
#include "platform/billing/Product.h"

namespace services {

/// The products of a store catalogue, up to the first row that has no id or repeats one.
std::vector<platform::ProductDefinition> ParseCatalog(const engine::Json& catalog);

} // namespace services
