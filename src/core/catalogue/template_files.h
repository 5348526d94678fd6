#pragma once

#include "core/session.h"

namespace yp {

/// The catalogue row of `m_scrnname`.
inline std::optional<TemplateEntry> currentEntry(const Session& session)
{
    return session.store.scrntabl.byKey(session.state.current.m_scrnname);
}

/// A template's file in the report folder. Throws for a stored name that would lead outside it.
inline QString templateFile(const Session& session, const TemplateEntry& entry, const QString& extension = ".FRX")
{
    return pathIn(session.reportFolder(), entry.report.trimmed() + extension);
}

} // namespace yp
