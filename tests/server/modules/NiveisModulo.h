#pragma once
// What the tests of a module's nest read of its levels: a query by name and
// the fields it answers, split into those its update statements write (the
// table's own columns) and the read-only ones.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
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

using TParametrosQuery = std::vector<std::pair<std::string, TValor>>;

// A value as the module tests compare it: decimals with every decimal of their scale, null as "null".
inline std::string TextoDoValorLido(const TValor& V) {
  if (V.EhNulo()) return "null";
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal().ParaTexto();
  return ValorParaTexto(V);
}

// The named columns of the module query's rows, each row's values joined by
// "|", its parameters set by name.
inline std::vector<std::string> LeQueryDoModulo(TKvDataBase& Banco, const std::string& Classe, const std::string& Query,
                                                const TParametrosQuery& Parametros,
                                                const std::vector<std::string>& Colunas) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(QueryDoModulo(Classe, Query).Sql);
  for (size_t K = 0; K < Q.Params().Count(); ++K)
    for (const auto& [Nome, Valor] : Parametros)
      if (Utf8::IguaisSemCaixa(Q.Params()[K].Name(), Nome)) Q.Params()[K].SetValue(Valor);
  std::vector<std::string> R;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    for (const std::string& C : Colunas) Linha += (Linha.empty() ? "" : "|") + TextoDoValorLido(Q.FieldByName(C));
    R.push_back(Linha);
  }
  return R;
}
