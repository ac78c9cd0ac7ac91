/*
 * Shows read-only text wrapped to the widget's width, with selection and copying, and keeps the
 * breaking of long texts off the GUI thread. linesAt() finds the lines for a width in the block's
 * own cache, breaks a short text on the spot, and for a long one asks the shared store or starts
 * measure() on a worker. Meanwhile heightForWidth() answers with an estimate, and painting and hit
 * testing work on the first lines through shownLines(). Only lines that are painted or clicked get
 * shaped, and a change of font or inner width discards the shapes.
 */
#include "ui/kit/SelectableTextBlock.h"

#include "base/Localized.h"
#include "base/OffThread.h"
#include "base/WorkerStepSeam.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>

namespace mivato {
namespace {
// The lines of long texts, shared by every block that shows the same text in
// the same font at the same width; GUI thread only. A handful is enough for
// the cards near the view and the widths a resize passes through.
struct Remembered {
    QString text;
    QString font;
    // The width inside the margins, so blocks with different margins can share an entry.
    int width;
    std::shared_ptr<const WrappedLines> lines;
};
constexpr std::size_t rememberedCount = 16;

std::deque<Remembered>& remembered()
{
    static std::deque<Remembered> entries;
    return entries;
}

std::shared_ptr<const WrappedLines> recall(const QString& text, const QString& font, int width)
{
    // The cheap comparisons come first; the long text is compared only when width and font agree.
    for (const Remembered& entry : remembered())
        if (entry.width == width && entry.font == font && entry.text == text)
            return entry.lines;
    return nullptr;
}

void remember(const QString& text, const QString& font, int width, std::shared_ptr<const WrappedLines> lines)
{
    std::deque<Remembered>& entries = remembered();
    // Two blocks can measure the same text at the same time; the later result is dropped, so no
    // entry appears twice.
    if (recall(text, font, width))
        return;
    entries.push_front({ text, font, width, std::move(lines) });
    // The oldest entry goes, however often it was recalled. Blocks that hold its lines keep them
    // alive through the shared pointer.
    if (entries.size() > rememberedCount)
        entries.pop_back();
}

// At this many widths, linesAt() drops one before it adds another.
constexpr std::size_t widthsKept = 4;
// Shaped lines beyond this are dropped; a screenful is far fewer.
constexpr std::size_t shapesKept = 400;
} // namespace

SelectableTextBlock::SelectableTextBlock(
    QString text, const QFont& font, MivatoTheme::SemanticTone tone, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , tone_(tone)
{
    setFont(font);
    // A click gives the block the focus, which the copy and selection keys need.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth() and would give the block the
    // one-line height of sizeHint().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

SelectableTextBlock::~SelectableTextBlock() = default;

QString SelectableTextBlock::selectedText() const
{
    // anchor_ is where the selection began and cursor_ the end that moves, so either can be the
    // larger: anchor 9 and cursor 4 give the five characters from 4.
    const int from = std::min(anchor_, cursor_);
    return text_.mid(from, std::max(anchor_, cursor_) - from);
}

void SelectableTextBlock::selectAll()
{
    select(0, int(text_.size()));
}

// Only looks at the cache for the present width; it does not start a measurement.
bool SelectableTextBlock::isMeasured() const
{
    return widths_.count(innerWidth(width())) > 0;
}

int SelectableTextBlock::innerWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // At least 1, because estimatedHeight() divides by it.
    return std::max(1, width - margins.left() - margins.right());
}

// Returns null while a long text is still being broken for this width; measured() follows when its
// lines arrive. Although const, it fills the caches and may start the worker.
std::shared_ptr<const WrappedLines> SelectableTextBlock::linesAt(int inner) const
{
    if (const auto found = widths_.find(inner); found != widths_.end())
        return found->second;
    std::shared_ptr<const WrappedLines> lines;
    if (text_.size() <= longText)
        lines = std::make_shared<const WrappedLines>(WrappedLines::of(text_, font(), inner));
    else
        lines = recall(text_, font().toString(), inner);
    if (!lines) {
        // The insertion succeeds only the first time, so repeated layout and paint calls start one
        // worker per width.
        if (measuring_.insert(inner).second)
            const_cast<SelectableTextBlock*>(this)->measure(inner);
        return nullptr;
    }
    if (widths_.size() >= widthsKept) {
        // The width on screen is spared, or the next paint would have to break the text again
        // while a layout tries other widths.
        const int current = innerWidth(width());
        for (auto it = widths_.begin(); it != widths_.end(); ++it) {
            if (it->first != current) {
                widths_.erase(it);
                break;
            }
        }
    }
    widths_[inner] = lines;
    return lines;
}

QCoro::Task<void> SelectableTextBlock::measure(int inner)
{
    // The block can be deleted while the worker runs, so after the wait it is reached only through
    // this pointer, and text and font name are local copies.
    QPointer<SelectableTextBlock> self(this);
    const QString text = text_;
    const QString fontName = font().toString();
    // The worker makes a font of its own: a QFont copied from the GUI thread
    // shares state that both threads would change.
    auto breaking = runOffThread([text, fontName, inner] {
        WorkerStepSeam::reached(linesStep);
        QFont own;
        own.fromString(fontName);
        return std::make_shared<const WrappedLines>(WrappedLines::of(text, own, inner));
    });
    std::shared_ptr<const WrappedLines> lines = co_await breaking;
    // Stored before the check on the block: even if this one is gone, another with the same text
    // can use the lines.
    remember(text, fontName, inner, lines);
    if (!self)
        co_return;
    // Comes before the check below, so that a discarded result does not bar this width from being
    // measured again.
    self->measuring_.erase(inner);
    // The lines fit only the text and font they were made for; a font change during the wait has
    // already emptied widths_, and old lines must not get back in.
    if (self->text_ != text || self->font().toString() != fontName)
        co_return;
    self->widths_[inner] = std::move(lines);
    // The layout has worked with an estimate so far and now asks heightForWidth() again for the
    // real height.
    self->updateGeometry();
    self->update();
    emit self->measured();
}

// Unlike linesAt(), never returns null, so painting and hit testing always have lines to work
// with.
std::shared_ptr<const WrappedLines> SelectableTextBlock::shownLines(int inner) const
{
    if (std::shared_ptr<const WrappedLines> lines = linesAt(inner))
        return lines;
    // Until the worker is done, the first lines are broken here: their breaks
    // do not depend on the rest of the text. The last one of the head may.
    if (head_.first != inner) {
        WrappedLines head = WrappedLines::of(text_.left(longText), font(), inner);
        // A single line is kept, so the head does not end up empty. Otherwise the total shrinks
        // with the line: 30 lines of 16 become 29, and 480 becomes 464.
        if (head.lines.size() > 1) {
            head.height -= head.lines.back().height;
            head.lines.pop_back();
        }
        head_ = { inner, std::make_shared<const WrappedLines>(std::move(head)) };
    }
    return head_.second;
}

int SelectableTextBlock::estimatedHeight(int inner) const
{
    const QFontMetrics metrics(font());
    // In 64 bits, as length times character width can exceed an int. With 10000 characters of 7 px
    // at 500 px wide this gives 70000 / 500 + 1 = 141 lines; paragraph breaks are not counted.
    const qint64 advance = qint64(text_.size()) * std::max(1, metrics.averageCharWidth());
    return int(advance / inner + 1) * metrics.lineSpacing();
}

int SelectableTextBlock::heightForWidth(int width) const
{
    const int inner = innerWidth(width);
    const std::shared_ptr<const WrappedLines> lines = linesAt(inner);
    const QMargins margins = contentsMargins();
    // Rounded up, so a fractional height does not cut off the last line.
    const int height = lines ? int(std::ceil(lines->height)) : estimatedHeight(inner);
    return height + margins.top() + margins.bottom();
}

QSize SelectableTextBlock::sizeHint() const
{
    // Without breaking the text: the layout asks heightForWidth for the height.
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return { 40 * metrics.averageCharWidth() + margins.left() + margins.right(),
        metrics.lineSpacing() + margins.top() + margins.bottom() };
}

QSize SelectableTextBlock::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return { 4 * metrics.averageCharWidth() + margins.left() + margins.right(),
        metrics.lineSpacing() + margins.top() + margins.bottom() };
}

// Shapes are kept by line number alone, which relies on the head's lines having the same breaks as
// the full ones that replace them. The reference holds only until the next call, which may empty
// the cache, so callers use it at once.
const QTextLayout& SelectableTextBlock::shaped(const WrappedLines& lines, std::size_t index) const
{
    if (const auto found = shapes_.find(index); found != shapes_.end())
        return *found->second;
    if (shapes_.size() >= shapesKept)
        shapes_.clear();
    const WrappedLines::Line& line = lines.lines[index];
    auto layout = std::make_unique<QTextLayout>(text_.mid(line.start, line.length), font());
    QTextOption option;
    // The text is already broken to width. Wrapping it again could push its end to a second line,
    // and only one is created here.
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine only = layout->createLine();
    if (only.isValid()) {
        only.setLeadingIncluded(true);
        only.setLineWidth(innerWidth(width()));
        only.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return *shapes_.emplace(index, std::move(layout)).first->second;
}

void SelectableTextBlock::forgetShapes()
{
    shapes_.clear();
    // Records the width the shapes belong to, so that paintEvent() and resizeEvent() can tell when
    // they are out of date.
    shapedWidth_ = innerWidth(width());
}

void SelectableTextBlock::paintEvent(QPaintEvent* event)
{
    const int inner = innerWidth(width());
    // The inner width also depends on the margins, which can change without a resize.
    if (shapedWidth_ != inner)
        forgetShapes();
    const std::shared_ptr<const WrappedLines> lines = shownLines(inner);
    QPainter painter(this);
    painter.setPen(MivatoTheme::color(tone_).in(this));
    const QPoint origin = contentsRect().topLeft();
    const QRect area = event->rect().translated(-origin);
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    QTextLayout::FormatRange selection;
    selection.format.setBackground(palette().highlight());
    selection.format.setForeground(palette().highlightedText());
    // Starts at the first exposed line and stops after the last, so the cost follows the exposed
    // area, not the length of the text.
    for (std::size_t i = lines->lineAt(area.top()); i < lines->lines.size(); ++i) {
        const WrappedLines::Line& line = lines->lines[i];
        if (line.top > area.bottom())
            break;
        QList<QTextLayout::FormatRange> selections;
        // Ranges are half-open and the layout counts from the line's start. For a line at 100 of
        // length 50 and a selection from 130 to 180, the range starts at 30 and is 20 long.
        if (from < to && line.start < to && line.start + line.length > from) {
            selection.start = std::max(from, line.start) - line.start;
            selection.length = std::min(to, line.start + line.length) - line.start - selection.start;
            selections.append(selection);
        }
        shaped(*lines, i).draw(&painter, QPointF(origin.x(), origin.y() + line.top), selections);
    }
}

int SelectableTextBlock::positionAt(const QPoint& point) const
{
    const std::shared_ptr<const WrappedLines> lines = shownLines(innerWidth(width()));
    const QPoint at = point - contentsRect().topLeft();
    // Above the text means its start and below it the end, so a drag that leaves the block extends
    // the selection all the way.
    if (at.y() < 0)
        return 0;
    if (at.y() >= lines->height)
        return int(text_.size());
    const std::size_t index = lines->lineAt(at.y());
    const WrappedLines::Line& line = lines->lines[index];
    const QTextLayout& layout = shaped(*lines, index);
    const int offset = layout.lineCount() > 0 ? layout.lineAt(0).xToCursor(at.x()) : 0;
    return std::clamp(line.start + offset, line.start, line.start + line.length);
}

// Mouse, keys and selectAll() all change the selection through here. The clamping lets them pass
// values just outside: one character back from 0 gives -1 and stays at 0.
void SelectableTextBlock::select(int anchor, int cursor)
{
    const int end = int(text_.size());
    anchor_ = std::clamp(anchor, 0, end);
    cursor_ = std::clamp(cursor, 0, end);
    update();
}

void SelectableTextBlock::copy() const
{
    if (anchor_ != cursor_)
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
}

void SelectableTextBlock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int position = positionAt(event->position().toPoint());
    // With Shift the old anchor stays and the selection stretches to the click; without it both
    // ends meet, which clears the selection.
    select(event->modifiers() & Qt::ShiftModifier ? anchor_ : position, position);
    selecting_ = true;
}

void SelectableTextBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    select(anchor_, positionAt(event->position().toPoint()));
}

