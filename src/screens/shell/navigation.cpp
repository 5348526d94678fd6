#include "screens/shell/desktop.h"

namespace yp {

void Desktop::runform(const QString& m_doit)
{
    Q_UNUSED(m_doit);
}

} // namespace yp
