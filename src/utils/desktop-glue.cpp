#include "desktop-glue.h"

namespace utils
{
namespace mac
{

bool get_auto_start()
{
    return false;
}

void set_auto_start(bool) {}

std::vector<QByteArray> getSystemCaCertificates()
{
    return {};
}

} // namespace mac
} // namespace utils

int get_nimbrel_auto_start()
{
    return utils::mac::get_auto_start() ? 1 : 0;
}

int set_nimbrel_auto_start(bool enable)
{
    if (enable != utils::mac::get_auto_start())
        utils::mac::set_auto_start(enable);
    return enable ? 1 : 0;
}
