#include "MCPHandshake.h"
#include "MCPStdio.h"
#include "MivatoMCPKit.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

int main()
{
    // A client that stops reading, or an application that hangs up, is a
    // failed write, not the end of the bridge.
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    const std::string banner
        = "mivato-mcp wire protocol v" + std::to_string(mivato::MivatoMCPKit::wireProtocolVersion) + "\n";
    // Nothing reads the banner; a closed standard error is no reason to stop.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, banner.data(), banner.size());
    mivato::MCPHandshake::runRequestLoop();
    mivato::MCPStdio::stdoutWriter().exitWhenIdle(0);
}
