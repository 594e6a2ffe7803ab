/*
 * Turns lines typed by product reference into stock entries, creating or updating the products on
 * the way. A line is typed in the screen's parameter row, completed from the variants already
 * known for its reference, and copied to a list held in memory. The confirm button then walks the
 * list twice: first each product is saved and its variant noted on the line, then all the entries
 * are saved together. Labels for the lines are offered only after that last save succeeds, and the
 * dialog closes.
 */
#include "forms/estoque/SelLctoEstoquePorReferencia.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "regras/estoque/LancamentoPorReferencia.h"

// Declared ahead because the class constructor needs it, while the definition at the end needs the
// finished class.
extern const DefinicaoTela SelLctoEstoquePorReferencia;

namespace {

namespace CT = CamposTela;
namespace LR = LancamentoReferencia;

// The callers below take 0 as a setting that is not filled in.
int Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsInteger(); }

// A description of blanks alone counts as no grid type.
bool TemTipoGrade(const char* Descricao) { return !Utf8::Apara(CampoConfiguracaoLoja(Descricao).AsString()).empty(); }

// The fields of a typed line, copied between the edited row and the list.
constexpr const char* CamposLinha[] = {
    "REFERENCIA",        "FK_MARCAS",         "FK_GRUPOPRODUTOS", "Fk_ClassificacaoFiscalIPI",
    "Fk_AtributoGrade1", "Fk_AtributoGrade2", "PrecoCusto",       "PrecoVenda",
    "Quantidade",        "DescricaoProduto"};

