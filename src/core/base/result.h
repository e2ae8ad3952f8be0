// What a step that can fail gives back: its value, or the problem that kept it from one.
//
// Every function that can fail returns a Result; std::optional is left for values that may be
// absent without anything having gone wrong (a cancelled dialog, an empty clipboard, a warning
// that does not apply).
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillon {

// A problem as a person reads it; where a window has a control to go back to, it names it.
struct Problem {
    std::string message;
    std::string focus;  // the control to focus after a refusal ("Text10"), empty for none

    friend bool operator==(const Problem&, const Problem&) = default;
};

// What problem() gives for a step that succeeded.
inline const Problem NoProblem{};

// A problem for any Result: `return fail("must be a text");`.
inline Problem fail(std::string message, std::string focus = {}) { return {std::move(message), std::move(focus)}; }

template <class T = void, class Error = Problem>
class [[nodiscard]] Result {
public:
    // A default Result holds a default value, as a default Result<> succeeded.
    Result() requires std::is_default_constructible_v<T> : state_(std::in_place_index<0>) {}
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }
    // The problem, an empty one when the step succeeded.
    const Problem& problem() const requires std::is_same_v<Error, Problem> {
        return ok() ? NoProblem : std::get<1>(state_);
    }
    // The problem's message, empty when the step succeeded.
    const std::string& message() const requires std::is_same_v<Error, Problem> { return problem().message; }

private:
    std::variant<T, Error> state_;
};

// A step that gives nothing back but may fail: a default Result succeeded.
template <class Error>
class [[nodiscard]] Result<void, Error> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const Error& error() const {
        assert(!ok());
        return *error_;
    }
    const Problem& problem() const requires std::is_same_v<Error, Problem> { return ok() ? NoProblem : *error_; }
    const std::string& message() const requires std::is_same_v<Error, Problem> { return problem().message; }

private:
    std::optional<Error> error_;
};

}  // namespace quillon
