#include "text-utils.h"

// Stand-in until the text, time and size helpers land: only the brand name.
QString getBrand()
{
    return QStringLiteral("Amberstrand");
}