// The first ten columns repeat the names in CamposLinha, by which GravaLinha copies them; the
// other five are filled by AtribuiVariante. A name changed in one place must change in the other.
TFieldDefs ColunasLista() {
  const auto Inteiro = [](const char* Nome) { return TFieldDef{.Name = Nome, .DataType = TFieldType::ftInteger}; };
  const auto Valor = [](const char* Nome) {
    // For a decimal column, Size is the number of decimals, and GravaLinha reads it back as the
    // scale to store.
    return TFieldDef{.Name = Nome, .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18};
  };
  return {{.Name = "REFERENCIA", .DataType = TFieldType::ftString, .Size = 60},
          Inteiro("FK_MARCAS"),
          Inteiro("FK_GRUPOPRODUTOS"),
          Inteiro("Fk_ClassificacaoFiscalIPI"),
          Inteiro("Fk_AtributoGrade1"),
          Inteiro("Fk_AtributoGrade2"),
          Valor("PrecoCusto"),
          Valor("PrecoVenda"),
          {.Name = "Quantidade", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
          {.Name = "DescricaoProduto", .DataType = TFieldType::ftString, .Size = 500},
          Inteiro("Fk_GradeProduto"),
          {.Name = "CodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
          Inteiro("Fk_Produtos"),
          Inteiro("Fk_TipoCodigoBarras"),
          Inteiro("FK_UNIDADEMEDIDA")};
}

// The screen with its list and datasets. The typed row lives in the generic DataSet(), the
// accepted lines in cdsLctoEstoquePorReferencia, and the other datasets exchange data with the
// server.
class TSelLctoEstoquePorReferencia : public TTelaGenerica {
public:
  explicit TSelLctoEstoquePorReferencia(TComponent* Dono) : TTelaGenerica(Dono, SelLctoEstoquePorReferencia) {
    // The variant query and the stock entries talk to the main module; the product datasets below
    // share one child connection to the product registration module.
    for (TKvClientDataSet* D : {&cdsVariantes, &cdsLctoEstoque}) D->RemoteServer = &Modulo();
    ShCProdutos.ChildName = "DMCadProdutos";
    if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
    for (auto [D, Provedor] :
         {std::pair{&cdsProdutos, "dspCadProdutos"}, std::pair{&cdsProximoCodigoProduto, "dspProximoCodigoProduto"},
          std::pair{&cdsPaiProdutoCodigo, "dspPaiCodigoProduto"},
          std::pair{&cdsComposicaoGradeProdutoAux, "dspComposicaoGradeProduto"}}) {
      D->RemoteServer = &ShCProdutos;
      D->ProviderName = Provedor;
    }
    cdsVariantes.ProviderName = "dspVariantesReferencia";
    cdsLctoEstoque.ProviderName = "dspCadLctoEstoque";
    cdsLctoEstoquePorReferencia.FieldDefs = ColunasLista();
    // The list has no provider: it is created from its column definitions and lives in memory
    // until the dialog goes.
    cdsLctoEstoquePorReferencia.CreateDataSet();
    // A posting saved offers the labels of its lines and closes the dialog.
    TControl& Insere = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
    Insere.SetCaption("Insere Lctos Estoque");
    // Widened to its caption, the buttons after it moved along.
    const int Mais = std::max(0, LarguraTexto(Insere.Caption()) + 24 - Insere.Width());
    for (TControl* C : Insere.Parent()->Controls())
      if (C->Left() > Insere.Left()) C->SetLeft(C->Left() + Mais);
    Insere.SetWidth(Insere.Width() + Mais);
    // The generic handler is kept and called from inside the new one, as it leads to Insere
    // through the definition's Execucao.
    auto Executa = Insere.OnClick;
    Insere.OnClick = [this, Executa](TComponent* Botao) {
      // Both results are reset before each run, so an answer of no or a refused save cannot be
      // mistaken for the success of an earlier click. FInseriu still false leaves the dialog open
      // with its list.
      FEtiquetas.clear();
      FInseriu = false;
      Executa(Botao);
      if (!FInseriu) return;
      if (!FEtiquetas.empty()) AbreSelImpEtiquetaProdutos(this, FEtiquetas, 0);
      Close();
    };
    if (auto* Descricao = dynamic_cast<TCustomEdit*>(ControleDoCampo("DescricaoProduto"))) {
      // The description is always composed by AtualizaDescricao, so typing in it would be lost.
      Descricao->SetReadOnly(true);
      Descricao->SetTabStop(false);
    }
    // An attribute's lookup exists only where the settings name its grid type.
    for (const char* Atributo : {"Fk_AtributoGrade1", "Fk_AtributoGrade2"})
      if (TWinControl* Lookup = ControleDoCampo(Atributo)) {
        auto Antes = Lookup->OnExit;
        // The handler found on the lookup runs first, and the description is composed after it,
        // from the attribute then selected.
        Lookup->OnExit = [this, Antes](TComponent* C) {
          if (Antes) Antes(C);
          AtualizaDescricao();
        };
      }
    CriaLista();
  }
  // The data source is a member and is destroyed before the base class part of the form, so the
  // grid must let go of it first.
  ~TSelLctoEstoquePorReferencia() override { DBGLctos->SetDataSource(nullptr); }

  void MostraConfiguracoes();
  void AtualizaDescricao();
  void Preenche();
  // Preenche returns early for an empty reference or a complete line, and then does not touch the
  // description; the second call covers those cases after the brand or group changed.
  void PreencheEDescreve() {
    Preenche();
    AtualizaDescricao();
  }
  void GravaLinha();
  void LimpaCampos();
  void LimpaLista();
  void Insere();

private:
  void CriaLista();
  TField& Campo(const char* Nome) { return DataSet().FieldByName(Nome); }
  // Read from the settings at each call, this is the scale at which prices are compared and saved.
  int Decimais() const { return Configuracao("CasasDecimaisValores"); }
  std::string TextoLookup(const char* Campo);
  LR::TLinha LinhaDe(TClientDataSet& D);
  std::vector<LR::TVariante> Variantes(const std::string& Referencia);
  // The list's current line takes the variant it posts to.
  void AtribuiVariante(const LR::TVariante& Variante);
  // A null pointer asks for a new product. An empty result means that nothing was saved and the
  // message has been shown.
  std::optional<LR::TVariante> GravaProduto(const LR::TVariante* Existente);
  std::string ProximoCodigo();

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsLctoEstoquePorReferencia, cdsVariantes, cdsLctoEstoque;
  // The product registration's record, the next product code, the parent
  // level of a code and the links of a variant's composition to its attributes.
  TKvClientDataSet cdsProdutos, cdsProximoCodigoProduto, cdsPaiProdutoCodigo, cdsComposicaoGradeProdutoAux;
  // Declared after the list dataset, so it is destroyed before the dataset it points to.
  TDataSource dsLctos{&cdsLctoEstoquePorReferencia};
  TKvDbGrid* DBGLctos = nullptr;
  // Handed over by Insere only after a successful save, and read by the button's handler once the
  // run returns.
  std::vector<TRecEtiquetasCodBarra> FEtiquetas;
  bool FInseriu = false;
};

void TSelLctoEstoquePorReferencia::CriaLista() {
  DBGLctos = CriaEm<TKvDbGrid>(*this, PanelDados(), "DBGLctos");
  DBGLctos->SetDataSource(&dsLctos);
  int Largura = 0;
  for (const auto& [Campo, Titulo, Tamanho] :
       {std::tuple{"REFERENCIA", "Referência", 14}, std::tuple{"DescricaoProduto", "Descrição", 40},
        std::tuple{"PrecoCusto", "Preço Custo", 12}, std::tuple{"PrecoVenda", "Preço Venda", 12},
        std::tuple{"Quantidade", "Quantidade", 10}, std::tuple{"CodigoProduto", "Código", 14}}) {
    TColumn* Coluna = DBGLctos->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = LarguraDe(Tamanho);
    Largura += Coluna->Width;
  }
  const int Topo = PanelDados().Height() + 4;
  // The grid gets 30 more than its columns. Columns adding up to 600 give a grid of 630 and a
  // client area at least 646 wide; a wider form keeps its width, while the height always grows by
  // the grid.
  DBGLctos->SetBounds(8, Topo, Largura + 30, 220);
  SetClientWidth(std::max(ClientWidth(), DBGLctos->Width() + 16));
  SetClientHeight(ClientHeight() + DBGLctos->Height() + 8);
}

// The attribute lookups captioned and listing the settings' grid types; the
// edits' masks of the value and quantity decimals; today's date.
void TSelLctoEstoquePorReferencia::MostraConfiguracoes() {
  for (const auto& [Campo, Descricao, Tipo] :
       {std::tuple{"Fk_AtributoGrade1", "DescricaoTipoGrade1", "FK_TipoGrade1"},
        std::tuple{"Fk_AtributoGrade2", "DescricaoTipoGrade2", "FK_TipoGrade2"}}) {
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo));
    // The lookup of a grid type that the settings do not describe was not created, so there is
    // nothing to set up.
    if (!Lookup) continue;
    // The label is found through the control it gives focus to, as it has no name known here.
    for (TControl* C : Lookup->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Lookup)
        L->SetCaption(Utf8::Apara(CampoConfiguracaoLoja(Descricao).AsString()));
    // Limits the list to the attributes of the configured grid type.
    Lookup->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(Configuracao(Tipo));
  }
  // Quantities have their own decimals setting, apart from that of the prices.
  for (const auto& [Campo, Largura, Casas] :
       {std::tuple{"PrecoCusto", 14, Decimais()}, std::tuple{"PrecoVenda", 14, Decimais()},
        std::tuple{"Quantidade", 6, Configuracao("CasasDecimaisQtdeEntrada")}})
    if (auto* Edit = dynamic_cast<TKvCustomEditChar*>(ControleDoCampo(Campo)))
      Edit->AtribuiPicture(MontaMascaraValor(Largura, Casas));
  Campo("DataLancamento").SetAsDateTime(Date());
}

// Gives the text shown for the chosen key, or an empty one when the control does not exist, no key
// is chosen or its list is empty. It reads the current row of the lookup's data, so it counts on
// the lookup standing on the chosen key.
std::string TSelLctoEstoquePorReferencia::TextoLookup(const char* Nome) {
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Nome));
  if (!Lookup || Campo(Nome).AsInteger() == 0 || Lookup->Dados().IsEmpty()) return "";
  return Lookup->Dados().FieldByName(Lookup->KeyFieldAssociado).AsString();
}

