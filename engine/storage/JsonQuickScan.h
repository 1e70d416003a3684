#pragma once
// A quick scanner for the plain JSON our own writers make, feeding the same event handler as the
// library's SAX parser. It takes only text it is sure the library takes the same way: anything
// else (an error, a \u escape, a number the library might read differently, a byte-order mark)
// answers false and the caller parses the text again with the library, which then gives the verdict
// and the error message. So it can never accept what the library refuses, nor refuse anything.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Utf8.h"

namespace engine::json_quick {

template <class Sax>
class Scanner {
public:
    Scanner(std::string_view text, Sax& sax) : at_(text.data()), end_(text.data() + text.size()), sax_(sax) {}

    // True when the whole text was one value, every event was taken and only whitespace followed.
    bool Run() {
        SkipSpace();
        if (!Value()) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Value() {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object();
            case '[':
                return Array();
            case '"':
                return String() && sax_.string(text_);
            case 't':
                return Literal("true") && sax_.boolean(true);
            case 'f':
                return Literal("false") && sax_.boolean(false);
            case 'n':
                return Literal("null") && sax_.null();
            default:
                return Number();
        }
    }

    bool Object() {
        ++at_;
        if (!sax_.start_object(static_cast<std::size_t>(-1))) return false;
        SkipSpace();
        if (Take('}')) return sax_.end_object();
        for (;;) {
            SkipSpace();
            if (at_ == end_ || *at_ != '"' || !String() || !sax_.key(text_)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            if (!Value()) return false;
            SkipSpace();
            if (Take('}')) return sax_.end_object();
            if (!Take(',')) return false;
        }
    }

    bool Array() {
        ++at_;
        if (!sax_.start_array(static_cast<std::size_t>(-1))) return false;
        SkipSpace();
        if (Take(']')) return sax_.end_array();
        for (;;) {
            SkipSpace();
            if (!Value()) return false;
            SkipSpace();
            if (Take(']')) return sax_.end_array();
            if (!Take(',')) return false;
        }
    }

    // Into text_: plain runs copied whole, the short escapes decoded, UTF-8 checked as the library
    // checks it. A \u escape is left to the library.
    bool String() {
        ++at_;
        text_.clear();
        const char* run = at_;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                text_.append(run, at_);
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c < 0x80 && c != '\\') {
                ++at_;
                continue;
            }
            text_.append(run, at_);
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (!Utf8()) {
                return false;
            }
            run = at_;
        }
        return false;
    }

    bool Escape() {
        if (end_ - at_ < 2) return false;
        char decoded;
        switch (at_[1]) {
            case '"':
                decoded = '"';
                break;
            case '\\':
                decoded = '\\';
                break;
            case '/':
                decoded = '/';
                break;
            case 'b':
                decoded = '\b';
                break;
            case 'f':
                decoded = '\f';
                break;
            case 'n':
                decoded = '\n';
                break;
            case 'r':
                decoded = '\r';
                break;
            case 't':
                decoded = '\t';
                break;
            default:
                return false;
        }
        text_ += decoded;
        at_ += 2;
        return true;
    }

    // One well-formed sequence, copied.
    bool Utf8() {
        const std::size_t length = Utf8SequenceLength(std::string_view(at_, end_));
        if (length == 0) return false;
        text_.append(at_, length);
        at_ += length;
        return true;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    void Digits() {
        while (at_ != end_ && Digit(*at_)) ++at_;
    }

    // The JSON number grammar; integers that fit 64 bits as integers, the rest read as doubles. A
    // number out of range either way is left to the library.
    bool Number() {
        const char* start = at_;
        const bool negative = Take('-');
        if (at_ == end_ || !Digit(*at_)) return false;
        if (*at_ == '0') {
            ++at_;
            if (at_ != end_ && Digit(*at_)) return false;
        } else {
            Digits();
        }
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (at_ == end_ || !Digit(*at_)) return false;
            Digits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !Digit(*at_)) return false;
            Digits();
        }
        if (whole && negative) {
            std::int64_t value;
            if (std::from_chars(start, at_, value).ec != std::errc{}) return false;
            return sax_.number_integer(value);
        }
        if (whole) {
            std::uint64_t value;
            if (std::from_chars(start, at_, value).ec != std::errc{}) return false;
            return sax_.number_unsigned(value);
        }
        double value;
        if (std::from_chars(start, at_, value).ec != std::errc{} || !std::isfinite(value)) return false;
        return sax_.number_float(value, noText_);
    }

    const char* at_;
    const char* end_;
    Sax& sax_;
    std::string text_;
    const std::string noText_;
};

// Feeds `text` to `sax`; false when the text is not one the scanner is sure of (see above).
template <class Sax>
bool Scan(std::string_view text, Sax& sax) {
    return Scanner<Sax>(text, sax).Run();
}

}  // namespace engine::json_quick
