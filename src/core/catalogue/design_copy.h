#pragma once

#include "core/session.h"

namespace yp {

/// The copy of a card design on which a card screen works, so that no choice of topic reaches the design itself.
/// Between ks_setup() and ks_close() it is the current template.
class DesignCopy {
public:
    explicit DesignCopy(const Session& session) : session_(session) {}

    /// Copies the current template's files and row under the next free numbers. When the template is not in the
    /// catalogue (a notice says so) or cannot be copied (this throws) there is no copy, and nothing is recorded.
    void ks_setup();

    /// Records that a category fills the slot of the variable `location`. `item` is the number of a poem or greeting.
    void rplc_rec(const QString& location, const Category& category, const QString& item = {});

    bool made_chgs() const { return made_chgs_; }

    /// Makes it a template of the user's own.
    void keepAs(const QString& rpt_name);

    /// Makes the design current again, and removes the copy unless it was kept.
    void ks_close();

private:
    const Session& session_;
    std::optional<TemplateEntry> copy_;
    QString t_scrnname_; ///< the design's key
    bool made_chgs_ = false;
};

/// Removes the copies that a run which ended abruptly has left behind.
void discardAbandonedCopies(const Session& session);

enum class NameVerdict { Keep = 1, DoNotKeep = 2, ChooseAnother = 3 };

/// Without blanks, and no longer than a template's name may be.
QString cleanedDesignName(const QString& typed);

/// Whether a design may be kept under a cleaned name. The user is told what is wrong with it, or asked.
NameVerdict checkreport(const Session& session, const QString& rpt_name);

} // namespace yp
