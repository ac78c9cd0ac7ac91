#pragma once
// What the onboarding window shows instead of the flow on a system the
// application cannot run on: a warning sign and the explanation, centred over
// the theme's diagonal background, at least 480 by 320.
//
//     auto* view = new UnsupportedSystemView(*SystemSupport::explanation(support), window);
//
// GUI thread only.
#include <QWidget>

class QLabel;

namespace mivato {
class UnsupportedSystemView : public QWidget {
    Q_OBJECT
public:
    static constexpr int smallestWidth = 480;
    static constexpr int smallestHeight = 320;

    explicit UnsupportedSystemView(const QString& explanation, QWidget* parent = nullptr);

    QString explanation() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* explanation_;
};
} // namespace mivato
