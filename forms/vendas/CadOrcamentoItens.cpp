// The item entry of the full quotation form (TCadOrcamento): the tab
// "Produtos" with the item toolbar TBarDItensOrcamento, the inclusion
// refusals, a new item's defaults, the product with its fiscal data and
// table price (the price formula), the quantity with the sales multiple, the
// prices and discount with their checks, and the item's save. The rules are
// those of regras/vendas/ItemPedido, shared with the order form.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ItemPedido.h"

namespace {

namespace RIO = RegrasItemPedido;

bool LojaOrcamentoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }
bool LojaOrcamentoNao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "N"; }
int DecimaisOrcamento(const char* Coluna, int Padrao) {
  TField& Campo = CampoConfiguracaoLoja(Coluna);
  return Campo.IsNull() ? Padrao : Campo.AsInteger();
}
int DecimaisValoresOrcamento() { return DecimaisOrcamento("CasasDecimaisValores", 2); }
int DecimaisQtdeOrcamento() { return DecimaisOrcamento("CasasDecimaisQtdeSaida", 3); }

double ValorItemOrcamento(TClientDataSet& I, const char* Campo) { return I.FieldByName(Campo).AsFloat(); }
double Quatro(double Valor) { return static_cast<double>(Arredonda(4, Valor)); }

// The product lookup's operation, from the quotation.
const std::vector<DefinicaoParametroLookup> ParametrosProdutoOrcamento{{.Parametro = "FK_OPNOTAFISCAL",
                                                                        .Campo = "FK_OPNOTAFISCAL",
                                                                        .DoMestre = true}};

// The dataset of the procedures module opened again with these parameters.
void ReabreComParametros(TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

}  // namespace

TCadOrcamento::~TCadOrcamento() {
  // The product lookup leaves its source before its parameters go.
  if (DBLCFK_GradeProduto) DBLCFK_GradeProduto->AtribuiDataSource(nullptr);
  ParametrosProduto.reset();
}

