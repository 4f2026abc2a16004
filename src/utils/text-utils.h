// Texts the user reads. Free functions without state; any thread.
#pragma once

#include <QString>

// The brand name for window titles and messages.
QString getBrand();