void TSelLctoEstoquePorReferencia::AtualizaDescricao() {
  Campo("DescricaoProduto")
      .SetAsString(LR::Descricao(TextoLookup("FK_GRUPOPRODUTOS"), TextoLookup("FK_MARCAS"),
                                 TextoLookup("Fk_AtributoGrade1"), TextoLookup("Fk_AtributoGrade2")));
}

// Works on the typed row and on the list alike, because both use the same field names. Prices are
// brought to the configured decimals so that lines from either source compare on the same scale.
LR::TLinha TSelLctoEstoquePorReferencia::LinhaDe(TClientDataSet& D) {
  const auto Chave = [&D](const char* Nome) { return D.FieldByName(Nome).AsInteger(); };
  const auto Preco = [&D, this](const char* Nome) { return D.FieldByName(Nome).AsBCD().ComEscala(Decimais()); };
  return {.Referencia = D.FieldByName("REFERENCIA").AsString(),
          .Marca = Chave("FK_MARCAS"),
          .Grupo = Chave("FK_GRUPOPRODUTOS"),
          .ClassificacaoFiscal = Chave("Fk_ClassificacaoFiscalIPI"),
          .Atributo1 = Chave("Fk_AtributoGrade1"),
          .Atributo2 = Chave("Fk_AtributoGrade2"),
          .PrecoCusto = Preco("PrecoCusto"),
          .PrecoVenda = Preco("PrecoVenda")};
}

// The variants of the reference read from the server, one per variant in key order.
std::vector<LR::TVariante> TSelLctoEstoquePorReferencia::Variantes(const std::string& Referencia) {
  cdsVariantes.Close();
  // The parameter list is fetched from the server only once and reused by later calls.
  if (cdsVariantes.Params.Count() == 0) cdsVariantes.FetchParams();
  TParams& P = cdsVariantes.Params;
  P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  P.ParamByName("FK_TabelaPrecoVenda").Value = TValor::Inteiro32(Configuracao("FK_TabelaPrecoVenda1"));
  P.ParamByName("cReferencia").Value = TValor::Texto(Utf8::Apara(Referencia));
  cdsVariantes.Abre();
  std::vector<LR::TVariante> Lidas;
  const auto Chave = [this](const char* Nome) { return cdsVariantes.FieldByName(Nome).AsInteger(); };
  const auto Acrescenta = [](std::vector<int>& Chaves, int K) {
    // Joined rows repeat groups and attributes, so a key is added just once, and 0, meaning none,
    // is left out.
    if (K && std::find(Chaves.begin(), Chaves.end(), K) == Chaves.end()) Chaves.push_back(K);
  };
  const int Tipo1 = Configuracao("FK_TipoGrade1"), Tipo2 = Configuracao("FK_TipoGrade2");
  for (cdsVariantes.First(); !cdsVariantes.Eof(); cdsVariantes.Next()) {
    // Rows of one variant must come together, as only the last variant read is compared. Rows with
    // GRADE 7 and attribute 11, GRADE 7 and attribute 12, then GRADE 8 give two variants, the
    // first with 11 and 12 in its composition.
    if (Lidas.empty() || Lidas.back().Grade != Chave("GRADE")) {
      LR::TVariante& V = Lidas.emplace_back();
      V.Grade = Chave("GRADE");
      V.Produto = Chave("PRODUTO");
      V.Referencia = cdsVariantes.FieldByName("REFERENCIA").AsString();
      V.CodigoProduto = cdsVariantes.FieldByName("CODIGOPRODUTO").AsString();
      V.Marca = Chave("FK_MARCAS");
      V.ClassificacaoFiscal = Chave("FK_CLASSIFICACAOFISCALIPI");
      V.PrecoCusto = cdsVariantes.FieldByName("PRECOCUSTO").AsBCD();
      // A null price leaves the member untouched, so a variant without a sale price is not read as
      // one sold at 0.
      if (!cdsVariantes.FieldByName("PRECOVENDA").IsNull())
        V.PrecoVenda = cdsVariantes.FieldByName("PRECOVENDA").AsBCD();
      V.UnidadeEstoque = Chave("FK_UNIDADEESTOQUE");
      V.TipoCodigoBarras = Chave("FK_TIPOCODIGOBARRAS");
    }
    // Taken anew for each row: adding a variant can move the earlier ones in memory, so a
    // reference must not be carried over to the next row.
    LR::TVariante& V = Lidas.back();
    Acrescenta(V.Grupos, Chave("FK_GRUPOPRODUTOS"));
    const int Atributo = Chave("ATRIBUTO");
    Acrescenta(V.Composicao, Atributo);
    // The attribute is told by its grid type, not by its position. The tests for 0 keep an unset
    // grid type from matching a row that has none.
    if (Atributo && Tipo1 && Chave("TIPOGRADE") == Tipo1) V.Atributo1 = Atributo;
    if (Atributo && Tipo2 && Chave("TIPOGRADE") == Tipo2) V.Atributo2 = Atributo;
  }
  cdsVariantes.Close();
  return Lidas;
}

