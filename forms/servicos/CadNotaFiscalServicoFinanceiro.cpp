// The service invoice's receivable title (TituloReceberNota.h): whether it
// has one, the amount it finances, the client's terms; the buttons "Boletos"
// and "Duplicatas" of its "Financeiro" tab; apart from the form's unit, whose
// NF-e headers share names with the boleto component's.
#include <string>
#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/comum/Escopo.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/DMBoletos.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The invoice read again from the server: true when it has a number and installments.
bool NotaServicoComParcelas(TCadNotaFiscalServico& T) {
  T.Barra().AtualizaRegistroAtual();
  // A CODIGONOTA of 0 counts as no number yet. Active is tested before IsEmpty because the nested
  // installments may be closed.
  return T.DataSet().FieldByName("CODIGONOTA").AsInteger() != 0 && T.cdsParcelasReceber().Active() &&
         !T.cdsParcelasReceber().IsEmpty();
}

}  // namespace

// Without a number or installments it returns silently; a payment type other than 6 is refused
// with a message. The title's fields are read only after NotaServicoComParcelas has refreshed the
// invoice.
void TCadNotaFiscalServico::EmiteBoletos() {
  if (!NotaServicoComParcelas(*this)) return;
  if (cdsTitulosReceber().FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() != 6) {
    Mensagem("Tipo de Pagamento definido é diferente de \"Boleto\".", 1);
    return;
  }
  const int Nota = DataSet().Pk();
  const int Carteira = cdsTitulosReceber().FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger();
  if (!GeraBoletosNotaFiscal(Nota, Carteira)) return;
  // Carteira still holds the value from before the generation, so only a title that had no account
  // then has its invoice read again before the boletos are issued.
  if (Carteira == 0) Barra().AtualizaRegistroAtual();
  EmiteBoletosNotaFiscal(this, Nota);
}

void TCadNotaFiscalServico::EmiteDuplicatas() {
  if (!NotaServicoComParcelas(*this)) return;
  // The routine takes its values by position: the series first, then the invoice's key.
  AbreRotinaNomeada("AbreSelRelatorioDuplicatas", this,
                    std::vector<TValorRotina>{DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().Pk()});
}

// Each call runs the query again. No operation and no row found both give an empty text, so a
// comparison with "S" fails for them.
std::string TCadNotaFiscalServico::ColunaOperacao(const char* Coluna) {
  const int Operacao = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
  if (Operacao == 0) return {};
  auto Op = ConsultaTela("Faturamento.OperacaoDaNota");
  Op->Params.ParamByName("PK").Value = TValor::Inteiro32(Operacao);
  Op->Abre();
  return Op->IsEmpty() ? std::string() : Op->FieldByName(Coluna).AsString();
}

bool TCadNotaFiscalServico::NotaGeraFinanceiro() {
  return ColunaOperacao("GERAFINANCEIRO") == "S" && CampoConfiguracaoLoja("FinanceiroPeloPedido").AsString() != "S";
}

// Goods and services leave the total, then the items that bill come back in. With a total of 950
// and services of 1000 the start is -50; items of 700 that bill and 300 that do not give 650.
TDecimal TCadNotaFiscalServico::ValorFinanciado() {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  TDecimal Valor = N.FieldByName("TOTALNOTASAIDA").AsBCD() - N.FieldByName("TOTALMERCADORIAS").AsBCD() -
                   N.FieldByName("VALORSERVICO").AsBCD();
  if (!I.Active()) return Valor;
  // A pending item edit is ended first, so that the loop reads settled rows.
  I.CheckBrowseMode();
  const TField &GeraFinanceiro = I.FieldByName("GERAFINANCEIRO"), &Total = I.FieldByName("VALORTOTAL");
  for (int Registro = 1, Registros = I.RecordCount(); Registro <= Registros; ++Registro)
    I.LeRegistro(Registro, [&] {
      if (GeraFinanceiro.AsString() == "S") Valor += Total.AsBCD();
    });
  return Valor;
}

void TCadNotaFiscalServico::HabilitaPaginasFinanceiro(bool Habilitadas) {
  for (const char* Aba : {"TSFinanceiro", "TSApropClassFinanceira", "TSApropAreas", "TSApropCentroCusto"})
    if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent(Aba))) Pagina->SetEnabled(Habilitadas);
}

// The tabs follow the operation alone, while HabilitaFinanceiro also needs a title to exist: an
// operation that generates receivables but has no title yet opens the tabs and passes false.
void TCadNotaFiscalServico::AjustaFinanceiroOperacao() {
  if (!DataSet().EmEdicao()) return;
  const bool Gera = NotaGeraFinanceiro();
  if (!Gera) TituloReceber.GeraParcelasCondicao(false);
  HabilitaPaginasFinanceiro(Gera);
  TituloReceber.HabilitaFinanceiro(Gera && TituloReceber.Existe());
  TituloReceber.HabilitaCamposTitulo();
}

void TCadNotaFiscalServico::MudaClienteTitulo() {
  TKvClientDataSet& T = cdsTitulosReceber();
  if (!DataSet().EmEdicao() || !T.Active() || T.IsEmpty()) return;
  // The title must be in edit mode before its fields are set below.
  TituloReceber.Edita();
  const int Cliente = DataSet().FieldByName("FK_ENTIDADES").AsInteger();
  T.FieldByName("FK_ENTIDADES").SetAsInteger(Cliente);
  auto Q = ConsultaTela("Faturamento.FinanceiroDoCliente");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Cliente);
  AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Grupo);
  Q->Abre();
  // 0 stands for both no row and no terms. The title then keeps its terms and payment type, even
  // if the client has a type of its own, and GeraParcelasCondicao receives false.
  const int Condicao = Q->IsEmpty() ? 0 : Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  if (Condicao != 0) {
    T.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(Condicao);
    if (const int Tipo = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(); Tipo != 0)
      T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
  }
  TituloReceber.GeraParcelasCondicao(Condicao != 0);
}

void TCadNotaFiscalServico::VendedorDoCliente() {
  if (!DataSet().EmEdicao()) return;
  // Done before the test for existing sellers, since it can change whether the list is empty.
  VendedoresNota.Comissoes().RefazVendedorUnico();
  if (CampoConfiguracaoLoja("AtribuiVendedorDoCliente").AsString() != "S" || !VendedoresNota.Vendedores().IsEmpty())
    return;
  auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCliente"));
  if (!Combo || !Combo->Dados().Active() || Combo->Dados().IsEmpty()) return;
  const TClientDataSet& Linha = Combo->Dados();
  // The combo's row may belong to another client; without this check that client's seller would be
  // assigned.
  if (Linha.FieldByName("PK").AsInteger() != DataSet().FieldByName("FK_ENTIDADES").AsInteger()) return;
  if (const int Vendedor = Linha.FieldByName("FK_VENDEDORES").AsInteger()) VendedoresNota.AtribuiVendedor(Vendedor);
}
