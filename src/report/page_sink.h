#pragma once

namespace yp {

class Page;

/// Where finished pages go: one print job, or one PDF file.
class PageSink {
public:
    /// A sink that is destroyed unfinished delivers nothing.
    virtual ~PageSink() = default;

    virtual void add(const Page& page) = 0;

    /// Delivers the pages added so far. Throws when they did not arrive.
    virtual void finish() = 0;
};

} // namespace yp
