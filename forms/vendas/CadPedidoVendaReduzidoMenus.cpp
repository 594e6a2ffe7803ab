// The reduced order form's own menu entries (TCadPedidoVendaReduzido):
// "Cadastro de Orçamentos" and "Exporta Pedido" at the end of "Outras
// Opções", the quotation's seller of an order taken from a quotation, and
// the order export file written in the station's DirExportaPedido.
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/ExportacaoPedido.h"

void TCadPedidoVendaReduzido::AcrescentaOutrasOpcoes(TPopupMenu& Menu) {
  AcrescentaItemMenu(*this, Menu, "imCadOrcamento", "Cadastro de Orçamentos", [this] { AbreTelaOrcamento(this, 0, 0); });
  AcrescentaItemMenu(*this, Menu, "imExportaPedido", "Exporta Pedido", [this] { ExportaPedido(); });
}

void TCadPedidoVendaReduzido::AcrescentaVendedorOrcamento(int Vendedor) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  if (Vendedor == 0 || V.Locate("FK_VENDEDOR", {TValor::Inteiro32(Vendedor)}, 0)) return;
  V.Append();
  V.FieldByName("FK_PEDIDOVENDA").SetValue(DataSet().FieldByName("PK").Value());
  TrocaVendedor(Vendedor);
  RecalculaComissoesGravacao();
}

void TCadPedidoVendaReduzido::ExportaPedido() {
  TKvClientDataSet& P = DataSet();
  if (P.IsEmpty()) return;
  const std::string Pasta = LeIniCliente("Client", "DirExportaPedido");
  if (Pasta.empty()) {
    Mensagem(ExportacaoPedido::MensagemSemPasta, 2);
    return;
  }
  std::vector<ExportacaoPedido::TItemExportado> Linhas;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const int Atual = I.RecNo();
  for (I.First(); !I.Eof(); I.Next()) {
    const int Embalagem = I.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
    Linhas.push_back({.CodigoBarras = I.FieldByName("CODIGOBARRA").AsString(),
                      .Quantidade = I.FieldByName("QUANTIDADE").AsFloat(),
                      .ValorUnitario = I.FieldByName("VALORUNITARIO").AsFloat(),
                      .NaEmbalagem = Embalagem != 0 && I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == Embalagem,
                      .QtdePorEmbalagem = I.FieldByName("QTDEEMBALAGEM").AsFloat()});
  }
  if (Atual > 0) I.SetRecNo(Atual);
  const std::string Nome = ExportacaoPedido::NomeArquivo(DecodeDate(P.FieldByName("DATAEMISSAO").AsDateTime()).Ano,
                                                         P.FieldByName("NUMEROPEDIDOVENDA").AsInteger());
  const std::string Caminho = ExportacaoPedido::CaminhoArquivo(Pasta, Nome);
  if (ExportacaoPedido::GravaArquivo(Caminho, ExportacaoPedido::Conteudo(Linhas)))
    Mensagem("Pedido Exportado.", 2);
  else
    Mensagem("Arquivo: " + Caminho + " não pode ser criado.", 2);
}
