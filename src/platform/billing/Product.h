#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a purchase gives.
struct Payout {
    enum class Type { OTHER, CURRENCY, ITEM, RESOURCE };

    Type type = Type::OTHER;
    std::string subType;
    double quantity = 0;
    std::string data;

    bool Is(Type wantedType, std::string_view wantedSubType) const {
        return type == wantedType && subType == wantedSubType;
    }
};

/// A product as the game's catalogue describes it.
struct ProductDefinition {
    enum class Type { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

    std::string id;
    Type type = Type::CONSUMABLE;
    /// The product's own id at each store, by the store's name.
    std::map<std::string, std::string> storeIDs;
    std::vector<Payout> payouts;
};

/// What a store asks for a product.
struct Price {
    double amount = 0;
    /// An ISO 4217 code.
    std::string currency;
    /// In the player's number format; empty when the store has no price.
    std::string text;
};

/// A product as the store offers it.
struct Product {
    ProductDefinition definition;
    Price price;
    bool availableToPurchase = false;
    /// These two are of the last purchase. The receipt is never logged.
    std::string transactionID;
    std::string receipt;

    const std::string& id() const { return definition.id; }
};

/// Why a purchase did not happen.
enum class PurchaseFailure {
    /// The player changed their mind.
    CANCELLED,
    /// The store could not start or record it; nothing was charged.
    UNAVAILABLE,
};

/// The products in the order of the catalogue.
struct ProductCollection {
    std::vector<Product> all;

    const Product* Find(std::string_view id) const {
        const auto found = std::ranges::find(all, id, &Product::id);
        return found == all.end() ? nullptr : &*found;
    }
};

} // namespace platform
