/*
 * Builds and runs the form on which a remote seller's file is chosen, reviewed and saved, leaving
 * the document itself to a derived class. The constructor creates two panels, one to select the
 * file and one to review it, from the table FTela; the derived constructor must then call
 * LigaDados to attach its data sets. Confirma reads the file, opens the document, fills the
 * customer and then the document, and Estado hands control from the first panel to the second.
 * Edits in the review reach the derived class through CampoRevisado, ItemGravado and
 * ParcelaGravada. Grava and Cancela both end by closing the data and returning to the selection.
 */
#include "forms/vendas/ImportaVendaExterna.h"

#include <algorithm>
#include <variant>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/LeituraVendaExterna.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TImportaVendaExterna, TForm, )

namespace {

// The review's width, the form's.
constexpr int LarguraDadosVendaExterna = 1000;

TButton* BotaoVendaExterna(TComponent* Dono, const std::string& Nome, const std::string& Caption) {
  auto* B = new TButton(Dono);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}

TLabel* RotuloVendaExterna(TComponent* Dono, const std::string& Nome) {
  auto* L = new TLabel(Dono);
  L->SetName(Nome);
  return L;
}

TKvDbGrid* GradeVendaExterna(TComponent* Dono, const char* Nome, int Altura, TDataSource& Fonte,
                             const TTelaVendaExterna::TColunas& Colunas) {
  auto* G = new TKvDbGrid(Dono);
  G->SetName(Nome);
  G->SetHeight(Altura);
  G->SetDataSource(&Fonte);
  for (const auto& [Campo, Titulo] : Colunas) G->AdicionaColuna(Campo)->Title = Titulo;
  return G;
}

}  // namespace

// The table is moved into FTela, so from here on it must be read from there and not from Tela.
// FRevisao keeps pointers to its entries, which means FTela.Revisao must not grow or be replaced
// once the controls exist.
TImportaVendaExterna::TImportaVendaExterna(TComponent* AOwner, TTelaVendaExterna Tela)
    : TForm(AOwner), FTela(std::move(Tela)) {
  SetName(FTela.Nome);
  SetCaption(FTela.Caption);
  SetKeyPreview(true);
  // The selection comes first, because CriaDados places its panel just below and needs its height.
  CriaSelecao();
  CriaDados();
  SetClientWidth(LarguraDadosVendaExterna);
  SetClientHeight(PnlSelecao->Height() + PnlDados->Height());
  // With KeyPreview the form sees Escape before the focused control, and zeroing the key keeps
  // that control from handling it too. During a review Escape discards the document and goes back
  // to the selection; from the selection it closes the form.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    if (PnlDados->Enabled()) Cancela();
    else Close();
  };
  // The settings were read again as the selection was set.
  OnShow = [this](TComponent*) {
    // Left for OnShow because FItens is set by LigaDados, which the derived constructor calls
    // after this one has finished.
    AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = FTela.EditsQuantidade,
                                     .EditsValor = FTela.EditsValor,
                                     .Campos = {{.DataSet = FItens,
                                                 .Quantidades = {"QUANTIDADE"},
                                                 .Valores = {"VALORUNITARIO"}}}});
    AjustaColunasGradeItens(*DBGItens);
  };
  // Estado and not Cancela, which would call the virtual FechaDocumento before the derived class
  // has been constructed.
  Estado(false);
}

TImportaVendaExterna::~TImportaVendaExterna() {
  DesligaDados();
  // The grids let go of dsItens and dsParcelas while those members still exist.
  DBGItens->SetDataSource(nullptr);
  DBGParcelas->SetDataSource(nullptr);
}

