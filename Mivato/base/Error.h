#pragma once
// The base of every error the application throws. An error offers its text in
// the current interface language (`localizedDescription()`) and, for logs and
// uncaught reports, the same text in UTF-8 as it read when the error was made
// (`what()`). Errors with cases derive from KindedError: the case enum is
// always `Kind`, read with `kind()`, and payloads are named members of the
// concrete class.
//
//     class ExampleError : public KindedError<ExampleErrorKind> {
//     public:
//         ExampleError(Kind kind, QString path) : KindedError(kind), path(std::move(path)) { describe(); }
//         QString path;
//         QString localizedDescription() const override;
//     };
#include <QString>
#include <exception>
#include <string>

namespace mivato {
class Error : public std::exception {
public:
    // In the current interface language.
    virtual QString localizedDescription() const = 0;
    const char* what() const noexcept override { return what_.c_str(); }

protected:
    Error() = default;
    // Called at the end of the concrete class's constructor, once its payload
    // is set, so what() can hand out the text without allocating.
    void describe() { what_ = localizedDescription().toStdString(); }

private:
    std::string what_;
};

template <typename KindType> class KindedError : public Error {
public:
    using Kind = KindType;
    Kind kind() const { return kind_; }

protected:
    explicit KindedError(Kind kind)
        : kind_(kind)
    {
    }

private:
    Kind kind_;
};

// The text of any exception for logs and notices: an Error's description in
// the interface language, else what() as UTF-8.
inline QString describeError(const std::exception& error)
{
    if (const auto* described = dynamic_cast<const Error*>(&error))
        return described->localizedDescription();
    return QString::fromUtf8(error.what());
}
} // namespace mivato
