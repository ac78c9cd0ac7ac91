#pragma once
// Failures of an ASREngine. The description is the translatable leading text
// followed by the underlying failure's own description, unchanged.
#include <QString>
#include <exception>
#include <string>

namespace mivato {
class ASREngineError : public std::exception {
public:
    enum class Kind { prepareFailed, transcriptionFailed, notPrepared };

    static ASREngineError prepareFailed(QString detail);
    static ASREngineError transcriptionFailed(QString detail);
    static ASREngineError notPrepared();

    Kind kind() const { return kind_; }
    // The underlying failure's description; empty for notPrepared.
    const QString& detail() const { return detail_; }

    // In the current interface language.
    QString localizedDescription() const;
    // The localised description at the time the error was made, in UTF-8.
    const char* what() const noexcept override { return what_.c_str(); }

    friend bool operator==(const ASREngineError& a, const ASREngineError& b)
    {
        return a.kind_ == b.kind_ && a.detail_ == b.detail_;
    }

private:
    ASREngineError(Kind kind, QString detail);

    Kind kind_;
    QString detail_;
    std::string what_;
};
} // namespace mivato