// What the known variants of the reference fill in, unless it is empty or
// the brand, group and both prices are all typed.
void TSelLctoEstoquePorReferencia::Preenche() {
  const LR::TLinha Linha = LinhaDe(DataSet());
  if (Utf8::Apara(Linha.Referencia).empty()) return;
  // The fiscal classification does not count here: with these four typed it stays as it is, even
  // when empty.
  if (Linha.Marca && Linha.Grupo && !Linha.PrecoCusto.EhZero() && !Linha.PrecoVenda.EhZero()) return;
  std::vector<LR::TVariante> Lidas = Variantes(Linha.Referencia);
  // Drops the variants that contradict what was typed, with 0 meaning not typed. With brand 3
  // typed and variants of brands 3 and 5 known, only those of brand 3 may fill in the rest.
  std::erase_if(Lidas, [&Linha](const LR::TVariante& V) {
    return (Linha.Marca && V.Marca != Linha.Marca) ||
           (Linha.Grupo && std::find(V.Grupos.begin(), V.Grupos.end(), Linha.Grupo) == V.Grupos.end());
  });
  const LR::TLinha Preenchida = LR::PreenchidaPelaReferencia(Linha, Lidas, Decimais());
  // Only values that changed are written, so what the user typed is not set again.
  for (const auto& [Nome, Antes, Depois] :
       {std::tuple{"FK_MARCAS", Linha.Marca, Preenchida.Marca},
        std::tuple{"FK_GRUPOPRODUTOS", Linha.Grupo, Preenchida.Grupo},
        std::tuple{"Fk_ClassificacaoFiscalIPI", Linha.ClassificacaoFiscal, Preenchida.ClassificacaoFiscal}})
    if (Antes != Depois) Campo(Nome).SetAsInteger(Depois);
  if (Linha.PrecoCusto != Preenchida.PrecoCusto) Campo("PrecoCusto").SetAsBCD(Preenchida.PrecoCusto);
  if (Linha.PrecoVenda != Preenchida.PrecoVenda) Campo("PrecoVenda").SetAsBCD(Preenchida.PrecoVenda);
  AtualizaDescricao();
}

// The typed line appended to the list with the variant it matches, unless
// the list has it; its values stay as the next line's defaults.
void TSelLctoEstoquePorReferencia::GravaLinha() {
  // The loop's own Mensagem hides the function of that name, hence the :: in the calls. Cost is
  // not demanded, and a quantity of 0 passes because only empty text is refused; Insere later
  // posts no entry for it.
  for (const auto& [Nome, Mensagem] :
       {std::pair{"REFERENCIA", "Referência"}, std::pair{"FK_MARCAS", "Marca"}, std::pair{"FK_GRUPOPRODUTOS", "Grupo"},
        std::pair{"PrecoVenda", "Preço Venda Unitário"}, std::pair{"Quantidade", "Quantidade"}})
    if (Utf8::Apara(Campo(Nome).AsString()).empty()) {
      ::Mensagem(std::string("Campo ") + Mensagem + " deve ser informado.", 2);
      if (TWinControl* C = ControleDoCampo(Nome)) FocusControl(C);
      return;
    }
  // Composed once more before the copy, so the list gets the description of the values as they are
  // now, whichever field the user came from.
  AtualizaDescricao();
  const LR::TLinha Linha = LinhaDe(DataSet());
  std::vector<LR::TLinha> Outras;
  // The comparison needs the whole list, each line read with the same rounding as the typed one.
  for (cdsLctoEstoquePorReferencia.First(); !cdsLctoEstoquePorReferencia.Eof(); cdsLctoEstoquePorReferencia.Next())
    Outras.push_back(LinhaDe(cdsLctoEstoquePorReferencia));
  if (LR::LinhaRepetida(Linha, Outras, Decimais())) {
    ::Mensagem(LR::MensagemItemRepetido, 2);
    return;
  }
  // Without a match the variant columns stay empty, and Insere decides later whether the product
  // must be created.
  const std::optional<LR::TVariante> Variante = LR::VarianteDaLinha(Linha, Variantes(Linha.Referencia), Decimais());
  cdsLctoEstoquePorReferencia.Append();
  for (const char* Nome : CamposLinha) {
    TField& Destino = cdsLctoEstoquePorReferencia.FieldByName(Nome);
    // An empty field stays null in the new list row instead of turning into an empty text or a
    // zero.
    if (Campo(Nome).IsNull()) continue;
    if (Destino.DataType() == TFieldType::ftBCD)
      Destino.SetAsBCD(Campo(Nome).AsBCD().ComEscala(Destino.Size()));
    else
      Destino.SetAsString(Campo(Nome).AsString());
  }
  // Replaces the prices copied by the loop with those of the line that was just compared and
  // matched.
  cdsLctoEstoquePorReferencia.FieldByName("PrecoCusto").SetAsBCD(Linha.PrecoCusto);
  cdsLctoEstoquePorReferencia.FieldByName("PrecoVenda").SetAsBCD(Linha.PrecoVenda);
  if (Variante) AtribuiVariante(*Variante);
  cdsLctoEstoquePorReferencia.Post();
  if (TWinControl* C = ControleDoCampo("REFERENCIA")) FocusControl(C);
}

// The list must already be in Append or Edit, and posting is left to the caller: GravaLinha does
// it for a new line, Insere for an existing one.
void TSelLctoEstoquePorReferencia::AtribuiVariante(const LR::TVariante& Variante) {
  TKvClientDataSet& L = cdsLctoEstoquePorReferencia;
  L.FieldByName("Fk_GradeProduto").SetAsInteger(Variante.Grade);
  L.FieldByName("CodigoProduto").SetAsString(Variante.CodigoProduto);
  L.FieldByName("Fk_Produtos").SetAsInteger(Variante.Produto);
  L.FieldByName("Fk_TipoCodigoBarras").SetAsInteger(Variante.TipoCodigoBarras);
  L.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(Variante.UnidadeEstoque);
}

void TSelLctoEstoquePorReferencia::LimpaCampos() {
  // The posting date is not among these fields, so it stays for the next line.
  for (const char* Nome : CamposLinha) Campo(Nome).Clear();
  AtualizaDescricao();
  if (TWinControl* C = ControleDoCampo("REFERENCIA")) FocusControl(C);
}

void TSelLctoEstoquePorReferencia::LimpaLista() {
  // The question has No as its preset answer, and anything but Yes leaves the list alone.
  if (Mensagem("Deseja Limpar Lista de Lançamentos de Estoque ?", 3, bmNao) != mrYes) return;
  cdsLctoEstoquePorReferencia.RecriaVazio();
}

