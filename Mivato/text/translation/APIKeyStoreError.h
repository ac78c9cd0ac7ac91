#pragma once
// A failure of the key store.
#include <QString>
#include <exception>

namespace mivato {
class APIKeyStoreError : public std::exception {
public:
    enum class Case {
        // A keyring call failed; the payload is its status.
        unhandledStatus,
        // The item exists but its data is not UTF-8 text.
        invalidStoredData,
    };

    static APIKeyStoreError unhandledStatus(qint32 status) { return APIKeyStoreError(Case::unhandledStatus, status); }
    static APIKeyStoreError invalidStoredData() { return APIKeyStoreError(Case::invalidStoredData, 0); }

    Case which() const { return case_; }
    qint32 status() const { return status_; }

    const char* what() const noexcept override;
    QString localizedDescription() const;

    friend bool operator==(const APIKeyStoreError& a, const APIKeyStoreError& b)
    {
        return a.case_ == b.case_ && a.status_ == b.status_;
    }

private:
    APIKeyStoreError(Case which, qint32 status)
        : case_(which)
        , status_(status)
    {
    }
    Case case_;
    qint32 status_;
};
} // namespace mivato
