#pragma once

#include "core/session.h"

namespace yp {

/// Makes a template current and remembers it for the occasion being worked on, there under `storedName`. Its kind and
/// content list come from its catalogue row, and are empty when it has none.
void makeCurrent(const Session& session, const QString& m_scrnname, const QString& the_form, const QString& storedName);

/// Makes a template current until another is chosen, and leaves the one that the settings hold for the occasion.
void makeCurrentForTheRun(const Session& session, const QString& m_scrnname, const QString& the_form);

/// The user has chosen the occasion's template, or has none: the settings say which it is again.
void forgetTemplateForTheRun(const Session& session);

/// Takes the current template's content list from its row. Without a row it says so, and no template is current.
void keepCurrentTemplate(const Session& session);

} // namespace yp
