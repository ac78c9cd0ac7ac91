// The speech tests' model and audio generators, shared with the queue's tests
// that run the real engine.
#include "../speech/SpeechTestModels.cpp"
