// The inventory count of one stock: own (TCadInventario) or of other
// parties' goods for one entity (TCadInventarioTerceiros).
#include "forms/estoque/CadInventario.h"

#include <exception>
#include <memory>
#include <utility>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "forms/estoque/OperacaoFisica.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "regras/estoque/ContagemInventario.h"

namespace {

namespace CT = CamposTela;
using namespace ContagemInventario;

// Shown when an operation's first stock is not the stock selected.
constexpr const char* MensagemOperacao = "Operação não permitida para o estoque selecionado.";

// The cast to a reference throws for a screen of another class, so these hooks can be bound only
// to the two inventory screens.
TCadInventarioBase& Inventario(TTelaGenerica& Tela) { return dynamic_cast<TCadInventarioBase&>(Tela); }

int Chave(TTelaGenerica& Tela, const char* Campo) { return ChaveParametro(Tela, Campo); }

// Builds the selection fields for both screens. The entity and the movement filter exist only for
// third parties' goods, and Padroes, Pesquisa and AjustaEstoque read them only under FTerceiros,
// so the list and those tests must change together.
std::vector<DefinicaoCampo> CamposSelecao(bool Terceiros) {
  std::vector<DefinicaoCampo> C{
      CT::Lookup("FK_Estoque", "Estoque", Terceiros ? "EstoquesTerceiros" : "EstoquesProprios", true),
      CT::Lookup("FK_OpFisicaEntrada", "Operação Física de Estoque para Entrada", "OpFisicaEntradaInventario", true),
      CT::Lookup("FK_OpFisicaSaida", "Operação Física de Estoque para Saida", "OpFisicaSaidaInventario", true)};
  if (Terceiros) C.push_back(CT::Lookup("FK_Entidades", "Cliente/Fornecedor", "Entidades", true));
  C.push_back(CT::Data("Data", "Data"));
  C.push_back(CT::Lookup("FK_Familia", "Familia Produto", Terceiros ? "ProdutosAtivosRelatorio" : "ProdutosRelatorio"));
  C.push_back(CT::Lookup("FK_Marcas", "Marca", "Marcas"));
  C.push_back(CT::Lookup("FK_GrupoProdutos", "Grupo Produto", "GrupoProdutos"));
  C.push_back(CT::Lookup("FK_TipoProduto", "Tipo do Produto", "TipoProduto"));
  C.push_back(CT::Opcoes("ProdutosAtivos", "Somente Ativos", {{"Sim", "S"}, {"Não", "N"}, {"Todos", "T"}}));
  if (Terceiros) C.push_back(CT::SimNao("SomenteComMovto", "Somente produstos com movimento"));
  return C;
}

// Both screens share these hooks; the class name is a parameter because the form's own event is
// bound by it.
std::vector<DefinicaoEvento> Eventos(const char* Classe) {
  return {
      {Classe, "OnShow",
       [](TTelaGenerica& T) {
         Inventario(T).MascaraFamilia();
         Inventario(T).Padroes();
       }},
      {"DBLCFK_OpFisicaEntrada", "OnExit",
       [](TTelaGenerica& T) { Inventario(T).ConfereOperacao("FK_OpFisicaEntrada"); }},
      {"DBLCFK_OpFisicaSaida", "OnExit", [](TTelaGenerica& T) { Inventario(T).ConfereOperacao("FK_OpFisicaSaida"); }}};
}

}  // namespace

