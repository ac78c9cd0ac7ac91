#include <cstdio>

int main()
{
    std::fputs("mivato-mcp: the MCP bridge is not built yet\n", stderr);
    return 1;
}
