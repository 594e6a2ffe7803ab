/*
 * Adapts the generic import screen for external sales to quotations. The constructor describes the
 * grids and the edits used for corrections, and the methods hand each step to Orcamento, which
 * holds the datasets and does the calculations. A file is opened and read into those datasets,
 * corrected field by field through CampoRevisado, and then saved. The screen itself keeps little
 * state: mainly the instalment count edit, whose enabling follows the payment condition and must
 * be refreshed whenever that may have changed.
 */
#include "forms/vendas/ImportaOrcamentoExterno.h"

#include <memory>

#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TImportaOrcamentoExterno, TImportaVendaExterna, )

TImportaOrcamentoExterno::TImportaOrcamentoExterno(TComponent* AOwner)
    : TImportaVendaExterna(
          AOwner,
          {.Nome = "ImportaOrcamentoExterno",
           .Caption = "Importa Orçamento Externo",
           .PaginaDocumento = "Dados do Orçamento",
           .Documento = VendaExterna::TDocumento::Orcamento,
           .CampoProduto = "FK_GRADEPRODUTO",
           .CamposDoProduto = {{"CODIGOPRODUTO", "CODIGOPRODUTO"}, {"DESCRICAOPRODUTO", "DESCRICAOALTERNATIVA"}},
           .GradeItens = "DBGItensOrcamento",
           .ColunasItens = {{"CODIGOITEM", "Item"}, {"CODIGOPRODUTO", "Produto"}, {"DESCRICAOPRODUTO", "Descrição"},
                            {"QUANTIDADE", "Quantidade"}, {"VALORUNITARIOBRUTO", "Valor Bruto"},
                            {"VALORUNITARIO", "Valor Unitário"}, {"VALORTOTALITEM", "Total"}, {"VALORIPI", "IPI"},
                            {"VALORICMS", "ICMS"}, {"VALORICMSSUBSTTRIB", "ICMS ST"}},
           .GradeParcelas = "DBGDefinicaoPagamento",
           .ColunasParcelas = {{"NUMEROPARCELA", "Parcela"}, {"QTDEDIAS", "Qtde Dias"}, {"VALOR", "Valor da Parcela"},
                               {"DESCRICAO", "Tipo de Pagamento"}},
           .Revisao = {{.Nome = "DBEDDataEmissao", .Titulo = "Emissão", .Campo = "DATAEMISSAO",
                        .Origem = TOrigemRevisao::Documento, .Data = true, .Obrigatorio = true},
                       {.Nome = "DBEDCodigoOrcamentoVendedor", .Titulo = "Orçamento do Vendedor",
                        .Campo = "CODIGOORCAMENTOVENDEDOR", .Origem = TOrigemRevisao::Documento,
                        .Picture = "9999999999", .SomenteLeitura = true, .Obrigatorio = true},
                       {.Nome = "DBLCBVendedor", .Titulo = "Vendedor", .Campo = "FK_VENDEDORES",
                        .Origem = TOrigemRevisao::Vendedor, .Lookup = "VendedoresAtivos", .Largura = 100,
                        .SomenteLeitura = true, .Obrigatorio = true},
                       {.Nome = "DBEDQuantidade", .Titulo = "Quantidade", .Campo = "QUANTIDADE",
                        .Picture = "999.999,999"},
                       {.Nome = "DBEDValorUnitarioBruto", .Titulo = "Valor Bruto", .Campo = "VALORUNITARIOBRUTO",
                        .Picture = "99.999.999,99", .Largura = 100},
                       {.Nome = "DBEDPercDescontoItem", .Titulo = "% Desc.", .Campo = "PERCDESCONTOITEM",
                        .Picture = "999,9999", .Largura = 70},
                       {.Nome = "DBLCFK_CondicaoPagamento", .Titulo = "Condição Pagamento",
                        .Campo = "FK_CONDICAOPAGAMENTO", .Origem = TOrigemRevisao::Pagamento, .Lookup = "CondicaoPagamentoReceber",
                        .Largura = 100},
                       {.Nome = "DBEDNumeroParcelas", .Titulo = "Parcelas", .Campo = "NUMEROPARCELAS",
                        .Origem = TOrigemRevisao::Pagamento, .Picture = "999", .Largura = 50},
                       {.Nome = "DBLCFK_TipoPagamentoRecebimento", .Titulo = "Forma Pagamento",
                        .Campo = "FK_TIPOPAGAMENTORECEBIMENTO", .Origem = TOrigemRevisao::Pagamento,
                        .Lookup = "TipoPagamentoContasReceber", .Largura = 100},
                       {.Nome = "DBEDQtdeDias", .Titulo = "Qtde Dias", .Campo = "QTDEDIAS",
                        .Origem = TOrigemRevisao::Parcela, .Picture = "999", .Largura = 50},
                       {.Nome = "DBEDValor", .Titulo = "Valor da Parcela", .Campo = "VALOR",
                        .Origem = TOrigemRevisao::Parcela, .Picture = "99.999.999,99", .Largura = 100},
                       {.Nome = "DBLCBFormaPagamentoParcela", .Titulo = "Forma Pagamento",
                        .Campo = "FK_TIPOPAGAMENTORECEBIMENTO", .Origem = TOrigemRevisao::Parcela,
                        .Lookup = "TipoPagamentoContasReceber", .Largura = 100, .Copia = {{"DESCRICAO", "DESCRICAO"}}}},
           .EditsQuantidade = {"DBEDQuantidade"},
           .EditsValor = {"DBEDValorUnitarioBruto"}}) {
  // A quotation keeps its header, seller and payment fields in one dataset, hence cdsOrcamento
  // three times; items and instalments have datasets of their own.
  LigaDados(Orcamento.cdsOrcamento, Orcamento.cdsOrcamento, Orcamento.cdsOrcamento, Orcamento.cdsItensOrcamento,
            Orcamento.cdsDefinicaoPagamento);
  // The name must stay equal to the one in the Revisao entry above, as HabilitaNumeroParcelas
  // works through this pointer.
  DBEDNumeroParcelas = dynamic_cast<TWinControl*>(FindComponent("DBEDNumeroParcelas"));
}

