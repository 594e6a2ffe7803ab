#include "forms/vendas/EmissaoEtiquetasPedidoVenda.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/comum/EtiquetasItens.h"
#include "forms/comum/Lookups.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManMovimentoProduto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TEmissaoEtiquetasPedidoVenda, TForm, )

namespace {

TField& CampoEtiqueta(TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome); }

int ChaveDe(const TClientDataSet& D) { return D.FieldByName("PK").AsInteger(); }

void Colunas(TKvDbGrid& Grade, std::initializer_list<std::pair<const char*, const char*>> Campos) {
  for (const auto& [Campo, Titulo] : Campos) {
    TColumn* Coluna = Grade.AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = 110;
  }
}

}  // namespace

TEmissaoEtiquetasPedidoVenda::TEmissaoEtiquetasPedidoVenda(TComponent* AOwner, int PkPedido)
    : TForm(AOwner),
      FCriaPelaQuantidade(CampoConfiguracaoLoja("CriaEtiquetasPelaQtde").AsString() == "S"),
      FPkPedido(PkPedido) {
  SetName("EmissaoEtiquetasPedidoVenda");
  SetCaption("Emissão de Etiquetas de Pedido de Venda");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  ShCImpressaoEtiquetas.ChildName = "DMImpressaoEtiquetas";
  if (TDMClient* C = DMClient()) ShCImpressaoEtiquetas.ParentConnection = &C->SCGeralLoja;
  cdsPedidos.RemoteServer = &ShCImpressaoEtiquetas;
  cdsPedidos.ProviderName = "dspPedidosVenda";
  cdsPedidos.AfterScroll = [this](TClientDataSet&) { FiltraEtiquetas(); };
  cdsItens.AfterScroll = [this](TClientDataSet&) { FiltraEtiquetas(); };
  cdsEtiquetas.FieldDefs = CamposEtiquetaItem({{.Name = "FK_PedidoVenda", .DataType = TFieldType::ftInteger},
                                               {.Name = "CodigoItem", .DataType = TFieldType::ftInteger}});
  dsPedidos.SetDataSet(&cdsPedidos);
  dsItens.SetDataSet(&cdsItens);
  dsEtiquetas.SetDataSet(&cdsEtiquetas);
  CriaSelecao();
  CriaDados();
  CriaRodape();
  OnShow = [this](TComponent*) {
    BarEtiquetas->ModoConsulta();
    if (FPkPedido == 0) return;
    DbLCBPedidoVenda->AtribuiValorChave(TValor::Inteiro32(FPkPedido));
    Pesquisa();
    MarcaTodosPedidos(true);
  };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    if (cdsPedidos.Active())
      Cancela();
    else
      Close();
  };
  SetActiveControl(DbLCBPedidoVenda);
  FinalizaCarga();
}

TEmissaoEtiquetasPedidoVenda::~TEmissaoEtiquetasPedidoVenda() {
  for (TKvDbGrid* G : {DBGPedidos, DBGItens, DBGEtiquetas}) G->SetDataSource(nullptr);
  BarEtiquetas->SetDataSet(nullptr);
  cdsItens.AfterScroll = nullptr;
  cdsPedidos.AfterScroll = nullptr;
}

void TEmissaoEtiquetasPedidoVenda::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 120);
  DbLCBPedidoVenda = new TKvDbLookupComboBox(this);
  DbLCBPedidoVenda->SetName("DbLCBPedidoVenda");
  D.Campo("Pedido de Venda", *DbLCBPedidoVenda, 90);
  auto* Cliente = Cria<TEdit>(*this, "ECPedidoVenda");
  Cliente->SetReadOnly(true);
  Cliente->SetTabStop(false);
  Cliente->SetText("Todos os Pedidos de Venda");
  D.Campo("", *Cliente, 300);
  DbLCBPedidoVenda->AtribuiEditAssociado(Cliente);
  ConfiguraLookup(*DbLCBPedidoVenda, ProcuraLookup("PedidosDuplicaveis"));
  DbLCBPedidoVenda->OnClickBtnAdicional = nullptr;
  DbLCBPedidoVenda->AtribuiBotaoAdicional(true);
  DbLCBPedidoVenda->KeyFieldAssociado = "NOME";
  DbLCBPedidoVenda->ListFieldDisplay = "Pedido;Emissão;Código Cliente;Cliente;";
  DbLCBPedidoVenda->OnAfterDisplayEdits = [this, Cliente](TComponent*) {
    if (ChaveEscolhida(*DbLCBPedidoVenda) == 0) Cliente->SetText("Todos os Pedidos de Venda");
  };
  EDEmissaoInicial = new TKvEditDate(this);
  EDEmissaoInicial->SetName("EDEmissaoInicial");
  EDEmissaoFinal = new TKvEditDate(this);
  EDEmissaoFinal->SetName("EDEmissaoFinal");
  D.Linha().Campo("Emissão Inicial", *EDEmissaoInicial, 90);
  D.Campo("Emissão Final", *EDEmissaoFinal, 90);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PSelecao->SetHeight(D.Altura());
}

