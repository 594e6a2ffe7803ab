/*
 * Specialises the external-sale import form for sales orders. A table of names, captions, fields
 * and lookups tells the base form which controls to build, and the overrides pass its events on to
 * Pedido, which holds the data sets and applies the order's rules. The base decides when they run:
 * AbreDocumento and LeDocumento on confirming a file, the revision methods while the user edits,
 * then RecusaGravacao, ChaveDocumento and GravaDocumento on saving, with FechaDocumento to clean
 * up. Field names from the table are compared as text in CampoRevisado, so the two must change
 * together.
 */
#include "forms/vendas/ImportaPedVendaExterno.h"

#include <memory>

#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TImportaPedVendaExterno, TImportaVendaExterna, )

TImportaPedVendaExterno::TImportaPedVendaExterno(TComponent* AOwner)
    : TImportaVendaExterna(
          AOwner,
          {.Nome = "ImportaPedVendaExterno",
           .Caption = "Importa Pedido de Venda Externo",
           .PaginaDocumento = "Dados do Pedido",
           .Documento = VendaExterna::TDocumento::Pedido,
           .CampoProduto = "FK_GRADEPRODUTOS",
           .CamposDoProduto = {{"CODIGOPRODUTO", "CODIGOPRODUTO"}},
           .GradeItens = "DBGItensPedido",
           .ColunasItens = {{"CODIGOITEM", "Item"}, {"CODIGOPRODUTO", "Produto"}, {"DESCRICAOPRODUTO", "Descrição"},
                            {"QUANTIDADE", "Quantidade"}, {"VALORUNITARIO", "Valor Unitário"},
                            {"VALORTOTAL", "Total"}, {"VALORIPI", "IPI"}, {"VALORICMS", "ICMS"},
                            {"VALORICMSSUBSTTRIB", "ICMS ST"}},
           .GradeParcelas = "DBGParcelas",
           .ColunasParcelas = {{"NUMEROPARCELA", "Parcela"}, {"QTDEDIASPARCELA", "Dias"},
                               {"DATAVENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}},
           .Revisao = {{.Nome = "DBEDDataEmissao", .Titulo = "Emissão", .Campo = "DATAEMISSAO",
                        .Origem = TOrigemRevisao::Documento, .Data = true, .Obrigatorio = true},
                       {.Nome = "DBEDCodigoPedidoVendedor", .Titulo = "Pedido do Vendedor",
                        .Campo = "CODIGOPEDIDOVENDEDOR", .Origem = TOrigemRevisao::Documento, .Picture = "9999999999",
                        .SomenteLeitura = true, .Obrigatorio = true},
                       {.Nome = "DBLCBVendedor", .Titulo = "Vendedor", .Campo = "FK_VENDEDOR",
                        .Origem = TOrigemRevisao::Vendedor, .Lookup = "VendedoresAtivos", .Largura = 100,
                        .SomenteLeitura = true, .Obrigatorio = true},
                       {.Nome = "DBEDPesoBruto", .Titulo = "Peso Bruto", .Campo = "PESOBRUTO",
                        .Origem = TOrigemRevisao::Documento, .Picture = "999.999,999"},
                       {.Nome = "DBEDPesoLiquido", .Titulo = "Peso Líquido", .Campo = "PESOLIQUIDO",
                        .Origem = TOrigemRevisao::Documento, .Picture = "999.999,999"},
                       {.Nome = "DBEDQuantidadeItem", .Titulo = "Quantidade", .Campo = "QUANTIDADE",
                        .Picture = "999.999,999"},
                       {.Nome = "DBEDValorBrutoItem", .Titulo = "Valor Bruto", .Campo = "VALORUNITARIOBRUTO",
                        .Picture = "99.999.999,99", .Largura = 100},
                       {.Nome = "DBEDDescontoItem", .Titulo = "Desconto %", .Campo = "DESCONTOPERCENTUAL",
                        .Picture = "999,9999", .Largura = 70},
                       {.Nome = "DbLCBUnidadeMedida", .Titulo = "Unidade", .Campo = "FK_UNIDADEMEDIDA",
                        .Lookup = "UnidadeMedida", .Largura = 100, .Copia = {{"CODIGOUNIDADE", "CODIGOUNIDADE"}}},
                       {.Nome = "DBLCBNatureza", .Titulo = "Natureza", .Campo = "FK_NATUREZAFISCAL",
                        .Lookup = "NaturezasFiscaisVenda", .Largura = 100,
                        .Copia = {{"INCORPORANOTOTAL", "INCORPORANOTOTAL"}}},
                       {.Nome = "DbLCBCondicaoPagamento", .Titulo = "Condição Pagamento",
                        .Campo = "FK_CONDICAOPAGAMENTO", .Origem = TOrigemRevisao::Pagamento, .Lookup = "CondicaoPagamentoReceber",
                        .Largura = 100},
                       {.Nome = "DBEDNumeroParcelas", .Titulo = "Parcelas", .Campo = "NUMEROPARCELAS",
                        .Origem = TOrigemRevisao::Pagamento, .Picture = "999", .Largura = 50},
                       {.Nome = "DBLCBFormaPagamento", .Titulo = "Forma Pagamento",
                        .Campo = "FK_TIPOPAGAMENTORECEBIMENTO", .Origem = TOrigemRevisao::Pagamento,
                        .Lookup = "TipoPagamentoContasReceber", .Largura = 100},
                       {.Nome = "DBLCBClassFinanceira", .Titulo = "Class. Financeira", .Campo = "FK_CLASSFINANCEIRA",
                        .Origem = TOrigemRevisao::Pagamento, .Lookup = "ClassFinanceira", .Largura = 200},
                       {.Nome = "DBCKParcelasAPartirPedido", .Titulo = "Parcelas a partir da emissão do pedido",
                        .Campo = "PARCELASAPARTIRPEDIDO", .Origem = TOrigemRevisao::Pagamento, .Marca = true},
                       {.Nome = "DBEDQtdeDiasParcela", .Titulo = "Dias da Parcela", .Campo = "QTDEDIASPARCELA",
                        .Origem = TOrigemRevisao::Parcela, .Picture = "999", .Largura = 50},
                       {.Nome = "DBEDValorParcela", .Titulo = "Valor da Parcela", .Campo = "VALOR",
                        .Origem = TOrigemRevisao::Parcela, .Picture = "99.999.999,99", .Largura = 100},
                       {.Nome = "DBLCBFormaPagamentoParcela", .Titulo = "Forma Pagamento",
                        .Campo = "FK_TIPOPAGAMENTORECEBIMENTO", .Origem = TOrigemRevisao::Parcela,
                        .Lookup = "TipoPagamentoContasReceber", .Largura = 100, .Copia = {{"DESCRICAO", "DESCRICAO"}}}},
           .Botoes = {{"BtnTributacao", "Tributação", TOrigemRevisao::Item},
                      {"BtnParcelamento", "&Parcelamento", TOrigemRevisao::Pagamento}},
           .EditsQuantidade = {"DBEDQuantidadeItem"},
           .EditsValor = {"DBEDValorBrutoItem"}}) {
  // Done in the body because Pedido is constructed after the base constructor returns. By then the
  // base has built the controls from the table, and LigaDados can attach them to these data sets.
  LigaDados(Pedido.cdsPedidoVenda, Pedido.cdsVendedores, Pedido.cdsDefTituloPedido, Pedido.cdsItensPedidoVenda,
            Pedido.cdsDefParcelasPedido);
  // Found by the name given in the table above. HabilitaNumeroParcelas uses the pointer without
  // testing it, so a rename must be made in both places.
  DBEDNumeroParcelas = dynamic_cast<TWinControl*>(FindComponent("DBEDNumeroParcelas"));
  // The base creates the table's buttons without a click handler. They get one here, where Pedido
  // can be reached.
  dynamic_cast<TButton*>(FindComponent("BtnTributacao"))->OnClick = [this](TComponent*) { Pedido.Tributacao(this, true); };
  dynamic_cast<TButton*>(FindComponent("BtnParcelamento"))->OnClick = [this](TComponent*) {
    Pedido.Parcelamento(this);
  };
}

// A returned text means the file is refused: the base shows it and cancels. An empty result lets
// the reading go on.
std::optional<std::string> TImportaPedVendaExterno::AbreDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo) {
  return Pedido.Abre(Arquivo);
}

void TImportaPedVendaExterno::LeDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) {
  // Pedido does not know the form's controls, so it gets a callback that enters a product's text
  // in the form's lookup. The key found and the fields copied from the product then reach the item
  // being built.
  Pedido.Le(Arquivo, OpNotaFiscal, [this](const std::string& Texto) { DigitaProduto(Texto); });
  HabilitaNumeroParcelas();
}

