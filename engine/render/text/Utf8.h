#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per bad byte, so damaged
// text still shows where it went wrong.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