void TEmissaoEtiquetasPedidoVenda::CriaDados() {
  PDados = CriaEm<TPanel>(*this, *this, "PDados");
  PDados->SetAlign(alClient);
  PDados->SetEnabled(false);
  TDisposicao D(*PDados, 0);
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(140);
  DBGPedidos->SetDataSource(&dsPedidos);
  Colunas(*DBGPedidos, {{"NUMEROPEDIDOVENDA", "Pedido"},
                        {"DATAEMISSAO", "Emissão"},
                        {"NUMEROPEDIDOCLIENTE", "Pedido Cliente"},
                        {"NOME", "Cliente"}});
  D.Campo("", *DBGPedidos, 880);
  LigaMarcasGrade(*this, *DBGPedidos, D,
                  {.Marca = [this] { MarcaPedido(); },
                   .MarcaTodos = [this](bool Marca) { MarcaTodosPedidos(Marca); },
                   .Marcado = [this] { return PedidoMarcado(); }},
                  {{"BtnMarcaPedido", "[ Espaço ] Marca/Desmarca"},
                   {"BtnMarcaTodosPedidos", "[ + ] Marca Todos"},
                   {"BtnDesmarcaPedidos", "[ - ] Desmarca Todos"}});
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(140);
  DBGItens->SetDataSource(&dsItens);
  Colunas(*DBGItens, {{"CODIGOITEM", "Item"},
                      {"CODIGOPRODUTO", "Produto"},
                      {"DESCRICAOPRODUTOPEDIDO", "Descrição"},
                      {"QUANTIDADEITEM", "Quantidade"}});
  D.Linha().Campo("", *DBGItens, 880);
  LigaMarcasGrade(*this, *DBGItens, D,
                  {.Marca = [this] { MarcaItem(); },
                   .MarcaTodos = [this](bool Marca) { MarcaTodosItens(Marca); },
                   .Marcado = [this] { return ItemMarcado(); }},
                  {{"BtnMarcaItem", "[ &Espaço ] Marca/Desmarca"},
                   {"BtnMarcaTodosItens", "[ + ] Marca &Todos"},
                   {"BtnDesmarcaItens", "[ - ] &Desmarca Todos"}});
  auto* Etiquetas = CriaEm<TPanel>(*this, *PDados, "PEtiquetas");
  D.Linha().Campo("", *Etiquetas, 880);
  CriaEtiquetas(*Etiquetas);
  PDados->SetHeight(D.Altura() + Etiquetas->Height());
}

void TEmissaoEtiquetasPedidoVenda::CriaEtiquetas(TWinControl& Pai) {
  BarEtiquetas = CriaBarraLinhas(*this, Pai, cdsEtiquetas, "BtnGravaEtiqueta", "BtnCancelaEtiqueta");
  BarEtiquetas->OnAfterModoEdicao = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(false); };
  BarEtiquetas->OnAfterModoConsulta = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(true); };
  auto* Campos = CriaEm<TPanel>(*this, Pai, "PCamposEtiqueta");
  TDisposicao D(*Campos, 110);
  const int Decimais = DecimaisQtdeSaidaLoja();
  BtnCopiaEtiqueta = PoeCamposEtiqueta(*this, D, dsEtiquetas, Decimais, [this] { CopiaEtiqueta(); });
  DBGEtiquetas = CriaEm<TKvDbGrid>(*this, Pai, "DBGEtiquetas");
  DBGEtiquetas->SetDataSource(&dsEtiquetas);
  Colunas(*DBGEtiquetas, {{"NumeroDaEtiqueta", "Etiqueta"},
                          {"QuantidadeNaEtiqueta", "Quantidade"},
                          {"PesoLiquidoEtiqueta", "Peso Líquido"},
                          {"PesoBrutoEtiqueta", "Peso Bruto"}});
  BarEtiquetas->SetGrid(DBGEtiquetas);
  EmpilhaLinhas(*BarEtiquetas, *Campos, D, *DBGEtiquetas, 120);
  cdsEtiquetas.OnNewRecord = [this](TClientDataSet&) {
    if (!FCriando) NovaEtiqueta(MaiorNumero() + 1);
  };
}

