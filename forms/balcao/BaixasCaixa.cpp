/*
 * Builds the settlement of a cash desk receipt in client datasets: one master row, with the
 * instalments paid, the cheques with their history and the cards with their instalments nested
 * under it. Abre comes first, then NovaBaixa, and after it the methods for instalments, cheques
 * and cards, which take the settlement's key from the master's current row. The rows are posted in
 * memory, and these methods do not apply them to the server.
 */
#include "forms/balcao/BaixasCaixa.h"

#include <algorithm>
#include <utility>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/balcao/CaixaExpresso.h"

TBaixasCaixa::TBaixasCaixa(IAppServer& Modulo) {
  cdsBaixaPagarReceber.RemoteServer = &Modulo;
  cdsBaixaPagarReceber.ProviderName = "dspBaixaPagarReceber";
  // A field of the client alone, created before the dataset receives its data; ControleCartao
  // fills it.
  cdsControleCartao.CriaCampo("calcDiasRepasse", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  // The nested dataset fields can be reached only once the master is open, so the links are made
  // at each opening. Each parent is linked before its child: the history's field is looked up in
  // the cheques, and the card instalments' field in the cards.
  cdsBaixaPagarReceber.AfterOpen = [this](TClientDataSet&) {
    cdsParcelasPagasBaixa.SetDataSetField(&cdsBaixaPagarReceber.FieldByName("QParcelasPagasBaixa"));
    cdsControleCheque.SetDataSetField(&cdsBaixaPagarReceber.FieldByName("QControleCheques"));
    cdsHistoricoCheque.SetDataSetField(&cdsControleCheque.FieldByName("QHistoricoCheque"));
    cdsControleCartao.SetDataSetField(&cdsBaixaPagarReceber.FieldByName("QControleCartao"));
    cdsParcelasControleCartao.SetDataSetField(&cdsControleCartao.FieldByName("QParcelasControleCartao"));
    // Rows of these three are posted without a key in PK, which Post would refuse if the field
    // stayed required.
    for (TKvClientDataSet* D : {&cdsParcelasPagasBaixa, &cdsHistoricoCheque, &cdsParcelasControleCartao})
      D->FieldByName("PK").Required = false;
  };
}

// Closing first drops rows left from an earlier settlement and makes AfterOpen link the nested
// datasets again.
void TBaixasCaixa::Abre() {
  cdsBaixaPagarReceber.Close();
  cdsBaixaPagarReceber.Open();
}

void TBaixasCaixa::Fecha() {
  if (cdsBaixaPagarReceber.Active()) cdsBaixaPagarReceber.Close();
}

int TBaixasCaixa::NovaBaixa(int TipoPagamento, const TDecimal& Valor, TDateTime Data, const std::string& Historico) {
  TKvClientDataSet& B = cdsBaixaPagarReceber;
  B.Append();
  // The key is taken from the generator now, not when the row is saved, because the child rows and
  // the caller need it at once.
  const int Baixa = LeGenerator("G_BaixaPagarReceber");
  B.FieldByName("PK").SetAsInteger(Baixa);
  B.FieldByName("FK_USUARIO").SetAsInteger(KvAmbiente().iPkUsuario);
  B.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  B.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(TipoPagamento);
  B.FieldByName("DATABAIXA").SetAsDateTime(Data);
  B.FieldByName("PAGARRECEBER").SetAsString("R");
  B.FieldByName("SUPRIMEINSERTMVTOBANCO").SetAsString("S");
  B.FieldByName("VALORPAGOBAIXA").SetAsBCD(Valor.ComEscala(2));
  B.FieldByName("DESCRICAOHISTORICO").SetAsString(Historico);
  // The new row stays current after Post, and the child methods read its PK. Moving the master to
  // another row would attach them to the wrong settlement.
  B.Post();
  return Baixa;
}

// Needs the row made by NovaBaixa to be current. BaixaTotal is recorded as the caller gives it and
// is not worked out from the two amounts.
void TBaixasCaixa::ParcelaPaga(int Parcela, int Entidade, const TValor& Devolucao, const TDecimal& ValorBaixa,
                               const TDecimal& ValorParcela, bool BaixaTotal) {
  TKvClientDataSet& PB = cdsParcelasPagasBaixa;
  PB.Append();
  PB.FieldByName("FK_PARCELAPAGARRECEBER").SetAsInteger(Parcela);
  PB.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(cdsBaixaPagarReceber.FieldByName("PK").AsInteger());
  PB.FieldByName("FK_ENTIDADES").SetAsInteger(Entidade);
  PB.FieldByName("BAIXATOTAL").SetAsString(BaixaTotal ? "S" : "N");
  PB.FieldByName("VALORBAIXA").SetAsBCD(ValorBaixa.ComEscala(2));
  PB.FieldByName("VALORPARCELA").SetAsBCD(ValorParcela.ComEscala(2));
  PB.FieldByName("VALORPARCELAPAGO").SetAsBCD(ValorParcela.ComEscala(2));
  PB.FieldByName("FK_DEVOLUCAOVENDA").SetValue(Devolucao);
  PB.Post();
}

void TBaixasCaixa::ControleCheque(const TPagamentoCaixa& P, const std::string& DescricaoCaixa, TDateTime Data) {
  TKvClientDataSet& C = cdsControleCheque;
  C.Append();
  C.FieldByName("PK").SetAsInteger(LeGenerator("G_ControleCheque"));
  C.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(cdsBaixaPagarReceber.FieldByName("PK").AsInteger());
  C.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  C.FieldByName("FK_BANCOS").SetValue(P.Banco);
  C.FieldByName("FK_ENTIDADES").SetValue(P.Entidade);
  C.FieldByName("CONTA").SetValue(P.Conta);
  C.FieldByName("AGENCIA").SetValue(P.Agencia);
  C.FieldByName("CHEQUE").SetValue(P.Cheque);
  C.FieldByName("DATAEMISSAO").SetValue(P.DataEmissao);
  C.FieldByName("DATAPARADEPOSITO").SetValue(P.BomPara);
  C.FieldByName("EMITENTE").SetValue(P.Emitente);
  C.FieldByName("VALOR").SetAsBCD(P.Valor.ComEscala(2));
  // The cheque is posted before its history, whose rows are nested under the current cheque.
  C.Post();
  // Two history rows per cheque, in this order: status 1 with the payment's own observation,
  // status 2 with the cash desk's description.
  const std::pair<int, std::string> Historicos[] = {{1, P.Observacao}, {2, "Recebido no Caixa: " + DescricaoCaixa}};
  for (const auto& [Status, Observacao] : Historicos) {
    cdsHistoricoCheque.Append();
    cdsHistoricoCheque.FieldByName("FK_STATUSCHEQUE").SetAsInteger(Status);
    cdsHistoricoCheque.FieldByName("DATAOCORRENCIA").SetAsDateTime(Data);
    cdsHistoricoCheque.FieldByName("OBSERVACAO").SetAsString(Observacao);
    cdsHistoricoCheque.Post();
  }
}

void TBaixasCaixa::ControleCartao(const TPagamentoCaixa& P, TDateTime Data) {
  // Any type other than CartaoCredito is handled as debit, in the letter recorded and in the
  // columns read for rate and days.
  const bool Credito = P.Tipo == RegrasCaixaExpresso::CartaoCredito;
  // A payment with 0 instalments counts as 1, both in the search for the rate and in the card's
  // row.
  const int Parcelas = std::max(P.ParcelasCartao, 1);
  auto Adm = ConsultaTela("Faturamento.TaxasAdministradora");
  Adm->Params.ParamByName("NUMEROPARCELAS").Value = TValor::Inteiro32(Parcelas);
  Adm->Params.ParamByName("PK").Value = TValor::Inteiro32(P.AdmCartao);
  Adm->Abre();
  // With no rate found for this administrator and number of instalments, the card is still
  // recorded, with rate 0 and 0 days.
  const bool Tem = !Adm->IsEmpty();
  TKvClientDataSet& C = cdsControleCartao;
  C.Append();
  C.FieldByName("PK").SetAsInteger(LeGenerator("G_ControleCartao"));
  C.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  // Without an administrator the field is left unset, as a key of 0 would point to no record.
  if (P.AdmCartao != 0) C.FieldByName("FK_ADMCARTAOCREDITO").SetAsInteger(P.AdmCartao);
  C.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(cdsBaixaPagarReceber.FieldByName("PK").AsInteger());
  C.FieldByName("APROVACAO").SetAsString(P.Aprovacao);
  C.FieldByName("VALORVENDA").SetAsBCD(P.Valor.ComEscala(2));
  C.FieldByName("CARTAODEBITOCREDITO").SetAsString(Credito ? "C" : "D");
  C.FieldByName("EMCAIXA").SetAsString("S");
  C.FieldByName("DATALANCAMENTO").SetAsDateTime(Data);
  C.FieldByName("NUMEROPARCELAS").SetAsInteger(Parcelas);
  C.FieldByName("PARCPELAADMINISTRADORA").SetAsString(P.ParcPelaAdministradora);
  C.FieldByName("TAXAADMINISTRATIVA")
      .SetAsBCD(Tem ? Adm->FieldByName(Credito ? "PERCTAXACREDITO" : "PERCTAXADEBITO").AsBCD() : TDecimal());
  // On credit in 3 instalments, the days come from QTDEDIASCREDITO of the row found for 3; on
  // debit, from QTDEDIASDEBITO.
  C.FieldByName("calcDiasRepasse")
      .SetAsInteger(Tem ? Adm->FieldByName(Credito ? "QTDEDIASCREDITO" : "QTDEDIASDEBITO").AsInteger() : 0);
  C.Post();
  // Comes after Post, when the card's row already holds its value, rate, days and number of
  // instalments, and the instalments can be nested under it.
  GeraParcelasRepasseCartao(C, cdsParcelasControleCartao);
}
