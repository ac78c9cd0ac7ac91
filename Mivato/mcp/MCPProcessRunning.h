#pragma once
// Runs an AI client's command-line tool (or the zip program) and hands back
// how it ended. The MCP installer talks to tools only through this.
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace mivato {
struct MCPProcessResult {
    int exitStatus = -1; // -1 when the tool could not start or was stopped
    QString standardOutput;
    QString standardError; // the launch error's description when it could not start
    bool timedOut = false; // stopped after the time limit
};

class MCPProcessRunning {
public:
    virtual ~MCPProcessRunning() = default;
    // `executable` is an absolute path; the arguments go to it as they are.
    // An empty working folder keeps the app's own.
    virtual QCoro::Task<MCPProcessResult> run(QString executable, QStringList arguments, QString workingFolder = {})
        = 0;
};
} // namespace mivato
