// The speech tests' model and audio generators, shared with the MCP tests
// that transcribe through the real queue.
#include "../speech/SpeechTestModels.cpp"
