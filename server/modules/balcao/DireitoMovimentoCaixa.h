#pragma once
// A cash movement's kind asks a right of each user, checked by the server on
// every module that writes movements: the session's own user holds the kind
// (OPERADORPORTIPOMOVIMENTO), or the row names in FK_USUARIOLIBERACAO a user
// whose consent the session verified through dspAutorizanteTipoMovimento.
#include "server/core/DefinicaoModulo.h"

DefinicaoDireitoPorLinha DireitoPorTipoMovimentoCaixa();
// Another user's consent: the session checks the name and password and blanks
// the password before the read.
DefinicaoQuery QAutorizanteTipoMovimento();
DefinicaoProvedor ProvedorAutorizanteTipoMovimento();
