#include "ui/kit/GlassMenuRelay.h"

#include <QAction>
#include <utility>

namespace mivato {
GlassMenuRelay::GlassMenuRelay(QObject* parent)
    : QObject(parent)
{
}

void GlassMenuRelay::setHandler(int tag, std::function<void()> handler)
{
    handlers_[tag] = std::move(handler);
}

void GlassMenuRelay::fire(QAction* sender)
{
    if (!sender)
        return;
    bool ok = false;
    const int tag = sender->data().toInt(&ok);
    if (!ok)
        return;
    const auto found = handlers_.find(tag);
    if (found == handlers_.end() || !found->second)
        return;
    // A copy: the closure may rebuild the menu and with it the handler table.
    const std::function<void()> handler = found->second;
    handler();
}
} // namespace mivato
