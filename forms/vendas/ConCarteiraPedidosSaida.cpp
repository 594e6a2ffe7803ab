#include "forms/vendas/ConCarteiraPedidosSaida.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelPedidosPorSituacao, TForm, )
KV_DEFINE_CLASSE(TSelConCarteiraPedidosSaida, TSelPedidosPorSituacao, )
KV_DEFINE_CLASSE(TConCarteiraPedidoSaida, TForm, )
KV_DEFINE_CLASSE(TSelConProgEntregaPedidoSaida, TSelPedidosPorSituacao, )
KV_DEFINE_CLASSE(TConProgEntregaPedidoSaida, TForm, )
KV_DEFINE_CLASSE(TSelConItensPedidoFaturar, TForm, )
KV_DEFINE_CLASSE(TConItensPedidoFaturar, TForm, )

namespace {

std::string DecimaisQuantidade() { return FormatoDecimais(DecimaisQtdeSaidaLoja()); }

std::string DecimaisValor() { return FormatoDecimais(DecimaisValoresLoja()); }

void MostraConsolidado(TKvSeguranca& Seguranca, TKvCheckBox& Caixa) {
  Seguranca.AplicaDireitos();
  Seguranca.MostraControle(Caixa, KvAmbiente().PkGrupoEmpresas != 0);
}

TDBMemo* MemoDaDescricao(TForm& Form, TDataSource& Fonte, const char* Campo) {
  auto* Memo = new TDBMemo(&Form);
  Memo->SetName("MemoDescricao");
  Memo->SetReadOnly(true);
  Memo->SetMaxLength(240);
  Memo->AtribuiDataSource(&Fonte);
  Memo->AtribuiDataField(Campo);
  return Memo;
}

TButton* BotaoSair(TForm& Form) {
  TButton* Sair = Botao(Form, "BtnSair", "&Sair");
  Sair->SetCancel(true);
  Sair->OnClick = [&Form](TComponent*) { Form.SetModalResult(mrCancel); };
  return Sair;
}

std::string TotalFormatado(Currency Valor) { return Utf8::Apara(StrPicture(16, 2, Valor.ParaReal())); }

}  // namespace

TSelPedidosPorSituacao::TSelPedidosPorSituacao(TComponent* AOwner, const char* Nome, const char* Caption,
                                               const char* Periodo, const char* SemSituacao, const char* SemTipo)
    : TForm(AOwner) {
  SetName(Nome);
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCPedido = CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido de Venda", "PedidosVendaEmpresa", 120,
                                 "Todos os Pedidos de Venda");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", std::string(Periodo) + " Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCSituacao =
      CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120, SemSituacao);
  DBLCTipoPedido =
      CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida", 120, SemTipo);
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120,
                                  "Todos os Produtos");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelPedidosPorSituacao::AplicaDireitos() { MostraConsolidado(*Seguranca, *CKConsolidado); }

TFiltrosCarteiraPedidos TSelPedidosPorSituacao::Filtros() {
  return {.Pedido = ChaveDaCaixa(*DBLCPedido),
          .Cliente = ChaveDaCaixa(*DBLCCliente),
          .EmissaoInicial = EDEmissaoInicial->LeValorData(),
          .EmissaoFinal = EDEmissaoFinal->LeValorData(),
          .Situacao = ChaveDaCaixa(*DBLCSituacao),
          .TipoPedido = ChaveDaCaixa(*DBLCTipoPedido),
          .Produto = ChaveDaCaixa(*DBLCProduto),
          .Consolidado = ConsolidadoMarcado(*CKConsolidado),
          .DescricaoProduto = EdDescricaoProduto->Text()};
}

TSelConCarteiraPedidosSaida::TSelConCarteiraPedidosSaida(TComponent* AOwner)
    : TSelPedidosPorSituacao(AOwner, "SelConCarteiraPedidosSaida",
                             "Seleção para Consulta a carteira de Pedidos de Venda", "Periodo", "Todas as Situações",
                             "Todos os Tipos de Pedido") {}

void TSelConCarteiraPedidosSaida::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConCarteiraPedidoSaida(this, Filtros());
}

// The emission dates are marked required, but the query runs without them.
TSelConProgEntregaPedidoSaida::TSelConProgEntregaPedidoSaida(TComponent* AOwner)
    : TSelPedidosPorSituacao(AOwner, "SelConProgEntregaPedidoSaida",
                             "Seleção da programação de entrega de Pedidos de saida", "Emissão", "TODAS SITUAÇÕES",
                             "TODAS OPERAÇÕES DE NOTAS") {
  EDEmissaoInicial->Kovra()->SetObrigatorio(true);
  EDEmissaoFinal->Kovra()->SetObrigatorio(true);
}