// The data sets belong to an object in the derived class, which is destroyed before this base. The
// derived destructor must therefore call this first; the second call from the base destructor just
// sets the same pointers to null again. A null FItens also tells the grid and product events that
// there is no data.
void TImportaVendaExterna::DesligaDados() {
  FItens = FParcelas = nullptr;
  TBarDItens->SetDataSet(nullptr);
  TBarDParcelas->SetDataSet(nullptr);
  for (TDataSource* Fonte : {&dsDocumento, &dsVendedor, &dsPagamento, &dsItens, &dsParcelas})
    Fonte->SetDataSet(nullptr);
}

// Needs the toolbars and FRevisao, so it comes after CriaDados. The references are kept, so the
// data sets must outlive the link or be released with DesligaDados.
void TImportaVendaExterna::LigaDados(TKvClientDataSet& Documento, TKvClientDataSet& Vendedor,
                                     TKvClientDataSet& Pagamento, TKvClientDataSet& Itens,
                                     TKvClientDataSet& Parcelas) {
  FItens = &Itens;
  FParcelas = &Parcelas;
  dsDocumento.SetDataSet(&Documento);
  dsVendedor.SetDataSet(&Vendedor);
  dsPagamento.SetDataSet(&Pagamento);
  dsItens.SetDataSet(&Itens);
  dsParcelas.SetDataSet(&Parcelas);
  TBarDItens->SetDataSet(&Itens);
  TBarDParcelas->SetDataSet(&Parcelas);
  for (const auto& [Controle, Revisao] : FRevisao) {
    // Must agree with the data source CriaRevisao was given for the same origin. Item is the
    // fallback, so a new origin without a test here would be taken for an item field.
    TKvClientDataSet& Dados = Revisao->Origem == TOrigemRevisao::Pagamento  ? Pagamento
                              : Revisao->Origem == TOrigemRevisao::Parcela  ? Parcelas
                              : Revisao->Origem == TOrigemRevisao::Documento ? Documento
                              : Revisao->Origem == TOrigemRevisao::Vendedor  ? Vendedor
                                                                             : Itens;
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Controle);
    // A lookup's focus events happen in its inner edit, so the handlers are attached to that one
    // and not to the combo itself.
    TWinControl& Editado = Lookup ? *Lookup->Edit() : *Controle;
    // Entering, not leaving, is the event used, so that the derived class can create a missing
    // payment definition before a value is typed.
    if (Revisao->Origem == TOrigemRevisao::Pagamento) Editado.OnEnter = [this](TComponent*) { EntraPagamento(); };
    AoSairComOutroValor(Editado, Dados, Revisao->Campo,
                        [this, &Dados, Lookup, R = Revisao](const std::string& Anterior) {
                          // A control left while its data set is closed or being browsed has
                          // changed nothing that needs recalculating.
                          if (!Dados.Active() || !Dados.EmEdicao()) return;
                          // The companion fields are copied before CampoRevisado, so the derived
                          // class works with a matching set. For a unit of measure, for example,
                          // CODIGOUNIDADE is filled along with FK_UNIDADEMEDIDA.
                          if (Lookup && Lookup->Dados().Active())
                            for (const auto& [Campo, DoLookup] : R->Copia)
                              Dados.FieldByName(Campo).SetValue(Lookup->Dados().FieldByName(DoLookup).Value());
                          CampoRevisado(R->Origem, R->Campo, Anterior);
                          MostraResumo();
                        });
  }
}

