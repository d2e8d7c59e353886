#include "platform/settings/in_memory_settings_store.h"
