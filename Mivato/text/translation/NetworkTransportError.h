#pragma once
// A failed HTTP exchange below the level of an answer: no network, a time-out,
// a cancellation, a TLS failure, or something that is not an HTTP answer.
// The codes keep the numbering the rest of the system logs.
#include <QString>
#include <exception>

namespace mivato {
class NetworkTransportError : public std::exception {
public:
    enum class Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        // A plain-http address that is not on this machine, or another scheme.
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        notConnectedToInternet = -1009,
        // A redirect that leaves the origin.
        redirectToNonExistentLocation = -1010,
        badServerResponse = -1011,
        secureConnectionFailed = -1200,
    };

    explicit NetworkTransportError(Code code, QString detail = {});

    Code code() const { return code_; }
    int numericCode() const { return int(code_); }
    const QString& detail() const { return detail_; }

    const char* what() const noexcept override;
    QString localizedDescription() const;

    friend bool operator==(const NetworkTransportError& a, const NetworkTransportError& b)
    {
        return a.code_ == b.code_;
    }

private:
    Code code_;
    QString detail_;
};
} // namespace mivato
