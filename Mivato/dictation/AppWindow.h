#pragma once
// The application's own windows. The raw value is also the name under which
// the window is opened.
#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class AppWindow { main, onboarding };

inline constexpr std::array<AppWindow, 2> allAppWindows { AppWindow::main, AppWindow::onboarding };

QString rawValue(AppWindow window);
// Exact, case-sensitive match of a raw value; none for any other text.
std::optional<AppWindow> appWindowFromRawValue(const QString& raw);

inline size_t qHash(AppWindow window, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(window), seed);
}
} // namespace mivato
