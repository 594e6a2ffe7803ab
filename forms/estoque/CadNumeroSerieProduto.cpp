// Serial numbers of products: a number is unique per variant (trimmed),
// whatever the company; a new one is active and the current company's.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/NumeroRepetido.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Declares the serial number form, which adds to the generic form only its toolbar settings and
// the product button. The rest is driven by the definition CadNumeroSerieProduto, whose events
// call the duplicate check with RegraSerie on leaving the product, number or identifier and once
// more at the save. The constructor relies on the base class having built the controls from that
// definition.
class TCadNumeroSerieProduto : public TTelaGenerica {
public:
  explicit TCadNumeroSerieProduto(TComponent* Dono);
};

// PorEmpresa is not set here, unlike in the lot rule, because a serial number must be unique for
// its variant across companies.
const TNumeroRepetido RegraSerie{.Consulta = "Estoque.NumeroSerieDoProduto",
                                 .CampoNumero = "NumeroSerie",
                                 .Conferidos = {"FK_GradeProduto", "NumeroSerie", "Identificador"}};

void ConfereNumero(TTelaGenerica& Tela) { ConfereNumeroRepetido(Tela, RegraSerie); }

// Bound to the save button's BeforePost, so the rule is also applied when the save does not follow
// an exit from one of the three fields.
void ConfereNumeroAoGravar(TTelaGenerica& Tela) { ConfereNumeroRepetidoAoGravar(Tela, RegraSerie); }

}  // namespace

// There is no Abertura here: the form is created through Fabrica and takes no variant. The extern
// gives the constant external linkage, which a namespace-level const lacks by default.
extern const DefinicaoTela CadNumeroSerieProduto{
    .Classe = "TCadNumeroSerieProduto",
    .Caption = "Número Série de Produto",
    .Rotina = "AbreCadNumeroSerieProduto",
    .Modulo = "DMCadNumeroSerieProduto",
    .Provedor = "dspNumeroSerieProduto",
    .DataSet = "cdsNumeroSerieProduto",
    .Barra = {.Tabela = "NUMEROSERIEPRODUTO",
              .Generator = "G_NUMEROSERIEPRODUTO",
              .CamposPesquisa = "NumeroSerie|NumeroSerie;Identificador|Identificador;CodigoProduto|CodigoProduto;"
                                "Descricao|Descricao;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "FK_GradeProduto",
                .Caption = "Produto",
                .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true,
                .Lookup = "GradeProdutosNumeroSerie"},
               {.Campo = "NumeroSerie", .Caption = "Número de Série", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "Identificador",
                .Caption = "Identificador",
                .Tamanho = 100,
                .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao},
               {.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo, .Tamanho = 1024}},
    .Colunas = {{.Campo = "NumeroSerie", .Titulo = "Número de Série", .Largura = 20},
                {.Campo = "Identificador", .Titulo = "Identificador", .Largura = 30},
                {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 20},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40}},
    .Padroes = {{"Ativo", "S"}},
    .Eventos = {{"cdsNumeroSerieProduto", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // An order already set on the dataset survives a reopening; NUMEROSERIE is only
                   // the initial one.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("NUMEROSERIE");
                 }},
                {"DBLCFK_GradeProduto", "OnExit", ConfereNumero},
                {"DBEDNumeroSerie", "OnExit", ConfereNumero},
                {"DBEDIdentificador", "OnExit", ConfereNumero},
                {"BtnGrava", "BeforePost", ConfereNumeroAoGravar}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadNumeroSerieProduto(Dono); },
};

namespace {

TCadNumeroSerieProduto::TCadNumeroSerieProduto(TComponent* Dono) : TTelaGenerica(Dono, CadNumeroSerieProduto) {
  // Batch inclusion is on unconditionally, as this form has no mode that closes after a single
  // save.
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  // Needs the field to be declared as Lookup in the definition; with another control type the cast
  // throws while the form is being built.
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_GradeProduto"));
  // The product registration on the variant's product, answering a variant.
  Produto.OnClickBtnAdicional = [this](TComponent*, int& Escolhida) {
    // Read at each click, so the button follows the variant currently in the record.
    const TField& Grade = DataSet().FieldByName("FK_GradeProduto");
    // With no variant chosen the server is not asked, and P stays empty.
    const TValor P = Grade.IsNull() ? TValor() : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade.AsInteger());
    // A value that is not an integer becomes product 0, so an empty record passes {0, 1} and a
    // variant of product 7 passes {7, 1}. The result is handed to the combo by reference.
    Escolhida = AbreRotinaNomeada("AbreCadProdutos", this, {P.EhInteiro() ? static_cast<int>(P.ComoInteiro()) : 0, 1});
  };
}

}  // namespace
