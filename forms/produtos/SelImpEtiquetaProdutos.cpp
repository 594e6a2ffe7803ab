/*
 * Keeps a list of grid items with a label quantity for each, prints the labels and can then enter
 * the same quantities in stock. The list is cdsSelecaoEtiquetas, a dataset held in memory: the
 * detail bar, the grid selection, the quantity change and the clearing write to it, while Imprime
 * and LancaEstoque walk it. The lower panel holds the print settings, which both the label
 * generator and AbreDadosEtiqueta read through the chosen keys. AbreSelImpEtiquetaProdutos checks
 * the access right, fills the list and applies the defaults before showing the form.
 */
#include "forms/produtos/SelImpEtiquetaProdutos.h"

#include <cmath>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManMovimentoProduto.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelImpEtiquetaProdutos, TForm, )

namespace {

TField& CampoDe(TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome); }

// A lookup with a read-only description at its side. The description's name drops the first four
// characters of Nome, so "DBLCCliente" gives "EdDescricaoCliente"; Nome must have at least four.
TKvDbLookupComboBox* CaixaCatalogo(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption,
                                   const char* Lookup) {
  auto* Combo = new TKvDbLookupComboBox(&Form);
  Combo->SetName(Nome);
  D.Linha().Campo(Caption, *Combo, 120);
  ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
  auto* Descricao = Cria<TEdit>(Form, std::string("EdDescricao") + (Nome + 4));
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, 260);
  // Without a chosen key the text is emptied, so the description of an earlier choice does not
  // remain. The pointers are captured by value because the local variables end with this function.
  Combo->OnAfterDisplayEdits = [Combo, Descricao](TComponent*) {
    Descricao->SetText(ChaveEscolhida(*Combo) ? Combo->Dados().FieldByName(Combo->KeyFieldAssociado).AsString() : "");
  };
  return Combo;
}

}  // namespace

TSelImpEtiquetaProdutos::TSelImpEtiquetaProdutos(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelImpEtiquetaProdutos");
  SetCaption("Seleção Impressão de Etiquetas de Produtos");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(780);
  ConfiguracaoPadrao = new TKvConfiguracaoPadraoForm(this);
  ConfiguracaoPadrao->SetName("KvConfiguracaoPadraoForm");
  // The order matters: the list controls bind to the data source that CriaDataSets connects, and
  // the height below needs both panels finished.
  CriaDataSets();
  CriaLista();
  CriaConfiguracao();
  SetClientHeight(PnlLista->Height() + PnlConfiguracao->Height());
  // KeyPreview brings the keys here before the focused control. Zeroing Key consumes the shortcut,
  // so Alt+M is not handled again after printing.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Key == 'M' && (Shift & ssAlt) && BtnImprime->Enabled()) {
      Key = 0;
      Imprime();
    }
  };
  // Comes last because the bar's consultation handler touches the configuration panel and the
  // selection button, which must exist by then.
  KvToolBarDetalhe->ModoConsulta();
}

TSelImpEtiquetaProdutos::~TSelImpEtiquetaProdutos() {
  // The watcher holds the dataset and a callback on this form, so it goes first. The grid and the
  // data source are then detached while the objects they point to are still alive.
  FMudancaGrade.reset();
  DBGEtiquetas->SetDataSource(nullptr);
  dsSelecaoEtiquetas.SetDataSet(nullptr);
}