// Adds the product list below the selection fields the base class created from the definition. The
// list stays closed and disabled until Pesquisa runs.
TCadInventarioBase::TCadInventarioBase(TComponent* Dono, const DefinicaoTela& Definicao, bool Terceiros)
    : TTelaGenerica(Dono, Definicao), FTerceiros(Terceiros) {
  if (auto* Pesquisa = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Pesquisa->SetCaption("&Pesquisa");
  cdsProdutosInventario.RemoteServer = &Modulo();
  cdsProdutosInventario.ProviderName = Terceiros ? "dspProdutosInventarioTerc" : "dspProdutosInventario";
  dsProdutosInventario.SetDataSet(&cdsProdutosInventario);
  // The formats are set after each opening because the fields are there only then, and the
  // decimals come from the shop's settings.
  cdsProdutosInventario.AfterOpen = [this](TClientDataSet& D) {
    D.FieldByName("SaldoAtual").DisplayFormat = FormatoDecimais(DecimaisQuantidadesLoja());
    D.FieldByName("PrecoMedio").DisplayFormat = FormatoDecimais(DecimaisValoresLoja());
    D.FieldByName("ValorTotalEstoque").DisplayFormat = "#0.00";
  };
  // Uses a label created further down, which works because the dataset is first opened by
  // Pesquisa, after construction.
  cdsProdutosInventario.AfterScroll = [this](TClientDataSet& D) {
    LbDescricaoProduto->SetCaption(D.IsEmpty() ? std::string() : D.FieldByName("Descricao").AsString());
  };
  for (const auto& [Campo, Vazio] : {std::pair{"FK_Marcas", "Todas as Marcas"},
                                     std::pair{"FK_GrupoProdutos", "Todos os Grupos"},
                                     std::pair{"FK_TipoProduto", "Todos os Tipos de Produto"}}) {
    auto& Caixa = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
    Caixa.ExibeMensagemSeVazio = true;
    Caixa.MensagemSeVazio = Vazio;
    // The text is also written at once, so the box reads as "all" before its first refresh.
    Caixa.EditAssociado()->SetText(Vazio);
  }
  // Finds the lowest edge among the selection controls so that the panel takes only the height it
  // needs: bottoms at 224 and 230 give 230, and a panel of 238.
  int Altura = 0;
  for (const TControl* C : PanelDados().Controls()) Altura = std::max(Altura, C->Top() + C->Height());
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(Altura + 8);
  PLctoInventario = CriaEm<TPanel>(*this, *this, "PLctoInventario");
  PLctoInventario->SetAlign(alClient);
  TDisposicao D(*PLctoInventario, 90);
  DBGInventario = CriaEm<TKvDbGrid>(*this, *PLctoInventario, "DBGInventario");
  DBGInventario->SetHeight(220);
  DBGInventario->SetDataSource(&dsProdutosInventario);
  const struct {
    const char *Campo, *Titulo;
    int Largura;
  } Colunas[] = {
      {"CodigoProduto", "Código", 110}, {"Referencia", "Referência", 90}, {"Descricao", "Descrição Produto", 260},
      {"CodigoUnidade", "Un", 40},      {"SaldoAtual", "Saldo ", 90},     {"ValorTotalEstoque", "Valor Estoque", 100}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGInventario->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  // Enter is consumed so that the grid does not also act on it; it does the same as the double
  // click and the button.
  DBGInventario->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_RETURN) return;
    Key = 0;
    AjustaEstoque();
  };
  DBGInventario->OnDblClick = [this](TComponent*) { AjustaEstoque(); };
  D.Campo("", *DBGInventario, 720);
  LbDescricaoProduto = Cria<TLabel>(*this, "LbDescricaoProduto");
  D.Linha().Campo("", *LbDescricaoProduto, 600);
  ECObservacao = Cria<TKvEditChar>(*this, "ECObservacao");
  ECObservacao->SetMaxLength(60);
  D.Linha().Campo("Observação", *ECObservacao, 420);
  BtnLctoInventario =
      Botao(*this, "BtnLctoInventario", "[ENTER] Ajusta Estoque", [this](TComponent*) { AjustaEstoque(); });
  BtnNovaPesquisa = Botao(*this, "BtnNovaPesquisa", "&Nova Pesquisa", [this](TComponent*) { NovaPesquisa(); });
  D.Linha().Campo("", *BtnLctoInventario, 180);
  D.Campo("", *BtnNovaPesquisa, 120);
  PLctoInventario->SetHeight(D.Altura());
  SetClientWidth(std::max(ClientWidth(), 740));
  SetClientHeight(ClientHeight() + D.Altura());
  // The screen opens on the selection. Mode 0 is a starting value that AbreCadInventarioModo
  // replaces before showing the form; the call must follow the creation of ECObservacao, which it
  // fills.
  Habilita(false);
  DefineModo(0);
}

// The grid lets go of the source, and the source of the dataset, before any of them is destroyed.
TCadInventarioBase::~TCadInventarioBase() {
  DBGInventario->SetDataSource(nullptr);
  dsProdutosInventario.SetDataSet(nullptr);
}

// The mode decides the title, the default note and, in AjustaEstoque, the dialog opened. Calling
// it again overwrites a note already typed.
void TCadInventarioBase::DefineModo(int Modo) {
  FModo = Modo;
  SetCaption(std::string(FTerceiros ? "Lançamento de Inventário de Terceiros - " : "Lançamento de Inventário - ") +
             TituloModo(Modo));
  ECObservacao->SetText(ObservacaoModo(Modo));
}

