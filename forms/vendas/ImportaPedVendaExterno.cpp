#include "forms/vendas/ImportaPedVendaExterno.h"

#include <memory>

#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TImportaPedVendaExterno, TImportaVendaExterna, )

TImportaPedVendaExterno::TImportaPedVendaExterno(TComponent* AOwner)
    : TImportaVendaExterna(
          AOwner,
          {.Nome = "ImportaPedVendaExterno",
           .Caption = "Importa Pedido de Venda Externo",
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
           .Revisao = {{.Nome = "DBEDQuantidadeItem", .Titulo = "Quantidade", .Campo = "QUANTIDADE",
                        .Picture = "999.999,999"},
                       {.Nome = "DBEDValorBrutoItem", .Titulo = "Valor Bruto", .Campo = "VALORUNITARIOBRUTO",
                        .Picture = "99.999.999,99", .Largura = 100},
                       {.Nome = "DBEDDescontoItem", .Titulo = "Desconto %", .Campo = "DESCONTOPERCENTUAL",
                        .Picture = "999,9999", .Largura = 70}}}) {
  LigaDados(Pedido.cdsPedidoVenda, Pedido.cdsItensPedidoVenda, Pedido.cdsDefParcelasPedido);
}

std::optional<std::string> TImportaPedVendaExterno::AbreDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo) {
  return Pedido.Abre(Arquivo);
}

void TImportaPedVendaExterno::LeDocumento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal) {
  Pedido.Le(Arquivo, OpNotaFiscal, [this](const std::string& Texto) { DigitaProduto(Texto); });
}

void TImportaPedVendaExterno::ProdutoAlterado() { Pedido.ProdutoAlterado(); }

void TImportaPedVendaExterno::CampoRevisado(const std::string& Campo, const std::string&) {
  if (Campo == "QUANTIDADE") Pedido.QuantidadeAlterada();
  else Pedido.PrecoAlterado();
}

std::optional<std::string> TImportaPedVendaExterno::RecusaGravacao() { return Pedido.RecusaGravacao(); }

int TImportaPedVendaExterno::ChaveDocumento() { return Pedido.cdsPedidoVenda.Pk(); }

bool TImportaPedVendaExterno::GravaDocumento() { return Pedido.Grava(); }

void TImportaPedVendaExterno::FechaDocumento() { Pedido.Fecha(); }

std::string TImportaPedVendaExterno::Totais() {
  TKvClientDataSet& P = Pedido.cdsPedidoVenda;
  return "Total Bruto: " + P.FieldByName("TOTALBRUTO").AsString() +
         "   Total Líquido: " + P.FieldByName("TOTALLIQUIDO").AsString();
}

int AbreImportaPedVendaExterno(TComponent* Dono) {
  std::unique_ptr<TImportaPedVendaExterno> Form(new TImportaPedVendaExterno(Dono));
  ExibeModal(*Form);
  return Form->Gravado;
}