void TSelImpEtiquetaProdutos::CriaDataSets() {
  // The label data and the stock entries come from two providers over one shared connection. The
  // list has no provider: its fields are declared here and it exists in memory alone.
  ShCImpressaoEtiquetas.ChildName = "DMImpressaoEtiquetas";
  if (TDMClient* Cliente = DMClient()) ShCImpressaoEtiquetas.ParentConnection = &Cliente->SCGeralLoja;
  cdsImpressaoEtiquetas.RemoteServer = &ShCImpressaoEtiquetas;
  cdsImpressaoEtiquetas.ProviderName = "dspImpressaoEtiquetas";
  cdsCadLctoEstoque.RemoteServer = &ShCImpressaoEtiquetas;
  cdsCadLctoEstoque.ProviderName = "dspCadLctoEstoque";
  cdsSelecaoEtiquetas.FieldDefs = {{.Name = "Quantidade", .DataType = TFieldType::ftInteger},
                                   {.Name = "PkGradeProduto", .DataType = TFieldType::ftInteger},
                                   {.Name = "CodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                                   {.Name = "DescricaoProduto", .DataType = TFieldType::ftString, .Size = 500},
                                   {.Name = "Obs", .DataType = TFieldType::ftString, .Size = 20},
                                   {.Name = "Fk_TipoCodigoBarras", .DataType = TFieldType::ftInteger}};
  cdsSelecaoEtiquetas.CreateDataSet();
  // A new row starts with one label and the default observation. This reads EdObservacaoPadrao,
  // which CriaConfiguracao creates later, so no row may be appended before the constructor has
  // finished.
  cdsSelecaoEtiquetas.OnNewRecord = [this](TClientDataSet& D) {
    CampoDe(D, "Quantidade").SetAsInteger(1);
    CampoDe(D, "Obs").SetAsString(EdObservacaoPadrao->Text());
  };
  // The two description boxes are not bound to the dataset and have to be refilled whenever the
  // cursor moves.
  cdsSelecaoEtiquetas.AfterScroll = [this](TClientDataSet&) { MostraDescricoes(); };
  // Choosing a grid item copies its code and description into the row, so the grid can show them
  // without a lookup per line. Outside an insert or edit the row cannot be written, so the change
  // is ignored. A null key leaves the earlier code and description in the row.
  FMudancaGrade = std::make_unique<TMudancaCampo>(cdsSelecaoEtiquetas, "PkGradeProduto", [this] {
    TClientDataSet& D = cdsSelecaoEtiquetas;
    if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
    const TField& Grade = CampoDe(D, "PkGradeProduto");
    if (!Grade.IsNull()) {
      CampoDe(D, "CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade.AsInteger()));
      CampoDe(D, "DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade.AsInteger()));
    }
    MostraDescricoes();
  });
  dsSelecaoEtiquetas.SetDataSet(&cdsSelecaoEtiquetas);
}

void TSelImpEtiquetaProdutos::CriaLista() {
  PnlLista = CriaEm<TPanel>(*this, *this, "PnlLista");
  PnlLista->SetAlign(alTop);
  KvToolBarDetalhe = CriaBarraLinhas(*this, *PnlLista, cdsSelecaoEtiquetas, "BtnGrava", "BtnCancela");
  // The same grid item may stand on more than one row, for instance with different observations.
  KvToolBarDetalhe->SetAceitaRepetidos(true);
  // Both modes pass through EstadoLista, so the rest of the form is locked during an edit and
  // released after it.
  KvToolBarDetalhe->OnAfterModoEdicao = [this](TComponent*) { EstadoLista(true); };
  KvToolBarDetalhe->OnAfterModoConsulta = [this](TComponent*) { EstadoLista(false); };

  auto* Campos = CriaEm<TPanel>(*this, *PnlLista, "PnlCampos");
  TDisposicao D(*Campos, 110);
  DBLCGradeProduto = new TKvDbLookupComboBox(this);
  DBLCGradeProduto->SetName("DBLCGradeProduto");
  D.Campo("Produto", *DBLCGradeProduto, 140);
  ConfiguraLookup(*DBLCGradeProduto, ProcuraLookup("GradeProdutosEtiquetas"));
  DBLCGradeProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  DBLCGradeProduto->AtribuiDataSource(&dsSelecaoEtiquetas);
  DBLCGradeProduto->AtribuiDataField("PkGradeProduto");
  DBLCGradeProduto->Kovra()->SetObrigatorio(true);
  DBLCGradeProduto->AtribuiBotaoAdicional(true);
  // The product registration on the row's product, answering a grid item.
  DBLCGradeProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    // The row holds a grid item, but the registration opens on a product, so the product's key is
    // looked up first. A row without a grid item, or a lookup that gives no integer, opens it with
    // 0.
    const TField& Grade = CampoDe(cdsSelecaoEtiquetas, "PkGradeProduto");
    const TValor Produto =
        Grade.IsNull() ? TValor() : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade.AsInteger());
    Chave = AbreRotinaNomeada("AbreCadProdutos", this,
                              {Produto.EhInteiro() ? static_cast<int>(Produto.ComoInteiro()) : 0, 1});
  };
  EdDescricaoAlternativa = Cria<TEdit>(*this, "EdDescricaoAlternativa");
  EdDescricao = Cria<TEdit>(*this, "EdDescricao");
  for (TEdit* E : {EdDescricaoAlternativa, EdDescricao}) {
    E->SetReadOnly(true);
    E->SetTabStop(false);
  }
  D.Campo("", *EdDescricaoAlternativa, 200);
  D.Campo("", *EdDescricao, 260);
  DBEQuantidade = new TKvDbEditNum(this);
  DBEQuantidade->SetName("DBEQuantidade");
  // Six digits at most, the same 999999 that AlteraQuantidades passes on.
  DBEQuantidade->AtribuiPicture("999999");
  DBEQuantidade->AtribuiDataSource(&dsSelecaoEtiquetas);
  DBEQuantidade->AtribuiDataField("Quantidade");
  DBEQuantidade->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Quantidade", *DBEQuantidade, 80);
  DBEObs = new TKvDbEditChar(this);
  DBEObs->SetName("DBEObs");
  // Matches the size of the Obs field, as does the default observation's box.
  DBEObs->SetMaxLength(20);
  DBEObs->AtribuiDataSource(&dsSelecaoEtiquetas);
  DBEObs->AtribuiDataField("Obs");
  D.Campo("Obs", *DBEObs, 180);

  DBGEtiquetas = CriaEm<TKvDbGrid>(*this, *PnlLista, "DBGEtiquetas");
  DBGEtiquetas->SetDataSource(&dsSelecaoEtiquetas);
  const struct {
    const char *Campo, *Titulo;
    int Largura;
  } Colunas[] = {{"CodigoProduto", "Código", 120},
                 {"DescricaoProduto", "Descrição Produto", 380},
                 {"Quantidade", "Quantidade", 80},
                 {"Obs", "Obs", 150}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGEtiquetas->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  // The grid is created after the bar, so it can be handed over only here.
  KvToolBarDetalhe->SetGrid(DBGEtiquetas);
  EmpilhaLinhas(*KvToolBarDetalhe, *Campos, D, *DBGEtiquetas, 240);
}

// Builds the print settings and the form's buttons. The label configuration is the one required
// lookup; the price tables and the client may stay empty. The panel's final height is taken from
// the layout, and the constructor adds it to the list's height to size the form.
void TSelImpEtiquetaProdutos::CriaConfiguracao() {
  PnlConfiguracao = CriaEm<TPanel>(*this, *this, "PnlConfiguracao");
  PnlConfiguracao->SetAlign(alClient);
  TDisposicao D(*PnlConfiguracao, 170);
  DbLCBConfiguracaoEtiquetas = CaixaCatalogo(*this, D, "DbLCBConfiguracaoEtiquetas", "Configuração de Etiqueta",
                                             "ConfiguracaoEtiquetasProdutos");
  DbLCBConfiguracaoEtiquetas->Kovra()->SetObrigatorio(true);
  LigaCadastroConfiguracaoEtiqueta(*DbLCBConfiguracaoEtiquetas);
  DBLCTabelaPreco1 = CaixaCatalogo(*this, D, "DBLCTabelaPreco1", "Tabela de Preço 1", "TabelaPrecoVenda");
  DBLCTabelaPreco2 = CaixaCatalogo(*this, D, "DBLCTabelaPreco2", "Tabela de Preço 2", "TabelaPrecoVenda");
  DBLCCliente = CaixaCatalogo(*this, D, "DBLCCliente", "Cliente", "Clientes");
  EdSaltar = new TKvEditNum(this);
  EdSaltar->SetName("EdSaltar");
  EdSaltar->AtribuiPicture("999");
  D.Linha().Campo("Etiquetas a Saltar no Inicio", *EdSaltar, 50);
  EdObservacaoPadrao = new TKvEditChar(this);
  EdObservacaoPadrao->SetName("EdObservacaoPadrao");
  EdObservacaoPadrao->SetMaxLength(20);
  D.Linha().Campo("Observação Padrão", *EdObservacaoPadrao, 180);
  BtnImprime = Botao(*this, "BtnImprime", "Imprime - [Alt + M]", [this](TComponent*) { Imprime(); });
  BtnSelecaoGrade = Botao(*this, "BtnSelecaoGrade", "Seleção Grade", [this](TComponent*) { SelecaoGrade(0); });
  BtnAlteraQuantidades =
      Botao(*this, "BtnAlteraQuantidades", "Altera Quantidades", [this](TComponent*) { AlteraQuantidades(); });
  BtnLimpar = Botao(*this, "BtnLimpar", "Limpar", [this](TComponent*) { Limpar(); });
  D.Linha().Campo("", *BtnImprime, 150);
  D.Campo("", *BtnSelecaoGrade, 110);
  D.Campo("", *BtnAlteraQuantidades, 130);
  D.Campo("", *BtnLimpar, 80);
  BtnSalvarConfiguracoes =
      Botao(*this, "BtnSalvarConfiguracoes", "Sal&var Configurações", [this](TComponent*) { SalvarConfiguracoes(); });
  // Restores the saved form defaults alone; the store's price tables, which AplicaPadroes lays
  // over them on opening, are not applied again.
  BtnRestaurarConfiguracoes = Botao(*this, "BtnRestaurarConfiguracoes", "&Restaurar Configurações",
                                    [this](TComponent*) { ConfiguracaoPadrao->AplicaPadroes(); });
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { Close(); });
  D.Linha().Campo("", *BtnSalvarConfiguracoes, 160);
  D.Campo("", *BtnRestaurarConfiguracoes, 170);
  D.Campo("", *BtnFechar, 90);
  PnlConfiguracao->SetHeight(D.Altura());
}

void TSelImpEtiquetaProdutos::MostraDescricoes() {
  // Runs on each scroll and on a change of the key, so it has to accept a closed dataset, a
  // missing field and a null key. All three become 0, which skips the server lookup and empties
  // both boxes.
  const TField* Grade = cdsSelecaoEtiquetas.Active() ? cdsSelecaoEtiquetas.FindField("PkGradeProduto") : nullptr;
  const int Pk = Grade && !Grade->IsNull() ? Grade->AsInteger() : 0;
  const auto Texto = [Pk](const char* Coluna) {
    const TValor V = Pk ? ValorCampoPorPk("GRADEPRODUTO", Coluna, Pk) : TValor();
    // A null or non-text column is shown as empty.
    return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : std::string();
  };
  EdDescricaoAlternativa->SetText(Texto("DESCRICAOALTERNATIVA"));
  EdDescricao->SetText(Texto("DESCRICAO"));
}

// During an edit the settings, the grid selection and the grid are disabled, so the cursor cannot
// leave the row being typed and the list cannot be merged under it.
void TSelImpEtiquetaProdutos::EstadoLista(bool Edicao) {
  PnlConfiguracao->SetEnabled(!Edicao);
  BtnSelecaoGrade->SetEnabled(!Edicao);
  DBGEtiquetas->SetEnabled(!Edicao);
}

void TSelImpEtiquetaProdutos::AdicionaEtiquetas(const std::vector<TRecEtiquetasCodBarra>& Etiquetas) {
  TClientDataSet& D = cdsSelecaoEtiquetas;
  for (const TRecEtiquetasCodBarra& E : Etiquetas) {
    D.Append();
    // The key goes first because its change can make the watcher fill in the code and description;
    // the values received are written afterwards and prevail. Quantity and observation likewise
    // replace the defaults of OnNewRecord.
    CampoDe(D, "PkGradeProduto").SetAsInteger(E.PkGradeProduto);
    CampoDe(D, "Quantidade").SetAsInteger(static_cast<int>(E.Quantidade));
    CampoDe(D, "CodigoProduto").SetAsString(E.CodigoProduto);
    CampoDe(D, "DescricaoProduto").SetAsString(E.DescricaoProduto);
    CampoDe(D, "Obs").SetAsString(E.Obs);
    D.Post();
  }
  // Leaves the cursor on the first row, not on the last one appended.
  D.First();
}

void TSelImpEtiquetaProdutos::AplicaPadroes() {
  // The saved form defaults come first and the store's price tables then replace them where
  // configured. With table 3 saved and 7 in the store's configuration the box ends with 7; with 0
  // in the store's configuration it keeps 3.
  ConfiguracaoPadrao->AplicaPadroes();
  const std::pair<TKvDbLookupComboBox*, const char*> Tabelas[] = {{DBLCTabelaPreco1, "FK_TabelaPrecoVenda1"},
                                                                  {DBLCTabelaPreco2, "FK_TabelaPrecoVenda2"}};
  for (const auto& [Caixa, Configuracao] : Tabelas)
    if (const int Tabela = CampoConfiguracaoLoja(Configuracao).AsInteger())
      Caixa->AtribuiValorChave(TValor::Inteiro32(Tabela));
}

void TSelImpEtiquetaProdutos::SalvarConfiguracoes() {
  // "No" is the preselected answer, since accepting replaces the saved values.
  if (Mensagem("Sobrepõe Configuração Anterior", 3, bmNao) != mrYes) return;
  std::vector<tComponentePropriedade> Pares;
  // Four settings are saved, each by its text. The client and the number of labels to skip belong
  // to one print run and are not kept.
  for (TWinControl* C : std::initializer_list<TWinControl*>{DbLCBConfiguracaoEtiquetas, EdObservacaoPadrao,
                                                           DBLCTabelaPreco1, DBLCTabelaPreco2})
    Pares.push_back(TKvConfiguracaoPadraoForm::MontaComponentePropriedade(C, "Text"));
  ConfiguracaoPadrao->GravaPadroes(Pares);
}

// Reads the label data of one grid item under the prices and client chosen on screen. The result
// stays open in cdsImpressaoEtiquetas for the caller to read, and the next call replaces it.
void TSelImpEtiquetaProdutos::AbreDadosEtiqueta(int PkGradeProduto) {
  TKvClientDataSet& D = cdsImpressaoEtiquetas;
  D.Close();
  // The parameters have to be known before Param can find them by name.
  D.FetchParams();
  const auto Param = [&D](const char* Nome, int Valor) { D.Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor); };
  Param("PkEmpresa", KvAmbiente().PkEmpresa());
  Param("PkGradeProduto", PkGradeProduto);
  Param("PkTabelaPreco1", ChaveEscolhida(*DBLCTabelaPreco1));
  Param("PkTabelaPreco2", ChaveEscolhida(*DBLCTabelaPreco2));
  Param("PkCliente", ChaveEscolhida(*DBLCCliente));
  D.Abre();
}

