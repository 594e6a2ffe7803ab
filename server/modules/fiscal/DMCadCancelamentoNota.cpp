#include <stdexcept>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

namespace {

// The cancellations change existing invoices only: an inserted or deleted
// row would create or remove an invoice.
void SoAlteraNotas(const TDelta& Delta, TKvDataBase&) {
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O cancelamento somente altera notas fiscais existentes.");
}

std::string CanceladasDaEmpresa(const std::string& A) {
  return A + ".FK_Empresas = :FK_EMPRESAS and " + A + ".StatusNota = 'C'";
}

}  // namespace

// The company's cancelled outgoing invoices, by the select kinds over their
// numbers, and the one invoice a cancellation marks. The access key and the
// service verification code are read as expressions: the register never
// writes them.
extern const DefinicaoModulo DMCadCancelamentoNota{
    .Classe = "TRDMCadCancelamentoNota",
    .Transacoes = {{"TrCancelamentoNota"}},
    .Atualizacoes = {{.Nome = "updCancelamentoNota", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updCancelaNotaExixtente", .Tabela = "NOTAFISCALSAIDA"}},
    .Queries = {{.Nome = "QCancelamentoNota",
                 .Sql = "select N.PK, N.FK_SERIENOTA, N.FK_EMPRESAS, N.CODIGONOTA, N.DATAEMISSAO, N.STATUSNOTA,\n"
                        "  N.DATACANCELAMENTO, N.MOTIVOCANCELAMENTO, cast(N.CHAVENFE as varchar(44)) as CHAVENFE,\n"
                        "  cast(N.CODIGOVERIFICACAONFS as varchar(8)) as CODIGOVERIFICACAONFS,\n"
                        "  S.DESCRICAO as DESCRICAOSERIE\n"
                        "from NOTAFISCALSAIDA N\n"
                        "  left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA\n" +
                            TipoSelectDetalhe::Condicao("NOTAFISCALSAIDA", "N", "CodigoNota", CanceladasDaEmpresa),
                 .Transacao = "TrCancelamentoNota",
                 .Atualizacao = "updCancelamentoNota"},
                {.Nome = "QCancelaNotaExixtente",
                 .Sql = "select N.PK, N.FK_SERIENOTA, N.STATUSNOTA, N.DATACANCELAMENTO, N.MOTIVOCANCELAMENTO\n"
                        "from NOTAFISCALSAIDA N\n"
                        "where N.PK = :pk",
                 .Transacao = "TrCancelamentoNota",
                 .Atualizacao = "updCancelaNotaExixtente"}},
    .Provedores = {{.Nome = "dspCadCancelamentoNota", .DataSet = "QCancelamentoNota", .ConfereDelta = SoAlteraNotas},
                   {.Nome = "dspCancelaNotaExixtente", .DataSet = "QCancelaNotaExixtente",
                    .ConfereDelta = SoAlteraNotas}},
};