void TImportaVendaExterna::CriaSelecao() {
  PnlSelecao = new TPanel(this);
  PnlSelecao->SetName("PnlSelecao");
  PnlSelecao->SetParent(this);
  TDisposicao D(*PnlSelecao, 100);
  ECArquivo = new TKvEditChar(this);
  ECArquivo->SetName("ECArquivo");
  // The mark is what ValidaCamposObrigatorios looks for when Confirma checks this panel.
  ECArquivo->Kovra()->SetObrigatorio(true);
  D.Campo("Arquivo", *ECArquivo, 560);
  BtnArquivo = BotaoVendaExterna(this, "BtnArquivo", "...");
  BtnArquivo->OnClick = [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Arquivo Texto|*.TXT|Todos os Arquivos|*.*";
    // Leaving the dialog without a choice keeps the path already typed.
    if (Dialogo.Execute()) ECArquivo->SetText(Dialogo.FileName);
  };
  D.Campo("", *BtnArquivo, 30);
  D.Linha();
  DbLCBOpNotaFiscal = CriaCaixaSelecao(this, "DbLCBOpNotaFiscal", "OperacoesVendaExterna");
  D.Campo("Tipo de Pedido", *DbLCBOpNotaFiscal, 100);
  D.Linha();
  BtnConfirma = BotaoVendaExterna(this, "BtnConfirma", "Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnSair = BotaoVendaExterna(this, "BtnSair", "Sair");
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  D.Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnSair, 90);
  PnlSelecao->SetBounds(0, 0, LarguraDadosVendaExterna, D.Altura());
}

// Creates the three review pages, then sizes the page control and the panel by what was placed on
// them. The groups' toolbars are also given their events here, but without data, which LigaDados
// brings later.
void TImportaVendaExterna::CriaDados() {
  PnlDados = new TPanel(this);
  PnlDados->SetName("PnlDados");
  PnlDados->SetParent(this);
  PgcDados = CriaEm<TKvPageControl>(*this, *PnlDados, "PgcDados");
  const auto Pagina = [this](const char* Nome, const char* Caption) {
    auto* P = Cria<TTabSheet>(*this, Nome);
    P->SetCaption(Caption);
    P->SetPageControl(PgcDados);
    return P;
  };
  TabCliente = Pagina("TabCliente", "Dados do Cliente");
  TabDocumento = Pagina("TabDocumento", FTela.PaginaDocumento);
  TabPagamento = Pagina("TabPagamento", "Definição de Pagamento");
  CriaCliente(*TabCliente);

  TDisposicao Documento(*TabDocumento, 100);
  CriaRevisao(Documento, TOrigemRevisao::Documento, dsDocumento, LarguraDadosVendaExterna - 16);
  // Seller fields share the document's page but come from another data source, hence a second pass
  // over the table.
  CriaRevisao(Documento, TOrigemRevisao::Vendedor, dsVendedor, LarguraDadosVendaExterna - 16);
  Documento.Linha();
  TBarDItens = CriaGrupo(Documento, "GbItens", "Ítens do Pedido", TOrigemRevisao::Item, dsItens, DBGItens,
                         FTela.GradeItens, FTela.ColunasItens, 300, LarguraDadosVendaExterna - 24);
  DBGItens->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    // Strikes out the items whose product key is 0, so that products of the file that were not
    // found stand out in the list.
    Risca = FItens && FItens->Active() && !FItens->IsEmpty() &&
            FItens->FieldByName(FTela.CampoProduto).AsInteger() == 0;
  };
  // Runs after the button's own action, so ItemGravado finds the item already saved in its data
  // set.
  static_cast<TBtnGravaDetalhe*>(TBarDItens->BotaoGrava())->OnAfterClick = [this](TComponent*) {
    ItemGravado();
    MostraResumo();
  };
  // The item's own buttons work in browse too.
  TBarDItens->OnAfterModoConsulta = [this](TComponent*) {
    for (const TBotaoRevisao& B : FTela.Botoes)
      if (B.Origem == TOrigemRevisao::Item) dynamic_cast<TControl*>(FindComponent(B.Nome))->SetEnabled(true);
  };

  TDisposicao Pagamento(*TabPagamento, 130);
  CriaRevisao(Pagamento, TOrigemRevisao::Pagamento, dsPagamento, LarguraDadosVendaExterna - 16);
  Pagamento.Linha();
  TBarDParcelas = CriaGrupo(Pagamento, "GbParcelas", "Definição Parcelas", TOrigemRevisao::Parcela, dsParcelas,
                            DBGParcelas, FTela.GradeParcelas, FTela.ColunasParcelas, 180, 620);
  static_cast<TBtnAlteraDetalhe*>(TBarDParcelas->BotaoAltera())->OnAfterClick = [this](TComponent*) {
    // Remembers the value before the edit, since after saving the data set holds the new one.
    // ParcelaGravada receives it as the former value.
    FValorParcela = FParcelas->FieldByName("VALOR").AsFloat();
  };
  static_cast<TBtnGravaDetalhe*>(TBarDParcelas->BotaoGrava())->OnAfterClick = [this](TComponent*) {
    ParcelaGravada(FValorParcela);
    MostraResumo();
  };

  // The page control takes the height of the tallest page. If the lowest controls end at 400, 520
  // and 300, Altura becomes 528 and the control is 556 high, the last 28 leaving room for the
  // tabs.
  int Altura = 0;
  for (TTabSheet* P : {TabCliente, TabDocumento, TabPagamento}) {
    int Fundo = 0;
    for (TControl* C : P->Controls()) Fundo = std::max(Fundo, C->Top() + C->Height());
    Altura = std::max(Altura, Fundo + 8);
  }
  PgcDados->SetBounds(0, 0, LarguraDadosVendaExterna, Altura + 28);
  TDisposicao D(*PnlDados, 100);
  D.Em(8, PgcDados->Height() + 6);
  BtnGrava = BotaoVendaExterna(this, "BtnGrava", "Grava");
  BtnGrava->OnClick = [this](TComponent*) {
    // A zero key means the save was refused or failed: the form then stays open with the data for
    // correction. Setting the modal result is what ends the modal display after a save.
    if (Grava() != 0) SetModalResult(mrOk);
  };
  BtnCancela = BotaoVendaExterna(this, "BtnCancela", "C&ancela");
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  D.Campo("", *BtnGrava, 90);
  D.Campo("", *BtnCancela, 90);
  LbTotais = RotuloVendaExterna(this, "LbTotais");
  D.Campo("", *LbTotais, 500);
  PnlDados->SetBounds(0, PnlSelecao->Height(), LarguraDadosVendaExterna, D.Altura());
}

