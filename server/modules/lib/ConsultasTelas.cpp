/*
 * Turns the list of the screens' selects into one data module: each entry becomes a query named
 * "Q" plus its name and a read-only provider of the bare name, all on one read-only transaction.
 */
#include "server/modules/lib/ConsultasTelas.h"

#include "Lib/consultas/ConsultasTelas.h"

DefinicaoModulo ModuloConsultasTelas() {
  DefinicaoModulo M{.Classe = "TDMConsultasTelas",
                    .Transacoes = {{.Nome = "TrConsultasTelas", .Parametros = {"read", "read_committed", "rec_version", "nowait"}}}};
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) {
    M.Queries.push_back({.Nome = "Q" + C.Nome, .Sql = C.Sql, .Transacao = "TrConsultasTelas"});
    std::vector<DefinicaoChaveMestre> Chaves;
    for (const DefinicaoChaveConsulta& K : C.Chaves) {
      // The reference holds only until the next emplace_back, which may move the vector's
      // elements.
      DefinicaoChaveMestre& Chave = Chaves.emplace_back(DefinicaoChaveMestre{K.Param, K.Tabela, {}});
      for (const auto& [Coluna, Tabela] : K.Acima) Chave.Acima.push_back({Coluna, Tabela});
    }
    M.Provedores.push_back({.Nome = C.Nome,
                            .DataSet = "Q" + C.Nome,
                            .SomenteLeitura = true,
                            .ModulosDaLeitura = C.Modulos,
                            .ChavesMestre = std::move(Chaves)});
  }
  return M;
}
