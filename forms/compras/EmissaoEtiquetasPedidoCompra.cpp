#include "forms/compras/EmissaoEtiquetasPedidoCompra.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EtiquetasItens.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/fiscal/EmissaoEtiquetasNotaFiscalRegras.h"
#include "platform/base/Numero.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela EmissaoEtiquetasPedidoCompra;

namespace {

// The labels of the current item (the filtered rows) summed, counted, or the highest number.
TValoresEtiqueta LancadoNasEtiquetasPedido(TKvClientDataSet& Etiquetas, int& Total, int& Maior) {
  TClientDataSet Linhas;
  Etiquetas.CopiaDadosPara(Linhas, true);
  TValoresEtiqueta Soma;
  Total = Maior = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) {
    const int Numero = Linhas.FieldByName("NumeroDaEtiqueta").AsInteger();
    if (Numero == 0) continue;  // the one being made
    ++Total;
    Maior = std::max(Maior, Numero);
    Soma.Quantidade += Linhas.FieldByName("QuantidadeNaEtiqueta").AsFloat();
    Soma.PesoBruto += Linhas.FieldByName("PesoBrutoEtiqueta").AsFloat();
    Soma.PesoLiquido += Linhas.FieldByName("PesoLiquidoEtiqueta").AsFloat();
  }
  return Soma;
}

TControl& BotaoDaTelaPedido(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TControl&>(*Tela.FindComponent(Nome));
}

}  // namespace