void TEmissaoEtiquetasPedidoVenda::CriaRodape() {
  auto* P = CriaEm<TPanel>(*this, *this, "PRodape");
  P->SetAlign(alBottom);
  TDisposicao D(*P, 200);
  const TConfiguracaoEtiquetas Configuracao = PoeConfiguracaoEtiquetas(*this, D, "ConfiguracaoEtiquetasPedidoVenda");
  DbLCBConfiguracaoEtiquetas = Configuracao.Configuracao;
  EdSaltar = Configuracao.Saltar;
  BtnImprime = Botao(*this, "BtnImprime", "&Imprime", [this](TComponent*) { Imprime(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  BtnSair = Botao(*this, "BtnSair", "Sair", [this](TComponent*) { Close(); });
  D.Linha().Campo("", *BtnImprime, 90);
  D.Campo("", *BtnCancela, 90);
  D.Campo("", *BtnSair, 90);
  P->SetHeight(D.Altura());
  SetClientHeight(PSelecao->Height() + PDados->Height() + P->Height());
}

void TEmissaoEtiquetasPedidoVenda::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  PSelecao->SetEnabled(false);
  PDados->SetEnabled(true);
  cdsEtiquetas.Close();
  cdsEtiquetas.CreateDataSet();
  FPedidosMarcados.clear();
  FItensMarcados.clear();
  cdsItens.SetDataSetField(nullptr);
  cdsPedidos.Close();
  cdsPedidos.FetchParams();
  const auto Data = [](TKvEditDate& E) { return E.LeValorData() > 0 ? TValor::Data(E.LeValorData()) : TValor(); };
  cdsPedidos.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsPedidos.Params.ParamByName("iFK_PedidoVenda").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBPedidoVenda));
  cdsPedidos.Params.ParamByName("dEmissaoInicial").Value = Data(*EDEmissaoInicial);
  cdsPedidos.Params.ParamByName("dEmissaoFinal").Value = Data(*EDEmissaoFinal);
  cdsPedidos.Abre();
  cdsItens.SetDataSetField(&cdsPedidos.FieldByName("qItensPedidoVenda"));
  cdsItens.FieldByName("QUANTIDADEITEM").DisplayFormat = FormatoDecimais(DecimaisQtdeSaidaLoja());
  FiltraEtiquetas();
  BarEtiquetas->ModoConsulta();
  FocusControl(DBGPedidos);
}

void TEmissaoEtiquetasPedidoVenda::FiltraEtiquetas() {
  if (!cdsEtiquetas.Active()) return;
  const bool TemItem = cdsItens.Active() && !cdsItens.IsEmpty();
  cdsEtiquetas.SetFilter("FK_PedidoVenda =  " + std::to_string(TemItem ? ChaveDe(cdsPedidos) : 0) +
                         " and CodigoItem = " + (TemItem ? cdsItens.FieldByName("CODIGOITEM").AsString() : "0"));
  cdsEtiquetas.SetFiltered(true);
}

bool TEmissaoEtiquetasPedidoVenda::PedidoMarcado() const {
  return cdsPedidos.Active() && !cdsPedidos.IsEmpty() && FPedidosMarcados.count(ChaveDe(cdsPedidos)) > 0;
}

bool TEmissaoEtiquetasPedidoVenda::ItemMarcado() const {
  return cdsItens.Active() && !cdsItens.IsEmpty() && FItensMarcados.count(ChaveDe(cdsItens)) > 0;
}

void TEmissaoEtiquetasPedidoVenda::MarcaPedido() {
  if (!cdsPedidos.Active() || cdsPedidos.IsEmpty()) return;
  const bool Marca = !PedidoMarcado();
  if (Marca) FPedidosMarcados.insert(ChaveDe(cdsPedidos));
  MarcaTodosItens(Marca);
  if (!Marca) FPedidosMarcados.erase(ChaveDe(cdsPedidos));
}

