#pragma once
// What the tests of a module's nest read of its levels: a query by name and
// the fields it answers, split into those its update statements write (the
// table's own columns) and the read-only ones.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"

// The names of a blank-separated list, in upper case and sorted.
inline std::vector<std::string> NomesOrdenados(const std::string& Lista) {
  std::istringstream L(Lista);
  std::vector<std::string> R;
  for (std::string N; L >> N;) R.push_back(Utf8::Maiusculas(N));
  std::sort(R.begin(), R.end());
  return R;
}

inline const DefinicaoQuery& QueryDoModulo(const std::string& Classe, const std::string& Nome) {
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura(Classe);
  const auto Q = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  if (Q == Modulo.Queries.end()) throw std::logic_error("no query " + Nome);
  return *Q;
}

struct TCamposDoNivel {
  std::vector<std::string> Escritos, SoLeitura;
};

// The fields of the query prepared on the database, each list sorted, in
// upper case: those from Tabela's columns and the others.
inline TCamposDoNivel CamposDoNivel(TKvDataBase& Banco, const std::string& Sql, const std::string& Tabela) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  Q.Prepare();
  TCamposDoNivel R;
  for (const TKvCampo& C : Q.Fields())
    (Utf8::Maiusculas(C.Tabela) == Tabela && !C.Coluna.empty() ? R.Escritos : R.SoLeitura)
        .push_back(Utf8::Maiusculas(C.Nome));
  std::sort(R.Escritos.begin(), R.Escritos.end());
  std::sort(R.SoLeitura.begin(), R.SoLeitura.end());
  return R;
}