void TSelConProgEntregaPedidoSaida::Consulta() { AbreConProgEntregaPedidoSaida(this, Filtros()); }

TConCarteiraPedidoSaida::TConCarteiraPedidoSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConCarteiraPedidoSaida");
  SetCaption("Carteira dos Pedidos de Venda");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCCarteiraPedidosSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCCarteiraPedidosSaida.ChildName = "DMConCarteiraPedidosSaida";
  cdsCarteiraPedidosSaida.RemoteServer = &ShCCarteiraPedidosSaida;
  cdsCarteiraPedidosSaida.ProviderName = "dspConCarteiraPedidoSaida";
  cdsCarteiraPedidosSaida.PacketRecords = PacoteConsulta;
  cdsCarteiraPedidosSaida.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsCarteiraPedidosSaida.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"TOTALLIQUIDO", "#0.00"}});
  };
  cdsCarteiraPedidosItens.RemoteServer = &ShCCarteiraPedidosSaida;
  cdsCarteiraPedidosItens.ProviderName = "dspConCarteiraPedSaidaItens";
  cdsCarteiraPedidosItens.PacketRecords = 20;
  cdsCarteiraPedidosItens.CriaCampo("Saldo", TFieldType::ftFloat, TFieldKind::fkCalculated);
  cdsCarteiraPedidosItens.OnCalcFields = [](TClientDataSet& D) {
    const int Decimais = DecimaisQtdeSaidaLoja();
    D.FieldByName("Saldo").SetAsFloat(static_cast<double>(Arredonda(Decimais, D.FieldByName("QUANTIDADE").AsFloat()) -
                                                          Arredonda(Decimais, D.FieldByName("QTDEENTREGUE").AsFloat())));
  };
  cdsCarteiraPedidosItens.AfterOpen = [this](TClientDataSet& D) {
    const std::string Quantidade = DecimaisQuantidade(), Valor = DecimaisValor();
    FormataCampos(D, {{"QUANTIDADE", Quantidade}, {"QTDEENTREGUE", Quantidade}, {"Saldo", Quantidade}});
    cdsCarteitaPedidosEntrega.SetDataSetField(D.FindField("qConCartPedSaidaEntrega"));
    FormataCampos(cdsCarteitaPedidosEntrega, {{"QUANTIDADEENTREGUE", Quantidade}, {"VALORUNITARIO", Valor},
                                              {"VALORIPI", Valor}, {"VALORTOTAL", "#0.00"},
                                              {"DATAEMISSAO", "dd/mm/yyyy"}});
  };

  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"NUMEROPEDIDOVENDA", "Pedido", 70}, {"DATAEMISSAO", "Emissão", 80}, {"NOME", "Cliente", 320},
                      {"TOTALLIQUIDO", "Valor", 100}});
  AoEscolher(*GrdPedidos, [this] { AbrePedido(); });
  GrdPedidos->OnClick = [this](TComponent*) {
    const char* Campo = GrdPedidos->SelectedIndex() == 0 ? "NOMEEMPRESA" : GrdPedidos->SelectedIndex() == 2 ? "NOME" : "";
    GrdPedidos->SetHint(*Campo && !cdsCarteiraPedidosSaida.IsEmpty()
                            ? cdsCarteiraPedidosSaida.FieldByName(Campo).AsString() : std::string());
  };
  LbTotalPedidos = new TLabel(this);
  LbTotalPedidos->SetName("LbTotalPedidos");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição", 300},
                    {"QUANTIDADE", "Quant. Pedida", 90}, {"CODIGOUNIDADE", "Un", 40},
                    {"QTDEENTREGUE", "Qtde.Entregue", 90}, {"Saldo", "Saldo", 90}});
  MemoDescricao = MemoDaDescricao(*this, dsItens, "DESCRICAO");
  GrdEntregas = Grade(*this, "GrdEntregas", dsEntregas,
                      {{"CODSERIENOTA", "Série", 40}, {"CODIGONOTA", "Nº Nota", 70}, {"DATAEMISSAO", "Emissão", 80},
                       {"QUANTIDADEENTREGUE", "Qtde do Item", 90}, {"CODIGOUNIDADE", "Unid.", 40},
                       {"VALORUNITARIO", "Preço Unit.", 90}, {"VALORIPI", "Valor IPI", 80},
                       {"VALORTOTAL", "Preço Total", 90}});
  AoEscolher(*GrdEntregas, [this] { AbreNota(); });
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = BotaoSair(*this);

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdPedidos, 800);
  GrdPedidos->SetHeight(200);
  Disposicao.Linha().Campo("Total Pedidos", *LbTotalPedidos, 300);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdItens->SetHeight(130);
  Disposicao.Linha().Campo("", *MemoDescricao, 800);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("", *GrdEntregas, 800);
  GrdEntregas->SetHeight(110);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