// The customer belongs to this class and not to the derived one, so its data sources are attached
// here and are not part of LigaDados.
void TImportaVendaExterna::CriaCliente(TWinControl& Pagina) {
  TDisposicao D(Pagina, 100);
  dsCliente.SetDataSet(&Cliente.cdsEntidades);
  dsEndereco.SetDataSet(&Cliente.cdsEnderecos);
  dsInternet.SetDataSet(&Cliente.cdsInternet);
  dsContatos.SetDataSet(&Cliente.cdsContatos);
  const auto Texto = [this](const char* Nome, const char* Campo, TDataSource* Fonte = nullptr) {
    auto* E = new TKvDbEditChar(this);
    E->SetName(Nome);
    E->AtribuiDataSource(Fonte ? Fonte : &dsCliente);
    E->AtribuiDataField(Campo);
    return E;
  };
  RGPessoa = new TKvDbRadioGroup(this);
  RGPessoa->SetName("RGPessoa");
  RGPessoa->SetItems({"Física", "Jurídica"});
  // Matched by position with the items above: "Física" stores N and "Jurídica" stores S, the value
  // TrocaPessoa and HabilitaDocumentos test.
  RGPessoa->SetValues({"N", "S"});
  RGPessoa->SetColumns(2);
  RGPessoa->SetHeight(36);
  RGPessoa->AtribuiDataSource(&dsCliente);
  RGPessoa->AtribuiDataField("PESSOAJURIDICA");
  RGPessoa->OnExit = [this](TComponent*) { TrocaPessoa(); };
  D.Campo("Pessoa", *RGPessoa, 160);
  D.Campo("Nome", *(DBENome = Texto("DBENome", "NOME")), 330);
  D.Campo("Nome Reduzido", *(DBENomeReduzido = Texto("DBENomeReduzido", "NOMEREDUZIDO")), 180);
  D.Linha();
  D.Campo("CNPJ", *(DBECnpj = Texto("DBECnpj", "CNPJ")), 150);
  D.Campo("Inscr. Estadual", *(DBEInscricaoEstadual = Texto("DBEInscricaoEstadual", "INSCRICAOESTADUAL")), 150);
  D.Campo("CPF", *(DBECpf = Texto("DBECpf", "CPF")), 130);
  D.Linha();
  // The main address.
  D.Campo("Endereço", *(DBEEndereco = Texto("DBEEndereco", "ENDERECO", &dsEndereco)), 330);
  D.Campo("Número", *Texto("DBENumero", "NUMERO", &dsEndereco), 70);
  D.Campo("Bairro", *Texto("DBEBairro", "BAIRRO", &dsEndereco), 180);
  D.Linha();
  D.Campo("Cidade", *Texto("DBECidade", "CIDADE", &dsEndereco), 200);
  D.Campo("CEP", *Texto("DBECep", "CEP", &dsEndereco), 90);
  for (TKvDbEditChar* Obrigatorio : {DBENome, DBENomeReduzido, DBEEndereco}) Obrigatorio->Kovra()->SetObrigatorio(true);
  D.Linha();
  DBGInternet = GradeVendaExterna(this, "DBGInternet", 120, dsInternet,
                                  {{"ENDERECOINTERNET", "E-mail"}, {"EMISSAONFE", "NF-e"}, {"FINANCEIRO", "Financeiro"}});
  D.Campo("E-mails", *DBGInternet, 420);
  DBGContatos = GradeVendaExterna(this, "DBGContatos", 120, dsContatos, {{"NOME", "Contato"}, {"EMAIL", "E-mail"}});
  D.Campo("Contatos", *DBGContatos, 340);
}