void TCadOrcamento::CriaItens() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabProdutos"));
  TDisposicao D(*Pagina, 110);
  GbItensOrcamento = Cria<TKvGroupBoxDetalhe>(*this, "GbItensOrcamento");
  GbItensOrcamento->SetCaption("Itens");
  TBarDItensOrcamento = BarraDetalhePedido(*this, *GbItensOrcamento, "ItensOrcamento");
  TBarDItensOrcamento->SetName("TBarDItensOrcamento");
  TDisposicao I(*GbItensOrcamento, 0);
  I.Em(8, 18 + TBarDItensOrcamento->Height() + 4);
  DBLCFK_GradeProduto = CriaLookup(this, "DBLCFK_GradeProduto", "GradeProdutosPedido", dsItensOrcamento, "FK_GRADEPRODUTO");
  // Any brand; the operation before each search.
  DBLCFK_GradeProduto->OnBeforeAtivaSelect = [Combo = DBLCFK_GradeProduto](TComponent*) {
    if (TParam* Marca = Combo->Params.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(0);
  };
  ParametrosProduto = std::make_unique<TParametrosLookup>(*DBLCFK_GradeProduto, ParametrosProdutoOrcamento,
                                                          Registro.cdsItensOrcamento, &DataSet());
  BtnDescontoTodosItens = Botao(*this, "BtnDescontoTodosItens", "Desconto para todos os Item");
  I.Campo("Produto", *DBLCFK_GradeProduto, 330);
  I.Campo("Quantidade", *EditNumPedido(*this, "DBEDQuantidade", dsItensOrcamento, "QUANTIDADE", "999.999,999"), 90);
  DBLCFK_UnidadeMedida = CriaLookup(this, "DBLCFK_UnidadeMedida", "UnidadeMedida", dsItensOrcamento, "FK_UNIDADEMEDIDA");
  I.Campo("Unidade", *DBLCFK_UnidadeMedida, 150);
  I.Linha();
  const auto SomenteLeitura = [](TWinControl* C) {
    HabilitaEdicao(C, false);
    C->SetTabStop(false);
    return C;
  };
  I.Campo("Valor Unitário Moeda",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorUnitarioMoeda", dsItensOrcamento, "VALORUNITARIOMOEDA",
                                        "99.999.999,99")),
          100);
  I.Campo("Valor Unitário Bruto",
          *EditNumPedido(*this, "DBEDValorUnitarioBruto", dsItensOrcamento, "VALORUNITARIOBRUTO", "99.999.999,99"), 100);
  I.Campo("% Desc.", *EditNumPedido(*this, "DBEDPercDescontoItem", dsItensOrcamento, "PERCDESCONTOITEM", "999,9999"), 70);
  I.Campo("Valor Unitário",
          *EditNumPedido(*this, "DBEDValorUnitario", dsItensOrcamento, "VALORUNITARIO", "99.999.999,99"), 100);
  I.Linha();
  I.Campo("Valor Total Moeda",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorTotalMoeda", dsItensOrcamento, "VALORTOTALMOEDA",
                                        "99.999.999,99")),
          100);
  I.Campo("Valor Total",
          *SomenteLeitura(EditNumPedido(*this, "DBEDValorTotalItem", dsItensOrcamento, "VALORTOTALITEM", "99.999.999,99")),
          100);
  GrdItensOrcamento = Cria<TKvDbGrid>(*this, "GrdItensOrcamento");
  GrdItensOrcamento->SetDataSource(&dsItensOrcamento);
  const int Largura = PoeColunas(*GrdItensOrcamento, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                                      {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                                                      {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 35},
                                                      {.Campo = "QUANTIDADE", .Titulo = "Quant.", .Largura = 10},
                                                      {.Campo = "CODIGOUNIDADE", .Titulo = "Un", .Largura = 4},
                                                      {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                                                      {.Campo = "VALORTOTALITEM", .Titulo = "Valot Total ", .Largura = 12}});
  GrdItensOrcamento->SetHeight(140);
  I.Linha().Campo("", *GrdItensOrcamento, Largura);
  I.Linha().Campo("", *BtnDescontoTodosItens, 180);
  TBarDItensOrcamento->SetDataSet(&Registro.cdsItensOrcamento);
  TBarDItensOrcamento->SetToolBarMaster(&Barra());
  TBarDItensOrcamento->SetGrid(GrdItensOrcamento);
  TBarDItensOrcamento->SetCamposValidacao("FK_GRADEPRODUTO");
  TBarDItensOrcamento->SetCampoChave(DBLCFK_GradeProduto);
  GbItensOrcamento->SetHeight(I.Altura());
  D.Campo("", *GbItensOrcamento, Largura + 16);
  LigaItens();
}