void TConCarteiraPedidoSaida::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosCarteiraPedidos& F = Filtros;
  AtribuiParametros(cdsCarteiraPedidosSaida, {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                              {"sConsolidado", TValor::Texto(F.Consolidado)},
                                              {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                              {"dDataIni", TValor::Data(F.EmissaoInicial)},
                                              {"dDataFim", TValor::Data(F.EmissaoFinal)},
                                              {"iFK_PedidoVenda", TValor::Inteiro32(F.Pedido)},
                                              {"iFK_Entidades", TValor::Inteiro32(F.Cliente)},
                                              {"iFK_SituacaoPedido", TValor::Inteiro32(F.Situacao)},
                                              {"iFK_OpNotaFiscal", TValor::Inteiro32(F.TipoPedido)},
                                              {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                              {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
  cdsCarteiraPedidosSaida.Reabre();
  const Currency Soma = TotalDaConsulta(cdsCarteiraPedidosSaida, "LIQUIDODACONSULTA");
  LbTotalPedidos->SetCaption(TotalFormatado(Soma));
  CarregaItens();
}

void TConCarteiraPedidoSaida::CarregaItens() {
  if (!cdsCarteiraPedidosSaida.Active() || cdsCarteiraPedidosSaida.IsEmpty()) {
    cdsCarteiraPedidosItens.Close();
    return;
  }
  AtribuiParametros(cdsCarteiraPedidosItens,
                    {{"FK_PedidoVenda", TValor::Inteiro32(cdsCarteiraPedidosSaida.FieldByName("PK").AsInteger())},
                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                     {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsCarteiraPedidosItens.Reabre();
}

void TConCarteiraPedidoSaida::AbrePedido() { AbreTelaPedidoVenda(this, ChaveAtual(cdsCarteiraPedidosSaida, "PK"), 0); }

// The deliveries of the book come from invoices: the service invoice or the outgoing one.
void TConCarteiraPedidoSaida::AbreNota() {
  const bool Vazio = !cdsCarteitaPedidosEntrega.Active() || cdsCarteitaPedidosEntrega.IsEmpty();
  const std::string Tipo = Vazio ? "" : cdsCarteitaPedidosEntrega.FieldByName("NOTASERVICO").AsString();
  AbreDocumentoEntrega(this, ChaveAtual(cdsCarteitaPedidosEntrega, "PK"), Tipo == "S" ? "S" : "N");
}

TConProgEntregaPedidoSaida::TConProgEntregaPedidoSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConProgEntregaPedidoSaida");
  SetCaption("Programação de Entrega Pedidos Saída");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCProgramacaoPedSaisa.ParentConnection = &Cliente->SCGeralLoja;
  ShCProgramacaoPedSaisa.ChildName = "DMConEntregaPedidoVenda";
  cdsConsultaEntregaPedidoVenda.RemoteServer = &ShCProgramacaoPedSaisa;
  cdsConsultaEntregaPedidoVenda.ProviderName = "dspConPedidoVendaEntrega";
  cdsConsultaEntregaPedidoVenda.PacketRecords = 1000;
  cdsConsultaEntregaPedidoVenda.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConsultaEntregaPedidoVenda.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}}); };
  cdsConsultaEntregaPedidoVendaItens.RemoteServer = &ShCProgramacaoPedSaisa;
  cdsConsultaEntregaPedidoVendaItens.ProviderName = "dspConPedidoVendaItens";
  cdsConsultaEntregaPedidoVendaItens.AfterOpen = [](TClientDataSet& D) {
    const std::string Quantidade = DecimaisQuantidade();
    FormataCampos(D, {{"QUANTIDADEPREVISTA", Quantidade}, {"QUANTIDADEENTREGUE", Quantidade},
                      {"DATAPREVISTA", "dd/mm/yyyy"}});
  };

  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"NUMEROPEDIDOVENDA", "Pedido", 70}, {"DATAEMISSAO", "Emissão", 80}, {"NOME", "Cliente", 300},
                      {"SITUACAOPEDIDO", "Situação", 140}, {"NOMEEMPRESA", "Empresa", 190}});
  AoEscolher(*GrdPedidos, [this] { AbrePedido(); });
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição", 360},
                    {"DATAPREVISTA", "Data Prevista", 90}, {"QUANTIDADEPREVISTA", "Qtde.Prevista", 100},
                    {"QUANTIDADEENTREGUE", "Qtde Entregue", 100}});
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnSair = BotaoSair(*this);

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdPedidos, 800);
  GrdPedidos->SetHeight(220);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdItens->SetHeight(180);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

