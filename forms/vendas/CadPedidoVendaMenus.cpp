// The full order form's menu buttons (TCadPedidoVenda): "Gera Pedido" (the
// copy of the order, an order from a quotation, the external order) and
// "Outras Opções" (labels, stock, the transfer from another company, the
// sales return, the situation and the return-invoice information), both
// only while browsing, each entry reaching its dialog through the catalogue
// of open routines; the customer notes button and the quotation button.
#include <functional>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaRegras.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"

namespace {

// A button of the form's own at the end of the control it follows: the
// control narrowed to make room (Encolhe), or the rest of its row moved on.
TButton* BotaoAoLado(TComponent& Dono, TWinControl& Controle, const char* Nome, const char* Caption, int Largura,
                     bool Encolhe) {
  const int Espaco = Largura + 4;
  if (Encolhe)
    Controle.SetWidth(Controle.Width() - Espaco);
  else
    for (TControl* C : Controle.Parent()->Controls())
      if (C != &Controle && C->Top() < Controle.Top() + Controle.Height() && Controle.Top() < C->Top() + C->Height() &&
          C->Left() >= Controle.Left() + Controle.Width())
        C->SetLeft(C->Left() + Espaco);
  TButton* B = Botao(Dono, Nome, Caption);
  B->SetParent(Controle.Parent());
  B->SetBounds(Controle.Left() + Controle.Width() + 4, Controle.Top(), Largura, Controle.Height());
  return B;
}

}  // namespace

void TCadPedidoVenda::CriaMenus() {
  const auto Chave = [this] { return DataSet().FieldByName("PK").AsInteger(); };
  const auto VaiPara = [this](int Pedido) {
    if (Pedido != 0) Barra().VaiParaRegistro(Pedido, true);
  };
  auto* Gera = Cria<TPopupMenu>(*this, "pmGeraPedido");
  AcrescentaItemMenu(*this, *Gera, "imDuplicaPedido", "Duplica Pedido", [this, Chave, VaiPara] {
    if (DataSet().IsEmpty()) return;
    Barra().AtualizaRegistroAtual();
    VaiPara(AbreRotinaNomeada("AbreSelDuplicaPedidoVenda", this, Chave()));
  });
  AcrescentaItemMenu(*this, *Gera, "imPorOrcamento", "Orçamento", [this] { GeraPeloOrcamento(); });
  AcrescentaItemMenu(*this, *Gera, "imPedidoVendaExterna", "Pedido de Venda Externo", [this, VaiPara] {
    VaiPara(AbreRotinaNomeada("AbreImportaPedVendaExterno", this, std::vector<TValorRotina>{}));
  });
  auto* Outras = Cria<TPopupMenu>(*this, "pmOutrasOpcoes");
  AcrescentaItemMenu(*this, *Outras, "imEmissaoEtiquetasProdutos", "Emissão de Etiquetas - Produtos",
                 [this] { EtiquetasProdutos(); });
  AcrescentaItemMenu(*this, *Outras, "imEmissaoEtiquetasItensPedido", "Emissão de Etiquetas - Ítens Pedido",
                 [this, Chave] { AbreRotinaNomeada("AbreEmissaoEtiquetasPedidoVenda", this, Chave()); });
  AcrescentaItemMenu(*this, *Outras, "imConsultaEstoque", "Consulta de Estoque", [this] {
    if (CampoConfiguracaoLoja("UtilizaCodigoProdutoCliente").AsString() == "S")
      AbreRotinaNomeada("AbreConProdutosDisponivelCliente", this, ChaveEscolhida(*LookupCliente()));
    else
      AbreRotinaNomeada("AbreConProdutosDisponivelVendas", this, std::vector<TValorRotina>{0, 0});
  });
  AcrescentaItemMenu(*this, *Outras, "imTransferePedido", "Transfere Pedido", [this] { TransferePedido(); });
  AcrescentaItemMenu(*this, *Outras, "imDevolucaoVenda", "Devolução de Venda",
                 [this] { AbreRotinaNomeada("AbreCadDevolucaoVenda", this, std::vector<TValorRotina>{0, 1}); });
  AcrescentaItemMenu(*this, *Outras, "imMudaSituacaoPedido", "Muda a Situação do Pedido", [this, Chave] {
    if (DataSet().IsEmpty()) return;
    AbreRotinaNomeada("AbreMudaStatusPedidoVenda", this, Chave());
    Barra().CarregaRegistroAtual(false, false);
  });
  AcrescentaOutrasOpcoes(*Outras);
  BtnGeraPedido = dynamic_cast<TButton*>(FindComponent("BtnGeraPedido"));
  BtnGeraPedido->OnClick = [this, Gera](TComponent*) { MostraMenuBotao(BtnGeraPedido, Gera); };
  BtnOutrasOpcoes = dynamic_cast<TButton*>(FindComponent("BtnOutrasOpcoes"));
  BtnOutrasOpcoes->OnClick = [this, Outras](TComponent*) { MostraMenuBotao(BtnOutrasOpcoes, Outras); };

  TKvDbLookupComboBox* Cliente = LookupCliente();
  TWinControl* Nome = Cliente->EditAssociado() ? static_cast<TWinControl*>(Cliente->EditAssociado()) : Cliente;
  BtnObsCliente = BotaoAoLado(*this, *Nome, "BtnObsCliente", "Obs", 40, true);
  BtnObsCliente->SetHint("Observações do Cliente");
  BtnObsCliente->OnClick = [this](TComponent*) {
    AbreRotinaNomeada("AbreConObsCliente", this, ChaveEscolhida(*LookupCliente()));
  };
  if (TWinControl* Numero = ControleDoCampo("NumeroOrcamento"); Numero && BotaoDoOrcamento) {
    BtnOrcamento = BotaoAoLado(*this, *Numero, "BtnOrcamento", "...", 24, false);
    BtnOrcamento->SetHint("Orçamento do Pedido");
    BtnOrcamento->OnClick = [this](TComponent*) { AbreOrcamentoDoPedido(); };
  }
}

