#pragma once
// The asset tools' command lines: "--name value" pairs, some of them required.
#include <initializer_list>
#include <map>
#include <string>

namespace tools {

// Throws std::runtime_error naming a malformed or missing argument.
std::map<std::string, std::string> ParseToolArguments(int argc, char** argv,
                                                      std::initializer_list<const char*> required);

}  // namespace tools