void TConProgEntregaPedidoSaida::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosCarteiraPedidos& F = Filtros;
  AtribuiParametros(cdsConsultaEntregaPedidoVenda, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                                    {"sConsolidado", TValor::Texto(F.Consolidado)},
                                                    {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                                    {"dInicial", TValor::Data(F.EmissaoInicial)},
                                                    {"dFinal", TValor::Data(F.EmissaoFinal)},
                                                    {"iFk_PedidoVenda", TValor::Inteiro32(F.Pedido)},
                                                    {"iFk_OpNotaFiscal", TValor::Inteiro32(F.TipoPedido)},
                                                    {"iFk_SituacaoPedido", TValor::Inteiro32(F.Situacao)},
                                                    {"iFk_Entidades", TValor::Inteiro32(F.Cliente)},
                                                    {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                                    {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
  cdsConsultaEntregaPedidoVenda.Reabre();
  CarregaItens();
}

void TConProgEntregaPedidoSaida::CarregaItens() {
  if (!cdsConsultaEntregaPedidoVenda.Active() || cdsConsultaEntregaPedidoVenda.IsEmpty()) {
    cdsConsultaEntregaPedidoVendaItens.Close();
    return;
  }
  AtribuiParametros(cdsConsultaEntregaPedidoVendaItens,
                    {{"iFK_PedidoVenda", TValor::Inteiro32(cdsConsultaEntregaPedidoVenda.FieldByName("PK").AsInteger())},
                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                     {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsConsultaEntregaPedidoVendaItens.Reabre();
}

void TConProgEntregaPedidoSaida::AbrePedido() {
  AbreTelaPedidoVenda(this, ChaveAtual(cdsConsultaEntregaPedidoVenda, "PK"), 0);
}

TSelConItensPedidoFaturar::TSelConItensPedidoFaturar(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConItensPedidoFaturar");
  SetCaption("Seleção para Consulta de Itens de Pedidos de Venda a Faturar");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCPedido = CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido de Venda", "PedidosVendaEmpresa", 120,
                                 "Todos os Pedidos");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  DBLCProduto =
      CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120, "TODOS PRODUTOS");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Periodo Inicial");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "Final");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConItensPedidoFaturar::AplicaDireitos() { MostraConsolidado(*Seguranca, *CKConsolidado); }

TFiltrosItensFaturar TSelConItensPedidoFaturar::Filtros() {
  return {.Pedido = ChaveDaCaixa(*DBLCPedido),
          .Cliente = ChaveDaCaixa(*DBLCCliente),
          .EmissaoInicial = EDEmissaoInicial->LeValorData(),
          .EmissaoFinal = EDEmissaoFinal->LeValorData(),
          .Vendedor = ChaveDaCaixa(*DBLCVendedor),
          .Produto = ChaveDaCaixa(*DBLCProduto),
          .Consolidado = ConsolidadoMarcado(*CKConsolidado),
          .DescricaoProduto = EdDescricaoProduto->Text()};
}

void TSelConItensPedidoFaturar::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConItensPedidoFaturar(this, Filtros());
}

TConItensPedidoFaturar::TConItensPedidoFaturar(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConItensPedidoFaturar");
  SetCaption("Consulta Itens de Pedidos de Venda a Faturar");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCConPedidosSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCConPedidosSaida.ChildName = "DMConPedidoVenda";
  cdsConItensPedidoFaturar.RemoteServer = &ShCConPedidosSaida;
  cdsConItensPedidoFaturar.ProviderName = "dspItensPedidoFaturar";
  cdsConItensPedidoFaturar.PacketRecords = 20;
  cdsConItensPedidoFaturar.CriaCampo("CalcValorTotal", TFieldType::ftFloat, TFieldKind::fkCalculated);
  cdsConItensPedidoFaturar.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcValorTotal")
        .SetAsFloat(D.FieldByName("VALORUNITARIO").AsFloat() * D.FieldByName("QUANTIDADE").AsFloat());
  };
  cdsConItensPedidoFaturar.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"QUANTIDADE", DecimaisQuantidade()}, {"VALORUNITARIO", DecimaisValor()},
                      {"CalcValorTotal", DecimaisValor()}, {"DATAEMISSAO", "dd/mm/yy"}});
  };

  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 100}, {"DESCRICAOPRODUTO", "Descrição Produto", 200},
                    {"CODIGOUNIDADE", "Unid.", 40}, {"QUANTIDADE", "Qtde", 70},
                    {"VALORUNITARIO", "Valor Unitário", 90}, {"CalcValorTotal", "Valor Total", 90},
                    {"DATAEMISSAO", "Emissão", 70}, {"NUMEROPEDIDOVENDA", "Pedido", 60},
                    {"NUMEROPEDIDOCLIENTE", "Pedido do Cliente", 100}, {"NOMECLIENTE", "Cliente", 160},
                    {"NOMEEMPRESA", "Empresa", 120}});
  AoEscolher(*GrdItens, [this] { AbrePedido(); });
  MemoDescricao = MemoDaDescricao(*this, dsItens, "DESCRICAOPRODUTO");
  LbTotalFaturar = new TLabel(this);
  LbTotalFaturar->SetName("LbTotalFaturar");
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnSair = BotaoSair(*this);

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdItens, 800);
  GrdItens->SetHeight(300);
  Disposicao.Linha().Campo("", *MemoDescricao, 800);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("Total a Faturar", *LbTotalFaturar, 300);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdItens);
}

