#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace tour {

/// Finds labels and controls that something unrelated covers, within one screen or popup: "X is covered by Y".
///
/// Unrelated is what lies neither below nor above the label or control, and is no other part of the same control; a
/// background comes before what it carries, so it covers nothing. Some things lie over the rest on purpose: a dimmer
/// and whatever comes after it (which is how popups and panels lie over screens), the lessons' hands, confetti, and
/// light such as glows and rays. A counter over a dimmer stands in for the one beneath it, so at rest it must hide it
/// whole; while a popup comes in, it moves with the popup.
enum class Moment { AT_REST, UNDER_WAY };
std::vector<std::string> FindOverlaps(engine::SceneObject& top, Moment moment);

} // namespace tour
