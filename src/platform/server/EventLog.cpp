#include "platform/server/EventLog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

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

std::string ToLines(const Json& events) {
    if (!events.is_array())
        throw std::invalid_argument("the events must be an array");
    std::string lines;
    for (const Json& event : events) {
        if (!event.contains("eventName") || !event["eventName"].is_string())
            throw std::invalid_argument("an event has no name");
        const Json parameters = WithoutReceipts(event.value("eventParams", Json::object()));
        lines += WriteJson({{"eventName", event["eventName"]}, {"eventParams", parameters}}) + '\n';
    }
    return lines;
}

} // namespace

void EventLog::Append(const Json& events) {
    const std::string lines = ToLines(events);
    if (lines.size() > MAX_FILE_SIZE)
        throw std::length_error("the events are too many to keep");
    const std::scoped_lock lock(m_mutex);
    fs::create_directories(m_file.parent_path());
    if (fs::exists(m_file) && fs::file_size(m_file) + lines.size() > MAX_FILE_SIZE &&
        m_operations.Rename(m_file, m_file.string() + ".old") != 0)
        throw std::system_error(errno, std::generic_category(), "cannot put '" + m_file.string() + "' aside");
    AppendLines(m_file, lines, {.durability = Durability::CACHED, .access = FileAccess::OWNER_ONLY}, m_operations);
}

} // namespace platform