void TConItensPedidoFaturar::AbreETotaliza() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosItensFaturar& F = Filtros;
  GrdItens->Columns().back()->Visible = F.Consolidado == "S";
  AtribuiParametros(cdsConItensPedidoFaturar, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                               {"sConsolidado", TValor::Texto(F.Consolidado)},
                                               {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                               {"iFk_PedidoVenda", TValor::Inteiro32(F.Pedido)},
                                               {"iFK_Entidades", TValor::Inteiro32(F.Cliente)},
                                               {"dInicial", TValor::Data(F.EmissaoInicial)},
                                               {"dFinal", TValor::Data(F.EmissaoFinal)},
                                               {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                               {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                                               {"sServico", TValor::Texto("N")},
                                               {"iFK_Vendedor", TValor::Inteiro32(F.Vendedor)}});
  cdsConItensPedidoFaturar.Reabre();
  TDecimal Total;
  cdsConItensPedidoFaturar.DisableControls();
  for (cdsConItensPedidoFaturar.First(); !cdsConItensPedidoFaturar.Eof(); cdsConItensPedidoFaturar.Next())
    Total += cdsConItensPedidoFaturar.FieldByName("CalcValorTotal").AsBCD();
  cdsConItensPedidoFaturar.First();
  cdsConItensPedidoFaturar.EnableControls();
  LbTotalFaturar->SetCaption(Utf8::Apara(StrPicture(13, 2, Total.ParaReal())));
}

void TConItensPedidoFaturar::AbrePedido() {
  AbreTelaPedidoVenda(this, ChaveAtual(cdsConItensPedidoFaturar, "FK_PEDIDOVENDA"), 0);
}

void AbreSelConCarteiraPedidosSaida(TComponent* Dono) {
  std::unique_ptr<TSelConCarteiraPedidosSaida> Form(new TSelConCarteiraPedidosSaida(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConCarteiraPedidoSaida(TComponent* Dono, const TFiltrosCarteiraPedidos& Filtros) {
  std::unique_ptr<TConCarteiraPedidoSaida> Form(new TConCarteiraPedidoSaida(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

void AbreSelConProgEntregaPedidoSaida(TComponent* Dono) {
  std::unique_ptr<TSelConProgEntregaPedidoSaida> Form(new TSelConProgEntregaPedidoSaida(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConProgEntregaPedidoSaida(TComponent* Dono, const TFiltrosCarteiraPedidos& Filtros) {
  std::unique_ptr<TConProgEntregaPedidoSaida> Form(new TConProgEntregaPedidoSaida(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

void AbreSelConItensPedidoFaturar(TComponent* Dono) {
  std::unique_ptr<TSelConItensPedidoFaturar> Form(new TSelConItensPedidoFaturar(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConItensPedidoFaturar(TComponent* Dono, const TFiltrosItensFaturar& Filtros) {
  std::unique_ptr<TConItensPedidoFaturar> Form(new TConItensPedidoFaturar(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->AbreETotaliza(); });
  ExibeModal(*Form);
}