void TSelImpEtiquetaProdutos::Imprime() {
  // An empty list ends the print quietly; wrong or missing settings stop it in the next test,
  // before the generator is touched.
  if (!cdsSelecaoEtiquetas.Active() || cdsSelecaoEtiquetas.IsEmpty()) return;
  if (!ValidaCamposObrigatorios(*PnlConfiguracao) || !DbLCBConfiguracaoEtiquetas->ValidaConteudo()) return;
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  // The generator is obtained from outside this form and can carry settings from another print, so
  // the configuration, the order and the labels to skip are set on every run.
  Gerador.SelecionaConfiguracao(ChaveEscolhida(*DbLCBConfiguracaoEtiquetas));
  Gerador.CamposOrdenacao = "CodigoProduto";
  Gerador.EtiquetasSaltar = static_cast<int>(EdSaltar->LeAsInteger());
  // The printer object is shared in the same way, so an output file left on it is cleared.
  ObtemImpressora().ArquivoSaida.clear();
  // The same names AbreDadosEtiqueta sets, written as "name=value" text. The grid item is missing
  // here because AdicionaEtiqueta receives it row by row.
  const std::vector<std::string> Parametros{
      "PkEmpresa=" + std::to_string(KvAmbiente().PkEmpresa()),
      "PkTabelaPreco1=" + std::to_string(ChaveEscolhida(*DBLCTabelaPreco1)),
      "PkTabelaPreco2=" + std::to_string(ChaveEscolhida(*DBLCTabelaPreco2)),
      "PkCliente=" + std::to_string(ChaveEscolhida(*DBLCCliente))};
  TClientDataSet& D = cdsSelecaoEtiquetas;
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [&] {
    // The walk moves the cursor of the visible list, so the user's row is remembered and restored
    // at the end.
    const int Posicao = D.RecNo();
    for (D.First(); !D.Eof(); D.Next()) {
      Gerador.ParametrosSql = Parametros;
      Gerador.AdicionaEtiqueta(CampoDe(D, "PkGradeProduto").AsInteger(), CampoDe(D, "Quantidade").AsInteger());
    }
    D.SetRecNo(Posicao);
  });
  // Emptied so this form's company, tables and client do not stay behind in the generator.
  Gerador.ParametrosSql.clear();
  // When printing answers false, the stock question is not asked either.
  if (!Gerador.ImprimeEtiquetas(true)) return;
  // Stock entry is offered when the store has both an entry operation and the option set to "S";
  // with either one missing the print ends here.
  if (CampoConfiguracaoLoja("FK_OpFisicaEstoqueEntrada").AsInteger() == 0 ||
      CampoConfiguracaoLoja("LancaEstoquePorEtiqCodBarra").AsString() != "S")
    return;
  if (Mensagem("Insere produtos no estoque ?", 3, bmNao) == mrYes) LancaEstoque();
}

