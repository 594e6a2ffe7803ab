// Every module select that reads a record by the parameter Pk reads the
// table the key belongs to by its primary key's index when a key is given.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// A master query that takes Pk and writes the table of its update
// statements: a detail's Pk is its master's key, read by its link.
struct TLeituraPorChave {
  std::string Modulo, Query, Sql, Tabela;
};

bool TemParametroPk(const std::string& Sql) {
  for (const std::string& P : AnalisaParametros(Sql).Parametros)
    if (Utf8::IguaisSemCaixa(P, "PK")) return true;
  return false;
}

void JuntaLeiturasPorChave(const DefinicaoModulo& Modulo, std::vector<TLeituraPorChave>& Leituras) {
  for (const DefinicaoQuery& Q : Modulo.Queries) {
    if (!Q.Mestre.empty() || Q.Atualizacao.empty() || !TemParametroPk(Q.Sql)) continue;
    for (const DefinicaoAtualizacao& A : Modulo.Atualizacoes)
      if (Utf8::IguaisSemCaixa(A.Nome, Q.Atualizacao) && Utf8::IguaisSemCaixa(A.Chave, "PK"))
        Leituras.push_back({Modulo.Classe, Q.Nome, Q.Sql, Utf8::Maiusculas(A.Tabela)});
  }
  // The data modules of a database of their own read tables this one lacks.
  for (const DefinicaoModulo& D : Modulo.DataModules)
    if (!D.Banco) JuntaLeiturasPorChave(D, Leituras);
}

// The name the select gives the table in its FROM or JOIN: its alias, or
// the table's own name.
std::string NomeNoSelect(const std::string& Sql, const std::string& Tabela) {
  static const std::regex PalavrasReservadas("^(where|left|right|inner|join|on|order|group)$", std::regex::icase);
  const std::regex Origem("\\b(from|join)\\s+" + Tabela + "\\s+(as\\s+)?(\\w+)", std::regex::icase);
  std::smatch M;
  if (std::regex_search(Sql, M, Origem) && !std::regex_match(M[3].str(), PalavrasReservadas))
    return Utf8::Maiusculas(M[3].str());
  return Tabela;
}

// Whether the select bounds the table's key (and not only the key of a
// master, as a select of a table's rows by their foreign key does).
bool LimitaAChave(const std::string& Sql, const std::string& Nome) {
  return std::regex_search(Sql, std::regex("\\b" + Nome + "\\.Pk\\s*(=|between)", std::regex::icase));
}

// How the plan names the table's stream.
std::string NomeDoFluxo(const std::string& Tabela, const std::string& Nome) {
  return "Table \"" + Tabela + "\" " + (Nome == Tabela ? std::string() : "as \"" + Nome + "\" ");
}

struct TLinhaPlano {
  size_t Nivel;
  std::string Texto;
};

// The lines of the main select, the plan's last: the subqueries come first.
std::vector<TLinhaPlano> LinhasDoPlano(const std::string& Plano) {
  std::vector<TLinhaPlano> Linhas;
  std::istringstream Entrada(Plano);
  for (std::string L; std::getline(Entrada, L);) {
    const size_t Seta = L.find("-> ");
    if (Seta != std::string::npos) Linhas.push_back({Seta, L.substr(Seta + 3)});
    else if (L.rfind("Select Expression", 0) == 0) Linhas.clear();
  }
  return Linhas;
}

// Empty when, with a key above 0, the stream reads the table only through
// its primary key's index: a full scan of it is allowed only as the first
// branch of a condition (taken for Pk 0, every row); otherwise what is wrong.
std::string ConfereLeituraPeloIndice(const std::string& Plano, const std::string& Fluxo, const std::string& Indice) {
  const std::vector<TLinhaPlano> Linhas = LinhasDoPlano(Plano);
  bool PeloIndice = false;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    if (Linhas[I].Texto.rfind(Fluxo, 0) != 0) continue;
    if (Linhas[I].Texto.ends_with("Full Scan")) {
      const bool SoParaTodas = I > 0 && Linhas[I - 1].Texto == "Condition" && Linhas[I - 1].Nivel < Linhas[I].Nivel;
      if (!SoParaTodas) return "a full scan of the table with a key";
    }
    for (size_t J = I + 1; J < Linhas.size() && Linhas[J].Nivel > Linhas[I].Nivel; ++J)
      PeloIndice = PeloIndice || Linhas[J].Texto.rfind("Index \"" + Indice + "\"", 0) == 0;
  }
  return PeloIndice ? std::string() : "no read by the index " + Indice;
}

TEST(LeituraPorChave, ComChaveLeATabelaPeloIndicePrimario) {
  TBancoTeste B(BancoModelo());
  std::vector<TLeituraPorChave> Leituras;
  for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) JuntaLeiturasPorChave(*D, Leituras);
  ASSERT_GT(Leituras.size(), 14u);
  for (const TLeituraPorChave& L : Leituras) {
    SCOPED_TRACE(L.Modulo + " " + L.Query);
    const std::string Nome = NomeNoSelect(L.Sql, L.Tabela);
    if (!LimitaAChave(L.Sql, Nome)) continue;
    const TLinhas Indice = Linhas(B.Banco,
                                  "select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS\n"
                                  "where RDB$RELATION_NAME = :Tabela and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'",
                                  {T(L.Tabela)});
    ASSERT_EQ(Indice.size(), 1u) << L.Tabela;
    TKvQuery Q(L.Query);
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(L.Sql);
    Q.Prepare();
    const std::string Plano = Q.PlanoDetalhado();
    EXPECT_EQ(ConfereLeituraPeloIndice(Plano, NomeDoFluxo(L.Tabela, Nome), Indice[0][0]), "") << Plano;
  }
}

}  // namespace
