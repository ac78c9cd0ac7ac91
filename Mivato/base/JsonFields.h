#pragma once
// Reading the members of stored JSON objects with the rules every store
// shares: a required member that is missing or null fails, an optional member
// that is missing or null is none, and a member of the wrong type fails.
// Failures are DecodingError. Also the two time bases of the stored files.
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace mivato::JsonFields {
// `json` itself must be an object.
const nlohmann::json& object(const nlohmann::json& json);
// The member `key`, which must be present and not null.
const nlohmann::json& required(const nlohmann::json& object, const char* key);
// The member `key` when present and not null.
const nlohmann::json* optional(const nlohmann::json& object, const char* key);

QString string(const nlohmann::json& object, const char* key);
std::optional<QString> optionalString(const nlohmann::json& object, const char* key);
double number(const nlohmann::json& object, const char* key);
std::optional<double> optionalNumber(const nlohmann::json& object, const char* key);
// A whole number that fits 64 bits, also when written with a fraction or
// exponent ("10.0", "1e2").
std::optional<qint64> optionalInt64(const nlohmann::json& object, const char* key);
std::optional<bool> optionalBool(const nlohmann::json& object, const char* key);
// An array whose every element is a string.
std::optional<std::vector<QString>> optionalStringList(const nlohmann::json& object, const char* key);
const nlohmann::json& objectMember(const nlohmann::json& object, const char* key);
const nlohmann::json& arrayMember(const nlohmann::json& object, const char* key);
// A canonical UUID text in either case.
QUuid uuid(const nlohmann::json& object, const char* key);

// Throws EncodingError when `json` holds a number that is not finite (JSON has
// no way to write one).
void requireFinite(const nlohmann::json& json);

QString toQString(const nlohmann::json& string);
std::string toUtf8(const QString& text);

// Seconds since 1970-01-01T00:00:00Z (the JSON Lines files).
double secondsSince1970(const QDateTime& date);
QDateTime dateFromSecondsSince1970(double seconds); // throws for non-finite or out of range
// Seconds since 2001-01-01T00:00:00Z (record.json).
double secondsSince2001(const QDateTime& date);
QDateTime dateFromSecondsSince2001(double seconds);
} // namespace mivato::JsonFields