void TCadPedidoVenda::AcrescentaOutrasOpcoes(TPopupMenu& Menu) {
  AcrescentaItemMenu(*this, Menu, "imInformacoesNFDevolucao", "Informações para Nota Fiscal de Devolução", [this] {
    AbreRotinaNomeada("AbreManInformacoesNFDevolucao", this, {0, DataSet().FieldByName("PK").AsInteger()});
  });
}

TKvDbLookupComboBox* TCadPedidoVenda::LookupCliente() {
  return dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
}

void TCadPedidoVenda::EtiquetasProdutos() {
  ExibeDataSets(false);
  std::vector<TRecEtiquetasCodBarra> Etiquetas;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (I.Active()) {
    Etiquetas.reserve(static_cast<size_t>(I.RecordCount()));
    for (I.First(); !I.Eof(); I.Next())
      Etiquetas.push_back({.PkGradeProduto = I.FieldByName("FK_GRADEPRODUTOS").AsInteger(),
                           .CodigoProduto = I.FieldByName("CODIGOPRODUTO").AsString(),
                           .DescricaoProduto = I.FieldByName("DESCRICAOPRODUTO").AsString(),
                           .Quantidade = I.FieldByName("QUANTIDADE").AsFloat()});
  }
  AbreSelImpEtiquetaProdutos(this, Etiquetas, 0);
  ExibeDataSets(true);
}

void TCadPedidoVenda::TransferePedido() {
  std::vector<TValorRotina> Origem{0};
  const int Chave = AbreRotinaNomeadaValores("AbreSelTransferePedidoVenda", this, Origem);
  EmpresaTransferencia = Chave != 0 ? std::get<int>(Origem.at(0)) : 0;
  if (Chave == 0) return;
  TKvClientDataSet& P = DataSet();
  P.AbrePorTipoSelect(2, Chave, false);
  if (P.IsEmpty() || P.FieldByName("PK").AsInteger() != Chave) {
    Mensagem("Erro ao carregar pedido", 1);
    return VoltaDaTransferencia();
  }
  if (!Barra().PressionaBotao(Barra().BotaoAltera()) || P.State() != TDataSetState::dsEdit)
    return VoltaDaTransferencia();
  P.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  if (!RegrasCadPedidoVenda::PedidoCompartilhadoNoGrupo()) P.FieldByName("NUMEROPEDIDOVENDA").SetAsInteger(0);
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    EntradaItens->LeInformacoesProduto(true, false);
    CalculaImpostosItem();
    EntradaItens->CalculaTotalItem();
    I.Post();
  }
  CalculaTotais(false);
  I.First();
}

void TCadPedidoVenda::VoltaDaTransferencia() {
  if (EmpresaTransferencia == 0) return;
  EmpresaTransferencia = 0;
  DataSet().AbrePorTipoSelect(1, 0, false);
}
