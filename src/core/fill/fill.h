#pragma once

#include "core/session.h"

// The content fill: the current template's slot codes and `the_date` in, report variables out.
namespace yp {

/// A table's text that every certificate gets besides its slots, as it stands, under its category's heading.
struct StandingText {
    const char* variable;
    const char* headingVariable;
    const char* table; ///< also the column
    const char* category;
};

inline constexpr StandingText certificateTexts[] = {{"science", "science_heading", "science", "Science"}};

/// Fills the current template by its own kind, and puts the stored personal message where that kind prints it.
void fillReportVariables(const Session& session);

/// The certificate fill alone.
void loaddflt(const Session& session);

/// The card fill alone. A missing poem, greeting or description gives a notice and leaves its block as it was.
void lddfltks(const Session& session);

QString storedMessage(Store& store);
void storeMessage(Store& store, const QString& text);

} // namespace yp
