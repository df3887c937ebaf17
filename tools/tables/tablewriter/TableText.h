#pragma once
// Table text: the value tree, its writer and its parser, and the strict row reader.
#include "tabletext/Binder.h"
#include "tabletext/Number.h"
#include "tabletext/Parser.h"
#include "tabletext/Value.h"
#include "tablewriter/Writer.h"
