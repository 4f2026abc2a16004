// The client's glue to the desktop: login item, dock icon, bringing a window
// forward, the clipboard and the system's certificate authorities.
#pragma once

#include <QByteArray>

#include <vector>

namespace utils
{
namespace mac
{

// Stand-in until the desktop layer lands: the client is never a login item.
bool get_auto_start();
// Stand-in until the desktop layer lands: changes nothing.
void set_auto_start(bool enable);
// Stand-in until the desktop layer lands: no certificates.
std::vector<QByteArray> getSystemCaCertificates();

} // namespace mac
} // namespace utils

// get_auto_start as 0 or 1.
int get_nimbrel_auto_start();
// set_auto_start when `enable` differs from the current state; returns enable.
int set_nimbrel_auto_start(bool enable);