TEmissaoEtiquetasPedidoCompra::TEmissaoEtiquetasPedidoCompra(TComponent* Dono)
    : TTelaGenerica(Dono, EmissaoEtiquetasPedidoCompra),
      FCriaPelaQuantidade(CampoConfiguracaoLoja("CriaEtiquetasPelaQtde").AsString() == "S") {
  cdsSelecao.RemoteServer = &Modulo();
  cdsSelecao.ProviderName = "dspEtiquetaItensPedidoCompra";
  cdsSelecao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsSelecao.CriaCampo("CalcTotalEtiquetas", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  cdsSelecao.AfterScroll = [this](TClientDataSet&) { FiltraEtiquetas(); };
  cdsEtiquetas.FieldDefs = CamposEtiquetaItem({{.Name = "CodigoItem", .DataType = TFieldType::ftInteger}});
  cdsEtiquetas.OnNewRecord = [this](TClientDataSet&) {
    if (!FCriando) NovaEtiqueta(0);
  };
  cdsEtiquetas.AfterPost = [this](TClientDataSet&) { AtualizaTotal(); };
  cdsEtiquetas.AfterDelete = [this](TClientDataSet&) { AtualizaTotal(); };
  dsSelecao.SetDataSet(&cdsSelecao);
  dsEtiquetas.SetDataSet(&cdsEtiquetas);
  BtnPesquisa = &BotaoDaTelaPedido(*this, "BtnConfirma");
  BtnPesquisa->SetCaption("Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnCancela = &BotaoDaTelaPedido(*this, "BtnCancela");
  // Esc too: the items dropped while they are open, else "Sair".
  BtnCancela->OnClick = [this](TComponent*) {
    if (cdsSelecao.Active())
      Cancela();
    else
      Close();
  };
  BtnImprime = &BotaoDaTelaPedido(*this, "BtnImprime");
  BtnImprime->OnClick = [this](TComponent*) { Imprime(); };
  BtnSair = &BotaoDaTelaPedido(*this, "BtnSair");
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  CriaRodape();
  CriaDados();
  OnShow = [this](TComponent*) {
    BarEtiquetas->ModoConsulta();
    if (PedidoInicial != 0) DataSet().FieldByName("FK_PedidoCompra").SetAsInteger(PedidoInicial);
    FocusControl(ControleDoCampo("FK_PedidoCompra"));
  };
}

TEmissaoEtiquetasPedidoCompra::~TEmissaoEtiquetasPedidoCompra() {
  for (TKvDbGrid* G : {DBGItens, DBGEtiquetas}) G->SetDataSource(nullptr);
  BarEtiquetas->SetDataSet(nullptr);
  cdsSelecao.AfterScroll = nullptr;
  cdsEtiquetas.AfterPost = cdsEtiquetas.AfterDelete = nullptr;
}

void TEmissaoEtiquetasPedidoCompra::CriaRodape() {
  auto* P = CriaEm<TPanel>(*this, *this, "PRodape");
  P->SetAlign(alBottom);
  TDisposicao D(*P, 170);
  const TConfiguracaoEtiquetas Configuracao =
      PoeConfiguracaoEtiquetas(*this, D, "ConfiguracaoEtiquetasPedidoCompra");
  DbLCBConfiguracaoEtiquetas = Configuracao.Configuracao;
  EdSaltar = Configuracao.Saltar;
  P->SetHeight(D.Altura());
}

void TEmissaoEtiquetasPedidoCompra::CriaDados() {
  // The selection over the items and labels, the buttons and the footer under them.
  const int AlturaSelecao = PanelDados().Height();
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(AlturaSelecao);
  const int Largura = std::max(ClientWidth(), 760);
  SetClientWidth(Largura);
  PDados = CriaEm<TPanel>(*this, *this, "PDados");
  PDados->SetAlign(alClient);
  PDados->SetEnabled(false);
  TDisposicao D(*PDados, 0);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(110);
  DBGItens->SetDataSource(&dsSelecao);
  PoeColunas(*DBGItens, {{.Campo = "CodigoItem", .Titulo = "Item", .Largura = 4},
                         {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 14},
                         {.Campo = "DescricaoProdutoPedido", .Titulo = "Descrição", .Largura = 40},
                         {.Campo = "QuantidadeItem", .Titulo = "Quantidade", .Largura = 12},
                         {.Campo = "CalcTotalEtiquetas", .Titulo = "Etiquetas", .Largura = 6}});
  D.Campo("", *DBGItens, Largura - 16);
  LigaMarcasGrade(*this, *DBGItens, D,
                  {.Marca = [this] { MarcaItem(); },
                   .MarcaTodos = [this](bool Marca) { MarcaTodosItens(Marca); },
                   .Marcado = [this] { return ItemMarcado(); }},
                  {{"BtnMarcaItem", "[ Espaço ] Marca/Desmarca"},
                   {"BtnMarcaTodos", "[ + ] Marca Todos"},
                   {"BtnDesmarcaTodos", "[ - ] Desmarca Todos"}});
  auto* Etiquetas = CriaEm<TPanel>(*this, *PDados, "PEtiquetas");
  CriaEtiquetas(*Etiquetas, Largura - 16);
  D.Linha().Campo("", *Etiquetas, Largura - 16);
  const int AlturaDados = D.Altura();
  SetClientHeight(AlturaSelecao + AlturaDados + BotaoDaTelaPedido(*this, "PRodape").Height() +
                  BotaoDaTelaPedido(*this, "PanelBotoes").Height());
}

void TEmissaoEtiquetasPedidoCompra::CriaEtiquetas(TWinControl& Pai, int Largura) {
  BarEtiquetas = CriaBarraDetalhe(*this, Pai, "Etiquetas");
  BarEtiquetas->SetBounds(0, 0, 190, 30);
  BarEtiquetas->ArrumaBotoes();
  BarEtiquetas->SetDataSet(&cdsEtiquetas);
  BarEtiquetas->OnAfterModoEdicao = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(false); };
  BarEtiquetas->OnAfterModoConsulta = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(true); };
  auto* Campos = CriaEm<TPanel>(*this, Pai, "PCamposEtiqueta");
  TDisposicao D(*Campos, 110);
  BtnCopiaEtiqueta = PoeCamposEtiqueta(*this, D, dsEtiquetas, DecimaisQtdeSaidaLoja(), [this] { CopiaEtiqueta(); });
  dynamic_cast<TKvDbEditNum&>(*FindComponent("DBENumeroDaEtiqueta")).AtribuiReadOnly(true);
  Campos->SetBounds(0, BarEtiquetas->Height() + 4, Largura, D.Altura());
  DBGEtiquetas = CriaEm<TKvDbGrid>(*this, Pai, "DBGEtiquetas");
  DBGEtiquetas->SetDataSource(&dsEtiquetas);
  PoeColunas(*DBGEtiquetas, {{.Campo = "NumeroDaEtiqueta", .Titulo = "Etiqueta", .Largura = 6},
                             {.Campo = "QuantidadeNaEtiqueta", .Titulo = "Quantidade", .Largura = 12},
                             {.Campo = "PesoBrutoEtiqueta", .Titulo = "Peso Bruto", .Largura = 10},
                             {.Campo = "PesoLiquidoEtiqueta", .Titulo = "Peso Líquido", .Largura = 10},
                             {.Campo = "ObservacaoEtiqueta", .Titulo = "Observação", .Largura = 20},
                             {.Campo = "DataEtiqueta", .Titulo = "Data", .Largura = 10},
                             {.Campo = "CodigoEmbalagem", .Titulo = "Embalagem", .Largura = 14}});
  DBGEtiquetas->SetBounds(0, Campos->Top() + Campos->Height() + 4, Largura, 100);
  BarEtiquetas->SetGrid(DBGEtiquetas);
  Pai.SetHeight(DBGEtiquetas->Top() + DBGEtiquetas->Height() + 4);
}