// Origem is tested before the field name because FK_TIPOPAGAMENTORECEBIMENTO exists both in the
// payment and in the instalments. Without the early return, correcting one instalment's type would
// run TipoPagamentoAlterado for the whole quotation. A field that matches no branch, such as
// FK_VENDEDORES, needs no further work here.
void TImportaOrcamentoExterno::CampoRevisado(TOrigemRevisao Origem, const std::string& Campo,
                                             const std::string& Anterior) {
  // An installment corrected is kept as typed, saved by its toolbar.
  if (Origem == TOrigemRevisao::Parcela) return;
  if (Origem == TOrigemRevisao::Documento) Orcamento.CabecalhoRevisado();
  else if (Campo == "QUANTIDADE") Orcamento.QuantidadeAlterada();
  else if (Campo == "VALORUNITARIOBRUTO" || Campo == "PERCDESCONTOITEM") Orcamento.PrecoAlterado();
  else if (Campo == "FK_CONDICAOPAGAMENTO") {
    // The condition decides whether the instalment count can be typed, so the edit is refreshed
    // only after Orcamento has taken in the new condition.
    Orcamento.CondicaoAlterada();
    HabilitaNumeroParcelas();
  } else if (Campo == "NUMEROPARCELAS") {
    // A refused count is undone before anything is derived from it. If 3 was changed to 5 and
    // refused, the message is shown, the field returns to 3, the focus stays, and the return skips
    // the steps below.
    if (auto Recusa = Orcamento.RecusaNumeroParcelas()) {
      Mensagem(*Recusa, 1);
      Orcamento.cdsOrcamento.FieldByName("NUMEROPARCELAS").SetAsString(Anterior);
      return MantemFoco();
    }
    // Orcamento handles the change first; the base screen is then given the count as it stands in
    // the dataset, not the text typed.
    Orcamento.NumeroParcelasAlterado();
    NumeroParcelasRevisado(Orcamento.cdsOrcamento.FieldByName("NUMEROPARCELAS").AsInteger());
  }
  else if (Campo == "FK_TIPOPAGAMENTORECEBIMENTO") Orcamento.TipoPagamentoAlterado(Anterior);
}

// A saved item changes the sums, so the quotation's totals are worked out again.
void TImportaOrcamentoExterno::ItemGravado() { Orcamento.CalculaTotais(); }

std::optional<std::string> TImportaOrcamentoExterno::AbreDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo) {
  return Orcamento.Abre(Arquivo);
}

void TImportaOrcamentoExterno::LeDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) {
  // The callback lets Orcamento pass a product's text through the screen's own product entry while
  // reading. It captures this, so it must not be used after the form is gone. The count edit is
  // refreshed last, when the payment data has been read.
  Orcamento.Le(Arquivo, OpNotaFiscal, [this](const std::string& Texto) { DigitaProduto(Texto); });
  HabilitaNumeroParcelas();
}

void TImportaOrcamentoExterno::HabilitaNumeroParcelas() {
  DBEDNumeroParcelas->SetEnabled(Orcamento.NumeroParcelasDigitavel());
}

void TImportaOrcamentoExterno::ProdutoAlterado() { Orcamento.ProdutoAlterado(); }

// A text is the reason for refusing to save and an empty optional means no objection, the same
// convention as RecusaNumeroParcelas.
std::optional<std::string> TImportaOrcamentoExterno::RecusaGravacao() { return Orcamento.RecusaGravacao(); }

int TImportaOrcamentoExterno::ChaveDocumento() { return Orcamento.cdsOrcamento.Pk(); }

bool TImportaOrcamentoExterno::GravaDocumento() { return Orcamento.Grava(); }

void TImportaOrcamentoExterno::FechaDocumento() { Orcamento.Fecha(); }

std::string TImportaOrcamentoExterno::Totais() {
  // Only reads figures already in the header dataset and calculates nothing, so the line shown is
  // as current as the last calculation in Orcamento.
  TKvClientDataSet& O = Orcamento.cdsOrcamento;
  return "Valor das Mercadoria: " + O.FieldByName("VALORBRUTO").AsString() +
         "   Total a Pagar: " + O.FieldByName("TOTALPAGAR").AsString();
}

int AbreImportaOrcamentoExterno(TComponent* Dono) {
  std::unique_ptr<TImportaOrcamentoExterno> Form(new TImportaOrcamentoExterno(Dono));
  ExibeModal(*Form);
  // Gravado is read after the dialog closes and copied into the result before the pointer destroys
  // the form.
  return Form->Gravado;
}
