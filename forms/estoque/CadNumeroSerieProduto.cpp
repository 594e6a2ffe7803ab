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
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

class TCadNumeroSerieProduto : public TTelaGenerica {
public:
  explicit TCadNumeroSerieProduto(TComponent* Dono);
};

// The fields whose leaving runs the check.
constexpr const char* ConferidosSerie[] = {"FK_GradeProduto", "NumeroSerie", "Identificador"};

// Another serial row of the variant with the number typed: the refusal
// shown when Mostra.
bool NumeroRepetido(TTelaGenerica& Tela, bool Mostra) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.State() != TDataSetState::dsEdit && D.State() != TDataSetState::dsInsert) return false;
  const TField& Grade = D.FieldByName("FK_GradeProduto");
  const std::string Numero = Utf8::Apara(D.FieldByName("NumeroSerie").AsString());
  if (Grade.IsNull() || Numero.empty()) return false;
  auto Q = ConsultaTela("Estoque.NumeroSerieDoProduto");
  Q->Params.ParamByName("GRADE").Value = TValor::Inteiro32(Grade.AsInteger());
  Q->Params.ParamByName("NUMERO").Value = TValor::Texto(Numero);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(D.FieldByName("Pk").AsInteger());
  Q->Abre();
  if (Q->IsEmpty()) return false;
  if (Mostra) Mensagem("Lote já existe para este produto.", 1);
  return true;
}

void ConfereNumero(TTelaGenerica& Tela) {
  if (NumeroRepetido(Tela, true)) Tela.MantemFoco();
}

void ConfereNumeroAoGravar(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // Not shown again when leaving a field of the check just showed it.
  TWinControl* Ativo = Tela.ActiveControl();
  bool Mostra = true;
  for (const char* Campo : ConferidosSerie)
    if (Ativo && Ativo == Tela.ControleDoCampo(Campo)) Mostra = false;
  if (Grava->ProcessoInterrompido() || !NumeroRepetido(Tela, Mostra)) return;
  if (TWinControl* C = Tela.ControleDoCampo("NumeroSerie"); C && C->CanFocus()) Tela.FocusControl(C);
  Grava->InterrompeProcesso();
}

}  // namespace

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
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  auto& Produto = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_GradeProduto"));
  // The product registration on the variant's product, answering a variant.
  Produto.OnClickBtnAdicional = [this](TComponent*, int& Escolhida) {
    const TField& Grade = DataSet().FieldByName("FK_GradeProduto");
    const TValor P = Grade.IsNull() ? TValor() : ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade.AsInteger());
    Escolhida = AbreRotinaNomeada("AbreCadProdutos", this, {P.EhInteiro() ? static_cast<int>(P.ComoInteiro()) : 0, 1});
  };
}

}  // namespace
