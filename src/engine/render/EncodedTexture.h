#pragma once

#include "engine/io/Bytes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture of a picture file's content. Once it has been drawn it keeps only that, a small part of its pixels' size.
/// Throws std::runtime_error if the data is no picture.
std::shared_ptr<Texture> DecodeTexture(Bytes encoded);

} // namespace engine