void TCadOrcamento::LigaItens() {
  TKvClientDataSet& Itens = Registro.cdsItensOrcamento;
  TBarDItensOrcamento->BotaoInclue()->OnClick = [this](TComponent*) {
    if (!PodeIncluirItem()) TBarDItensOrcamento->BotaoInclue()->InterrompeProcesso();
  };
  auto AntesInsere = Itens.BeforeInsert;
  Itens.BeforeInsert = [this, AntesInsere](TClientDataSet& I) {
    if (AntesInsere) AntesInsere(I);
    ProximoItem = 1;
    if (I.IsEmpty()) return;
    I.Last();
    ProximoItem = I.FieldByName("CODIGOITEM").AsInteger() + 1;
  };
  auto Insere = Itens.AfterInsert;
  Itens.AfterInsert = [this, Insere](TClientDataSet& I) {
    if (Insere) Insere(I);
    NovoItem();
  };
  // The lookup shows the variant chosen: the item takes what it brings.
  auto Mostrou = DBLCFK_GradeProduto->OnAfterDisplayEdits;
  DBLCFK_GradeProduto->OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    if (Registro.cdsItensOrcamento.EmEdicao()) EscolheProduto();
  };
  TWinControl* Produto = DBLCFK_GradeProduto->Edit();
  auto Tecla = Produto->OnKeyDown;
  Produto->OnKeyDown = [this, Tecla](TComponent* S, uint16_t& Key, TShiftState Shift) {
    if (Tecla) Tecla(S, Key, Shift);
    if (Key != Teclas::VK_F1 + 10 || (Shift & ssShift)) return;
    SaidaPorF11 = true;
    if (LojaOrcamentoSim("EditaQuantidadeItem")) return;
    QuantidadePorF11 = true;
    auto* Quantidade = dynamic_cast<TWinControl*>(FindComponent("DBEDQuantidade"));
    HabilitaEdicao(Quantidade, true);
    Quantidade->SetFocus();
  };
  const auto Reage = [this, &Itens](TWinControl& C, const char* Campo, std::function<bool()> Acao) {
    AoSairComOutroValor(C, Itens, Campo, [this, &Itens, Campo, Acao = std::move(Acao)](const std::string& Anterior) {
      if (!Itens.EmEdicao() || (ControleEntrando() && ControleEntrando()->Parent() == TBarDItensOrcamento)) return;
      if (Acao()) return;
      if (Anterior.empty()) Itens.FieldByName(Campo).Clear();
      else Itens.FieldByName(Campo).SetAsString(Anterior);
      MantemFoco();
    });
  };
  const auto Controle = [this](const char* Nome) -> TWinControl& {
    return *dynamic_cast<TWinControl*>(FindComponent(Nome));
  };
  Reage(*Produto, "FK_GRADEPRODUTO", [this] { return SaiProduto(); });
  TWinControl& Quantidade = Controle("DBEDQuantidade");
  Reage(Quantidade, "QUANTIDADE", [this] { return SaiQuantidade(); });
  // Leaving the quantity opened by F11 goes back to the product, whatever was typed.
  auto SaiQtde = Quantidade.OnExit;
  Quantidade.OnExit = [this, SaiQtde](TComponent* S) {
    if (SaiQtde) SaiQtde(S);
    SaiQuantidadeF11();
  };
  const auto PeloDesconto = [this] {
    CalculaPrecoLiquido();
    CalculaTotalItem();
    return true;
  };
  Reage(Controle("DBEDValorUnitarioBruto"), "VALORUNITARIOBRUTO", PeloDesconto);
  Reage(Controle("DBEDPercDescontoItem"), "PERCDESCONTOITEM", [this, &Itens, PeloDesconto] {
    if (const auto Recusa = RIO::RecusaDesconto(ValorItemOrcamento(Itens, "PERCDESCONTOITEM"),
                                                ValorItemOrcamento(Itens, "PERCDESCONTOMAXIMO")))
      return Mensagem(*Recusa, 1), false;
    return PeloDesconto();
  });
  Reage(Controle("DBEDValorUnitario"), "VALORUNITARIO", [this, &Itens] {
    if (const auto Recusa = RIO::RecusaValorUnitario(ValorItemOrcamento(Itens, "VALORUNITARIO"),
                                                     ValorItemOrcamento(Itens, "VALORUNITARIOBRUTO")))
      return Mensagem(*Recusa, 1), false;
    CalculaPercDescontoItem();
    CalculaTotalItem();
    return true;
  });
  TWinControl* Unidade = DBLCFK_UnidadeMedida->Edit();
  Reage(*Unidade, "FK_UNIDADEMEDIDA", [this] { return SaiUnidade(), true; });
  BtnDescontoTodosItens->OnClick = [this](TComponent*) { DescontoTodosItens(); };
  auto Edicao = TBarDItensOrcamento->OnAfterModoEdicao;
  TBarDItensOrcamento->OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    BtnDescontoTodosItens->SetEnabled(false);
  };
  auto Consulta = TBarDItensOrcamento->OnAfterModoConsulta;
  TBarDItensOrcamento->OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    if (Consulta) Consulta(S);
    BtnDescontoTodosItens->SetEnabled(true);
  };
  auto* Grava = TBarDItensOrcamento->BotaoGrava();
  Grava->OnClick = [this, Grava](TComponent*) {
    if (!ConfereItem()) Grava->InterrompeProcesso();
  };
  dynamic_cast<TBtnCancelaDetalhe*>(FindComponent("BtnCancelaItensOrcamento"))->OnAfterClick = [this](TComponent*) {
    ItemAgrupado = false;
  };
  auto* Gravado = dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaItensOrcamento"));
  Gravado->OnAfterClick = [this, Gravado](TComponent*) {
    ItemAgrupado = false;
    const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
    if (Maximo != 0 && Registro.cdsItensOrcamento.RecordCount() >= Maximo) Gravado->InterrompeProcesso();
  };
}

