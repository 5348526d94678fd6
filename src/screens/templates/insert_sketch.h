#pragma once

#include "core/catalogue/card_inserts.h"
#include "report/page.h"

#include <QWidget>

namespace yp {

/// A card insert drawn from its own template, with a label on each block where the content would print.
class InsertSketch : public QWidget {
public:
    enum class View {
        Insert, ///< trimmed, and large enough to read
        Sheet,  ///< small, where it lies on the paper
    };

    InsertSketch(const Session& session, View view);

    /// The template is read when the sketch is next drawn.
    void setInsert(CardInsert insert);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Block {
        QString label;
        QRectF frame;
        QColor colour;
    };

    struct Drawing {
        Page ornaments;
        QRectF trimmed;
        std::vector<Block> blocks;
    };

    std::optional<Drawing> read() const;
    void paintBlock(QPainter& painter, const Block& block) const;

    const Session& session_;
    View view_;
    CardInsert insert_;
    std::optional<Drawing> drawing_;
};

} // namespace yp