// Builds a detail group: toolbar on top, edit fields below it and the grid at the bottom. It
// returns the toolbar and hands the grid back through Grade, so the caller's member is set before
// it is used for events.
TKvToolBarDetalhe* TImportaVendaExterna::CriaGrupo(TDisposicao& D, const char* Nome, const char* Caption,
                                                   TOrigemRevisao Origem, TDataSource& Fonte, TKvDbGrid*& Grade,
                                                   const char* NomeGrade, const TTelaVendaExterna::TColunas& Colunas,
                                                   int Altura, int Largura) {
  auto* Grupo = Cria<TKvGroupBoxDetalhe>(*this, Nome);
  Grupo->SetCaption(Caption);
  Grupo->SetWidth(Largura);
  // "GbItens": "TBarDItens", "BtnGravaItens", ...
  const std::string Sufixo = std::string(Nome).substr(2);
  auto* Barra = CriaEm<TKvToolBarDetalhe>(*this, *Grupo, "TBarD" + Sufixo);
  Barra->SetAlign(alNone);
  Barra->SetBounds(8, 18, 190, 30);
  CriaEm<TBtnGravaDetalhe>(*this, *Barra, "BtnGrava" + Sufixo);
  CriaEm<TBtnCancelaDetalhe>(*this, *Barra, "BtnCancela" + Sufixo);
  CriaEm<TBtnAlteraDetalhe>(*this, *Barra, "BtnAltera" + Sufixo);
  CriaEm<TBtnPrimeiroDetalhe>(*this, *Barra, "BtnPrimeiro" + Sufixo);
  CriaEm<TBtnAnteriorDetalhe>(*this, *Barra, "BtnAnterior" + Sufixo);
  CriaEm<TBtnPosteriorDetalhe>(*this, *Barra, "BtnPosterior" + Sufixo);
  CriaEm<TBtnUltimoDetalhe>(*this, *Barra, "BtnUltimo" + Sufixo);
  TDisposicao G(*Grupo, 90);
  // The fields start under the toolbar, at 18 + 30 + 4 = 52 from the top of the group.
  G.Em(8, 18 + Barra->Height() + 4);
  if (Origem == TOrigemRevisao::Item) {
    DBLCBCodProduto = CriaLookup(this, "DBLCBCodProduto", "GradeProdutosPedido", dsItens, FTela.CampoProduto);
    DBLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
    // The parameters are filled just before the query runs, so it uses the operation chosen at
    // that moment and not the one in force when the form was built. Each is looked up first, as
    // the query may not have it.
    DBLCBCodProduto->OnBeforeAtivaSelect = [this](TComponent*) {
      TParams& P = DBLCBCodProduto->Params;
      if (TParam* Marca = P.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(0);
      if (TParam* Operacao = P.FindParam("FK_OPNOTAFISCAL"))
        Operacao->Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBOpNotaFiscal));
    };
    // Unlike the fields of the table, this runs on leaving the product even when its value is the
    // same, provided the item is being edited. The product's fields are copied before
    // ProdutoAlterado, which may depend on them.
    DBLCBCodProduto->OnExit = [this](TComponent*) {
      if (!FItens || !FItens->Active() || !FItens->EmEdicao()) return;
      CopiaCamposDoProduto();
      ProdutoAlterado();
      MostraResumo();
    };
    G.Campo("Produto", *DBLCBCodProduto, 200);
  }
  CriaRevisao(G, Origem, Fonte, Largura - 8);
  G.Linha();
  Grade = GradeVendaExterna(this, NomeGrade, Altura, Fonte, Colunas);
  G.Campo("", *Grade, Largura - 16);
  Barra->SetGrid(Grade);
  // The height is known once the grid has been placed, and must be set before the group itself
  // goes on the page.
  Grupo->SetHeight(G.Altura());
  D.Campo("", *Grupo, Largura);
  return Barra;
}

