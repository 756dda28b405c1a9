// The frame round a picture that fills its bitmap lives with the other painting helpers.
#pragma once

#include "pintura.h"
