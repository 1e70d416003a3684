/*
 * Parses JSON straight into typed targets without building a document tree. A JsonTarget pairs a
 * value pointer with a table of operations, and TargetSax asks the innermost open container which
 * target takes the next value. ReadInto drives it with the library's parser and ReadQuickly with
 * the quick scanner, so depth, duplicate keys and types are judged by the same code on both ways.
 */
#include "engine/storage/JsonStreamReader.h"

#include <exception>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/storage/JsonQuickScan.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

const char* TakeAnyScalar(void*, JsonScalar&) {
    return nullptr;
}
JsonTarget SkipValue(void*) {
    return JsonTarget::Skip();
}
JsonTarget SkipMember(void*, std::string_view) {
    return JsonTarget::Skip();
}
// Accepts every scalar and answers itself for members and elements, so an ignored value is
// swallowed however deeply it nests. Its events still pass through TargetSax, so the depth bound
// and the duplicate check hold inside it too.
constexpr JsonTarget::Ops kSkip{"anything", &TakeAnyScalar, &SkipValue, &SkipValue, &SkipMember, &SkipValue};

// The keys of one open object, for the duplicate check. Hashes are compared first and the text only
// when two meet; past a few keys the hashes are also indexed, so a huge object costs no more than a
// set. Buffers are kept between the objects of one depth.
class KeySet {
public:
    // The two vectors keep their entries, and count_ alone says how many are valid, so Insert can
    // reuse the strings' storage.
    void Clear() {
        count_ = 0;
        index_.clear();
    }

    // False when `key` is already there.
    bool Insert(std::string_view key) {
        const std::uint64_t hash = Hash(key);
        // A hash seen before only suggests a duplicate; the names decide, so two different keys
        // with equal hashes are both accepted.
        if (count_ < kIndexedFrom ? Contains(hash) : index_.contains(hash)) {
            for (std::size_t i = 0; i < count_; ++i)
                if (names_[i] == key) return false;
        }
        if (count_ == names_.size()) {
            hashes_.push_back(hash);
            names_.emplace_back(key);
        } else {
            hashes_[count_] = hash;
            names_[count_].assign(key);
        }
        // The 32nd key puts all the hashes so far into the index, and each later key adds its own.
        // Below that count the index stays empty and Contains scans the array.
        if (++count_ == kIndexedFrom) index_.insert(hashes_.begin(), hashes_.begin() + count_);
        if (count_ > kIndexedFrom) index_.insert(hash);
        return true;
    }

private:
    static constexpr std::size_t kIndexedFrom = 32;

    bool Contains(std::uint64_t hash) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (hashes_[i] == hash) return true;
        return false;
    }
    static std::uint64_t Hash(std::string_view key) {
        std::uint64_t hash = 1469598103934665603ull;
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed. The
        // unsigned product simply wraps.
        for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return hash;
    }

    std::vector<std::uint64_t> hashes_;
    std::vector<std::string> names_;
    std::unordered_set<std::uint64_t> index_;
    std::size_t count_ = 0;
};

// Feeds the parser's events to the targets, keeping the depth bound and unique keys per object. Returning
// false from a handler stops the parse.
class TargetSax {
public:
    TargetSax(JsonTarget root, const ParseOptions& options) : root_(root), options_(options) {}

