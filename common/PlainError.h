#pragma once
// The base of every error the Qt-free programs throw, shaped like the
// application's Error (Mivato/base/Error.h) but without Qt: an error offers
// one description in UTF-8 (`description()`), and `what()` hands out the same
// text as it read when the error was made. Errors with cases derive from
// KindedPlainError: the case enum is always `Kind`, read with `kind()`, and
// payloads are named read-only accessors of the concrete class, so the cached
// text always matches them.
//
//     enum class ExampleErrorKind { Missing, Unreadable };
//     class ExampleError : public KindedPlainError<ExampleErrorKind> {
//     public:
//         ExampleError(Kind kind, std::string path) : KindedPlainError(kind), path_(std::move(path)) { describe(); }
//         const std::string& path() const { return path_; }
//         std::string description() const override;
//     private:
//         std::string path_;
//     };
#include <exception>
#include <string>

namespace mivato {
class PlainError : public std::exception {
public:
    virtual std::string description() const = 0;
    const char* what() const noexcept override { return what_.c_str(); }

protected:
    PlainError() = default;
    // Called at the end of the concrete class's constructor, once its payload
    // is set, so what() can hand out the text without allocating.
    void describe() { what_ = description(); }

private:
    std::string what_;
};

template <typename KindType> class KindedPlainError : public PlainError {
public:
    using Kind = KindType;
    Kind kind() const { return kind_; }

protected:
    explicit KindedPlainError(Kind kind)
        : kind_(kind)
    {
    }

private:
    Kind kind_;
};
} // namespace mivato