// The next product code of the first level; under a mask of several levels
// that is a family's code (ending in "."), and the code descends into the
// last family of each level until the next code is a product's, every
// family on the way registered. Empty without a mask or without a
// registered family of a level.
std::string TSelLctoEstoquePorReferencia::ProximoCodigo() {
  // Suppose the server answers "4." for the first level and the last family there is "3.". The
  // next question is asked under "3.", and an answer of "3.07" has no final dot, so it is the
  // product's code.
  const int Empresa = KvAmbiente().PkEmpresa(), Grupo = KvAmbiente().PkGrupoEmpresas;
  TKvClientDataSet& D = cdsProximoCodigoProduto;
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(Empresa);
  D.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(Grupo);
  std::string Codigo;
  std::vector<std::string> Familias;
  for (;;) {
    D.Close();
    D.Params.ParamByName("cCodigoNivelProduto").Value = TValor::Texto(Codigo);
    D.Abre();
    const std::string Proximo = D.IsEmpty() ? std::string() : Utf8::Apara(D.FieldByName("CRESULT").AsString());
    D.Close();
    // An answer no longer than the code it was asked under leads to no lower level; an empty
    // answer ends here too.
    if (Proximo.size() <= Codigo.size()) return "";
    if (Proximo.back() != '.') {
      Codigo = Proximo;
      break;
    }
    Codigo = LR::UltimaFamilia(Codigo, Proximo);
    if (Codigo.empty()) return "";
    Familias.push_back(Codigo);
  }
  // A mask of one level passes through no family, so there is no registration to check.
  if (Familias.empty()) return Codigo;
  // Each family registered: the parent level of the code under it.
  TKvClientDataSet& Pai = cdsPaiProdutoCodigo;
  if (Pai.Params.Count() == 0) Pai.FetchParams();
  Pai.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(Empresa);
  Pai.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(Grupo);
  // The product code joins the list because each family is checked through the code below it. With
  // "3." and "3.07" the loop starts at index 1 and asks once, for the parent of "3.07".
  Familias.push_back(Codigo);
  for (size_t I = 1; I < Familias.size(); ++I) {
    Pai.Close();
    Pai.Params.ParamByName("CodigoProduto").Value = TValor::Texto(Familias[I]);
    Pai.Abre();
    const bool Registrada = !Pai.IsEmpty() && Pai.FieldByName("RESULT").AsInteger() != 0;
    Pai.Close();
    if (!Registrada) return "";
  }
  return Codigo;
}

