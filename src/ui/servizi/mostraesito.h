#pragma once

#include "base/esito.h"

// Shows a failed operation's message to the user as an error. Returns whether it succeeded.
bool MostraEsito(const TEsito& esito);
