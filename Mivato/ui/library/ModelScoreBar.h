#pragma once
// One rating of a model as five dots: the label in a 64 px column (so the
// dots of stacked bars line up), five 6 px dots of which the first `score`
// take the brand gradient, then the caption. Drawn as one widget, so it is
// one accessible element: "<label> score", valued "<n> out of 5. <caption>"
// (the caption alone at 0).
//
//     auto* quality = new ModelScoreBar(Localized::string("Quality"), ModelDescriptor::qualityScore(model),
//         ModelDescriptor::qualityCaption(model), card);
//
// GUI thread only.
#include <QWidget>

namespace mivato {
class ModelScoreBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int labelWidth = 64;
    static constexpr int dotDiameter = 6;
    static constexpr int dotSpacing = 4;
    static constexpr int spacing = 8;

    ModelScoreBar(QString label, int score, QString text, QWidget* parent = nullptr);

    // What the bar announces after its name.
    static QString accessibleValueText(int score, const QString& text);

    const QString& label() const { return label_; }
    int score() const { return score_; }
    const QString& text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    int score_;
    QString text_;
};
} // namespace mivato