    bool null() { return Scalar({}); }
    bool boolean(bool value) { return Scalar({.kind = JsonScalar::Kind::Boolean, .boolean = value}); }
    bool number_integer(Json::number_integer_t value) {
        return Scalar({.kind = JsonScalar::Kind::Integer, .integer = value});
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Scalar({.kind = JsonScalar::Kind::Unsigned, .whole = value});
    }
    bool number_float(Json::number_float_t value, const std::string&) {
        return Scalar({.kind = JsonScalar::Kind::Float, .number = value});
    }
    // The text points into the parser's own buffer, which is reused, so a target has to take the
    // characters during the call.
    bool string(std::string& value) { return Scalar({.kind = JsonScalar::Kind::String, .text = &value}); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) {
        if (!Enter()) return false;
        const JsonTarget target = Next();
        const JsonTarget members = target.ops->object(target.value);
        // A target that does not take objects answers with null operations, which becomes the
        // "expected ..." error.
        if (!members.ops) return TypeError(target);
        frames_.push_back({members, {}, true});
        // keys_ grows but never shrinks, and its index counts open arrays as well. In
        // [{"a":1},{"a":2}] both objects use keys_[1], and clearing it lets the second "a" pass.
        if (keys_.size() < frames_.size()) keys_.resize(frames_.size());
        keys_[frames_.size() - 1].Clear();
        return true;
    }
    bool key(std::string& name) {
        if (!keys_[frames_.size() - 1].Insert(name)) return Fail(fmt::format("duplicate key \"{}\"", name));
        Frame& frame = frames_.back();
        // Looked up now and kept in the frame, because the member's value arrives as a later
        // event.
        frame.member = frame.target.ops->member(frame.target.value, name);
        return true;
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) {
        if (!Enter()) return false;
        const JsonTarget target = Next();
        const JsonTarget elements = target.ops->array(target.value);
        if (!elements.ops) return TypeError(target);
        frames_.push_back({elements, {}, false});
        return true;
    }
    bool end_array() { return Leave(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        return Fail(error.what());
    }

    const std::string& Error() const { return error_; }

private:
    struct Frame {
        JsonTarget target;  // takes the members or elements
        JsonTarget member;  // an object's member whose key came last
        bool object;
    };

    // The target of the value that starts now.
    JsonTarget Next() {
        if (frames_.empty()) return root_;
        Frame& frame = frames_.back();
        // An array is asked for a target once per element, in text order; an object's target was
        // already found when its key was read.
        return frame.object ? frame.member : frame.target.ops->element(frame.target.value);
    }

    bool Scalar(JsonScalar scalar) {
        const JsonTarget target = Next();
        const char* error = target.ops->scalar(target.value, scalar);
        if (!error) return true;
        // The operation answers null when it took the value, an empty string for a wrong type, and
        // otherwise its own message.
        return *error ? Fail(error) : TypeError(target);
    }

    bool Enter() {
        if (++depth_ <= options_.maxDepth) return true;
        return Fail(fmt::format("nested deeper than {} levels", options_.maxDepth));
    }
    bool Leave() {
        --depth_;
        frames_.pop_back();
        return true;
    }

    bool TypeError(JsonTarget target) { return Fail(fmt::format("expected {}", target.ops->expects)); }
    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    JsonTarget root_;
    const ParseOptions& options_;
    int depth_ = 0;
    std::vector<Frame> frames_;
    std::vector<KeySet> keys_;  // by depth of open objects
    std::string error_;
};

}  // namespace

JsonTarget JsonTarget::Skip() {
    return {&kSkip, nullptr};
}

namespace json_read {

// Values reach their targets as they are parsed, so a failure late in the text leaves the earlier
// ones already delivered.
Result<void> ReadInto(std::string_view text, JsonTarget root, const ParseOptions& options) {
    if (text.size() > options.maxBytes)
        return Result<void>::Failure(
            fmt::format("text of {} bytes is over the limit of {}", text.size(), options.maxBytes));
    TargetSax sax(root, options);
    try {
        if (!Json::sax_parse(text, &sax))
            return Result<void>::Failure(sax.Error().empty() ? "unreadable JSON" : sax.Error());
    } catch (const std::exception& error) {  // allocation failures and the like
        return Result<void>::Failure(error.what());
    }
    return Result<void>::Success();
}

// False gives no reason: the text may be wrong, too large or merely beyond the quick scanner. The
// target may already have taken part of it by then.
bool ReadQuickly(std::string_view text, JsonTarget root, const ParseOptions& options) {
    if (text.size() > options.maxBytes) return false;
    TargetSax sax(root, options);
    try {
        return json_quick::Scan(text, sax);
    } catch (const std::exception&) {  // allocation failures: the library's parse reports them
        return false;
    }
}

}  // namespace json_read
}  // namespace engine
