#include "server/modules/lib/ConsultasTelas.h"

#include "Lib/consultas/ConsultasTelas.h"

DefinicaoModulo ModuloConsultasTelas() {
  DefinicaoModulo M{.Classe = "TDMConsultasTelas",
                    .Transacoes = {{.Nome = "TrConsultasTelas", .Parametros = {"read", "read_committed", "rec_version", "nowait"}}}};
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) {
    M.Queries.push_back({.Nome = "Q" + C.Nome, .Sql = C.Sql, .Transacao = "TrConsultasTelas"});
    M.Provedores.push_back(
        {.Nome = C.Nome, .DataSet = "Q" + C.Nome, .SomenteLeitura = true, .ModulosDaLeitura = C.Modulos});
  }
  return M;
}