void TCadOrcamento::AplicaConfiguracoesItens() {
  HabilitaEdicao(dynamic_cast<TWinControl*>(FindComponent("DBEDQuantidade")), LojaOrcamentoSim("EditaQuantidadeItem"));
  TBarDItensOrcamento->SetAceitaRepetidos(LojaOrcamentoSim("LancarProdutoRepetidoNotaPedido"));
}

bool TCadOrcamento::PodeIncluirItem() {
  TKvClientDataSet& O = DataSet();
  if (O.FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0) return Mensagem("Tipo de Nota não definido.", 1), false;
  if (O.FieldByName("FK_ENTIDADES").AsInteger() == 0) return Mensagem("Cliente não definido.", 1), false;
  const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
  if (Maximo != 0 && Registro.cdsItensOrcamento.RecordCount() >= Maximo)
    return Mensagem("O Máximo de Ítens por Venda foi atingido.", 2), false;
  return true;
}

void TCadOrcamento::NovoItem() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  I.FieldByName("FK_ORCAMENTO").SetAsInteger(DataSet().FieldByName("PK").AsInteger());
  I.FieldByName("CODIGOITEM").SetAsInteger(ProximoItem);
  I.FieldByName("QUANTIDADE").SetAsFloat(LojaOrcamentoSim("EditaQuantidadeItem") ? 0 : 1);
  if (LojaOrcamentoSim("RepeteDescontoPorItem")) I.FieldByName("PERCDESCONTOITEM").SetAsFloat(UltimoDescontoItem);
  SaidaPorF11 = false;
}

void TCadOrcamento::EscolheProduto() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  I.FieldByName("CODIGOPRODUTO").SetAsString(P.Codigo);
  I.FieldByName("CONTROLANUMEROSERIE").SetAsString(P.ControlaNumeroSerie);
  I.FieldByName("FK_UNIDADEEMBALAGEM").SetAsInteger(P.UnidadeEmbalagem);
  I.FieldByName("QTDEEMBALAGEM").SetAsFloat(P.QtdeEmbalagem);
  TField* Descricao = DBLCFK_GradeProduto->Dados().FindField("DESCRICAOALTERNATIVA");
  if (Descricao && !LojaOrcamentoSim("EditaDescricaoItem")) I.FieldByName("DESCRICAOPRODUTO").SetAsString(Descricao->AsString());
}

bool TCadOrcamento::SaiProduto() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (I.FieldByName("FK_GRADEPRODUTO").AsInteger() == 0) return true;
  CarregaDadosFiscaisProduto(true);
  BuscaPrecoTabela(true);
  if (!ProdutoComPreco()) return false;
  if (SaidaPorF11) {
    SaidaPorF11 = false;
    return true;
  }
  if (ValorItemOrcamento(I, "VALORUNITARIOBRUTO") <= 0) return true;
  AgrupaProdutoRepetido();
  CalculaTotalItem();
  if (ItemSemEdicao() && I.State() == TDataSetState::dsInsert) TBarDItensOrcamento->BotaoGrava()->Click();
  return true;
}

bool TCadOrcamento::ProdutoComPreco() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (ValorItemOrcamento(I, "VALORUNITARIOBRUTO") == 0) BuscaPrecoTabela(true);
  if (ValorItemOrcamento(I, "VALORUNITARIOBRUTO") != 0 || LojaOrcamentoSim("EditaValorUnitarioItem")) return true;
  auto* Digitado = dynamic_cast<TCustomEdit*>(DBLCFK_GradeProduto->Edit());
  Mensagem(RIO::MensagemSemPreco(Digitado ? Digitado->Text() : std::string()), 1);
  return false;
}

