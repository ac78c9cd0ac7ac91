/*
 * Gives a combo box the theme's colours, bold section headers and a label that is elided instead
 * of clipped. Colours are copied into the palettes of the box and its popup whenever the scheme
 * differs from the one applied last, which is checked before painting and before the popup opens.
 * Painting lets the style draw the frame, then adjusts the text and draws the label.
 */
#include "ui/kit/KitComboBox.h"

#include "ui/kit/MivatoTheme.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace mivato {
KitComboBox::KitComboBox(const QString& objectName, QWidget* parent)
    : KitComboBox(parent)
{
    setObjectName(objectName);
}

KitComboBox::KitComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box follows its contents, but room for 8 characters remains when the list is empty or
    // its entries are short.
    setMinimumContentsLength(8);
}

void KitComboBox::addHeader(const QString& title)
{
    addItem(title);
    // Item flags need a QStandardItemModel, which QComboBox uses by default. With another kind of
    // model the cast gives null and the title stays an ordinary entry.
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (QStandardItem* item = items ? items->item(count() - 1) : nullptr) {
        // Without flags the header is neither enabled nor selectable, yet it still takes up an
        // index.
        item->setFlags(Qt::NoItemFlags);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
}

void KitComboBox::applyScheme()
{
    const ColorScheme scheme = colorSchemeOf(this);
    // Setting a palette can ask for another repaint, so doing it in each paintEvent could keep the
    // box repainting.
    if (applied_ == scheme)
        return;
    applied_ = scheme;
    QPalette colours = palette();
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
        colours.setColor(role, MivatoTheme::surface().in(scheme));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        colours.setColor(role, MivatoTheme::textPrimary().in(scheme));
    colours.setColor(QPalette::Highlight, MivatoTheme::blue().in(scheme));
    colours.setColor(QPalette::HighlightedText, MivatoTheme::onAccent().in(scheme));
    colours.setColor(QPalette::Mid, MivatoTheme::stroke().in(scheme));
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        colours.setColor(QPalette::Disabled, role, MivatoTheme::textTertiary().in(scheme));
    setPalette(colours);
    // The list is shown in a popup window of its own, so the view and that window are each given
    // the palette.
    view()->setPalette(colours);
    view()->window()->setPalette(colours);
}

void KitComboBox::paintEvent(QPaintEvent* event)
{
    // The scheme is read when painting, like every kit colour.
    applyScheme();
    Q_UNUSED(event);
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    // The style clips a long choice mid-letter in a narrow box; end it with
    // an ellipsis instead, as every other kit text does.
    int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    // A 100 px field with a 16 px icon leaves 98 - 20 = 78 px for the text. In a very narrow box
    // the room can turn negative, hence the floor of 0 below.
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(room, 0));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void KitComboBox::showPopup()
{
    applyScheme();
    QComboBox::showPopup();
}
} // namespace mivato
