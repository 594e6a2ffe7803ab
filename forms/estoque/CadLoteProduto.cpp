// The company's product lots. A lot's number is unique per company and
// variant (trimmed); the aggregation code is kept without its separators.
// Opened for a variant, the form starts a new lot of it and closes after the
// save, answering the lot's key.
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/NumeroRepetido.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Declares the product lot form and supplies the handlers that the definition CadLoteProduto binds
// to its controls and dataset by name. Leaving the product, number or aggregation code runs the
// duplicate check, which runs again at the save, and the dataset's own BeforePost strips the code.
// The constructor argument Variante selects the mode and stays fixed for the form's life: at 0 the
// form only browses, otherwise OnShow starts the insert and the save closes the form. The key then
// travels through the toolbar's PkRetorno back to the Abertura lambda, which returns it to the
// caller.
class TCadLoteProduto : public TTelaGenerica {
public:
  TCadLoteProduto(TComponent* Dono, int Variante);
  // The variant of a new lot to start at once; 0: browsing.
  const int Variante;
};

// The handlers receive the generic form, so this cast gives them Variante. The reference form
// throws std::bad_cast for another class; Fabrica and Abertura both build a TCadLoteProduto.
TCadLoteProduto& TelaDoLote(TTelaGenerica& Tela) { return dynamic_cast<TCadLoteProduto&>(Tela); }

// Shared by the check on leaving a field and the one at the save, so a change here reaches both.
const TNumeroRepetido RegraLote{.Consulta = "Estoque.LoteDoProduto",
                                .CampoNumero = "Numero",
                                .Conferidos = {"FK_GradeProduto", "Numero", "CodigoAgregacao"},
                                .PorEmpresa = true};

void ConfereLote(TTelaGenerica& Tela) { ConfereNumeroRepetido(Tela, RegraLote); }

void ConfereLoteAoGravar(TTelaGenerica& Tela) { ConfereNumeroRepetidoAoGravar(Tela, RegraLote); }

// The aggregation code's letters and digits only.
void SemLiterais(TTelaGenerica& Tela) {
  // Works on ASCII letters and digits, so accented letters are dropped along with the punctuation:
  // "(01)AB-9" becomes "01AB9".
  TField& Codigo = Tela.DataSet().FieldByName("CodigoAgregacao");
  const std::string Texto = Codigo.AsString();
  std::string Limpo;
  for (const char C : Texto)
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) Limpo += C;
  // The field is written only when something was removed. A code made of separators alone, such as
  // "--", becomes null rather than an empty string.
  if (Limpo != Texto) Limpo.empty() ? Codigo.Clear() : Codigo.SetAsString(Limpo);
}

void AntesDeGravar(TTelaGenerica& Tela) {
  // The field can only be assigned while the record is being edited or inserted, hence the state
  // test first.
  if (EmEdicao(Tela.DataSet().State())) SemLiterais(Tela);
}

// A pre-filled opening: a new lot of the variant, its number to type.
void IniciaLoteDaVariante(TTelaGenerica& Tela) {
  const int Variante = TelaDoLote(Tela).Variante;
  if (Variante == 0) return;
  // The insert goes through the toolbar button, as if the user had clicked it, so the button's own
  // handling runs too.
  Tela.Barra().BotaoInclue()->Click();
  // The click may not have led to an insert; filling in the variant would then touch an existing
  // record or fail.
  if (Tela.DataSet().State() != TDataSetState::dsInsert) return;
  Tela.DataSet().FieldByName("FK_GradeProduto").SetAsInteger(Variante);
  // The value was set from code, so the combo is asked to refresh its display. The pointer cast
  // skips this step when the control is of another kind.
  if (auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_GradeProduto")))
    Produto->AtualizaExibicao();
  if (TWinControl* Numero = Tela.ControleDoCampo("Numero"); Numero && Numero->CanFocus()) Tela.FocusControl(Numero);
}

// The pre-filled opening closes once its lot is saved, answering its key.
void GravouLote(TTelaGenerica& Tela) {
  // A dataset still in edit after the click means that nothing was finished, so the form stays
  // open for the user to go on.
  if (TelaDoLote(Tela).Variante == 0 || EmEdicao(Tela.DataSet().State())) return;
  // Set before Close, because Abertura reads it as soon as the modal display returns.
  Tela.Barra().PkRetorno = Tela.DataSet().FieldByName("Pk").AsInteger();
  Tela.Close();
}

}  // namespace