bool TCadOrcamento::AgrupaProdutoRepetido() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (ItemAgrupado || !I.EmEdicao() || !LojaOrcamentoSim("LancarProdutoRepetidoNotaPedido") ||
      !LojaOrcamentoSim("AgrupaProdutoRepetidoNotaPedido"))
    return false;
  const TValor Grade = I.FieldByName("FK_GRADEPRODUTO").Value();
  if (!TBarDItensOrcamento->LocalizaNaCopia("FK_GRADEPRODUTO", {Grade}, 0)) return false;
  const double Quantidade = ValorItemOrcamento(I, "QUANTIDADE");
  const bool Novo = I.State() == TDataSetState::dsInsert;
  const TValor Pk = I.FieldByName("PK").Value();
  TBarDItensOrcamento->BotaoCancela()->Click();
  if (!Novo && I.Locate("PK", {Pk}, 0)) I.Delete();
  if (!I.Locate("FK_GRADEPRODUTO", {Grade}, 0)) return false;
  TBarDItensOrcamento->BotaoAltera()->Click();
  I.FieldByName("QUANTIDADE").SetAsFloat(ValorItemOrcamento(I, "QUANTIDADE") + (Quantidade < 1 ? 1 : Quantidade));
  ItemAgrupado = true;
  return true;
}

bool TCadOrcamento::ItemSemEdicao() {
  return !LojaOrcamentoSim("EditaValorUnitarioItem") && LojaOrcamentoNao("DescontoPorItem") &&
         LojaOrcamentoNao("EditaDescricaoItem") && LojaOrcamentoNao("EditaQuantidadeItem") &&
         LojaOrcamentoNao("EditaUnidadeItem");
}

