#pragma once

#include "engine/core/Json.h"

#include <string>

namespace services {

/// One side of a transaction. Without a type, it is nothing.
struct Goods {
    std::string type;
    std::string name;
    int amount = 0;

    static Goods Coins(int amount) { return {"currency", "coins", amount}; }
    static Goods Item(std::string type, std::string name) { return {std::move(type), std::move(name), 1}; }

    bool empty() const { return type.empty(); }
    /// The value of "productsSpent" or "productsReceived": a virtual currency when the type says so, else an item.
    engine::Json ToProducts() const;

    bool operator==(const Goods&) const = default;
};

} // namespace services
