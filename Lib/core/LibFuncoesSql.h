#pragma once
// The SQL text helpers live in platform/funcoes, where the server uses them too.
#include "platform/funcoes/LibFuncoesSql.h"