void SelectableTextBlock::mouseReleaseEvent(QMouseEvent* event)
{
    if (!selecting_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where the platform has a separate selection clipboard, as X11 does, the finished selection
    // goes there; an empty one leaves the earlier content in place.
    if (anchor_ != cursor_ && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void SelectableTextBlock::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const std::shared_ptr<const WrappedLines> lines = shownLines(innerWidth(width()));
    const int position = positionAt(event->position().toPoint());
    // Words are looked for within the line only, whatever the text's length.
    const WrappedLines::Line& line = lines->lines[lines->lineAt(event->position().y() - contentsRect().top())];
    // The finder counts from the line's start, so line.start is taken off going in and added back
    // for select().
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_.mid(line.start, line.length));
    words.setPosition(position - line.start);
    // At the start of a word, stepping back would land on the one before. In "one two", position 4
    // therefore stays 4, while position 5 steps back to 4.
    const int start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
        ? words.position()
        : int(words.toPreviousBoundary());
    // The search for the start may have moved the finder, so it is set back before looking for the
    // end.
    words.setPosition(position - line.start);
    const int end = int(words.toNextBoundary());
    // The finder returns -1 when there is no further boundary, as at the end of the line; nothing
    // is selected then.
    if (start >= 0 && end > start)
        select(line.start + start, line.start + end);
    // Moving the mouse before the button is released must not change the selected word.
    selecting_ = false;
}

// The selection keys move cursor_ and leave anchor_ in place. Keys that match nothing go to the
// base class, so a parent can still handle them.
void SelectableTextBlock::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::SelectNextChar))
        select(anchor_, cursor_ + 1);
    else if (event->matches(QKeySequence::SelectPreviousChar))
        select(anchor_, cursor_ - 1);
    else if (event->matches(QKeySequence::SelectEndOfDocument))
        select(anchor_, int(text_.size()));
    else if (event->matches(QKeySequence::SelectStartOfDocument))
        select(anchor_, 0);
    else
        QWidget::keyPressEvent(event);
}

void SelectableTextBlock::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this call and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copying = menu->addAction(Localized::string("Copy"), this, &SelectableTextBlock::copy);
    copying->setEnabled(anchor_ != cursor_);
    menu->addAction(Localized::string("Select All"), this, &SelectableTextBlock::selectAll);
    menu->popup(event->globalPos());
}

void SelectableTextBlock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A change of height alone keeps the shapes.
    if (shapedWidth_ != innerWidth(width()))
        forgetShapes();
}

void SelectableTextBlock::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Lines, head and shapes all depend on the font, and so does the height the layout was told.
    if (event->type() == QEvent::FontChange) {
        widths_.clear();
        head_ = {};
        forgetShapes();
        updateGeometry();
    }
    // A palette change needs only a repaint, since the shapes hold no colours; paintEvent() picks
    // them each time.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
}
} // namespace mivato
