#pragma once
// The window's ink background behind a screen, as the main window frame paints
// it, so a sheet shows the screen's texts on the colours they are made for.
#include "ui/kit/MivatoTheme.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

class InkBackdrop : public QWidget {
public:
    explicit InkBackdrop(QWidget* screen)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(
            rect(), mivato::MivatoTheme::inkGradient().brush(rect(), mivato::colorSchemeOf(this), layoutDirection()));
    }
};