void TCadInventarioBase::MascaraFamilia() {
  dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_Familia")).AtribuiPicture(LeMascaraCodigoProduto().Mascara);
}

// Runs on showing the form. Without a default stock in the settings the operations are left empty
// too, since an operation is accepted only for a given stock.
void TCadInventarioBase::Padroes() {
  TKvClientDataSet& P = DataSet();
  P.FieldByName("Data").SetAsDateTime(Date());
  P.FieldByName("ProdutosAtivos").SetAsString("S");
  if (FTerceiros) P.FieldByName("SomenteComMovto").SetAsString("S");
  const int Estoque = CampoConfiguracaoLoja("FK_EstoquePadrao").AsInteger();
  if (Estoque == 0) return;
  P.FieldByName("FK_Estoque").SetAsInteger(Estoque);
  for (const auto& [Configuracao, Campo] : {std::pair{"FK_OpFisicaEstoqueEntrada", "FK_OpFisicaEntrada"},
                                            std::pair{"FK_OpFisicaEstoqueSaida", "FK_OpFisicaSaida"}}) {
    const int Operacao = CampoConfiguracaoLoja(Configuracao).AsInteger();
    if (Operacao != 0) P.FieldByName(Campo).SetAsInteger(Operacao);
    // Remembered as the value to go back to if the user picks an operation that is refused; 0
    // means there was none.
    FOperacoes[Campo] = Operacao;
  }
}

// Accepts an empty operation, or one whose first stock is the selected stock, and remembers it.
// Otherwise the last accepted one returns: with 5 accepted and 9 belonging to another stock, the
// field goes back to 5 and keeps the focus.
void TCadInventarioBase::ConfereOperacao(const std::string& Campo) {
  const int Operacao = Chave(*this, Campo.c_str());
  const int Estoque = Chave(*this, "FK_Estoque");
  const int Primeiro = EstoqueLcto1DaOperacao(Operacao);
  // An operation without a first stock is refused even when no stock is selected, where 0 would
  // otherwise equal 0.
  if (Operacao == 0 || (Primeiro != 0 && Primeiro == Estoque)) {
    FOperacoes[Campo] = Operacao;
    return;
  }
  Mensagem(MensagemOperacao, 1);
  TField& F = DataSet().FieldByName(Campo);
  // Indexing creates a missing entry as 0, so a field with no accepted operation yet is cleared.
  if (FOperacoes[Campo] != 0)
    F.SetAsInteger(FOperacoes[Campo]);
  else
    F.Clear();
  FocusControl(ControleDoCampo(Campo));
}

// The selection and the list are never enabled together: while products are listed, the stock,
// operations and date they were searched with cannot change, and AjustaEstoque still reads them
// from the fields.
void TCadInventarioBase::Habilita(bool Lista) {
  for (const DefinicaoCampo& C : Definicao().Campos)
    if (TWinControl* Controle = ControleDoCampo(C.Campo)) Controle->SetEnabled(!Lista);
  if (auto* Pesquisa = dynamic_cast<TControl*>(FindComponent("BtnConfirma"))) Pesquisa->SetEnabled(!Lista);
  for (TControl* C : {static_cast<TControl*>(DBGInventario), static_cast<TControl*>(ECObservacao),
                      static_cast<TControl*>(BtnLctoInventario), static_cast<TControl*>(BtnNovaPesquisa)})
    C->SetEnabled(Lista);
}

