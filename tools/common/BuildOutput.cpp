/*
 * Reads inputs and writes outputs for build tools: WriteFileAtomically and WriteDepfile both fill
 * a sibling temporary file, check the stream, and let CommitTemporary rename it over the target.
 */
#include "tools/common/BuildOutput.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

std::string EscapeForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

// Staying in the same folder keeps the rename within one directory: "out/a.png" gives
// "out/.a.png.tmp".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".tmp");
}

void CommitTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Passing the error code again keeps a failed cleanup from throwing in place of the
        // message below.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + path.string());
    }
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = TemporaryPathFor(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered write errors may only show once flushed, so this comes before the state test.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    CommitTemporary(temporary, path);
}

void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& inputs) {
    // Absolute, normalized paths in a set list each input once and in sorted order, whatever order
    // they were read in.
    std::set<std::string> unique;
    for (const auto& input : inputs)
        unique.insert(std::filesystem::absolute(input).lexically_normal().string());
    std::string text = EscapeForMake(std::filesystem::absolute(target).lexically_normal().string()) + ":";
    for (const std::string& input : unique) text += " \\\n  " + EscapeForMake(input);
    text += "\n";
    WriteFileAtomically(depfile, text);
}

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tools