// Turns the printed list into stock entries: one for each row with a quantity, gathered in
// cdsCadLctoEstoque and sent together by the last line. The answer is the result of that saving.
bool TSelImpEtiquetaProdutos::LancaEstoque() {
  TKvClientDataSet& L = cdsCadLctoEstoque;
  // Reopening starts from fresh data, so entries left unsaved by an earlier attempt are not sent
  // again.
  L.Close();
  L.Abre();
  // The database gives each entry its key.
  CampoDe(L, "PK").Required = false;
  const int Operacao = CampoConfiguracaoLoja("FK_OpFisicaEstoqueEntrada").AsInteger();
  TClientDataSet& D = cdsSelecaoEtiquetas;
  const int Posicao = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) {
    const int Quantidade = CampoDe(D, "Quantidade").AsInteger();
    // A row with no labels creates no entry and costs no server query.
    if (Quantidade == 0) continue;
    const int Grade = CampoDe(D, "PkGradeProduto").AsInteger();
    // Must come before the cost and the unit are read, since both come from the dataset it opens.
    // This makes one query per row.
    AbreDadosEtiqueta(Grade);
    const long double Custo = CampoDe(cdsImpressaoEtiquetas, "PrecoCusto").AsFloat();
    L.Append();
    CampoDe(L, "FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
    CampoDe(L, "FK_GradeProdutos").SetAsInteger(Grade);
    CampoDe(L, "FK_OpFisicaEstoque").SetAsInteger(Operacao);
    CampoDe(L, "FK_UnidadeMedida").SetValue(CampoDe(cdsImpressaoEtiquetas, "FK_UnidadeEstoque").Value());
    CampoDe(L, "DataLancamento").SetAsDateTime(Date());
    CampoDe(L, "Quantidade").SetAsFloat(Quantidade);
    CampoDe(L, "ValorUnitario").SetAsFloat(Custo);
    // The total follows from the item's cost: 12.50 with a quantity of 4 gives 50.00.
    CampoDe(L, "ValorTotal").SetAsFloat(Custo * Quantidade);
    L.Post();
  }
  // The list's cursor returns to the user's row before saving, whatever the saving answers.
  D.SetRecNo(Posicao);
  return L.GravaComTransacao();
}

