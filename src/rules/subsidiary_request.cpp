#include "rules/subsidiary_request.h"