// Has to run again whenever the answer of NumeroParcelasDigitavel may have changed: after a file
// is read and after the payment condition is revised.
void TImportaPedVendaExterno::HabilitaNumeroParcelas() {
  DBEDNumeroParcelas->SetEnabled(Pedido.NumeroParcelasDigitavel());
}

// Runs on entering a control of the payment origin, before the user types, so that there is a
// definition record to receive the value.
void TImportaPedVendaExterno::EntraPagamento() { Pedido.CriaDefinicao(); }

void TImportaPedVendaExterno::ProdutoAlterado() { Pedido.ProdutoAlterado(); }

// Called by the base once the edited value and the fields copied from a lookup are in the data
// set. The order of the tests matters, since FK_TIPOPAGAMENTORECEBIMENTO exists both in the
// payment definition and in an installment: the first test removes the installment's, so the
// branch further down sees just the definition's. Fields without a branch, such as
// FK_UNIDADEMEDIDA or an installment's VALOR, need nothing more at this point.
void TImportaPedVendaExterno::CampoRevisado(TOrigemRevisao Origem, const std::string& Campo,
                                            const std::string& Anterior) {
  // The installment's payment type only takes its description; its
  // installment, the document's header and the item are saved by their toolbars or on leaving.
  if (Origem == TOrigemRevisao::Parcela && Campo == "FK_TIPOPAGAMENTORECEBIMENTO") return;
  // Tested by origin and not by name, so a header field added to the table is handled here without
  // a new branch.
  if (Origem == TOrigemRevisao::Documento) Pedido.PedidoRevisado();
  else if (Campo == "QUANTIDADE") {
    Pedido.QuantidadeAlterada(this);
    // Unless the setting allows editing the quantity, one change is accepted and the edits are
    // then closed.
    if (!TEntradaItensVenda::Sim("EditaQuantidadeItem")) FechaQuantidade();
  }
  else if (Campo == "VALORUNITARIOBRUTO" || Campo == "DESCONTOPERCENTUAL") Pedido.PrecoAlterado();
  else if (Campo == "FK_CONDICAOPAGAMENTO") {
    // The condition is applied first, because whether the number of installments can be typed is
    // asked of Pedido in its new state.
    Pedido.CondicaoAlterada();
    HabilitaNumeroParcelas();
  } else if (Campo == "NUMEROPARCELAS") {
    TField& Numero = Pedido.cdsDefTituloPedido.FieldByName("NUMEROPARCELAS");
    // Checked before the new number takes effect. On refusal the former value returns to the field
    // and the focus stays, so NumeroParcelasAlterado does not run with a refused number.
    if (auto Recusa = Pedido.RecusaNumeroParcelas()) {
      Mensagem(*Recusa, 1);
      Numero.SetAsString(Anterior);
      return MantemFoco();
    }
    Pedido.NumeroParcelasAlterado();
    // Passes on the accepted number; with 0 the base moves the focus to the save button.
    NumeroParcelasRevisado(Numero.AsInteger());
  } else if (Campo == "FK_CLASSFINANCEIRA") {
    // A group classification cannot receive entries: it is undone like a refused number of
    // installments, with the former key put back.
    if (!Pedido.ClassificacaoDeGrupo()) return;
    Mensagem("Lançamento não permitido em título de grupo.", 1);
    Pedido.cdsDefTituloPedido.FieldByName("FK_CLASSFINANCEIRA").SetAsString(Anterior);
    MantemFoco();
  } else if (Campo == "FK_TIPOPAGAMENTORECEBIMENTO") Pedido.TipoPagamentoAlterado(Anterior);
  else if (Campo == "PARCELASAPARTIRPEDIDO") Pedido.DefinicaoRevisada();
  else if (Campo == "QTDEDIASPARCELA") Pedido.DiasParcelaAlterados();
}

