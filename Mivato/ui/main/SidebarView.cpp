/*
 * Builds the sidebar: a list with a row per section, drawn by a custom delegate, above a thin
 * divider and a footer with the About button. A row's number is its section's index in
 * allSidebarSections, and selection, click handling and titles all rest on that match. A user's
 * choice runs from the list through rowChanged to the sectionChosen signal, while setSelection
 * moves the row under a flag that keeps the signal quiet. The backgrounds are painted by the view
 * itself beneath a transparent list.
 */
#include "ui/main/SidebarView.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace mivato {
namespace {
// Application roles start at Qt::UserRole, so this one cannot collide with Qt's own. It holds the
// section's raw value.
constexpr int sectionRole = Qt::UserRole + 1;

// A sidebar row: the symbol and the title, on a violet capsule when chosen.
class SidebarRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return { option.rect.width(), SidebarView::rowHeight };
    }

    // Draws the entire row without calling the base class, so the style's own selection background
    // does not appear under the capsule.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        const ColorScheme scheme = colorSchemeOf(view);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The view uses one painter for many rows, so pen, font and render hints must be put back
        // before returning.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF row = QRectF(option.rect).adjusted(8, 1, -8, -1);
        if (selected) {
            QPainterPath capsule;
            capsule.addRoundedRect(row, 6, 6);
            painter->fillPath(capsule, MivatoTheme::violet().in(scheme));
        } else if (option.state.testFlag(QStyle::State_MouseOver)) {
            QPainterPath capsule;
            capsule.addRoundedRect(row, 6, 6);
            painter->fillPath(capsule, MivatoTheme::controlFill().in(scheme));
        }
        const QColor ink = selected ? MivatoTheme::onAccent().in(scheme) : MivatoTheme::textPrimary().in(scheme);
        // On the violet capsule a violet symbol would disappear, so a chosen row draws it in the
        // title's colour.
        const QColor symbolInk = selected ? ink : MivatoTheme::violet().in(scheme);
        const QRectF symbol(row.left() + 8, row.center().y() - 8, 16, 16);
        SymbolImage::paint(*painter, symbol, index.data(Qt::DecorationPropertyRole).toString(), symbolInk);
        painter->setPen(ink);
        painter->setFont(kitFont(13, QFont::Medium));
        // Skips the inset, the 16-pixel symbol and a gap, 32 in all. In an item 200 wide the
        // capsule is 184 and the title gets 184 - 32 - 8 = 144.
        const QRectF text = row.adjusted(8 + 16 + 8, 0, -8, 0);
        // Measured with the painter's current font, so the font has to be set before this.
        const QString title = painter->fontMetrics().elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, int(text.width()));
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeading, title);
        painter->restore();
    }
};
} // namespace

SidebarView::SidebarView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("sidebarList"));
    list_->setFrameShape(QFrame::NoFrame);
    // The view does not take ownership of a delegate; giving it the list as parent gets it deleted
    // with the list.
    list_->setItemDelegate(new SidebarRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMouseTracking(true);
    // This and the background settings below let the surface painted in paintEvent show through
    // the list.
    list_->setAttribute(Qt::WA_TranslucentBackground);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    list_->setSpacing(1);
    list_->setStyleSheet(QStringLiteral("QListWidget { padding-top: 10px; background: transparent; }"));
    list_->setFocusPolicy(Qt::StrongFocus);
    // Rows must follow the array's order, since the row number serves as the index into it
    // elsewhere. The titles are filled in by retranslate at the end of the constructor.
    for (SidebarSection section : allSidebarSections) {
        auto* item = new QListWidgetItem(list_);
        item->setData(sectionRole, rawValue(section));
        item->setData(Qt::DecorationPropertyRole, systemImage(section));
    }
    // Chosen before the signal is connected, so building the view reports nothing. Row 0 is home,
    // which matches the initial selection_.
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::currentRowChanged, this, &SidebarView::rowChanged);
    layout->addWidget(list_, 1);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("sidebarDivider"));
    layout->addWidget(divider);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("sidebarFooter"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(12, 12, 12, 12);
    about_ = new GhostButton(Localized::string("About"), GhostButton::Emphasis::quiet, footer);
    about_->setObjectName(QStringLiteral("aboutButton"));
    about_->setFocusPolicy(Qt::StrongFocus);
    connect(about_, &QAbstractButton::clicked, this, &SidebarView::aboutRequested);
    footerLayout->addWidget(about_);
    footerLayout->addStretch(1);
    layout->addWidget(footer);
    retranslate();
}

void SidebarView::setSelection(SidebarSection section)
{
    selection_ = section;
    // The position in the array is the row: translation, at index 6, selects row 6.
    const int row
        = int(std::find(allSidebarSections.begin(), allSidebarSections.end(), section) - allSidebarSections.begin());
    if (list_->currentRow() == row)
        return;
    // The list emits currentRowChanged during setCurrentRow, and the flag makes rowChanged ignore
    // that call.
    settingSelection_ = true;
    list_->setCurrentRow(row);
    settingSelection_ = false;
}

void SidebarView::rowChanged(int row)
{
    // The list reports row -1 when it has no current item, which must not be used as an index.
    if (settingSelection_ || row < 0 || row >= int(allSidebarSections.size()))
        return;
    const SidebarSection chosen = allSidebarSections[std::size_t(row)];
    if (chosen == selection_)
        return;
    // Stored before the signal goes out, so a receiver that reads selection() gets the new
    // section, and one that calls setSelection with it finds the row already current and returns.
    selection_ = chosen;
    emit sectionChosen(chosen);
}

void SidebarView::retranslate()
{
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const QString text = title(allSidebarSections[std::size_t(row)]);
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, text);
    }
    about_->setText(Localized::string("About"));
    // The new text may need a different width, so the layout is told to ask for the size again.
    about_->updateGeometry();
}

void SidebarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    painter.fillRect(rect(), MivatoTheme::surface().in(scheme));
    // Both bands are found by the object names given in the constructor; if the names differ,
    // their fill is skipped. They are direct children, so their geometry is already in this
    // widget's coordinates.
    const QWidget* footer = findChild<QWidget*>(QStringLiteral("sidebarFooter"));
    const QWidget* divider = findChild<QWidget*>(QStringLiteral("sidebarDivider"));
    if (footer)
        painter.fillRect(footer->geometry(), MivatoTheme::ink().in(scheme, 0.25));
    if (divider)
        painter.fillRect(divider->geometry(), MivatoTheme::stroke().in(scheme));
}
} // namespace mivato
