/*
 * Holds the one insert mode object, built on the first call.
 */
#include "Lib/controls/CLibInsertMode.h"

KV_DEFINE_CLASSE(TModoInsercao, TComponent, Logico("Insere", &TModoInsercao::Insere, &TModoInsercao::AtribuiModo))

TModoInsercao& ModoInsercao() {
  static TModoInsercao Modo;
  return Modo;
}
