#pragma once
// The badge that marks the active item: a 5 px dot in `success`, 3 px of
// space, then the title, on the badge look of tone `active`. The dot's centre
// sits at the middle of the title's lowercase letters: on the first baseline
// raised by half the badge font's x-height.
//
// The title is a localisation key, looked up in the interface language when
// the badge is made and again on a language change.
//
//     auto* active = new MivatoActiveBadge("Active", row);
#include <QByteArray>
#include <QWidget>

namespace mivato {
class MivatoActiveBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal dotDiameter = 5;
    static constexpr qreal spacing = 3;

    explicit MivatoActiveBadge(const char* titleKey, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    // The dot's vertical centre in widget coordinates.
    qreal dotCenterY() const;
    // The title's first baseline in widget coordinates.
    qreal baselineY() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QByteArray titleKey_;
    QString title_;
};
} // namespace mivato
