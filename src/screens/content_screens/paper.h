#pragma once

#include "screens/content_screens/paper_text.h"

namespace yp {

/// A sheet on the screen, white in any theme. The texts on it grow with it.
class Paper : public QWidget {
public:
    /// At `naturalSize` the texts have the sizes that their types state.
    explicit Paper(QSize naturalSize);

    /// The colour of headings and ornaments.
    void setAccent(const QColor& accent);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::vector<PaperText*> texts() const;

    QSize naturalSize_;
};

} // namespace yp