void TEmissaoEtiquetasPedidoCompra::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& Selecao = DataSet();
  if (Selecao.State() != TDataSetState::dsBrowse) Selecao.Post();
  PanelDados().SetEnabled(false);
  PDados->SetEnabled(true);
  cdsEtiquetas.Close();
  cdsEtiquetas.CreateDataSet();
  cdsSelecao.Close();
  cdsSelecao.FetchParams();
  cdsSelecao.Params.ParamByName("iPkPedidoCompra").Value =
      TValor::Inteiro32(Selecao.FieldByName("FK_PedidoCompra").AsInteger());
  cdsSelecao.Abre();
  cdsSelecao.SetIndexFieldNames("CodigoItem");
  const int Decimais = DecimaisQtdeSaidaLoja();
  cdsSelecao.FieldByName("QuantidadeItem").DisplayFormat =
      FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger());
  cdsEtiquetas.FieldByName("QuantidadeNaEtiqueta").DisplayFormat = FormatoDecimais(Decimais);
  for (const char* Peso : {"PesoBrutoEtiqueta", "PesoLiquidoEtiqueta"})
    cdsEtiquetas.FieldByName(Peso).DisplayFormat = FormatoDecimais(3);
  cdsSelecao.First();
  FiltraEtiquetas();
  BarEtiquetas->ModoConsulta();
  FocusControl(DBGItens);
}

void TEmissaoEtiquetasPedidoCompra::FiltraEtiquetas() {
  if (!cdsEtiquetas.Active()) return;
  const bool TemItem = cdsSelecao.Active() && !cdsSelecao.IsEmpty();
  cdsEtiquetas.SetFilter("CodigoItem = " + std::to_string(TemItem ? cdsSelecao.FieldByName("CodigoItem").AsInteger() : 0));
  cdsEtiquetas.SetFiltered(true);
}

bool TEmissaoEtiquetasPedidoCompra::ItemMarcado() const {
  return cdsSelecao.Active() && !cdsSelecao.IsEmpty() && cdsSelecao.FieldByName("CalcMarcado").AsString() == "X";
}

void TEmissaoEtiquetasPedidoCompra::MarcaItem() {
  if (cdsSelecao.Active() && !cdsSelecao.IsEmpty()) MarcaItemAtual(!ItemMarcado());
}

void TEmissaoEtiquetasPedidoCompra::MarcaTodosItens(bool Marca) {
  if (!cdsSelecao.Active()) return;
  const int Posicao = cdsSelecao.RecNo();
  for (cdsSelecao.First(); !cdsSelecao.Eof(); cdsSelecao.Next()) MarcaItemAtual(Marca);
  if (Posicao > 0) cdsSelecao.SetRecNo(Posicao);
}