// Copies the list into a working dataset, lets the user change quantities there and merges the
// answer back by grid item. Starting from A=2 and B=1, an answer of A=5, B=0 and C=3 changes A to
// 5, deletes B and appends C with 3. Produto is handed to the selection; the button passes 0.
void TSelImpEtiquetaProdutos::SelecaoGrade(int Produto) {
  TKvClientDataSet Selecao;
  // Gives the local dataset its Calc fields, which the copy below depends on.
  CriaSelecaoGrade(Selecao);
  TClientDataSet& D = cdsSelecaoEtiquetas;
  for (D.First(); !D.Eof(); D.Next()) {
    Selecao.Append();
    CampoDe(Selecao, "CalcFK_GradeProduto").SetValue(CampoDe(D, "PkGradeProduto").Value());
    CampoDe(Selecao, "CalcCodigoProduto").SetValue(CampoDe(D, "CodigoProduto").Value());
    CampoDe(Selecao, "CalcQuantidade").SetAsFloat(CampoDe(D, "Quantidade").AsInteger());
    Selecao.Post();
  }
  // Labels take no price: no operation filter and no price typed.
  if (!AbreSelQtdesGradeProdutos(this, Selecao, -1, ChaveEscolhida(*DBLCTabelaPreco1), false, "E", 0, Date(), nullptr,
                                 false, false, Produto))
    return;
  // Reached after a confirmation alone, so cancelling leaves the list as it was.
  for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
    const TValor Grade = CampoDe(Selecao, "CalcFK_GradeProduto").Value();
    const int Quantidade = static_cast<int>(CampoDe(Selecao, "CalcQuantidade").AsFloat());
    // Locate also moves the list's cursor to the row found, which is the row the deletion or the
    // edit then acts on.
    if (D.Locate("PkGradeProduto", {Grade}, 0)) {
      if (Quantidade == 0) {
        D.Delete();
      } else if (CampoDe(D, "Quantidade").AsInteger() != Quantidade) {
        D.Edit();
        CampoDe(D, "Quantidade").SetAsInteger(Quantidade);
        D.Post();
      }
    } else if (Quantidade != 0) {
      D.Append();
      // The observation is not set here: a row added this way keeps the default one given by
      // OnNewRecord.
      CampoDe(D, "PkGradeProduto").SetValue(Grade);
      CampoDe(D, "CodigoProduto").SetValue(CampoDe(Selecao, "CalcCodigoProduto").Value());
      CampoDe(D, "DescricaoProduto").SetValue(CampoDe(Selecao, "CalcDescricaoProduto").Value());
      CampoDe(D, "Quantidade").SetAsInteger(Quantidade);
      D.Post();
    }
  }
  D.First();
}

