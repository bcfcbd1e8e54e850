/*
 * Walks the scene from its root and remembers, for objects with more than a few children, the
 * highest count so far. Breaking that record too often throws; a count that has also shrunk is
 * allowed more records.
 */
#include "SceneCensus.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace engine;

namespace journeys {
namespace {

constexpr std::size_t FEW_CHILDREN = 4;
constexpr int MAX_RECORDS = 6;
/// A count that goes up and down by chance sets a few records too, ever more rarely.
constexpr int MAX_RECORDS_WHILE_VARYING = 14;

} // namespace

void SceneCensus::Take(SceneObject& root) {
    // Keys are plain addresses, which a new object may reuse, so records of destroyed objects go
    // first.
    std::erase_if(m_records, [](const auto& entry) { return !entry.second.object; });
    Visit(root);
}

void SceneCensus::Visit(SceneObject& object) {
    if (const std::size_t children = object.children().size(); children > FEW_CHILDREN) {
        Record& record = m_records[&object];
        if (children > record.children)
            record = {object, children, record.timesBroken + 1, record.everShrank};
        record.everShrank |= children < record.children;
        // The first sighting is record one, so steady growth throws at the seventh.
        if (record.timesBroken > (record.everShrank ? MAX_RECORDS_WHILE_VARYING : MAX_RECORDS))
            throw std::runtime_error(fmt::format("\"{}\" keeps growing: {} children", object.path(), children));
    }
    for (const auto& child : object.children())
        Visit(*child);
}

} // namespace journeys
