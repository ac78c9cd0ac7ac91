#pragma once
// The dictation history a running program wrote, one JSON value a line, for
// the end-to-end tests that read it from outside (an unreadable line is kept
// as a discarded value, so counts stay right).
//
//     const auto records = test::historyRecords(dataFolder + "/history.jsonl");
#include <QByteArray>
#include <QFile>
#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

namespace mivato::test {
inline std::vector<nlohmann::json> historyRecords(const QString& path)
{
    std::vector<nlohmann::json> result;
    QFile history(path);
    if (!history.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& line : history.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            result.push_back(nlohmann::json::parse(line.toStdString(), nullptr, false));
    return result;
}
} // namespace mivato::test