// The product of the list's current line written in one transaction with its
// nested rows and the attributes' links: the given variant's product re-read
// and updated, or without one a product created with the values of a new
// product and the next code. Both take the line's description, cost and
// classification, its group as their only one, its sale price in the first
// price table, and a single variant with the grid of the line's attributes
// (a product of several variants keeps its variants and grids). Nothing when
// the save is refused.
std::optional<LR::TVariante> TSelLctoEstoquePorReferencia::GravaProduto(const LR::TVariante* Existente) {
  // The steps depend on each other: the product row is opened and its own fields set first, then
  // the nested rows that take its key and copies of its values, and last the row is posted and
  // saved together with the link rows.
  TKvClientDataSet& L = cdsLctoEstoquePorReferencia;
  const auto Chave = [&L](const char* Nome) { return L.FieldByName(Nome).AsInteger(); };
  const int Tabela = Configuracao("FK_TabelaPrecoVenda1");
  TKvClientDataSet& P = cdsProdutos;
  P.Close();
  if (P.Params.Count() == 0) P.FetchParams();
  P.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  P.Params.ParamByName("iFK_TabelaPrecoVenda1").Value = TValor::Inteiro32(Tabela);
  // For a new product, -1 stands for no key, so that the dataset opens with its structure and no
  // product.
  P.Params.ParamByName("Pk").Value = TValor::Inteiro32(Existente ? Existente->Produto : -1);
  P.Abre();
  cdsComposicaoGradeProdutoAux.Close();
  cdsComposicaoGradeProdutoAux.Abre();
  // Cuts the text to the size of the target field, since the list allows descriptions of up to
  // 500.
  const auto Texto = [](TField& F, const std::string& Valor) { F.SetAsString(Utf8::Copia(Valor, 0, F.Size())); };
  int Pk = 0;
  if (Existente) {
    // The variant was read a moment ago, but its product may no longer be found; then the save
    // stops before any change.
    if (P.IsEmpty()) {
      ::Mensagem("Produto " + Existente->CodigoProduto + " não encontrado.", 2);
      return std::nullopt;
    }
    Pk = P.FieldByName("Pk").AsInteger();
    P.Edit();
  } else {
    const std::string Codigo = ProximoCodigo();
    if (Codigo.empty()) {
      ::Mensagem(LR::MensagemSemCodigo, 2);
      return std::nullopt;
    }
    std::string Digitos;
    // The barcode is the code's digits without leading zeros: "0.012" gives "0012" and then "12".
    // When all are zeros, the search finds nothing, the smaller value is the length, and the text
    // ends up empty.
    for (char C : Codigo)
      if (C >= '0' && C <= '9') Digitos += C;
    Digitos.erase(0, std::min(Digitos.find_first_not_of('0'), Digitos.size()));
    // The key is taken now, before any save, because the nested rows below must carry it.
    Pk = LeGenerator("G_Produtos");
    P.Append();
    P.FieldByName("Pk").SetAsInteger(Pk);
    KvAmbiente().AtribuiCampoEmpresa(P, "FK_Empresas", "FK_GrupoEmpresas");
    // The defaults go in first, so that the values set after them win.
    for (const auto& [Nome, Valor] : RegrasCadProdutos::PadroesDaEmpresa()) P.FieldByName(Nome).SetValue(Valor);
    P.FieldByName("CodigoProduto").SetAsString(Codigo);
    // Eighteen digits always fit a signed 64-bit number, so the conversion cannot overflow; a
    // longer or empty number leaves the barcode as it was.
    if (!Digitos.empty() && Digitos.size() <= 18) P.FieldByName("CodigoBarra").SetAsLargeInt(std::stoll(Digitos));
    // Reference and brand are written only for a new product; an update leaves those of the
    // registration.
    P.FieldByName("Referencia").SetAsString(L.FieldByName("REFERENCIA").AsString());
    P.FieldByName("FK_Marcas").SetAsInteger(Chave("FK_MARCAS"));
  }
  const std::string Descricao = L.FieldByName("DescricaoProduto").AsString();
  Texto(P.FieldByName("Descricao"), Descricao);
  Texto(P.FieldByName("DescricaoAlternativa"), Descricao);
  P.FieldByName("PrecoCusto").SetAsBCD(L.FieldByName("PrecoCusto").AsBCD().ComEscala(Decimais()));
  // No classification is stored as null, since 0 would be a reference to no record.
  if (Chave("Fk_ClassificacaoFiscalIPI"))
    P.FieldByName("FK_ClassificacaoFiscalIPI").SetAsInteger(Chave("Fk_ClassificacaoFiscalIPI"));
  else
    P.FieldByName("FK_ClassificacaoFiscalIPI").Clear();

  TKvClientDataSet Grupos, Precos, Variantes, Composicao, Grades, Atributos;
  // The line's group the only one.
  Grupos.SetDataSetField(&P.FieldByName("QGrupoPorProduto"));
  bool TemGrupo = false;
  // Rows are collected first and deleted afterwards, as deleting during the walk would move the
  // cursor. For a line of group 4 and rows of groups 4, 9 and 4, the first stays and the other two
  // go, so a repeated group is removed as well.
  std::vector<int> Outros;
  for (Grupos.First(); !Grupos.Eof(); Grupos.Next())
    if (!TemGrupo && Grupos.FieldByName("FK_GrupoProdutos").AsInteger() == Chave("FK_GRUPOPRODUTOS"))
      TemGrupo = true;
    else
      Outros.push_back(Grupos.FieldByName("Pk").AsInteger());
  for (int Outro : Outros)
    if (Grupos.Locate("Pk", {TValor::Inteiro32(Outro)}, 0)) Grupos.Delete();
  if (!TemGrupo) {
    Grupos.Append();
    Grupos.FieldByName("Pk").SetAsInteger(LeGenerator("G_GRUPOPORPRODUTO"));
    Grupos.FieldByName("FK_Produtos").SetAsInteger(Pk);
    Grupos.FieldByName("FK_GrupoProdutos").SetAsInteger(Chave("FK_GRUPOPRODUTOS"));
    Grupos.Post();
  }
  // The price in the first table, typed by hand.
  Precos.SetDataSetField(&P.FieldByName("QPrecoVenda"));
  // An existing price in this table is overwritten, so the product does not get a second row for
  // it; prices in other tables are not touched.
  if (Precos.Locate("FK_TabelaPrecoVenda", {TValor::Inteiro32(Tabela)}, 0)) {
    Precos.Edit();
  } else {
    Precos.Append();
    Precos.FieldByName("Pk").SetAsInteger(LeGenerator("G_PRECOVENDA"));
    Precos.FieldByName("FK_Produtos").SetAsInteger(Pk);
    Precos.FieldByName("FK_TabelaPrecoVenda").SetAsInteger(Tabela);
    Precos.FieldByName("DataAtualizacao").SetAsDateTime(Date());
  }
  Precos.FieldByName("Valor").SetAsBCD(L.FieldByName("PrecoVenda").AsBCD().ComEscala(Decimais()));
  Precos.FieldByName("TipoAtualizacao").SetAsString("M");
  Precos.Post();

  Variantes.SetDataSetField(&P.FieldByName("QGradeProduto"));
  Variantes.SetIndexFieldNames("CodigoProduto");
  // True for a new product, which has no variant yet, and for one with a single variant. With
  // more, the whole block is skipped and the matched variant's key is returned unchanged.
  const bool Unica = Variantes.RecordCount() <= 1;
  int Grade = Existente ? Existente->Grade : 0;
  if (Unica) {
    Variantes.First();
    if (Variantes.IsEmpty()) {
      Grade = LeGenerator("G_GRADEPRODUTO");
      Variantes.Append();
      Variantes.FieldByName("Pk").SetAsInteger(Grade);
      Variantes.FieldByName("FK_Produtos").SetAsInteger(Pk);
      Variantes.FieldByName("Ativo").SetAsString("S");
    } else {
      Grade = Variantes.FieldByName("Pk").AsInteger();
      Variantes.Edit();
    }
    // The single variant repeats the product's own code and texts, so this has to come after they
    // were set on the product row.
    for (const char* Nome : {"CodigoProduto", "CodigoBarra", "Descricao", "DescricaoAlternativa", "Referencia"})
      Variantes.FieldByName(Nome).SetValue(P.FieldByName(Nome).Value());
    Variantes.Post();
    // The possible grid of each grid type holds the line's attribute, none
    // when the line has none; the variant's composition links every one.
    Grades.SetDataSetField(&P.FieldByName("QGradesPossiveis"));
    // Nested one level deeper: it shows the attributes of whichever grid row is current, so moving
    // in Grades also changes the rows seen here.
    Atributos.SetDataSetField(&Grades.FieldByName("QAtributosPossiveis"));
    for (const auto& [Tipo, Atributo] : {std::pair{Configuracao("FK_TipoGrade1"), Chave("Fk_AtributoGrade1")},
                                         std::pair{Configuracao("FK_TipoGrade2"), Chave("Fk_AtributoGrade2")}}) {
      if (!Tipo) continue;
      if (!Grades.Locate("FK_TiposGrade", {TValor::Inteiro32(Tipo)}, 0)) {
        // Without an attribute there is no reason to create a grid for this type.
        if (!Atributo) continue;
        Grades.Append();
        Grades.FieldByName("Pk").SetAsInteger(LeGenerator("G_GradesPossiveisProduto"));
        Grades.FieldByName("FK_Produto").SetAsInteger(Pk);
        Grades.FieldByName("FK_TiposGrade").SetAsInteger(Tipo);
        // Posted before the attributes are handled, because their rows hang on this one and take
        // its key.
        Grades.Post();
      }
      // Leaves at most one row. With three rows and an attribute typed, the last two go and the
      // first is reused below; without an attribute all three go.
      while (Atributos.RecordCount() > (Atributo ? 1 : 0)) {
        Atributos.Last();
        Atributos.Delete();
      }
      if (!Atributo) continue;
      Atributos.First();
      if (Atributos.IsEmpty()) {
        Atributos.Append();
        Atributos.FieldByName("Pk").SetAsInteger(LeGenerator("G_AtributosGradePossiveis"));
        Atributos.FieldByName("FK_GradesPossiveisProduto").SetAsInteger(Grades.FieldByName("Pk").AsInteger());
      } else {
        Atributos.Edit();
      }
      Atributos.FieldByName("FK_AtributosTiposGrade").SetAsInteger(Atributo);
      Atributos.Post();
    }
    // Hangs on the current row of Variantes, the single variant just posted. Its old links are all
    // removed and built again from the grids as they now stand.
    Composicao.SetDataSetField(&Variantes.FieldByName("QComposicaoGradeProduto"));
    while (!Composicao.IsEmpty()) Composicao.Delete();
    // Goes through all of the product's grids, so attributes of grid types other than the two
    // configured ones are linked again too.
    for (Grades.First(); !Grades.Eof(); Grades.Next())
      for (Atributos.First(); !Atributos.Eof(); Atributos.Next()) {
        const int Ligacao = LeGenerator("G_ComposicaoGradeProduto");
        const int AtributoPossivel = Atributos.FieldByName("Pk").AsInteger();
        Composicao.Append();
        Composicao.FieldByName("Pk").SetAsInteger(Ligacao);
        Composicao.FieldByName("FK_GradeProduto").SetAsInteger(Grade);
        Composicao.FieldByName("FK_AtributosGradePossiveisProdu").SetAsInteger(AtributoPossivel);
        Composicao.Post();
        // The same link is also written to a separate dataset under the same key, which is saved
        // in the product's transaction.
        cdsComposicaoGradeProdutoAux.Append();
        cdsComposicaoGradeProdutoAux.FieldByName("PK").SetAsInteger(Ligacao);
        cdsComposicaoGradeProdutoAux.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(AtributoPossivel);
        cdsComposicaoGradeProdutoAux.Post();
      }
  }
  // The product row is posted last, when its nested rows are complete.
  P.Post();
  // A refused save has shown the server's message.
  if (!P.GravaComTransacao({&cdsComposicaoGradeProdutoAux})) return std::nullopt;
  // Existente cannot be null where it is read here: a new product starts without variants, which
  // makes Unica true. The other values are taken before the dataset is closed.
  LR::TVariante Gravada{.Grade = Grade,
                        .Produto = Pk,
                        .CodigoProduto = Unica ? P.FieldByName("CodigoProduto").AsString() : Existente->CodigoProduto,
                        .UnidadeEstoque = P.FieldByName("FK_UnidadeEstoque").AsInteger(),
                        .TipoCodigoBarras = P.FieldByName("FK_TipoCodigoBarras").AsInteger()};
  P.Close();
  cdsComposicaoGradeProdutoAux.Close();
  return Gravada;
}

