/*
 * Stacks the warning, an optional note and the recorder rows in one column, and keeps the warning
 * in step with the model. Showing the section or activating the application only starts a
 * permission refresh. The text is set once during construction and after that whenever the model
 * emits accessibilityChanged.
 */
#include "ui/settings/ShortcutsSection.h"

#include "base/Localized.h"
#include "ui/kit/LabelFactory.h"
#include "ui/settings/ConfigurationModel.h"
#include "ui/settings/ConfigurationNote.h"
#include "ui/settings/ShortcutRecorderView.h"
#include "ui/settings/ShortcutSectionLogic.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QVBoxLayout>

namespace mivato {
ShortcutsSection::ShortcutsSection(ConfigurationModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    warning_ = new ConfigurationNote(QStringLiteral("exclamationmark.triangle"), this);
    warning_->setObjectName(QStringLiteral("accessibilityWarning"));
    layout->addWidget(warning_);
    // The note is read once, here. When it is empty no label is made and note_ stays null, so a
    // caller of backendNote() has to expect null.
    const QString note = model_.inexpressibleTriggersNote();
    if (!note.isEmpty()) {
        note_ = makeLabel(note, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
        note_->setObjectName(QStringLiteral("backendNote"));
        layout->addWidget(note_);
    }
    for (const auto& row : ShortcutSectionLogic::rows()) {
        auto* view
            = new ShortcutRecorderView(row.id, row.title, row.caption, model_.bindings(), model_.recordingSlot(), this);
        rows_.push_back(view);
        layout->addWidget(view);
    }

    connect(&model_, &ConfigurationModel::accessibilityChanged, this, &ShortcutsSection::showWarning);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshPermissions();
    });
    // The signal reports only later changes, so the state at construction has to be shown by a
    // direct call.
    showWarning();
}

void ShortcutsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored, and starts no refresh here.
    if (!event->spontaneous())
        refreshPermissions();
}

void ShortcutsSection::refreshPermissions()
{
    // The result is not waited for; accessibilityChanged is what sets the warning again.
    auto refreshing = model_.permissions().refresh();
    Q_UNUSED(refreshing);
}

void ShortcutsSection::showWarning()
{
    // No key watch on this desktop: nothing to grant in a settings pane, so
    // the warning says what is missing instead of offering a button.
    warning_->setText(model_.showsAccessibilityWarning()
            ? Localized::string("Shortcuts stay silent until Mivato can watch the keyboard — this desktop session "
                                "doesn’t let it see global key presses.")
            : QString());
}
} // namespace mivato