void TImportaPedVendaExterno::ItemGravado() { Pedido.ItemGravado(); }

// Anterior is the installment's value when its edit button was clicked. For one changed from
// 100.00 to 120.00 it is 100.00, while the data set already holds 120.00.
void TImportaPedVendaExterno::ParcelaGravada(double Anterior) { Pedido.ParcelaGravada(Anterior); }

std::optional<std::string> TImportaPedVendaExterno::RecusaGravacao() { return Pedido.RecusaGravacao(); }

// Read by the base before saving, while the order's data set is still open.
int TImportaPedVendaExterno::ChaveDocumento() { return Pedido.cdsPedidoVenda.Pk(); }

bool TImportaPedVendaExterno::GravaDocumento() { return Pedido.Grava(); }

// Also reached when AbreDocumento refuses the file or the reading stops halfway, so it must cope
// with an order that is partly built.
void TImportaPedVendaExterno::FechaDocumento() { Pedido.Fecha(); }

std::string TImportaPedVendaExterno::Totais() {
  // Taken from the order's header at each call, so the header has to be up to date before the base
  // refreshes the label. This is why the base does so after passing a change to Pedido.
  TKvClientDataSet& P = Pedido.cdsPedidoVenda;
  return "Total Bruto: " + P.FieldByName("TOTALBRUTO").AsString() +
         "   Total Líquido: " + P.FieldByName("TOTALLIQUIDO").AsString();
}

int AbreImportaPedVendaExterno(TComponent* Dono) {
  // Freed on leaving the function, after Gravado has been read for the return value.
  std::unique_ptr<TImportaPedVendaExterno> Form(new TImportaPedVendaExterno(Dono));
  ExibeModal(*Form);
  return Form->Gravado;
}
