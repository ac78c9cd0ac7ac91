#pragma once
// A plain text of any length, wrapped to the widget's width, in a semantic
// tone of the theme, selectable with the mouse and the keyboard and copied
// with the platform's Copy keys or its context menu.
//
// Its cost does not grow with the text on the GUI thread: a long text is
// broken into lines on a worker thread (an estimate stands in until then and
// the layout is asked again), the breaks are kept per width and shared by
// every block showing the same text, and only the lines in view are shaped
// for painting. A card scrolled out of view and made again finds its lines
// ready.
//
//     auto* text = new SelectableTextBlock(record.text, kitFont(13), MivatoTheme::SemanticTone::normal, card);
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/WrappedLines.h"

#include <QCoroTask>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <utility>

class QTextLayout;

namespace mivato {
class SelectableTextBlock : public QWidget {
    Q_OBJECT
public:
    // Texts up to this length are broken at once on the GUI thread; it costs
    // less than the hand-over.
    static constexpr int longText = 4096;
    // The worker's step that breaks a long text (WorkerStepSeam).
    static constexpr const char* linesStep = "text-lines";

    SelectableTextBlock(QString text, const QFont& font, MivatoTheme::SemanticTone tone, QWidget* parent = nullptr);
    ~SelectableTextBlock() override;

    const QString& text() const { return text_; }
    QString selectedText() const;
    void selectAll();
    // Whether the lines at the current width are known (not an estimate).
    bool isMeasured() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The lines at a width came back from the worker.
    void measured();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines at an inner width, or none while the worker breaks them.
    std::shared_ptr<const WrappedLines> linesAt(int width) const;
    // Those lines, or the first ones until they are known.
    std::shared_ptr<const WrappedLines> shownLines(int width) const;
    QCoro::Task<void> measure(int width);
    int innerWidth(int width) const;
    int estimatedHeight(int innerWidth) const;
    const QTextLayout& shaped(const WrappedLines& lines, std::size_t index) const;
    int positionAt(const QPoint& point) const;
    void select(int anchor, int cursor);
    void copy() const;
    void forgetShapes();

    QString text_;
    MivatoTheme::SemanticTone tone_;
    int anchor_ = 0;
    int cursor_ = 0;
    bool selecting_ = false;
    // Lines by inner width: the current one and the last few asked for.
    mutable std::map<int, std::shared_ptr<const WrappedLines>> widths_;
    mutable std::set<int> measuring_;
    mutable std::pair<int, std::shared_ptr<const WrappedLines>> head_ { -1, nullptr };
    // The shaped lines in and near the view, by line index at `shapedWidth_`.
    mutable std::map<std::size_t, std::unique_ptr<QTextLayout>> shapes_;
    mutable int shapedWidth_ = -1;
};
} // namespace mivato
