/*
 * Each task has one JSON stamp with its input fingerprint and the sizes of its outputs, keyed by
 * path relative to the output folder. Invalidate clears only the fingerprint, and Record or
 * KeepOnly later uses the list that remains to delete old files.
 */
#include "content/core/Stamps.h"

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A stamp that is missing or damaged reads as that of a task never run.
Json ReadStamp(const fs::path& file) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object.
    Json stamp = fs::exists(file) ? Json::parse(ReadFile(file), nullptr, false) : Json();
    if (stamp.is_object() && stamp["outputs"].is_object())
        return stamp;
    return {{"inputs", nullptr}, {"outputs", Json::object()}};
}

} // namespace

Stamps::Stamps(const fs::path& output, std::string_view stage)
    : m_output(output), m_folder(output / "stamps" / stage) {}

bool Stamps::IsCurrent(const std::string& task, Fingerprint inputs) const {
    Json stamp = ReadStamp(FileOf(task));
    if (stamp["inputs"] != inputs.value())
        return false;
    for (const auto& [file, size] : stamp["outputs"].items()) {
        std::error_code error;
        // The size is read first, so `error` is already set when it is tested; a missing file
        // makes the task due.
        if (size != fs::file_size(m_output / file, error) || error)
            return false;
    }
    return true;
}

void Stamps::Invalidate(const std::string& task) const {
    Json stamp = ReadStamp(FileOf(task));
    stamp["inputs"] = nullptr;
    WriteFile(FileOf(task), WriteJson(stamp));
}

void Stamps::Record(const std::string& task, Fingerprint inputs, const Paths& outputs) const {
    Json sizes = Json::object();
    for (const fs::path& file : outputs)
        sizes[file.lexically_relative(m_output).string()] = fs::file_size(file);
    // This reads the old stamp, so it must come before the write below. If the old one lists a and
    // b and the task now wrote only a, b is deleted.
    RemoveOutputs(task, sizes);
    WriteFile(FileOf(task), WriteJson({{"inputs", inputs.value()}, {"outputs", sizes}}));
}

void Stamps::KeepOnly(const std::set<std::string>& tasks) const {
    for (const fs::path& file : ListFiles(m_folder, ".json")) {
        const std::string task = file.lexically_relative(m_folder).replace_extension().string();
        if (!tasks.contains(task)) {
            RemoveOutputs(task, Json::object());
            fs::remove(file);
        }
    }
}

void Stamps::RemoveOutputs(const std::string& task, const Json& kept) const {
    const Json stamp = ReadStamp(FileOf(task));
    for (const auto& output : stamp.at("outputs").items()) {
        if (!kept.contains(output.key()))
            fs::remove(m_output / output.key());
    }
}

} // namespace content
