#pragma once
// The outcome of an operation that can fail on bad input or a bad disk: a value, or the reason it is
// missing. Nothing in storage throws; callers log the reason and fall back.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class [[nodiscard]] Result {
public:
    static Result Success(T value) {
        Result result;
        result.value_ = std::move(value);
        return result;
    }
    static Result Failure(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return HasValue(); }
    const T& Value() const& {
        assert(value_);
        return *value_;
    }
    T& Value() & {
        assert(value_);
        return *value_;
    }
    T&& Value() && {
        assert(value_);
        return std::move(*value_);
    }
    const std::string& Error() const { return error_; }

private:
    Result() = default;

    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    static Result Success() { return Result(); }
    static Result Failure(std::string error) {
        Result result;
        result.failed_ = true;
        result.error_ = std::move(error);
        return result;
    }

    bool HasValue() const { return !failed_; }
    explicit operator bool() const { return HasValue(); }
    const std::string& Error() const { return error_; }

private:
    Result() = default;

    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
