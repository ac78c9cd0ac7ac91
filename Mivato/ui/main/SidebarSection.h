#pragma once
// The main window's sections, in the order the sidebar lists them. The raw
// value names a section wherever it is stored or compared; the title is looked
// up in the interface language each time it is read, except "MCP", which is
// the same word in every language.
//
//     for (SidebarSection section : allSidebarSections)
//         row(title(section), systemImage(section));
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class SidebarSection {
    home,
    transcribe,
    recordings,
    vocabulary,
    mcp,
    integrations,
    translation,
    configuration,
    modelsLibrary,
    history,
    support,
};

inline constexpr std::array<SidebarSection, 11> allSidebarSections { SidebarSection::home, SidebarSection::transcribe,
    SidebarSection::recordings, SidebarSection::vocabulary, SidebarSection::mcp, SidebarSection::integrations,
    SidebarSection::translation, SidebarSection::configuration, SidebarSection::modelsLibrary, SidebarSection::history,
    SidebarSection::support };

QString rawValue(SidebarSection section);
// None for any text that is not one of the raw values.
std::optional<SidebarSection> sidebarSectionFromRawValue(const QString& raw);
QString title(SidebarSection section);
// The name of the symbol shown beside the title (SymbolImage).
QString systemImage(SidebarSection section);
} // namespace mivato