void TEmissaoEtiquetasPedidoVenda::MarcaTodosPedidos(bool Marca) {
  if (!cdsPedidos.Active()) return;
  const int Posicao = cdsPedidos.RecNo();
  for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next()) {
    if (Marca) FPedidosMarcados.insert(ChaveDe(cdsPedidos));
    MarcaTodosItens(Marca);
    if (!Marca) FPedidosMarcados.erase(ChaveDe(cdsPedidos));
  }
  if (Posicao > 0) cdsPedidos.SetRecNo(Posicao);
}

void TEmissaoEtiquetasPedidoVenda::MarcaItem() {
  if (PedidoMarcado() && !cdsItens.IsEmpty()) MarcaItemAtual(!ItemMarcado());
}

void TEmissaoEtiquetasPedidoVenda::MarcaTodosItens(bool Marca) {
  if (!PedidoMarcado() || !cdsItens.Active()) return;
  const int Posicao = cdsItens.RecNo();
  for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) MarcaItemAtual(Marca);
  if (Posicao > 0) cdsItens.SetRecNo(Posicao);
}

// Marking again an item that has labels keeps them.
void TEmissaoEtiquetasPedidoVenda::MarcaItemAtual(bool Marca) {
  FiltraEtiquetas();
  if (Marca) {
    FItensMarcados.insert(ChaveDe(cdsItens));
    if (cdsEtiquetas.IsEmpty()) CriaEtiquetasDoItem();
  } else {
    FItensMarcados.erase(ChaveDe(cdsItens));
    ApagaEtiquetasDoItem();
  }
}

void TEmissaoEtiquetasPedidoVenda::CriaEtiquetasDoItem() {
  const int Total = EtiquetasAoMarcarItem(cdsItens.FieldByName("QUANTIDADEITEM").AsBCD(), FCriaPelaQuantidade);
  for (int N = 1; N <= Total; ++N) {
    FCriando = true;
    cdsEtiquetas.Append();
    FCriando = false;
    NovaEtiqueta(N);
    cdsEtiquetas.Post();
  }
}

void TEmissaoEtiquetasPedidoVenda::ApagaEtiquetasDoItem() {
  while (!cdsEtiquetas.IsEmpty()) {
    cdsEtiquetas.First();
    cdsEtiquetas.Delete();
  }
}

TDecimal TEmissaoEtiquetasPedidoVenda::SomaDoItem(const char* Campo) const {
  TClientDataSet Linhas;
  const_cast<TKvClientDataSet&>(cdsEtiquetas).CopiaDadosPara(Linhas, true);
  TDecimal Soma;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    if (Linhas.FieldByName("NumeroDaEtiqueta").AsInteger() != 0) Soma += Linhas.FieldByName(Campo).AsBCD();
  return Soma;
}

int TEmissaoEtiquetasPedidoVenda::MaiorNumero() const {
  TClientDataSet Linhas;
  const_cast<TKvClientDataSet&>(cdsEtiquetas).CopiaDadosPara(Linhas, true);
  int Maior = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    Maior = std::max(Maior, Linhas.FieldByName("NumeroDaEtiqueta").AsInteger());
  return Maior;
}

int TEmissaoEtiquetasPedidoVenda::TotalEtiquetas() const {
  TClientDataSet Linhas;
  const_cast<TKvClientDataSet&>(cdsEtiquetas).CopiaDadosPara(Linhas, true);
  int Total = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    if (Linhas.FieldByName("NumeroDaEtiqueta").AsInteger() != 0) ++Total;
  return Total;
}

// The item's order and number; the quantity left of the item (1 a label
// with CriaEtiquetasPelaQtde, 0 once the labels hold it all); the weights
// of the item's last label.
void TEmissaoEtiquetasPedidoVenda::NovaEtiqueta(int Numero) {
  TClientDataSet& E = cdsEtiquetas;
  const TDecimal Lancada = SomaDoItem("QuantidadeNaEtiqueta");
  const TDecimal Item = cdsItens.FieldByName("QUANTIDADEITEM").AsBCD();
  TDecimal Bruto, Liquido;
  {
    TClientDataSet Linhas;
    cdsEtiquetas.CopiaDadosPara(Linhas, true);
    int Ultima = 0;
    for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
      if (const int N = Linhas.FieldByName("NumeroDaEtiqueta").AsInteger(); N != 0 && N > Ultima) {
        Ultima = N;
        Bruto = Linhas.FieldByName("PesoBrutoEtiqueta").AsBCD();
        Liquido = Linhas.FieldByName("PesoLiquidoEtiqueta").AsBCD();
      }
  }
  CampoEtiqueta(E, "FK_PedidoVenda").SetAsInteger(ChaveDe(cdsPedidos));
  CampoEtiqueta(E, "CodigoItem").SetAsInteger(cdsItens.FieldByName("CODIGOITEM").AsInteger());
  CampoEtiqueta(E, "NumeroDaEtiqueta").SetAsInteger(Numero);
  TDecimal Quantidade = Item;
  Quantidade -= Lancada;
  if (Lancada > Item)
    Quantidade = {};
  else if (FCriaPelaQuantidade)
    Quantidade = TDecimal(1, 0);
  CampoEtiqueta(E, "QuantidadeNaEtiqueta").SetAsBCD(Quantidade);
  CampoEtiqueta(E, "PesoBrutoEtiqueta").SetAsBCD(Bruto);
  CampoEtiqueta(E, "PesoLiquidoEtiqueta").SetAsBCD(Liquido);
}

