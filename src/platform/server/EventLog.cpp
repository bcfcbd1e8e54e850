/*
 * Turns a batch of analytics events into JSON lines and adds them to a file, passing over ids
 * already there. Under one lock, a batch is checked and built in memory, the full file is put
 * aside if need be, and the lines go out in one append. The set of held ids is filled from the
 * file on first use, then kept in step with it.
 */
#include "platform/server/EventLog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Recurses through objects and arrays, dropping each member whose key contains "receipt" in any
// case, with all below it: {"a":1,"myReceipts":[2]} becomes {"a":1}.
Json WithoutReceipts(const Json& value) {
    if (!value.is_structured())
        return value;
    Json kept(value.type());
    for (const auto& [key, member] : value.items()) {
        if (value.is_array())
            kept.push_back(WithoutReceipts(member));
        // The keys are known to differ, and an ordered object would walk its members to look each one up.
        else if (!strcasestr(key.c_str(), "receipt"))
            kept.get_ref<Json::object_t&>().Container::emplace_back(key, WithoutReceipts(member));
    }
    return kept;
}

/// Null for an event without an id of its own.
std::optional<std::uint64_t> IdOf(const Json& event) {
    const auto id = event.find("eventUUID");
    if (id == event.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
        return std::nullopt;
    return std::hash<std::string>()(id->get<std::string>());
}

} // namespace

void EventLog::ReadHeldIds() {
    m_held.emplace();
    std::error_code error;
    if (!fs::is_regular_file(m_file, error))
        return;
    const std::string content = ReadFile(m_file);
    // Only text closed by a newline counts as a line, so a tail without one adds no id.
    for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(content).substr(start, end - start);
        // Spares parsing lines that cannot hold an id; a match may still lie deeper in the
        // parameters, so `IdOf` decides.
        if (line.find("\"eventUUID\"") == std::string_view::npos)
            continue;
        // A line that is not JSON holds no id.
        if (const Json event = Json::parse(line, nullptr, false); event.is_object())
            if (const auto id = IdOf(event))
                m_held->insert(*id);
    }
}

std::string EventLog::NewLines(const Json& events, std::unordered_set<std::uint64_t>& ids) {
    if (!events.is_array())
        throw std::invalid_argument("the events must be an array");
    std::string lines;
    for (const Json& event : events) {
        if (!event.contains("eventName") || !event["eventName"].is_string())
            throw std::invalid_argument("an event has no name");
        const auto id = IdOf(event);
        // The insertion also catches repeats within the batch: ids A, B, A give two lines. Events
        // without an id always pass.
        if (id && (m_held->contains(*id) || !ids.insert(*id).second))
            continue;
        Json line = {{"eventName", event["eventName"]}};
        if (id)
            line["eventUUID"] = event["eventUUID"];
        line["eventParams"] = WithoutReceipts(event.value("eventParams", Json::object()));
        lines += WriteJson(line) + '\n';
    }
    return lines;
}

void EventLog::Append(const Json& events) {
    const std::scoped_lock lock(m_mutex);
    if (!m_held)
        ReadHeldIds();
    std::unordered_set<std::uint64_t> ids;
    const std::string lines = NewLines(events, ids);
    if (lines.size() > MAX_FILE_SIZE)
        throw std::length_error("the events are too many to keep");
    if (lines.empty())
        return;
    fs::create_directories(m_file.parent_path());
    // With 4194000 bytes in the file, 304 more still fit and 305 put it aside.
    if (fs::exists(m_file) && fs::file_size(m_file) + lines.size() > MAX_FILE_SIZE) {
        if (m_operations.Rename(m_file, m_file.string() + ".old") != 0)
            throw std::system_error(errno, std::generic_category(), "cannot put '" + m_file.string() + "' aside");
        m_held->clear();
    }
    AppendLines(m_file, lines, {.durability = Durability::CACHED, .access = FileAccess::OWNER_ONLY}, m_operations);
    // Only after the append has returned, or a batch that failed would be passed over when sent
    // again.
    m_held->merge(ids);
}

} // namespace platform
