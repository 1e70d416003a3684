#pragma once
// Renders clips to mono samples at kSampleRate. Everything is computed from the recipe alone
// (noise from per-voice seeds), so the same recipe always gives the same samples.
#include <vector>

#include "tools/sfx/Clip.h"

namespace tools::sfx {

// One voice, from its own start (sample 0 = voice.at), including its release.
std::vector<float> RenderVoice(const Voice& voice);

// The whole clip, normalised to clip.peak. A loop is exactly clip.length long and wraps every tail
// (notes and echo) around to its start, so its end joins its start without a seam.
std::vector<float> RenderClip(const Clip& clip);

}  // namespace tools::sfx