// Creates the table's controls for one origin, in table order, followed by that origin's buttons.
// The kind of control comes from the entry: Marca gives a check box, Data a date edit, Picture a
// numeric edit, and an entry with none of these a lookup, which therefore needs Lookup filled in.
void TImportaVendaExterna::CriaRevisao(TDisposicao& D, TOrigemRevisao Origem, TDataSource& Fonte, int Limite) {
  const auto Coloca = [&D, Limite](const char* Titulo, TControl& C, int Largura) {
    // Starts a new row when the control would pass the limit, counting 100 for a title. With a
    // limit of 984, a titled field 100 wide at 800 would reach 1000 and so wraps. The first
    // control of a row stays where it is, however wide, which avoids an empty row.
    if (D.Esquerda() > 8 && D.Esquerda() + (*Titulo ? 100 : 0) + Largura > Limite) D.Linha();
    D.Campo(Titulo, C, Largura);
  };
  for (const TCampoRevisao& R : FTela.Revisao) {
    if (R.Origem != Origem) continue;
    const auto Exige = [&R](auto* Controle) {
      if (R.Obrigatorio) Controle->Kovra()->SetObrigatorio(true);
      return Controle;
    };
    TWinControl* C = nullptr;
    if (R.Marca) {
      auto* Marca = Cria<TKvDbCheckBox>(*this, R.Nome);
      Marca->SetCaption(R.Titulo);
      Marca->SetValueChecked("S");
      Marca->SetValueUnchecked("N");
      Marca->AtribuiDataSource(&Fonte);
      Marca->AtribuiDataField(R.Campo);
      C = Marca;
      Coloca("", *C, TTelaGenerica::LarguraMarcado(R.Titulo));
    } else if (R.Data) {
      auto* Data = Cria<TKvDbEditDate>(*this, R.Nome);
      Data->SetAnoQuatroCasa(true);
      Data->AtribuiDataSource(&Fonte);
      Data->AtribuiDataField(R.Campo);
      C = Exige(Data);
      Coloca(R.Titulo, *C, R.Largura);
    } else {
      C = R.Picture ? static_cast<TWinControl*>(Exige(EditNumPedido(*this, R.Nome, Fonte, R.Campo, R.Picture)))
                    : Exige(CriaLookup(this, R.Nome, R.Lookup, Fonte, R.Campo));
      Coloca(R.Titulo, *C, R.Largura);
    }
    if (R.SomenteLeitura) HabilitaEdicao(C, false);
    // Keeps the address of the entry inside FTela, not a copy; LigaDados uses it later to choose
    // the data set and name the field.
    FRevisao.emplace_back(C, &R);
  }
  // Created without a click handler: the derived constructor finds them by name and sets it.
  for (const TBotaoRevisao& B : FTela.Botoes)
    if (B.Origem == Origem) Coloca("", *BotaoVendaExterna(this, B.Nome, B.Caption), 100);
}

