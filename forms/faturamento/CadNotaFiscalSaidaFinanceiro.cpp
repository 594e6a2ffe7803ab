// The outgoing invoice's own parts of its receivable title (TituloReceberNota.h):
// the amount it finances and the title before a change of the totals.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <string>

#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "regras/vendas/TotaisPedido.h"

// Works out the amounts on which the invoice's receivable title depends and gives other units
// plain functions over the title. The financed amount starts from the invoice total less the
// retained taxes, goods and services, and then adds back the items that generate receivables. The
// functions in the namespace take the form and pass the work to its title, instalment or
// appropriation objects. Those that change instalments do nothing while that set is closed.
TDecimal TCadNotaFiscalSaida::ValorFinanciadoNota() {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // With a total of 1000, 50 retained, 800 of goods and 100 of services, 50 is left; items marked
  // "S" worth 700 then bring it to 750.
  TDecimal Valor = N.FieldByName("TOTALNOTASAIDA").AsBCD() - RetidoNota() - N.FieldByName("TOTALMERCADORIAS").AsBCD() -
                   N.FieldByName("VALORSERVICO").AsBCD();
  // With the items closed, what is left after the subtraction is the answer.
  if (!I.Active()) return Valor;
  // An item in edit posted first; each one then read where it stands.
  I.CheckBrowseMode();
  // The references are bound once; their values change as LeRegistro moves from record to record.
  const TField &GeraFinanceiro = I.FieldByName("GERAFINANCEIRO"), &Total = I.FieldByName("VALORTOTAL");
  const auto Soma = [&] {
    if (GeraFinanceiro.AsString() == "S") Valor += Total.AsBCD();
  };
  // Records are numbered from 1, so the last one is included; with no items the loop does not run.
  for (int Registro = 1, Registros = I.RecordCount(); Registro <= Registros; ++Registro) I.LeRegistro(Registro, Soma);
  return Valor;
}

// Answers 0 when the invoice has no title, so the title's set is not read in that case.
int TCadNotaFiscalSaida::CondicaoTituloTotais() {
  return TituloReceber.Existe() ? cdsTitulosReceber().FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
}

TCadNotaFiscalSaida::TTituloAnterior TCadNotaFiscalSaida::TituloAnteriorTotais(bool IcmsST, bool Ipi) {
  TKvClientDataSet& T = cdsTitulosReceber();
  TKvClientDataSet& N = DataSet();
  const bool Tem = TituloReceber.Existe();
  // Without a title the earlier amount is zero. The two flags say which taxes, substitution or
  // IPI, the plan has to consider.
  const RegrasPedidoVenda::TPlanoAnterior Plano = RegrasPedidoVenda::PlanoAnterior(
      Tem ? T.FieldByName("VALORTOTAL").AsBCD() : TDecimal(), IcmsST, Ipi, N.FieldByName("VALORICMSSUBSTTRIB").AsBCD(),
      N.FieldByName("VALORFCPST").AsBCD(), N.FieldByName("TOTALIPI").AsBCD());
  // Either flag is enough to mark the taxes as belonging to the first instalment.
  return {.Valor = Plano.ValorSemImpostos, .ImpostosPrimeiraParcela = IcmsST || Ipi};
}

namespace FinanceiroNotaSaida {

void HabilitaCamposTitulo(TCadNotaFiscalSaida& Tela) { Tela.TituloReceber.HabilitaCamposTitulo(); }
bool ConfereApropriacoes(TCadNotaFiscalSaida& Tela) { return Tela.TituloReceber.ConfereApropriacoes(); }
void GeraParcelasCondicao(TCadNotaFiscalSaida& Tela, bool Forca, const TDecimal& ValorAnterior) {
  Tela.TituloReceber.GeraParcelasCondicao(Forca, ValorAnterior);
}
void SugereTipoECondicaoPagamento(TCadNotaFiscalSaida& Tela) { Tela.TituloReceber.SugereTipoECondicaoPagamento(); }
void AtualizaDadosTitulo(TCadNotaFiscalSaida& Tela) { Tela.TituloReceber.AtualizaDadosTitulo(); }
void AtualizaDocumentoTitulo(TCadNotaFiscalSaida& Tela) { Tela.TituloReceber.AtualizaDocumentoTitulo(); }

void AtualizaDocumentoParcelas(TCadNotaFiscalSaida& Tela, const std::string& Anterior, const std::string& Novo) {
  // The leading :: picks the global routine of the same name, which works directly on the
  // instalments.
  if (Tela.cdsParcelasReceber().Active()) ::AtualizaDocumentoParcelas(Tela.cdsParcelasReceber(), Anterior, Novo);
}

void DeslocaVencimentosDataEmissao(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova) {
  // Also spares the read of the customer when there are no open instalments to move.
  if (!Tela.cdsParcelasReceber().Active()) return;
  ::DeslocaVencimentosDataEmissao(Tela.cdsParcelasReceber(), Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(),
                                  Anterior, Nova);
}

void AtualizaDataApropriacoes(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova) {
  Tela.Apropriacoes.AtualizaData(Anterior, Nova);
}

}  // namespace FinanceiroNotaSaida
