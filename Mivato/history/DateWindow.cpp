/*
 * Tests a date against two optional bounds; with neither set, every date passes.
 */
#include "history/DateWindow.h"

namespace mivato {
bool DateWindow::contains(const QDateTime& point) const
{
    if (since && point < *since)
        return false;
    if (until && point > *until)
        return false;
    return true;
}
} // namespace mivato