void TImportaVendaExterna::CopiaCamposDoProduto() {
  // Without a product found, the item keeps the values it already has instead of receiving those
  // of an unrelated lookup row.
  if (!DBLCBCodProduto->Dados().Active() || FItens->FieldByName(FTela.CampoProduto).AsInteger() == 0) return;
  for (const auto& [Item, DoProduto] : FTela.CamposDoProduto)
    FItens->FieldByName(Item).SetValue(DBLCBCodProduto->Dados().FieldByName(DoProduto).Value());
}

// Enters a product from the file through the same lookup the user types in, so both ways find
// products by the same rule. It does not call ProdutoAlterado, which is left to the lookup's exit
// event.
void TImportaVendaExterna::DigitaProduto(const std::string& Texto) {
  DBLCBCodProduto->AtribuiTextoELocaliza(Utf8::Apara(Texto));
  CopiaCamposDoProduto();
}

// The focus goes to the product because the edit just left is among those being disabled. Confirma
// enables them again for the next file.
void TImportaVendaExterna::FechaQuantidade() {
  for (const char* Nome : FTela.EditsQuantidade) HabilitaEdicao(dynamic_cast<TWinControl*>(FindComponent(Nome)), false);
  DBLCBCodProduto->Edit()->SetFocus();
}

// Keeps one panel enabled at a time, and the Escape handler relies on this to know which stage the
// form is in. Returning to the selection also reloads the store's settings and proposes the
// default operation again, dropping the one used for the previous file.
void TImportaVendaExterna::Estado(bool Dados) {
  PnlSelecao->SetEnabled(!Dados);
  PnlDados->SetEnabled(Dados);
  if (!Dados) {
    PgcDados->SetActivePage(TabCliente);
    RecarregaConfiguracaoLoja();
    DbLCBOpNotaFiscal->AtribuiValorChave(TValor::Inteiro32(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger()));
  }
}

void TImportaVendaExterna::NumeroParcelasRevisado(int Numero) {
  // With zero installments the focus goes straight to saving.
  if (Numero == 0) BtnGrava->SetFocus();
}

void TImportaVendaExterna::MostraResumo() { LbTotais->SetCaption(Totais()); }

// FPessoa holds the last accepted type, as the data set already has the new one when the control
// is left. Going from N to S asks for confirmation: yes clears the documents of the other type, no
// writes N back.
void TImportaVendaExterna::TrocaPessoa() {
  TKvClientDataSet& E = Cliente.cdsEntidades;
  if (!E.Active()) return;
  const std::string Anterior = FPessoa, Nova = E.FieldByName("PESSOAJURIDICA").AsString();
  if (Nova == Anterior) return;
  const bool Juridica = Nova == "S";
  if (Mensagem(std::string("Caso seja alterado o tipo de Empresa para Pessoa ") + (Juridica ? "Jurídica" : "Física") +
                   ", os dados da Palheta Adicional Pessoa " + (Juridica ? "Física" : "Jurídica") +
                   " serão perdidos. Confirma a troca",
               3, bmNao) == mrYes)
    Cliente.LimpaDocumentosDoOutroTipo();
  else
    E.FieldByName("PESSOAJURIDICA").SetAsString(Anterior);
  // Needed after either answer: it stores the type now in force in FPessoa, so leaving the control
  // again without a change asks nothing.
  HabilitaDocumentos();
}

