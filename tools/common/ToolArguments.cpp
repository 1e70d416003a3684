/*
 * Collects a command line into a map by stepping over name and value two at a time, then checks
 * the required names.
 */
#include "tools/common/ToolArguments.h"

#include <stdexcept>

namespace tools {

std::map<std::string, std::string> ParseToolArguments(int argc, char** argv,
                                                      std::initializer_list<const char*> required) {
    std::map<std::string, std::string> args;
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        // A trailing name without a value is rejected here too; a value may itself start with
        // "--".
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            throw std::runtime_error("bad argument \"" + key + "\"");
        // A repeated name keeps its last value.
        args[key.substr(2)] = argv[i + 1];
    }
    for (const char* name : required)
        if (!args.count(name)) throw std::runtime_error(std::string("missing --") + name);
    return args;
}

}  // namespace tools
