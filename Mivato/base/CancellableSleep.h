#pragma once
// A wait on the event loop that ends early, without error, when a stop is requested.
#include <chrono>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace mivato {
QCoro::Task<void> sleepCancellably(std::chrono::milliseconds duration, std::stop_token stop);
} // namespace mivato
