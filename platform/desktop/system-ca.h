// The certificate authorities the system trusts for TLS. Any thread.
#pragma once

#include <QByteArray>

#include <vector>

// The DER bytes of every CA certificate of the system's trust store, each
// once, in the store's order; expiry is not checked here.
std::vector<QByteArray> nimb_system_ca_certificates();
