#pragma once
// A pause that belongs to an object: a coroutine of `owner` that awaits it is
// resumed only while the owner lives, so it never runs on into freed members.
// (`QCoro::sleepFor` resumes regardless.)
//
//     auto pausing = pauseWhileAlive(*this, std::chrono::milliseconds(10));
//     co_await pausing;
//
// Thread rule: the owner's thread.
#include <QObject>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace mivato {
QCoro::Task<> pauseWhileAlive(QObject& owner, std::chrono::milliseconds duration);
} // namespace mivato
