#pragma once
// The table of named colours the theme draws from: every asset name with its
// light and dark value. This table is the only place in the application where
// colour values are written down; everything else asks MivatoTheme.
//
// Lookups are counted per name so that the theme's promise (each colour is
// looked up once per process, on first use) can be checked.
//
// Any thread may look up.
#include "ui/kit/ThemeColor.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mivato::ThemeCatalogue {
// The colour stored under `assetName` ("MivatoBlue", ...); nothing for an unknown name.
std::optional<ThemeColor> lookup(const QString& assetName);
// Every asset name in the table, in declaration order.
QStringList assetNames();
// How often `assetName` has been looked up in this process.
int lookupCount(const QString& assetName);
} // namespace mivato::ThemeCatalogue