// Gives all rows the same quantity. Giving up in the dialog changes nothing.
void TSelImpEtiquetaProdutos::AlteraQuantidades() {
  long double Valor = 0;
  if (!AbreAlteraValor(this, Valor, 2, 999999, "Altera Quantidades")) return;
  TClientDataSet& D = cdsSelecaoEtiquetas;
  const int Posicao = D.RecNo();
  // Keeps the grid from redrawing at each row; it is released after the cursor is back in place.
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) {
    D.Edit();
    // The fraction is cut, not rounded: 12.9 becomes 12.
    CampoDe(D, "Quantidade").SetAsInteger(static_cast<int>(std::trunc(Valor)));
    D.Post();
  }
  D.SetRecNo(Posicao);
  D.EnableControls();
}

void TSelImpEtiquetaProdutos::Limpar() {
  if (Mensagem("Deseja Limpar lista de etiquetas ?", 3, bmNao) != mrYes) return;
  TClientDataSet& D = cdsSelecaoEtiquetas;
  // A row still being typed is dropped first, so the deletion works on stored rows.
  if (D.State() == TDataSetState::dsInsert || D.State() == TDataSetState::dsEdit) D.Cancel();
  while (!D.IsEmpty()) D.Delete();
  // Brings the bar back to consultation after a cancelled edit, and through its handler enables
  // the panel and the grid again.
  KvToolBarDetalhe->ModoConsulta();
}

void AbreSelImpEtiquetaProdutos(TComponent* Dono, const std::vector<TRecEtiquetasCodBarra>& Etiquetas,
                                int PkProduto) {
  // Without the access right the form is not even created.
  if (!VerificaDireito("SelImpEtiquetaProdutos", TipoDireito::Acesso)) return;
  std::unique_ptr<TSelImpEtiquetaProdutos> Form(new TSelImpEtiquetaProdutos(Dono));
  // Must be set before the form is shown, because OnShow reads it. A value of 0 means the caller
  // asks for no particular product.
  Form->PkProduto = PkProduto;
  Form->AdicionaEtiquetas(Etiquetas);
  // When the caller has fixed the product, the button that opens the registration is taken away.
  if (PkProduto != 0) Form->DBLCGradeProduto->AtribuiBotaoAdicional(false);
  Form->AplicaPadroes();
  // The grid selection waits for the form to be shown, so it opens over it. The plain pointer
  // remains valid because Form lives until ExibeModal has returned.
  Form->OnShow = [F = Form.get()](TComponent*) {
    if (F->PkProduto != 0) F->SelecaoGrade(F->PkProduto);
  };
  ExibeModal(*Form);
}
