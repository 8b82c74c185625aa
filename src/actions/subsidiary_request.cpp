#include "actions/subsidiary_request.h"
