#pragma once

#include "fuzz/Target.h"

namespace fuzz {

/// The profile as it lies on the disk, through the cipher.
std::unique_ptr<Target> MakeProfileFileTarget();
/// The JSON behind the cipher.
std::unique_ptr<Target> MakeProfileTarget();
/// The same JSON, on which the whole game then starts, so that its values reach those who use them.
std::unique_ptr<Target> MakeSavedGameTarget();
/// A level file, which is played if it is accepted.
std::unique_ptr<Target> MakeLevelTarget();
std::unique_ptr<Target> MakeBundleTarget();
std::unique_ptr<Target> MakeTimeAnswerTarget();
std::unique_ptr<Target> MakeVersionAnswerTarget();
/// Markup, which is shaped, set and drawn in labels of several kinds.
std::unique_ptr<Target> MakeRichTextTarget();

} // namespace fuzz
