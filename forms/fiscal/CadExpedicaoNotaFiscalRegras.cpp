/*
 * Two rules for a dispatch screen: one stamps the main record with the current user and the clock,
 * the other fills the invoice row under edit from a query run by the invoice's key. Both write
 * fields and post nothing, so saving stays with the caller. The stamp puts the record into edit
 * when needed; the copy leaves a row that isn't being edited untouched.
 */
#include "forms/fiscal/CadExpedicaoNotaFiscalRegras.h"

#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"

namespace {

bool EditandoExpedicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

}  // namespace

void RegrasCadExpedicaoNotaFiscal::CarimbaSolicitacao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!EditandoExpedicao(D)) D.Edit();
  const TKvAmbiente& A = KvAmbiente();
  D.FieldByName("FK_Usuarios").SetAsInteger(A.iPkUsuario);
  D.FieldByName("NomeUsuario").SetAsString(A.NomeUsuario);
  D.FieldByName("DataSolicitacao").SetAsDateTime(Date());
  // In this format nn stands for minutes: 14:05:40 is kept as "14:05".
  D.FieldByName("HoraSolicitacao").SetAsString(FormatDateTime("hh:nn", Now()));
}

void RegrasCadExpedicaoNotaFiscal::CopiaDadosNota(TTelaGenerica& Tela) {
  TKvClientDataSet& Notas = Tela.Detalhe("NotasExpedidas")->DataSet;
  if (!EditandoExpedicao(Notas)) return;
  const TField& Chave = Notas.FieldByName("FK_NotaFiscalSaida");
  if (Chave.IsNull()) return;
  auto Nota = ConsultaTela("Fiscal.NotaParaExpedicao");
  // The query takes the current company beside the key; when it finds no row, the detail keeps its
  // values.
  Nota->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave.AsInteger());
  Nota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Nota->Abre();
  if (Nota->IsEmpty()) return;
  const struct {
    const char *Destino, *Origem;
  } Copias[] = {{"CodigoNota", "CODIGONOTA"},          {"NomeCliente", "NOMECLIENTE"},
                {"DataEmissao", "DATAEMISSAO"},        {"TotalNotaSaida", "TOTALNOTASAIDA"},
                {"CodSerieNota", "CODSERIENOTA"},      {"EnderecoEntrega", "ENDERECO"},
                {"NumeroEntrega", "NUMERO"},           {"ComplementoEnderecoEntrega", "COMPLEMENTO"},
                {"BairroEntrega", "BAIRRO"},           {"CidadeEntrega", "CIDADE"},
                {"UFEntrega", "UF"},                   {"CEPEntrega", "CEP"},
                {"PesoTotalNota", "TOTALPESOBRUTO"},   {"QuantidadeVolumes", "TOTALVOLUMES"}};
  // Pairs run destination first: QuantidadeVolumes receives TOTALVOLUMES.
  for (const auto& C : Copias) Notas.FieldByName(C.Destino).SetValue(Nota->FieldByName(C.Origem).Value());
}
