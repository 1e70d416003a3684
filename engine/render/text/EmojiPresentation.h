#pragma once
// Code points that show as emoji by default (Unicode's Emoji_Presentation property): they come from
// the colour emoji font even when the text font has a line glyph of its own (☕, ⚽, ⭐...).
namespace engine {

bool HasEmojiPresentation(char32_t codepoint);

}  // namespace engine