// Every line of a quantity other than 0 an entry of its variant, all in one
// transaction. Each line's product is written first: the one of the variant
// it matches now (a product written for an earlier line may be it) updated
// from the line, or one created for it; a refused product save stops the
// posting there, nothing posted.
void TSelLctoEstoquePorReferencia::Insere() {
  if (cdsLctoEstoquePorReferencia.IsEmpty() || Mensagem("Insere produtos no estoque?", 3, bmNao) != mrYes) return;
  TKvClientDataSet& L = cdsLctoEstoquePorReferencia;
  const auto Valor = [&L](const char* Nome) { return L.FieldByName(Nome).AsBCD(); };
  for (L.First(); !L.Eof(); L.Next()) {
    // A line of quantity 0 creates or updates no product either.
    if (Valor("Quantidade").EhZero()) continue;
    const std::optional<LR::TVariante> Encontrada =
        LR::VarianteDaLinha(LinhaDe(L), Variantes(L.FieldByName("REFERENCIA").AsString()), Decimais());
    const std::optional<LR::TVariante> Variante = GravaProduto(Encontrada ? &*Encontrada : nullptr);
    // Products saved for earlier lines stay saved, as each had its own transaction. Their lines
    // keep the variant, and another try matches against what is registered by then.
    if (!Variante) return;
    L.Edit();
    AtribuiVariante(*Variante);
    L.Post();
  }
  cdsLctoEstoque.Close();
  cdsLctoEstoque.Abre();
  // The database gives each entry its key.
  cdsLctoEstoque.FieldByName("PK").Required = false;
  const int Empresa = KvAmbiente().PkEmpresa();
  // Kept local until the entries are saved, so a refused save offers no labels.
  std::vector<TRecEtiquetasCodBarra> Etiquetas;
  for (L.First(); !L.Eof(); L.Next()) {
    // This comes before the quantity test, so a line of quantity 0 whose variant is known is
    // listed too, with 0 labels.
    if (L.FieldByName("Fk_GradeProduto").AsInteger() != 0)
      Etiquetas.push_back({.PkGradeProduto = L.FieldByName("Fk_GradeProduto").AsInteger(),
                           .CodigoProduto = L.FieldByName("CodigoProduto").AsString(),
                           .DescricaoProduto = L.FieldByName("DescricaoProduto").AsString(),
                           .Quantidade = Valor("Quantidade").ParaReal()});
    if (Valor("Quantidade").EhZero()) continue;
    const TDecimal Custo = Valor("PrecoCusto").ComEscala(Decimais());
    cdsLctoEstoque.Append();
    cdsLctoEstoque.FieldByName("FK_Empresas").SetAsInteger(Empresa);
    cdsLctoEstoque.FieldByName("FK_OpFisicaEstoque").SetAsInteger(Configuracao("FK_OpFisicaEstoqueEntrada"));
    // The date comes from the typed row, not from the list, so all entries share the date shown at
    // the moment of the run.
    cdsLctoEstoque.FieldByName("DataLancamento").SetAsDateTime(Campo("DataLancamento").AsDateTime());
    cdsLctoEstoque.FieldByName("FK_GradeProdutos").SetAsInteger(L.FieldByName("Fk_GradeProduto").AsInteger());
    cdsLctoEstoque.FieldByName("FK_UnidadeMedida").SetAsInteger(L.FieldByName("FK_UNIDADEMEDIDA").AsInteger());
    cdsLctoEstoque.FieldByName("Quantidade").SetAsBCD(Valor("Quantidade"));
    cdsLctoEstoque.FieldByName("ValorUnitario").SetAsBCD(Custo);
    // The total keeps two decimals whatever the price setting: a cost of 2.35 times 4 gives 9.40.
    cdsLctoEstoque.FieldByName("ValorTotal").SetAsBCD(TDecimal::Produto(Custo, Valor("Quantidade"), 2));
    cdsLctoEstoque.Post();
  }
  // A refused save shows the server's message and keeps the list, each line
  // with its variant, for another try.
  if (!cdsLctoEstoque.GravaComTransacao()) return;
  // The list is emptied only now that its entries are saved; the labels hold their own copies of
  // the texts.
  L.RecriaVazio();
  FEtiquetas = std::move(Etiquetas);
  FInseriu = true;
}

