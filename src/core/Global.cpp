#include "core/Global.h"

// Implemented with the helpers' own issue; declarations are the contract.
