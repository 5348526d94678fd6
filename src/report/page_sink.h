#pragma once

#include <QString>

namespace yp {

class Page;

/// Where finished pages go: one print job, or one PDF file.
class PageSink {
public:
    /// A sink that is destroyed unfinished delivers nothing.
    virtual ~PageSink() = default;

    virtual void add(const Page& page) = 0;

    /// False when the page added last is not to be delivered, as one outside the range chosen for a print job.
    virtual bool keptLastPage() const { return true; }

    /// Delivers the pages added so far. Throws when they did not arrive.
    virtual void finish() = 0;

    /// Where the pages go, to tell the user: a printer's name or a file's path.
    virtual QString destination() const { return {}; }
};

} // namespace yp