// Sends the selection to the server and switches the screen to the product list. Parameter names
// are those of the provider, and they are fetched anew at each search, so no value from the
// previous one remains.
void TCadInventarioBase::Pesquisa() {
  const TKvAmbiente& A = KvAmbiente();
  const TField& Data = DataSet().FieldByName("Data");
  TKvClientDataSet& L = cdsProdutosInventario;
  L.Close();
  L.FetchParams();
  const auto Param = [&L](const char* Nome, TValor Valor) { L.Params.ParamByName(Nome).Value = std::move(Valor); };
  Param("iFK_Estoque", TValor::Inteiro32(Chave(*this, "FK_Estoque")));
  if (FTerceiros) {
    Param("iFK_Entidades", TValor::Inteiro32(Chave(*this, "FK_Entidades")));
    // Anything other than "S", null included, is sent as "N".
    Param("sSomenteComMovto", TValor::Texto(DataSet().FieldByName("SomenteComMovto").AsString() == "S" ? "S" : "N"));
  }
  Param("iFK_Empresas", TValor::Inteiro32(A.PkEmpresa()));
  Param("iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas));
  Param("iFK_MARCAS", TValor::Inteiro32(Chave(*this, "FK_Marcas")));
  Param("iFK_TipoProduto", TValor::Inteiro32(Chave(*this, "FK_TipoProduto")));
  Param("iFK_Grupo", TValor::Inteiro32(Chave(*this, "FK_GrupoProdutos")));
  // An empty date goes as null here, while AjustaEstoque takes today for it.
  Param("dLancamento", Data.IsNull() ? TValor() : TValor::Data(Data.AsDateTime()));
  const std::string Familia = Utf8::Apara(dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_Familia")).LeText());
  // Keeps the code before the first space, as in "12.03 Parafusos", which gives "12.03". Without a
  // space find returns npos and the whole text is used; an empty text stays empty.
  Param("sCodigoFamilia", TValor::Texto(Familia.substr(0, Familia.find(' '))));
  Param("sProdutosAtivos", TValor::Texto(DataSet().FieldByName("ProdutosAtivos").AsString()));
  L.Abre();
  // AtualizaLinha writes the new balance and values into the list, which read-only fields would
  // refuse.
  for (int I = 0; I < L.FieldCount(); ++I) L.Fields(I).ReadOnly = false;
  // The grid must be enabled before it can take the focus.
  Habilita(true);
  FocusControl(DBGInventario);
}

// The selection is enabled first, because the focus goes back to the stock.
void TCadInventarioBase::NovaPesquisa() {
  Habilita(false);
  cdsProdutosInventario.Close();
  FocusControl(ControleDoCampo("FK_Estoque"));
}

// Opens the dialog for the current product and, if it saved, refreshes that row alone. The mode
// and the product's control of lots and serial numbers decide which dialog it is.
void TCadInventarioBase::AjustaEstoque() {
  TKvClientDataSet& L = cdsProdutosInventario;
  if (!L.Active() || L.IsEmpty()) return;
  const TField& Data = DataSet().FieldByName("Data");
  const TDialogoContagem Dialogo = DialogoContagem(FModo, L.FieldByName("ControlaLoteProduto").AsString() == "S",
                                                   L.FieldByName("ControlaNumeroSerie").AsString() == "S");
  // Everything the dialog needs is copied from the row and the selection; AtualizaLinha later uses
  // the same copy, so it asks about the same product, stock and date.
  TDadosContagem Dados{.Produto = {.CodigoProduto = L.FieldByName("CodigoProduto").AsString(),
                                   .DescricaoProduto = L.FieldByName("Descricao").AsString(),
                                   .Unidade = L.FieldByName("CodigoUnidade").AsString(),
                                   .Saldo = ValorDecimal(L.FieldByName("SaldoAtual")),
                                   .Entidade = FTerceiros ? Chave(*this, "FK_Entidades") : 0,
                                   .GradeProduto = L.FieldByName("Pk").AsInteger(),
                                   .UnidadeMedida = L.FieldByName("FK_UnidadeEstoque").AsInteger(),
                                   .OperacaoEntrada = Chave(*this, "FK_OpFisicaEntrada"),
                                   .OperacaoSaida = Chave(*this, "FK_OpFisicaSaida"),
                                   .Data = Data.IsNull() ? Date() : Data.AsDateTime(),
                                   .Observacao = ECObservacao->Text()},
                       .Estoque = Chave(*this, "FK_Estoque")};
  // Some dialogs start from zero values; for those the average price and stock value are left at
  // their defaults.
  if (!Dialogo.ValoresZero) {
    Dados.PrecoMedio = ValorDecimal(L.FieldByName("PrecoMedio"));
    Dados.ValorEstoque = ValorDecimal(L.FieldByName("ValorTotalEstoque")).ComEscala(2);
  }
  // The quantity dialog is called directly with the product data and answers whether it saved. The
  // others are opened by name with a list of values, and a result other than 0 counts as saved.
  const bool Gravou = Dialogo.Rotina == "AbreLctoInventarioQtde"
                          ? AbreLctoInventarioQtde(this, Dados.Produto)
                          : AbreRotinaNomeada(Dialogo.Rotina, this,
                                              ValoresContagem(Dados, Dialogo.ComValores, Dialogo.ComEstoque)) != 0;
  if (Gravou) AtualizaLinha(Dados);
  FocusControl(DBGInventario);
}

// Asks the server for the product's balance and values after an adjustment, so the whole search
// need not run again and the user keeps the place in the list.
void TCadInventarioBase::AtualizaLinha(const TDadosContagem& Dados) {
  TKvClientDataSet Refresh;
  Refresh.RemoteServer = &Modulo();
  Refresh.ProviderName = FTerceiros ? "dspRefreshProdutoTerceiros" : "dspRefreshProduto";
  Refresh.FetchParams();
  const auto Param = [&Refresh](const char* Nome, TValor Valor) {
    Refresh.Params.ParamByName(Nome).Value = std::move(Valor);
  };
  Param("iFk_Estoque", TValor::Inteiro32(Dados.Estoque));
  Param("iFk_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  Param("iFK_GradeProduto", TValor::Inteiro32(Dados.Produto.GradeProduto));
  Param("dLancamento", TValor::Data(Dados.Produto.Data));
  if (FTerceiros) Param("iFK_Entidades", TValor::Inteiro32(Dados.Produto.Entidade));
  Refresh.Abre();
  // Without an answer the row keeps its old figures.
  if (Refresh.IsEmpty()) return;
  TKvClientDataSet& L = cdsProdutosInventario;
  L.Edit();
  // The two providers return the balance under different names.
  L.FieldByName("SaldoAtual").SetValue(Refresh.FieldByName(FTerceiros ? "nSaldoAtual" : "nSaldoAtualFisico").Value());
  L.FieldByName("PrecoMedio").SetValue(Refresh.FieldByName("nPrecoMedio").Value());
  L.FieldByName("ValorTotalEstoque").SetValue(Refresh.FieldByName("nValorTotalEstoque").Value());
  L.Post();
}

// Opens either screen in a given mode. The result is 0 on refusal and also after a normal showing,
// so a caller cannot tell them apart.
int AbreCadInventarioModo(const DefinicaoTela& Definicao, TComponent* Dono, int Modo) {
  // The right is looked up by the class name without its first letter: "TCadInventario" becomes
  // "CadInventario".
  if (!VerificaDireito(Definicao.Classe.substr(1), TipoDireito::Inclui)) return 0;
  // Read again before the screen is built, so its defaults and decimals follow the current
  // settings.
  RelerConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica(Dono));
  Inventario(*Tela).DefineModo(Modo);
  if (!Tela->Abre(0)) return 0;
  ExibeModal(*Tela);
  return 0;
}

extern const DefinicaoTela CadInventario{
    .Classe = "TCadInventario",
    .Caption = "Lançamento de Inventário - Acerto de Quantidades",
    .Rotina = "AbreCadInventario",
    .Argumentos = "modo",
    .Modulo = "DMLctoInventario",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposSelecao(false),
    .Eventos = Eventos("TCadInventario"),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadInventario;
      return new TCadInventarioBase(Dono, CadInventario, false);
    },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          extern const DefinicaoTela CadInventario;
          // The mode is the first argument, and 0 when none is given: {2} opens mode 2, an empty
          // list mode 0.
          return AbreCadInventarioModo(CadInventario, Dono, Valores.empty() ? 0 : Valores.front());
        },
    .Execucao = {.Texto = "Pesquisando Produtos", .Executa = [](TTelaGenerica& T) { Inventario(T).Pesquisa(); }},
};

// Differs from the own-stock screen in the fields and in the flag given to the constructor, which
// selects providers, parameters and title.
extern const DefinicaoTela CadInventarioTerceiros{
    .Classe = "TCadInventarioTerceiros",
    .Caption = "Lançamento de Inventário de Terceiros - Acerto de Quantidades",
    .Rotina = "AbreCadInventarioTerceiros",
    .Argumentos = "modo",
    .Modulo = "DMLctoInventario",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposSelecao(true),
    .Eventos = Eventos("TCadInventarioTerceiros"),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadInventarioTerceiros;
      return new TCadInventarioBase(Dono, CadInventarioTerceiros, true);
    },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          extern const DefinicaoTela CadInventarioTerceiros;
          return AbreCadInventarioModo(CadInventarioTerceiros, Dono, Valores.empty() ? 0 : Valores.front());
        },
    .Execucao = {.Texto = "Pesquisando Produtos", .Executa = [](TTelaGenerica& T) { Inventario(T).Pesquisa(); }},
};
