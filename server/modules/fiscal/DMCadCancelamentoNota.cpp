#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

namespace {

// Whether the invoice of that key is an NF-e (an access key stored or a
// series of model 55).
bool NotaEletronica(TKvDataBase& Banco, const TValor& Chave) {
  if (Chave.EhNulo()) return false;
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText("select 1 from NOTAFISCALSAIDA N\n"
               "  left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA\n"
               "  left outer join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL\n"
               "where N.PK = :PK and (coalesce(N.CHAVENFE, '') <> '' or M.CODIGO = '55')");
  Q.Params()[0].SetValue(Chave);
  Q.Open();
  const bool Eletronica = !Q.Eof();
  Q.Close();
  return Eletronica;
}

// The cancellations change existing paper and service invoices only: an
// inserted or deleted row would create or remove an invoice, and an NF-e is
// cancelled, and stays so, by the event the authority registers.
void SoAlteraNotasEmPapel(const TDelta& Delta, TKvDataBase& Banco) {
  size_t Pk = Delta.Campos.size();
  for (size_t I = 0; I < Delta.Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, "PK")) Pk = I;
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O cancelamento somente altera notas fiscais existentes.");
    if (L.Status == TUpdateStatus::usModified && Pk < L.Originais.size() && NotaEletronica(Banco, L.Originais[Pk]))
      throw std::runtime_error("O cancelamento da NF-e é feito pelo seu evento de cancelamento.");
  }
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
    .Provedores = {{.Nome = "dspCadCancelamentoNota", .DataSet = "QCancelamentoNota",
                    .ConfereDelta = SoAlteraNotasEmPapel},
                   {.Nome = "dspCancelaNotaExixtente", .DataSet = "QCancelaNotaExixtente",
                    .ConfereDelta = SoAlteraNotasEmPapel}},
};