void TEmissaoEtiquetasPedidoVenda::CopiaEtiqueta() {
  if (!cdsEtiquetas.Active() || cdsEtiquetas.IsEmpty()) return;
  long double Quantidade = 0;
  if (!AbreAlteraValor(this, Quantidade, 0, 0, "Qtde Etiquetas a Criar")) return;
  TClientDataSet& E = cdsEtiquetas;
  const std::vector<const char*>& Campos = CamposCopiadosEtiqueta();
  std::vector<TValor> Valores;
  for (const char* C : Campos) Valores.push_back(E.FieldByName(C).Value());
  int Numero = MaiorNumero();
  for (int I = 0; I < static_cast<int>(Quantidade); ++I) {
    FCriando = true;
    E.Append();
    FCriando = false;
    CampoEtiqueta(E, "FK_PedidoVenda").SetAsInteger(ChaveDe(cdsPedidos));
    CampoEtiqueta(E, "CodigoItem").SetAsInteger(cdsItens.FieldByName("CODIGOITEM").AsInteger());
    CampoEtiqueta(E, "NumeroDaEtiqueta").SetAsInteger(++Numero);
    for (size_t C = 0; C < Campos.size(); ++C) E.FieldByName(Campos[C]).SetValue(Valores[C]);
    E.Post();
  }
}

void TEmissaoEtiquetasPedidoVenda::Imprime() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (FItensMarcados.empty()) {
    Mensagem("Não há registros selecionados", 1);
    return;
  }
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  Gerador.SelecionaConfiguracao(ChaveEscolhida(*DbLCBConfiguracaoEtiquetas));
  Gerador.EtiquetasSaltar = static_cast<int>(EdSaltar->LeAsInteger());
  Gerador.CamposOrdenacao = "NumeroPedidoVenda;CodigoItem;NumeroDaEtiqueta";
  ObtemImpressora().ArquivoSaida.clear();
  const int Pedido = cdsPedidos.RecNo(), Item = cdsItens.RecNo();
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [&] {
    for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next()) {
      if (!PedidoMarcado()) continue;
      for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        if (!ItemMarcado()) continue;
        FiltraEtiquetas();
        const int Total = TotalEtiquetas();
        for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next())
          Gerador.AdicionaEtiqueta(ChaveDe(cdsItens), 1, CalculadosEtiqueta(cdsEtiquetas, Total));
      }
    }
  });
  if (Pedido > 0) cdsPedidos.SetRecNo(Pedido);
  if (Item > 0) cdsItens.SetRecNo(Item);
  FiltraEtiquetas();
  Gerador.ImprimeEtiquetas(true);
}

void TEmissaoEtiquetasPedidoVenda::Cancela() {
  if (Mensagem("Deseja cancelar a operação ?", 3, bmNao) != mrYes) return;
  cdsEtiquetas.SetFiltered(false);
  ApagaEtiquetasDoItem();
  cdsEtiquetas.Close();
  cdsItens.SetDataSetField(nullptr);
  cdsPedidos.Close();
  FPedidosMarcados.clear();
  FItensMarcados.clear();
  PSelecao->SetEnabled(true);
  PDados->SetEnabled(false);
  FocusControl(DbLCBPedidoVenda);
}

void AbreEmissaoEtiquetasPedidoVenda(TComponent* Dono, int PkPedido) {
  std::unique_ptr<TEmissaoEtiquetasPedidoVenda> Form(new TEmissaoEtiquetasPedidoVenda(Dono, PkPedido));
  ExibeModal(*Form);
}
