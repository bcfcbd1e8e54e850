/*
 * Stores, per mode, each world's status and the next level to play, and works out the status of
 * single levels from those two. Loading fills the modes with the worlds as the file names them,
 * then hands the whole object to `ConvertProgress`, which brings older formats up to date in
 * place. Saving writes the current version, so a converted file is not converted again.
 */
#include "foundation/profile/ProfileProgress.h"

#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"
#include "foundation/profile/ProgressConversions.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

auto ProfileProgress::World::operator[](int levelIndex) const -> Status {
    // With an unlocked world at level 3, levels 0 to 2 are completed, 3 is unlocked and 4 onwards
    // are locked. A completed world's level is its level count, so its last index still lies below
    // it.
    if (status == Status::LOCKED || levelIndex > level)
        return Status::LOCKED;
    return levelIndex == level ? Status::UNLOCKED : Status::COMPLETED;
}

auto ProfileProgress::Mode::Find(std::string_view id) -> World* {
    return const_cast<World*>(std::as_const(*this).Find(id));
}

auto ProfileProgress::Mode::Find(std::string_view id) const -> const World* {
    for (const auto& [storedID, world] : m_worlds) {
        if (storedID == id)
            return &world;
    }
    return nullptr;
}

auto ProfileProgress::Mode::Get(std::string_view id) const -> World {
    const World* world = Find(id);
    // An empty id yields a locked world even if a record is stored under it.
    return world && !id.empty() ? *world : World();
}

auto ProfileProgress::Mode::GetOrAdd(std::string_view id) -> World& {
    World* world = Find(id);
    // The reference stays good while more worlds are added, because a deque does not move its
    // elements when it grows at the end.
    return world ? *world : m_worlds.emplace_back(id, World()).second;
}

std::string_view ProfileProgress::EncodeStatus(Status status) {
    constexpr std::array<std::string_view, 3> NAMES{"locked", "unlocked", "completed"};
    return NAMES.at(static_cast<std::size_t>(status));
}

auto ProfileProgress::DecodeStatus(const Json& value) -> Status {
    for (const Status status : {Status::UNLOCKED, Status::COMPLETED}) {
        if (AsText(value) == EncodeStatus(status))
            return status;
    }
    return Status::LOCKED;
}

void ProfileProgress::Reset() {
    m_modes = {};
    if (const auto* ids = Config::instance().GetArray<std::string>("profile.initialWorldIDs")) {
        for (const std::string& id : *ids)
            (*this)[GameMode::BASIC].GetOrAdd(id).status = Status::UNLOCKED;
    }
}

void ProfileProgress::Load(const Json& data) {
    // The modes must be empty here, since `Append` does not look for an id that is already there.
    m_modes = {};
    for (const GameMode mode : GAME_MODES) {
        // The keys of an object are distinct, so each is appended without a search that would make this quadratic.
        for (const auto& [id, world] : Members(Member(data, ModeName(mode))))
            (*this)[mode].Append(id, {DecodeStatus(Member(world, "status")), AsInt(Member(world, "level"))});
    }
    // Runs after all modes are filled, as a conversion may replace any mode's worlds. A file
    // without a version reads as 0 and goes through every conversion.
    ConvertProgress(*this, AsInt(Member(data, "version")));
}

Json ProfileProgress::Save(DateTime) {
    // This is most of a save's work, so members are appended: the ids are distinct, and need no search.
    Json::object_t data;
    data.reserve(1 + GAME_MODES.size());
    data.emplace_back("version", VERSION);
    for (const GameMode mode : GAME_MODES) {
        Json::object_t worlds;
        worlds.reserve((*this)[mode].worlds().size());
        for (const auto& [id, world] : (*this)[mode].worlds())
            worlds.emplace_back(id, Json::object_t{{"status", EncodeStatus(world.status)}, {"level", world.level}});
        data.emplace_back(ModeName(mode), std::move(worlds));
    }
    return data;
}

} // namespace foundation