void TCadOrcamento::CarregaDadosFiscaisProduto(bool SubstituiDescricao) {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  TKvClientDataSet& O = DataSet();
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  ReabreComParametros(N, {{"IFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                          {"IFK_OpNotaFiscal", TValor::Inteiro32(O.FieldByName("FK_OPNOTAFISCAL").AsInteger())},
                          {"IFK_Entidade", TValor::Inteiro32(O.FieldByName("FK_ENTIDADES").AsInteger())},
                          {"IFK_GradeProduto", TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTO").AsInteger())},
                          {"dEmissao", TValor::Data(O.FieldByName("DATAEMISSAO").AsDateTime())}});
  const auto Copia = [&I, &N](const char* Para, const char* De) { I.FieldByName(Para).SetValue(N.FieldByName(De).Value()); };
  const auto CopiaSeVazio = [&I, &Copia, SubstituiDescricao](const char* Para, const char* De) {
    if (SubstituiDescricao || I.FieldByName(Para).AsString().empty()) Copia(Para, De);
  };
  Copia("FK_TIPOPRODUTO", "iFK_TipoProduto");
  CopiaSeVazio("DESCRICAOPRODUTO", "sDescricaoProduto");
  if (LojaOrcamentoSim("RepassaInfTecnicaOrcamento")) CopiaSeVazio("DETALHAMENTO", "sInformacoesTecnicas");
  Copia("PERCDESCONTOMAXIMO", "nPercDescontoMaximo");
  CopiaSeVazio("FK_UNIDADEMEDIDA", "iFK_UnidadeSaida");
  HabilitaEdicao(DBLCFK_UnidadeMedida, LojaOrcamentoSim("EditaUnidadeItem"));
  for (const auto& [Para, De] : {std::pair{"FK_SITUACAOTRIBUTARIAIPI", "iFK_SituacaoTributariaIpi"},
                                 std::pair{"ALIQUOTAIPI", "nAliquotaIpi"},
                                 std::pair{"FK_SITUACAOTRIBUTARIAICMS", "iFK_SituacaoTributariaIcms"},
                                 std::pair{"CALCULASTPORCARGAMEDIA", "sCalculaSTPorCargaMedia"},
                                 std::pair{"REDUCAOICMS", "nReducaoIcms"},
                                 std::pair{"ALIQUOTAICMS", "nAliquotaIcms"},
                                 std::pair{"IVASUBSTTRIB", "nIVASubstTrib"},
                                 std::pair{"REDUCAOICMSSUBSTTRIB", "nReducaoIcmsST"},
                                 std::pair{"ALIQUOTAICMSSUBSTTRIB", "nAliquotaIcmsST"},
                                 std::pair{"ALIQUOTAICMSOPPROPRIA", "nAliquotaIcmsOpPropria"},
                                 std::pair{"REDUCAOICMSOPPROPRIA", "nReducaoIcmsOpPropria"}})
    Copia(Para, De);
}

void TCadOrcamento::BuscaPrecoTabela(bool Forcado) {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  TKvClientDataSet& Preco = Registro.cdsPrecoVendaProduto;
  if (!Forcado && Preco.Active() && ValorItemOrcamento(I, "VALORUNITARIOBRUTO") != 0 &&
      LojaOrcamentoSim("EditaValorUnitarioItem"))
    return;
  TKvClientDataSet& O = DataSet();
  ReabreComParametros(Preco, {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                              {"FK_TABELAPRECOVENDA", TValor::Inteiro32(O.FieldByName("FK_TABELAPRECO").AsInteger())},
                              {"FK_CLIENTES", TValor::Inteiro32(O.FieldByName("FK_ENTIDADES").AsInteger())},
                              {"FK_GRADEPRODUTO", TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTO").AsInteger())},
                              {"DDATABASE", TValor::Data(O.FieldByName("DATAEMISSAO").AsDateTime())}});
  const double Tabela = Preco.IsEmpty() ? 0 : Preco.FieldByName("PRECOPRODUTO").AsFloat();
  if (Tabela == 0) return;
  const int Embalagem = I.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  const bool NaEmbalagem = Embalagem != 0 && I.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == Embalagem;
  const double Qtde = ValorItemOrcamento(I, "QTDEEMBALAGEM");
  I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(RIO::PrecoNaUnidade(Tabela, NaEmbalagem, Qtde));
  I.FieldByName("VALORUNITARIOMOEDA")
      .SetAsFloat(RIO::PrecoNaUnidade(Preco.FieldByName("PRECOPRODUTOMOEDA").AsFloat(), NaEmbalagem, Qtde));
  AplicaFormulaPreco();
  CalculaPrecoLiquido();
}

void TCadOrcamento::AplicaFormulaPreco() {
  const std::string Formula = CampoConfiguracaoLoja("FormulaPrecoNaVenda").AsString();
  if (Formula.empty()) return;
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  TKvClientDataSet& Preco = Registro.cdsPrecoVendaProduto;
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  const RIO::TFormulaPreco Item{
      .CodigoProduto = I.FieldByName("CODIGOPRODUTO").AsString(),
      .DescricaoProduto = I.FieldByName("DESCRICAOPRODUTO").AsString(),
      .PrecoVenda = Preco.Active() && !Preco.IsEmpty() ? Preco.FieldByName("PRECOPRODUTO").AsFloat() : 0,
      .MinimoParaProducao = P.MinimoParaProducao,
      .QuantidadeItem = ValorItemOrcamento(I, "QUANTIDADE"),
      .Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
      .Decimais = DecimaisValoresOrcamento(),
      .DecimaisQtde = DecimaisQtdeOrcamento()};
  const std::optional<double> Valor = AvaliaFormulaPreco(Formula, Item);
  if (!Valor) return void(Mensagem(RIO::MensagemErroFormula, 1));
  I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(*Valor);
  CalculaPrecoLiquido();
}

void TCadOrcamento::CalculaPrecoLiquido() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  I.FieldByName("VALORUNITARIO")
      .SetAsFloat(RIO::ValorUnitarioPorDesconto(ValorItemOrcamento(I, "VALORUNITARIOBRUTO"),
                                                ValorItemOrcamento(I, "PERCDESCONTOITEM"), DecimaisValoresOrcamento()));
}

void TCadOrcamento::CalculaPercDescontoItem() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (!I.EmEdicao()) return;
  I.FieldByName("PERCDESCONTOITEM")
      .SetAsFloat(RIO::DescontoPorValorUnitario(ValorItemOrcamento(I, "VALORUNITARIOBRUTO"),
                                                ValorItemOrcamento(I, "VALORUNITARIO")));
}

void TCadOrcamento::CalculaTotalItem() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  const double Quantidade = Quatro(ValorItemOrcamento(I, "QUANTIDADE"));
  I.FieldByName("VALORTOTALITEM")
      .SetAsFloat(RIO::ValorTotalItem(Quantidade, Quatro(ValorItemOrcamento(I, "VALORUNITARIO"))));
  I.FieldByName("VALORTOTALMOEDA")
      .SetAsFloat(RIO::ValorTotalItem(Quantidade, Quatro(ValorItemOrcamento(I, "VALORUNITARIOMOEDA"))));
}