// Gives the event handlers of the definition their real class; a screen of another class makes the
// cast throw.
TSelLctoEstoquePorReferencia& Tela(TTelaGenerica& T) { return dynamic_cast<TSelLctoEstoquePorReferencia&>(T); }

}  // namespace

void AbreSelLctoEstoquePorReferencia(TComponent* Dono) {
  // Tested before the form is built, so a missing default unit costs no more than the message.
  if (Configuracao("Fk_UnidadeMedidaDefault") == 0) {
    Mensagem("Unidade de Medida Padrão não definida na Configuração do Sistema.", 2);
    return;
  }
  auto Form = std::make_unique<TSelLctoEstoquePorReferencia>(Dono);
  if (!Form->Abre(0)) return;
  // Must follow Abre, since it writes today's date into the open row, and come before the form is
  // shown, so that the captions and masks are in place.
  Form->MostraConfiguracoes();
  Form->ShowModal();
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The events name the controls by a prefix and the field, such as DBLCFK_MARCAS, so renaming a
// field breaks its handler. The exits of the two attributes are absent here and chained in the
// constructor, as those lookups exist only when Visivel is true.
extern const DefinicaoTela SelLctoEstoquePorReferencia{
    .Classe = "TSelLctoEstoquePorReferencia",
    .Caption = "Seleção para Lançamento de Estoque pela Referência do Produto",
    .Rotina = "AbreSelLctoEstoquePorReferencia",
    .Argumentos = "",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Obrigatorio(CT::Data("DataLancamento", "Data Lançamento:")),
               CT::Maiusculo("REFERENCIA", "Referência", 20),
               CT::Lookup("FK_MARCAS", "Marca", "Marcas", false, true),
               CT::Lookup("FK_GRUPOPRODUTOS", "Grupo", "GrupoProdutos"),
               CT::Lookup("Fk_ClassificacaoFiscalIPI", "Classificação Fiscal", "ClassificacoesFiscais", false, true),
               {.Campo = "Fk_AtributoGrade1",
                .Caption = "Tipo Grade 1",
                .Tipo = TTipoCampo::Lookup,
                .Lookup = "AtributosTipoGradeReduzida",
                .Visivel = [] { return TemTipoGrade("DescricaoTipoGrade1"); }},
               {.Campo = "Fk_AtributoGrade2",
                .Caption = "Tipo Grade 2",
                .Tipo = TTipoCampo::Lookup,
                .Lookup = "AtributosTipoGradeReduzida",
                .MesmaLinha = true,
                .Visivel = [] { return TemTipoGrade("DescricaoTipoGrade2"); }},
               CT::Numero("PrecoCusto", "Preço Custo Unitário", "99.999.999.999,99"),
               CT::Numero("PrecoVenda", "Preço Venda Unitário", "99.999.999.999,99", true),
               CT::Numero("Quantidade", "Quantidade", "999.999,999", true),
               CT::Texto("DescricaoProduto", "Descrição", 500, false, 60)},
    .Botoes = {{"BtnGravaLcto", "&Grava Lcto"},
               {"BtnLimparCampos", "Limpar Campos"},
               {"BtnLimparLctos", "Limpar Lctos"}},
    .Eventos = {{"BtnGravaLcto", "OnClick", [](TTelaGenerica& T) { Tela(T).GravaLinha(); }},
                {"BtnLimparCampos", "OnClick", [](TTelaGenerica& T) { Tela(T).LimpaCampos(); }},
                {"BtnLimparLctos", "OnClick", [](TTelaGenerica& T) { Tela(T).LimpaLista(); }},
                {"DBEDREFERENCIA", "OnExit", [](TTelaGenerica& T) { Tela(T).Preenche(); }},
                {"DBLCFK_MARCAS", "OnExit", [](TTelaGenerica& T) { Tela(T).PreencheEDescreve(); }},
                {"DBLCFK_GRUPOPRODUTOS", "OnExit", [](TTelaGenerica& T) { Tela(T).PreencheEDescreve(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelLctoEstoquePorReferencia(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelLctoEstoquePorReferencia(Dono);
          return 0;
        },
    .Execucao = {.Texto = "Inserindo Lançamentos de Estoque", .Executa = [](TTelaGenerica& T) { Tela(T).Insere(); }},
};
#pragma GCC diagnostic pop
