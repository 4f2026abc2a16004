// The core managers and background services that the application object
// creates and starts but whose own code is not written yet. Each class below
// has the interface its callers use and says in one comment what it does not
// do yet (none at present). GUI thread only.
#pragma once