// A row without an item (an order with none) is never marked; unmarking
// drops the item's labels, so marking again makes them anew.
void TEmissaoEtiquetasPedidoCompra::MarcaItemAtual(bool Marca) {
  if (cdsSelecao.FieldByName("Pk").IsNull()) return;
  if (BarEtiquetas->EditandoItem()) cdsEtiquetas.Cancel();
  FiltraEtiquetas();
  cdsSelecao.MarcaLinha(Marca, "CalcMarcado", "X", " ");
  if (!Marca) {
    while (!cdsEtiquetas.IsEmpty()) {
      cdsEtiquetas.First();
      cdsEtiquetas.Delete();
    }
    return;
  }
  const int Total = EtiquetasAoMarcarItem(cdsSelecao.FieldByName("QuantidadeItem").AsFloat(), FCriaPelaQuantidade);
  for (int N = 1; N <= Total; ++N) AcrescentaEtiqueta(N);
}

void TEmissaoEtiquetasPedidoCompra::AcrescentaEtiqueta(int Numero) {
  FCriando = true;
  cdsEtiquetas.Append();
  FCriando = false;
  NovaEtiqueta(Numero);
  cdsEtiquetas.Post();
}

// Numero 0: the toolbar's insert, numbered after the item's last label. Its
// quantity is what the item has left (1 a label by the quantity); its
// weights those the item's labels already carry.
void TEmissaoEtiquetasPedidoCompra::NovaEtiqueta(int Numero) {
  int Total = 0, Maior = 0;
  const TValoresEtiqueta Lancado = LancadoNasEtiquetasPedido(cdsEtiquetas, Total, Maior);
  const TValoresEtiqueta Item{.Quantidade = cdsSelecao.FieldByName("QuantidadeItem").AsFloat()};
  TValoresEtiqueta Nova = NovaEtiquetaItem(Item, Lancado, FCriaPelaQuantidade);
  Nova.PesoBruto = Lancado.PesoBruto;
  Nova.PesoLiquido = Lancado.PesoLiquido;
  TClientDataSet& E = cdsEtiquetas;
  E.FieldByName("CodigoItem").SetAsInteger(cdsSelecao.FieldByName("CodigoItem").AsInteger());
  E.FieldByName("NumeroDaEtiqueta").SetAsInteger(Numero == 0 ? Maior + 1 : Numero);
  E.FieldByName("QuantidadeNaEtiqueta").SetAsFloat(static_cast<double>(Nova.Quantidade));
  E.FieldByName("PesoBrutoEtiqueta").SetAsFloat(static_cast<double>(Nova.PesoBruto));
  E.FieldByName("PesoLiquidoEtiqueta").SetAsFloat(static_cast<double>(Nova.PesoLiquido));
}

int TEmissaoEtiquetasPedidoCompra::TotalEtiquetas() const {
  int Total = 0, Maior = 0;
  LancadoNasEtiquetasPedido(const_cast<TKvClientDataSet&>(cdsEtiquetas), Total, Maior);
  return Total;
}

void TEmissaoEtiquetasPedidoCompra::AtualizaTotal() {
  if (!cdsSelecao.Active() || cdsSelecao.IsEmpty()) return;
  cdsSelecao.Edit();
  cdsSelecao.FieldByName("CalcTotalEtiquetas").SetAsInteger(TotalEtiquetas());
  cdsSelecao.Post();
}

void TEmissaoEtiquetasPedidoCompra::CopiaEtiqueta() {
  if (!cdsEtiquetas.Active() || cdsEtiquetas.IsEmpty() || BarEtiquetas->EditandoItem()) return;
  std::vector<TValorRotina> Valores{std::string("Qtde Etiquetas a Criar"), 0, std::string("0"), std::string("0")};
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  const int Quantidade = static_cast<int>(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0));
  TClientDataSet& E = cdsEtiquetas;
  const std::vector<const char*>& Campos = CamposCopiadosEtiqueta();
  std::vector<TValor> Copiados;
  for (const char* C : Campos) Copiados.push_back(E.FieldByName(C).Value());
  int Total = 0, Maior = 0;
  LancadoNasEtiquetasPedido(cdsEtiquetas, Total, Maior);
  for (int I = 1; I <= Quantidade; ++I) {
    FCriando = true;
    E.Append();
    FCriando = false;
    E.FieldByName("CodigoItem").SetAsInteger(cdsSelecao.FieldByName("CodigoItem").AsInteger());
    E.FieldByName("NumeroDaEtiqueta").SetAsInteger(Maior + I);
    for (size_t C = 0; C < Campos.size(); ++C) E.FieldByName(Campos[C]).SetValue(Copiados[C]);
    E.Post();
  }
}

