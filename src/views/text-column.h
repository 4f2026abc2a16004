// The width of the text column in the search and starred-files rows: it
// grows with the main window from 210 pixels at the window's smallest size.
// GUI thread only.
#pragma once

int textColumnWidth();
