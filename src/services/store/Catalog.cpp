/*
 * Turns the store catalogue's JSON into product definitions, keeping the order of its rows.
 * ParseCatalog walks the rows and checks only their ids; ParseProduct and the helpers below it
 * read the other fields and settle for a default type where a word is unknown.
 */
#include "services/store/Catalog.h"

#include "engine/core/Log.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/utils/Text.h"

namespace services {

using namespace engine;
using namespace foundation;
using namespace platform;

namespace {

std::string TextOf(const Json& object, std::string_view key) {
    return JSONUtils::AsText(JSONUtils::Member(object, key));
}

ProductDefinition::Type ParseProductType(std::string_view text) {
    using enum ProductDefinition::Type;
    const std::string word = Utils::NormalizedString(text);
    // The comparison is with the normalised word, so the literals must be written in that form.
    // Any other word, a misspelt one included, makes the product consumable.
    return word == "nonconsumable" ? NON_CONSUMABLE : word == "subscription" ? SUBSCRIPTION : CONSUMABLE;
}

Payout::Type ParsePayoutType(std::string_view text) {
    using enum Payout::Type;
    const std::string word = Utils::NormalizedString(text);
    // An unknown word is no error here either: it becomes OTHER.
    return word == "currency" ? CURRENCY : word == "item" ? ITEM : word == "resource" ? RESOURCE : OTHER;
}

Payout ParsePayoutDefinition(const Json& payout) {
    return {.type = ParsePayoutType(TextOf(payout, "type")),
            .subType = TextOf(payout, "subType"),
            .quantity = JSONUtils::AsDouble(JSONUtils::Member(payout, "quantity")),
            .data = TextOf(payout, "data")};
}

ProductDefinition ParseProduct(const Json& row) {
    // Each product gets exactly one payout, read from the row's "payout" member.
    ProductDefinition product{
        .id = TextOf(row, "id"),
        .type = ParseProductType(TextOf(row, "type")),
        .storeIDs = {{"GooglePlay", TextOf(row, "googleStoreID")}, {"AppleAppStore", TextOf(row, "appleStoreID")}},
        .payouts = {ParsePayoutDefinition(JSONUtils::Member(row, "payout"))}};
    // Leaves only the stores that the row gives an id for: with just a "googleStoreID", the one
    // entry left is "GooglePlay".
    std::erase_if(product.storeIDs, [](const auto& entry) { return entry.second.empty(); });
    return product;
}

} // namespace

std::vector<ProductDefinition> ParseCatalog(const Json& catalog) {
    std::vector<ProductDefinition> products;
    for (const Json& row : JSONUtils::Elements(JSONUtils::Member(catalog, "products"))) {
        ProductDefinition product = ParseProduct(row);
        // Compares with the rows accepted so far. Rows A, B, A, C yield A and B: the repeated A
        // ends the reading, and C is not reached.
        if (product.id.empty() || std::ranges::count(products, product.id, &ProductDefinition::id) > 0) {
            // Since all earlier rows were accepted, the size plus 1 is the position of the
            // offending row, 3 in that example.
            Log::Warning("[StoreManager] Product {} of the catalogue needs an id of its own", products.size() + 1);
            break;
        }
        products.push_back(std::move(product));
    }
    return products;
}

} // namespace services