void TEmissaoEtiquetasPedidoCompra::Imprime() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (!cdsSelecao.Active()) return;
  bool Marcado = false;
  const int Posicao = cdsSelecao.RecNo();
  for (cdsSelecao.First(); !cdsSelecao.Eof() && !Marcado; cdsSelecao.Next()) Marcado = ItemMarcado();
  if (!Marcado) {
    if (Posicao > 0) cdsSelecao.SetRecNo(Posicao);
    Mensagem("Não há registros selecionados", 1);
    return;
  }
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  Gerador.SelecionaConfiguracao(ChaveEscolhida(*DbLCBConfiguracaoEtiquetas));
  Gerador.EtiquetasSaltar = static_cast<int>(EdSaltar->LeAsInteger());
  Gerador.CamposOrdenacao = "CodigoItem;NumeroDaEtiqueta";
  ObtemImpressora().ArquivoSaida.clear();
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [&] {
    for (cdsSelecao.First(); !cdsSelecao.Eof(); cdsSelecao.Next()) {
      if (!ItemMarcado()) continue;
      const int Total = TotalEtiquetas();
      const int Item = cdsSelecao.FieldByName("Pk").AsInteger();
      for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next())
        Gerador.AdicionaEtiqueta(Item, 1, CalculadosEtiqueta(cdsEtiquetas, Total));
    }
  });
  cdsSelecao.First();
  cdsEtiquetas.First();
  Gerador.ImprimeEtiquetas(true);
}

void TEmissaoEtiquetasPedidoCompra::Cancela() {
  if (Mensagem("Deseja cancelar a operação ?", 3, bmNao) != mrYes) return;
  if (BarEtiquetas->EditandoItem()) cdsEtiquetas.Cancel();
  cdsEtiquetas.SetFiltered(false);
  while (!cdsEtiquetas.IsEmpty()) {
    cdsEtiquetas.First();
    cdsEtiquetas.Delete();
  }
  cdsEtiquetas.Close();
  cdsSelecao.Close();
  PDados->SetEnabled(false);
  PanelDados().SetEnabled(true);
  DataSet().Edit();
  FocusControl(ControleDoCampo("FK_PedidoCompra"));
}

namespace {

DefinicaoCampo PedidoEtiquetas() {
  DefinicaoCampo C = CamposTela::Lookup("FK_PedidoCompra", "Pedido de Compra", "PedidosCompraSituacao", true);
  C.Nome = "DbLCBPedidoCompra";
  return C;
}

}  // namespace

extern const DefinicaoTela EmissaoEtiquetasPedidoCompra{
    .Classe = "TEmissaoEtiquetasPedidoCompra",
    .Caption = "Emissão de Etiquetas de Pedido de Compra",
    .Rotina = "AbreEmissaoEtiquetasPedidoCompra",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {PedidoEtiquetas()},
    .Botoes = {{"BtnImprime", "&Imprime"}, {"BtnSair", "Sair"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TEmissaoEtiquetasPedidoCompra(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      return AbreEmissaoEtiquetasPedidoCompra(Dono, Valores.empty() ? 0 : Valores.front());
    },
};

int AbreEmissaoEtiquetasPedidoCompra(TComponent* Dono, int PkPedido) {
  if (!VerificaDireito("EmissaoEtiquetasPedidoCompra", 2)) return 0;
  auto Tela = std::make_unique<TEmissaoEtiquetasPedidoCompra>(Dono);
  Tela->PedidoInicial = PkPedido;
  ExibeModal(*Tela);
  return 0;
}