// A const at namespace scope is local to its file by default; extern makes this definition visible
// to other files.
extern const DefinicaoTela CadLoteProduto{
    .Classe = "TCadLoteProduto",
    .Caption = "Lote de Produto",
    .Rotina = "AbreCadLoteProduto",
    .Argumentos = "chave, variante",
    .Modulo = "DMCadLoteProduto",
    .Provedor = "dspLoteProduto",
    .DataSet = "cdsLoteProduto",
    .Barra = {.Tabela = "LOTEPRODUTO",
              .Generator = "G_LOTEPRODUTO",
              .CamposPesquisa =
                  "Numero|Número do Lote;CodigoProduto|Produto;Validade|Validade;Descricao|Descrição Produto;"
                  "Observacao|Observação;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "FK_GradeProduto",
                .Caption = "Produto",
                .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true,
                .Lookup = "GradeProdutosLote"},
               {.Campo = "Numero", .Caption = "Número do Lote", .Tamanho = 30, .Obrigatorio = true},
               {.Campo = "Fabricacao", .Caption = "Fabricação", .Tipo = TTipoCampo::Data},
               {.Campo = "Validade", .Caption = "Validade", .Tipo = TTipoCampo::Data, .MesmaLinha = true},
               {.Campo = "CodigoAgregacao", .Caption = "Código de Agregação", .Tamanho = 20},
               {.Campo = "Observacao", .Caption = "Observação", .Tamanho = 200, .TamanhoDigitado = 60}},
    .Colunas = {{.Campo = "Numero", .Titulo = "Número do Lote", .Largura = 20},
                {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 20},
                {.Campo = "Descricao", .Titulo = "Descrição Produto", .Largura = 40},
                {.Campo = "Fabricacao", .Titulo = "Fabricação", .Largura = 10},
                {.Campo = "Validade", .Titulo = "Validade", .Largura = 10}},
    .Eventos = {{"cdsLoteProduto", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Sorts by number only when no order is set, so reopening the dataset keeps an
                   // order already in place.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("NUMERO");
                 }},
                {"DBLCFK_GradeProduto", "OnExit", ConfereLote},
                {"DBEDNumero", "OnExit", ConfereLote},
                {"DBEDCodigoAgregacao", "OnExit", ConfereLote},
                {"BtnGrava", "BeforePost", ConfereLoteAoGravar},
                {"cdsLoteProduto", "BeforePost", AntesDeGravar},
                {"BtnGrava", "OnAfterClick", GravouLote},
                {"TCadLoteProduto", "OnShow", IniciaLoteDaVariante}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadLoteProduto(Dono, 0); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The arguments are the key, then the variant, and missing ones count as 0: {15, 42}
          // opens key 15 with variant 42, {15} has no variant, and an empty list gives 0 for both.
          const int Variante = Valores.size() > 1 ? Valores[1] : 0;
          auto Tela = std::make_unique<TCadLoteProduto>(Dono, Variante);
          // A failed opening answers 0, and the unique_ptr frees the form on this path as well.
          if (!Tela->Abre(Valores.empty() ? 0 : Valores[0])) return 0;
          ExibeModal(*Tela);
          return Tela->Barra().PkRetorno;
        },
};

namespace {

TCadLoteProduto::TCadLoteProduto(TComponent* Dono, int VarianteInicial)
    : TTelaGenerica(Dono, CadLoteProduto), Variante(VarianteInicial) {
  // Batch inclusion is off when a variant was given, since that opening serves one lot and
  // GravouLote closes it after the save.
  Barra().SetInclusaoEmLote(VarianteInicial == 0);
  Barra().SetOtimizaSelect(true);
  // The controls already exist here because the base constructor ran with the definition. Changing
  // this field's type from Lookup would make the cast throw.
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_GradeProduto"));
  // The product registration on the variant's product, answering a variant.
  Produto.OnClickBtnAdicional = [this](TComponent*, int& Escolhida) {
    const TField& Grade = DataSet().FieldByName("FK_GradeProduto");
    // A null variant skips the server lookup and leaves an empty value, which the integer test
    // below turns into 0.
    const TValor P = Grade.IsNull() ? TValor() : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade.AsInteger());
    // For a variant whose FK_PRODUTOS is 7 the routine receives {7, 1}; with no product found it
    // receives {0, 1}. Its answer goes back to the combo through Escolhida.
    Escolhida = AbreRotinaNomeada("AbreCadProdutos", this, {P.EhInteiro() ? static_cast<int>(P.ComoInteiro()) : 0, 1});
  };
}

}  // namespace