bool TCadOrcamento::SaiQuantidade() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  if (!N.Active() && I.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0) CarregaDadosFiscaisProduto(false);
  const double Multiplo = N.Active() && !N.IsEmpty() ? N.FieldByName("nMultiploParaVenda").AsFloat() : 0;
  I.FieldByName("QUANTIDADE").SetAsFloat(RIO::AplicaMultiploVenda(ValorItemOrcamento(I, "QUANTIDADE"), Multiplo));
  AplicaFormulaPreco();
  CalculaTotalItem();
  return true;
}

void TCadOrcamento::SaiQuantidadeF11() {
  if (!QuantidadePorF11) return;
  QuantidadePorF11 = false;
  HabilitaEdicao(dynamic_cast<TWinControl*>(FindComponent("DBEDQuantidade")), false);
  if (Registro.cdsItensOrcamento.EmEdicao()) DBLCFK_GradeProduto->Edit()->SetFocus();
}

void TCadOrcamento::SaiUnidade() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  if (Unidade == 0) return;
  const int Embalagem = I.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  if (LojaOrcamentoSim("CorrigeDigitacaoUnidEmbalagem") && Embalagem != 0 && Unidade != Embalagem &&
      ExisteSelect("select PK from UNIDADEMEDIDA where PK = " + std::to_string(Unidade) + " and EMBALAGEM = 'S'"))
    I.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(Embalagem);
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  const int Saida = N.Active() && !N.IsEmpty() ? N.FieldByName("iFK_UnidadeSaida").AsInteger() : 0;
  const int Escolhida = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  if ((Escolhida == Saida || Escolhida == Embalagem) && P.QtdeEmbalagem != 0) {
    BuscaPrecoTabela(true);
    CalculaTotalItem();
  }
  I.FieldByName("CODIGOUNIDADE").SetValue(ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", Escolhida));
}

void TCadOrcamento::DescontoTodosItens() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (!DataSet().EmEdicao() || I.EmEdicao() || I.IsEmpty()) return;
  long double Percentual = UltimoDescontoItem;
  if (!AbreAlteraValor(this, Percentual, 4, 99, "Percentual de Desconto")) return;
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    I.FieldByName("PERCDESCONTOITEM")
        .SetAsFloat(RIO::DescontoParaTodos(static_cast<double>(Percentual), ValorItemOrcamento(I, "PERCDESCONTOMAXIMO")));
    CalculaPrecoLiquido();
    CalculaTotalItem();
    I.Post();
  }
}

bool TCadOrcamento::ConfereItem() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTO").AsInteger());
  if (P.PercentualDesmembro != 0 && LojaOrcamentoSim("UsaDesmembramentoProduto") && Registro.cdsDesmembroItens.IsEmpty())
    return Mensagem("Desmembramento não definido.", 1), false;
  UltimoDescontoItem = ValorItemOrcamento(I, "PERCDESCONTOITEM");
  return true;
}
