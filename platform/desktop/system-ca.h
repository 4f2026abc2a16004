// The certificate authorities the system trusts for TLS. Any thread.
//
// Qt's system CA list, each certificate once (Debian's store holds every one
// twice); the client drops expired ones with OpenSSL.
#pragma once

#include <QByteArray>

#include <vector>

// The DER bytes of every CA certificate of the system's trust store, each
// once, in the store's order; expiry is not checked here.
std::vector<QByteArray> nimb_system_ca_certificates();
