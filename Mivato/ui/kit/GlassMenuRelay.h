#pragma once
// Runs the closure behind a chosen menu item. Every item of a glass icon menu
// carries its position in the entries as its tag (QAction::data); the relay
// maps tags to closures. A button owns one relay and empties and refills it
// for each menu it builds, so a chosen item always runs a closure of the
// menu built last. A tag without a handler is ignored.
//
// GUI thread only; it is a child of its button and goes with it.
#include <QObject>
#include <functional>
#include <map>

class QAction;

namespace mivato {
class GlassMenuRelay : public QObject {
    Q_OBJECT
public:
    explicit GlassMenuRelay(QObject* parent = nullptr);

    const std::map<int, std::function<void()>>& handlers() const { return handlers_; }
    void clearHandlers() { handlers_.clear(); }
    void setHandler(int tag, std::function<void()> handler);

    // Runs the handler under `sender`'s tag.
    void fire(QAction* sender);

private:
    std::map<int, std::function<void()>> handlers_;
};
} // namespace mivato
