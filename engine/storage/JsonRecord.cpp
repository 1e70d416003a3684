/*
 * Turns JSON text into a document tree and back. ParseJson checks the size, then lets the
 * library's parser send its events through BoundedSax, which checks depth and keys before passing
 * them on to the library's tree builder. A refused event stops the parse, and the stored message
 * becomes the failure.
 */
#include "engine/storage/JsonRecord.h"

#include <unordered_set>

#include <fmt/format.h>

namespace engine {
namespace {

// Builds the document with nlohmann's own DOM builder while enforcing the depth bound and, when asked,
// unique keys per object. Returning false from a handler stops the parse.
class BoundedSax {
public:
    BoundedSax(Json& root, const ParseOptions& options) : dom_(root, false), options_(options) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return dom_.number_float(value, text);
    }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }

    bool start_object(std::size_t elements) {
        if (!Enter()) return false;
        // Each open object gets its own set, so {"a":{"a":1}} passes while {"a":1,"a":2} fails.
        // Arrays push none: a key event always belongs to the innermost open object, whose set is
        // at the back.
        if (options_.rejectDuplicateKeys) keys_.emplace_back();
        return dom_.start_object(elements);
    }
    bool key(std::string& name) {
        if (options_.rejectDuplicateKeys && !keys_.back().insert(name).second) {
            error_ = fmt::format("duplicate key \"{}\"", name);
            return false;
        }
        return dom_.key(name);
    }
    bool end_object() {
        --depth_;
        if (options_.rejectDuplicateKeys) keys_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = error.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        // Only arrays and objects count as levels. With maxDepth 2, [[1]] passes and [[[1]]] stops
        // at its third bracket.
        if (++depth_ <= options_.maxDepth) return true;
        error_ = fmt::format("nested deeper than {} levels", options_.maxDepth);
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const ParseOptions& options_;
    int depth_ = 0;
    std::vector<std::unordered_set<std::string>> keys_;
    std::string error_;
};

}  // namespace

std::string DumpJson(const Json& json) {
    // The -1 selects the compact form, and false leaves non-ASCII characters as UTF-8 instead of
    // escaping them.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<Json> ParseJson(std::string_view text, const ParseOptions& options) {
    // Checked before parsing, so oversized text costs no tree. Text of exactly maxBytes is still
    // accepted.
    if (text.size() > options.maxBytes)
        return Result<Json>::Failure(
            fmt::format("text of {} bytes is over the limit of {}", text.size(), options.maxBytes));
    Json root;
    BoundedSax sax(root, options);
    try {
        // A false result covers both syntax errors and refusals by the handler; the fixed text is
        // used when neither left a message.
        if (!Json::sax_parse(text, &sax))
            return Result<Json>::Failure(sax.Error().empty() ? "unreadable JSON" : sax.Error());
    } catch (const std::exception& error) {  // allocation failures and the like
        return Result<Json>::Failure(error.what());
    }
    return Result<Json>::Success(std::move(root));
}

}  // namespace engine
