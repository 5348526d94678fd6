#pragma once

#include "store/dbf_reader.h"
#include "store/store.h"

namespace yp {

/// The template catalogue of another installation.
class EarlierCatalogue {
public:
    /// Throws an Error that names the file when it is no catalogue.
    explicit EarlierCatalogue(const QString& file);

    /// Makes its row for a template file, if it has one, a user template of our catalogue. A key that another row holds
    /// is replaced by a new one, and a picture name that leads out of the folder is dropped.
    void takeOver(Store& store, const QString& report) const;

private:
    DbfTable SourceScrntabl_;
};

} // namespace yp
