// The ports are interfaces; this unit gives their library an object file and checks that
// each header stands on its own.
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