void TImportaVendaExterna::HabilitaDocumentos() {
  TKvClientDataSet& E = Cliente.cdsEntidades;
  // With the customer closed the type is empty. Juridica is then false, and the extra test on the
  // CPF line is what keeps that edit disabled as well.
  FPessoa = E.Active() ? E.FieldByName("PESSOAJURIDICA").AsString() : std::string();
  const bool Juridica = FPessoa == "S";
  DBECnpj->SetEnabled(Juridica);
  DBEInscricaoEstadual->SetEnabled(Juridica);
  DBECpf->SetEnabled(E.Active() && !Juridica);
}

// Brings a file into review. It returns false with a message if the file cannot be read, is
// refused or fails while being processed, and in the last two cases the data opened so far is
// closed.
bool TImportaVendaExterna::Confirma() {
  if (!ValidaCamposObrigatorios(*PnlSelecao)) return false;
  // The result holds either a refusal text or the file's contents. Nothing has been opened yet, so
  // a refusal here needs no Cancela.
  const auto Lido = LeArquivoVendaExterna(Utf8::Apara(ECArquivo->Text()), FTela.Documento);
  if (const auto* Recusa = std::get_if<std::string>(&Lido)) {
    Mensagem(*Recusa, 1);
    return false;
  }
  const auto& Arquivo = std::get<VendaExterna::TArquivoVendaExterna>(Lido);
  // Comes before the customer is read, so a refused document leaves no customer data to undo
  // beyond what Cancela closes.
  if (auto Duplicado = AbreDocumento(Arquivo)) {
    Mensagem(*Duplicado, 1);
    Cancela();
    return false;
  }
  try {
    // The customer goes first, because the derived class builds its document on the Cliente object
    // it was given.
    Cliente.Le(Arquivo.Cliente, Arquivo.Vendedor);
    LeDocumento(Arquivo, ChaveEscolhida(*DbLCBOpNotaFiscal));
  } catch (const EVEZuException& E) {
    Mensagem(E.what(), 1);
    Cancela();
    return false;
  }
  MostraResumo();
  Estado(true);
  // Undoes a FechaQuantidade from the previous file.
  for (const char* Nome : FTela.EditsQuantidade) HabilitaEdicao(dynamic_cast<TWinControl*>(FindComponent(Nome)), true);
  TBarDItens->ModoConsulta();
  TBarDParcelas->ModoConsulta();
  // Takes the person type just read as the starting point for TrocaPessoa, besides enabling the
  // matching documents.
  HabilitaDocumentos();
  return true;
}

// Returns the key of the saved document, or 0 if a required field is missing, the document is
// refused or the save fails. In those cases the review stays as it is, so the user can correct it
// and try again.
int TImportaVendaExterna::Grava() {
  if (!ValidaCamposObrigatorios(*PnlDados)) return 0;
  if (auto Recusa = RecusaGravacao()) {
    Mensagem(*Recusa, 1);
    return 0;
  }
  // Taken now because Cancela closes the document's data set before this method returns.
  const int Chave = ChaveDocumento();
  if (!GravaDocumento()) return 0;
  Gravado = Chave;
  // Used here as the common clean-up, not as an undo: the document is already saved and Gravado
  // keeps its key.
  Cancela();
  return Chave;
}

// The toolbars go back to browsing before the data sets they act on are closed. It also serves a
// file refused halfway, when part of the data may not have been opened.
void TImportaVendaExterna::Cancela() {
  TBarDItens->ModoConsulta();
  TBarDParcelas->ModoConsulta();
  FechaDocumento();
  Cliente.Fecha();
  LbTotais->SetCaption("");
  Estado(false);
}
